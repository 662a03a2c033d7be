// The Report window: the natal report one screen page of 23 lines at a time,
// with paging buttons and keys, Print, Save and Save As.
#pragma once

#include <QWidget>
#include <string>

#include "common/chartstate.h"
#include "common/records.h"
#include "output/reportstore.h"
#include "platform/oneinstancewindow.h"
#include "widgets/windowservices.h"

class QKeyEvent;
class QPlainTextEdit;
class QPushButton;

namespace korventa {

struct SaveCommands;

// The parts of the program's state the Report window works on.
struct ReportWindowParts {
    ReportStore& Report;
    FilePaths& Paths;
    const OptionValues& Options;
    const ChartState& Chart;
    const std::string& TitlePrefix;
};

class ReportWindow : public OneInstanceWindow<QWidget> {
    Q_OBJECT

public:
    ReportWindow(WindowServices& services, const ReportWindowParts& parts, QWidget* parent = nullptr);

    // 23 lines per screen page, the first page shown.
    void Load();
    // Shows the lines from the top line on (nothing for an empty store),
    // sets the caption, shows the window and focuses Page Down.
    void ShowReportPage();

    void PageDownClicked();
    void PageUpClicked();
    void LineDownClicked();
    void LineUpClicked();
    void ScrollReportDown();
    void ScrollReportUp();
    void PrintClicked();
    void SaveClicked();
    void SaveAsClicked();
    // Save As with the dialog offering `suggestion` as the file name.
    void SaveAsWithSuggestion(const std::string& suggestion);
    void CancelClicked();

    std::string Text() const;

protected:
    // The paging keys (Page Up/Down by a page, End and Home by a line)
    // work wherever the focus is: window, text or page buttons.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* textBox = nullptr;
    QPushButton* pageDownButton = nullptr;
    QPushButton* pageUpButton = nullptr;
    QPushButton* lineDownButton = nullptr;
    QPushButton* lineUpButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* saveAsButton = nullptr;
    QPushButton* cancelButton = nullptr;
    WindowServices& services_;
    ReportWindowParts parts_;

    // Runs the paging command of a key; false for any other key.
    bool PagingKey(int key);
    // Writes the saved report file; a failure says so in an "Error!" message.
    bool WriteReportFile(const std::string& path);
    // Save and Save As as this window does them.
    SaveCommands SaveSetup();
};

// Shows the Report window: loaded at the first page when it is not open; an
// open window goes back to the first page of the new report.
void ShowReportWindow(WindowServices& services, const ReportWindowParts& parts);

// The Report menu command: hourglass, PERSONAL.NAM read, the report built
// from the interpretation files in the program folder with the progress
// window, and the Report window shown.
void ReportNatalCommand(WindowServices& services, const ReportWindowParts& parts);

}  // namespace korventa
