/*
 * Shows the assembled report one screen page at a time and prints or saves it. The shared state is
 * the program's report store: paging commands move its top line, and ShowReportPage then redraws
 * the box from it. Print and Save also work from the store, not from the box, so text typed into
 * the box reaches neither. ReportNatalCommand fills the store first and then calls
 * ShowReportWindow, which loads a new window or takes an open one back to the top. The remembered
 * save file name is shared with the Data window, so Save checks who wrote that file last.
 */
#include "output/ui/report.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPrinter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "common/paths.h"
#include "output/datawindow.h"
#include "output/natalreport.h"
#include "output/reportpages.h"
#include "output/ui/buttons.h"
#include "platform/busycursor.h"
#include "platform/filedialogs.h"
#include "platform/lineprinter.h"
#include "platform/messagebox.h"
#include "shell/programstate.h"
#include "shell/ui/statusdlg.h"

namespace korventa {

namespace {

constexpr const char* NoDataMessage = "No data to write to file.";
constexpr double ScreenFontPoints = 10;
constexpr double PrintFontPoints = 12;

// The progress window as the report build drives it.
class StatusDlgProgress : public ReportProgressPort {
public:
    void Open() override { OpenStatusDlg(); }
    // The korventa:: prefix is needed: inside the class the plain name means this method, which
    // would then call itself without end.
    void ShowProgress(int16_t done, int16_t total) override { korventa::ShowProgress(done, total); }
    void Close() override { CloseStatusDlg(); }
};

}  // namespace

Report::Report(QWidget* parent) : OneInstanceWindow<QWidget>(parent) {
    setObjectName(QStringLiteral("Report"));
    setWindowTitle(QStringLiteral("Report"));
    // Makes this a window of its own even when a parent is given.
    setWindowFlag(Qt::Window);

    txtContent = new QPlainTextEdit(this);
    txtContent->setObjectName(QStringLiteral("txtContent"));
    txtContent->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono(QStringLiteral("Courier New"), static_cast<int>(ScreenFontPoints));
    mono.setStyleHint(QFont::TypeWriter);
    txtContent->setFont(mono);
    // Room for one screen page of 80 columns.
    const QFontMetrics fm(mono);
    // 82 character widths leave two columns beyond the 80, and one line height plus 8 pixels is
    // added to the 23 lines of a page.
    txtContent->setMinimumSize(fm.horizontalAdvance(QString(82, QLatin1Char('M'))),
                               fm.lineSpacing() * (ReportScreenLines + 1) + 8);

    cmdPageDOWN = MakeButton(this, "cmdPageDOWN", "Page Down");
    cmdPageUP = MakeButton(this, "cmdPageUP", "Page Up");
    cmdDown1 = MakeButton(this, "cmdDown1", "Down 1 Line");
    cmdUp1 = MakeButton(this, "cmdUp1", "Up 1 Line");
    btnPrint = MakeButton(this, "btnPrint", "Print");
    cmdSave = MakeButton(this, "cmdSave", "Save");
    cmdSaveAs = MakeButton(this, "cmdSaveAs", "Save As");
    btnCancel = MakeButton(this, "btnCancel", "CANCEL");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtContent);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdPageDOWN, cmdPageUP, cmdDown1, cmdUp1, btnPrint, cmdSave, cmdSaveAs, btnCancel})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    // The paging keys reach the window from whichever control has the focus,
    // the text included (the user clicks into it to copy).
    txtContent->installEventFilter(this);
    for (QPushButton* b : {cmdPageDOWN, cmdPageUP, cmdDown1, cmdUp1, btnPrint, cmdSave, cmdSaveAs, btnCancel})
        b->installEventFilter(this);

    connect(cmdPageDOWN, &QPushButton::clicked, this, [this] { cmdPageDOWN_Click(); });
    connect(cmdPageUP, &QPushButton::clicked, this, [this] { cmdPageUP_Click(); });
    connect(cmdDown1, &QPushButton::clicked, this, [this] { cmdDown1_Click(); });
    connect(cmdUp1, &QPushButton::clicked, this, [this] { cmdUp1_Click(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrint_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdSaveAs, &QPushButton::clicked, this, [this] { cmdSaveAs_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
}

// Sets both the page length and the top line before the first draw, because ReportScreenText is
// handed nothing but the store.
void Report::Form_Load() {
    ReportStore& store = Program().Report;
    store.ReportPageLines = ReportScreenLines;
    store.ReportTopLine = 0;
    ShowReportPage();
}

void Report::ShowReportPage() {
    ProgramState& p = Program();
    std::optional<std::string> text = ReportScreenText(p.Report);
    // Leaves before show(), so an empty report does not bring up a new window.
    if (!text) return;
    QString t = QString::fromStdString(*text);
    // Line ends are converted before the last one is cut, or chop(1) would leave a lone "\r".
    // "A\r\nB\r\n" becomes "A\nB", two rows instead of three. Only one line end goes, so a blank
    // last line of the page is kept.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (t.endsWith('\n')) t.chop(1);  // the last line end starts no further line
    txtContent->setPlainText(t);
    setWindowTitle(QString::fromStdString(p.TitlePrefix + "REPORT"));
    show();
    cmdPageDOWN->setFocus();
}

// Returns the text in the box, which is the current screen page and not the whole report.
std::string Report::Text() const { return txtContent->toPlainText().toStdString(); }

void Report::cmdPageDOWN_Click() {
    // On a false result nothing is redrawn, so the page and the focus stay as they were.
    if (korventa::ReportPageDown(Program().Report)) ShowReportPage();
}

void Report::cmdPageUP_Click() {
    korventa::ReportPageUp(Program().Report);
    ShowReportPage();
    // Has to follow ShowReportPage, which puts the focus on Page Down; this way the space bar can
    // go on paging up.
    cmdPageUP->setFocus();
}

void Report::cmdDown1_Click() { ScrollReportDown(); }
void Report::cmdUp1_Click() { ScrollReportUp(); }

void Report::ScrollReportDown() {
    // The prefix selects the function that works on the store; the plain name would find this
    // method, which takes no arguments.
    if (korventa::ScrollReportDown(Program().Report)) ShowReportPage();
}

void Report::ScrollReportUp() {
    korventa::ScrollReportUp(Program().Report);
    ShowReportPage();
}

// Keys run the same commands as the buttons. True means the key was one of the four, even if the
// page did not move, so callers treat it as used up at the end of the report too.
bool Report::PagingKey(int key) {
    switch (key) {
        case Qt::Key_PageUp: cmdPageUP_Click(); return true;
        case Qt::Key_PageDown: cmdPageDOWN_Click(); return true;
        case Qt::Key_End: ScrollReportDown(); return true;
        case Qt::Key_Home: ScrollReportUp(); return true;
        default: return false;
    }
}

// Receives the keys that the focused control did not take. It looks at the key alone, whatever the
// modifiers.
void Report::keyPressEvent(QKeyEvent* event) {
    if (!PagingKey(event->key())) OneInstanceWindow<QWidget>::keyPressEvent(event);
}

// Sees key presses before the text box or button does. Returning true stops the event there;
// otherwise the text box would also use Page Down or Home to move its own cursor. The keypad
// modifier is let through because keypad paging keys carry it. The test is for equality, so Shift
// with a keypad key is passed on to the control.
bool Report::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // With a modifier (Ctrl+End, Shift+Home) the key keeps its editing
        // meaning in the text.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (PagingKey(key->key())) return true;
        }
    }
    return OneInstanceWindow<QWidget>::eventFilter(watched, event);
}

