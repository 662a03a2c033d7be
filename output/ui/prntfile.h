// The print window: the print file PRNTFILE.XXX shown for editing, then
// printed in a fixed-pitch font with a fixed number of lines per page.
#pragma once

#include <QDialog>
#include <cstdint>

#include "platform/windowregistry.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace korventa {

class PrntFile : public OneInstanceWindow<QDialog> {
    Q_OBJECT

public:
    explicit PrntFile(QWidget* parent = nullptr);

    // Reads the print file into the text box and notes whether any line is
    // longer than option 117.
    void Form_Load();

    void btnPrint_Click();
    void btnCancel_Click();

    int16_t PrintSmallFont() const { return printSmallFont_; }

    QPlainTextEdit* txtContent = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnCancel = nullptr;
    QLabel* Label1 = nullptr;

private:
    int16_t printSmallFont_ = 0;
};

}  // namespace korventa
