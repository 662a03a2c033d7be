// The print window: PRNTFILE.XXX in a text box the user may edit before it
// goes to the printer, page by page, in Courier.
#pragma once

#include <QDialog>
#include <cstdint>

#include "common/records.h"
#include "platform/oneinstancewindow.h"
#include "widgets/windowservices.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace korventa {

// What the print window reads: the program folder and the options.
struct PrintFileParts {
    const FilePaths& Paths;
    const OptionValues& Options;
};

class PrintFileWindow : public OneInstanceWindow<QDialog> {
    Q_OBJECT

public:
    PrintFileWindow(WindowServices& services, const PrintFileParts& parts, QWidget* parent = nullptr);

    // Reads the print file into the text box and notes whether any line is
    // longer than the options' small-font width.
    void Load();

    void PrintClicked();
    void CancelClicked();

    bool PrintSmallFont() const { return printSmallFont_; }

private:
    QPlainTextEdit* textBox = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QLabel* clipboardHint = nullptr;
    WindowServices& services_;
    PrintFileParts parts_;
    bool printSmallFont_ = false;
};

}  // namespace korventa