void Report::btnPrint_Click() {
    std::unique_ptr<QPrinter> printer = ChoosePrinter(this, QStringLiteral("Report"));
    if (!printer) return;
    BusyCursor busy;
    const ProgramState& p = Program();
    // lp uses the raw pointer, so printer must be declared first and destroyed last.
    LinePrinter lp(printer.get());
    lp.SetFont(QStringLiteral("Courier New"), PrintFontPoints);
    bool first = true;
    for (const auto& page : ReportPages(p.Report, ReportPageModelOf(p.Options))) {
        // Breaks go between pages only: three pages give two NewPage calls and no blank sheet at
        // either end.
        if (!first) lp.NewPage();
        first = false;
        for (const std::string& line : page) lp.PrintLine(line);
    }
    // EndDoc is called only on an active job; an inactive job and a failed EndDoc both lead to the
    // message.
    const bool printed = lp.IsActive() && lp.EndDoc();
    if (!printed)
        Messages().Show("The report could not be printed.", MsgIcon::Exclamation, MsgButtons::Ok, "Error!");
}

// Uses the same page model from the options as printing does. Callers change the remembered file
// name or its writer only when this returns true.
bool Report::WriteReportFile(const std::string& path) {
    const ProgramState& p = Program();
    std::string error;
    if (WriteSavedReportFile(path, p.Report, ReportPageModelOf(p.Options), &error)) return true;
    Messages().Show("The file " + path + " could not be written. " + error, MsgIcon::Exclamation, MsgButtons::Ok,
                    "Error!");
    return false;
}

