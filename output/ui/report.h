// The Report window: the natal report one screen page of 23 lines at a time,
// with paging buttons and keys, Print, Save and Save As.
#pragma once

#include <QWidget>
#include <string>

#include "platform/windowregistry.h"

class QKeyEvent;
class QPlainTextEdit;
class QPushButton;

namespace korventa {

class Report : public OneInstanceWindow<QWidget> {
    Q_OBJECT

public:
    explicit Report(QWidget* parent = nullptr);

    // 23 lines per screen page, the first page shown.
    void Form_Load();
    // Shows the lines from the top line on (nothing for an empty store),
    // sets the caption, shows the window and focuses Page Down.
    void ShowReportPage();

    void cmdPageDOWN_Click();
    void cmdPageUP_Click();
    void cmdDown1_Click();
    void cmdUp1_Click();
    void ScrollReportDown();
    void ScrollReportUp();
    void btnPrint_Click();
    void cmdSave_Click();
    void cmdSaveAs_Click();
    // Save As with the dialog offering `suggestion` as the file name.
    void SaveAsWithSuggestion(const std::string& suggestion);
    void btnCancel_Click();

    std::string Text() const;

    QPlainTextEdit* txtContent = nullptr;
    QPushButton* cmdPageDOWN = nullptr;
    QPushButton* cmdPageUP = nullptr;
    QPushButton* cmdDown1 = nullptr;
    QPushButton* cmdUp1 = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdSaveAs = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    // Page Up, Page Down, End (one line down) and Home (one line up), on
    // the window and on the two page buttons.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs the paging command of a key; false for any other key.
    bool PagingKey(int key);
    // Writes the saved report file; a failure says so in an "Error!" message.
    bool WriteReportFile(const std::string& path);
};

// Shows the Report window: loaded at the first page when it is not open; an
// open window goes back to the first page of the new report.
void ShowReportWindow();

// The Report menu command: hourglass, PERSONAL.NAM read, the report built
// from the interpretation files in the program folder with the progress
// window, and the Report window shown.
void ReportNatalCommand();

}  // namespace korventa