// The order of the checks matters: first that there is a report, then that a file name is
// remembered, then whose file it is. Only when all three pass is the remembered file written
// without a dialog.
void Report::cmdSave_Click() {
    ProgramState& p = Program();
    if (p.Report.ReportLineCount == 0) {
        Messages().Show(NoDataMessage, MsgIcon::Exclamation, MsgButtons::Ok, "Information");
        return;
    }
    if (p.Paths.SaveFileName.empty()) {
        cmdSaveAs_Click();
        return;
    }
    if (SaveNeedsSaveAs(p.Paths, SaveFileWriter::ReportWindow)) {
        // The Data window wrote that file: ask, offering its name.
        SaveAsWithSuggestion(p.Paths.SaveFileName);
        return;
    }
    if (WriteReportFile(p.Paths.SaveFileName)) p.Paths.SaveFileWrittenBy = SaveFileWriter::ReportWindow;
}

void Report::cmdSaveAs_Click() { SaveAsWithSuggestion(DefaultReportFileName(Program().Chart.Birth.NatalName)); }

// Checks for an empty report itself, because the Save As button comes here without passing through
// cmdSave_Click.
void Report::SaveAsWithSuggestion(const std::string& suggestion) {
    ProgramState& p = Program();
    if (p.Report.ReportLineCount == 0) {
        Messages().Show(NoDataMessage, MsgIcon::Exclamation, MsgButtons::Ok, "Information");
        return;
    }
    SaveAsSetup setup;
    setup.defaultExt = "txt";
    setup.initDir = FindFileNoCase(p.Paths.AppDir, ReportsFolderName);
    setup.fileName = suggestion;
    setup.filter = ReportSaveFilter;
    setup.confirmOverwrite = true;
    std::optional<std::string> chosen = SaveAsDialog(this, setup);
    // A cancelled dialog leaves the remembered name and its writer unchanged.
    if (!chosen) return;
    // The name is kept only once the file holds the report, as in the Data
    // window: both windows' Save use it from then on.
    if (WriteReportFile(*chosen)) {
        p.Paths.SaveFileName = *chosen;
        p.Paths.SaveFileWrittenBy = SaveFileWriter::ReportWindow;
    }
}

void Report::btnCancel_Click() { close(); }

void ShowReportWindow() {
    if (Report* open = Windows().Find<Report>()) {
        // A new report is read from its first page, whatever page the old
        // one was left at.
        Program().Report.ReportTopLine = 0;
        open->ShowReportPage();
        open->raise();
        open->activateWindow();
        return;
    }
    // The window is loaded inside the factory, so Form_Load runs once, for a newly made window.
    Windows().GetOrCreate<Report>([] {
        auto* w = new Report;
        w->Form_Load();
        return w;
    });
}

void ReportNatalCommand() {
    BusyCursor busy;
    ProgramState& p = Program();
    StatusDlgProgress progress;
    // The store must be filled before the window is shown, since the window draws from it at once.
    AssembleNatalReport(p.Chart, p.Options, p.Paths.AppDir, p.Report, progress);
    ShowReportWindow();
}

}  // namespace korventa
