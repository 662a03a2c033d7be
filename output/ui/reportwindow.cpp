/*
 * Pages through the assembled report on screen and prints or saves it. The window owns none of the
 * report: it holds references to the store, paths, options, chart and title prefix, all of which
 * must outlive it. Paging commands move the store's top line, and ShowReportPage redraws the box
 * from there. Print and Save read the store as well, never the box. ReportNatalCommand fills the
 * store before ShowReportWindow creates the window or returns an open one to the first page.
 * Saving is handed to the shared save commands, with this window supplying the setup and the
 * writing function.
 */
#include "output/ui/reportwindow.h"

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
#include "widgets/progresswindow.h"
#include "widgets/savecommands.h"

namespace korventa {

namespace {

constexpr const char* NoDataMessage = "No data to write to file.";
constexpr double ScreenFontPoints = 10;
constexpr double PrintFontPoints = 12;

// The progress window as the report build drives it.
class StatusDlgProgress : public ReportProgressPort {
public:
    // Keeps a reference only, so the registry must outlive this object; ReportNatalCommand uses it
    // for a single call.
    explicit StatusDlgProgress(WindowRegistry& windows) : windows_(windows) {}
    void Open() override { OpenStatusDlg(windows_); }
    // Without korventa:: the name would be looked up in the class and find this two-argument
    // method, hiding the free function that also takes the registry.
    void ShowProgress(int16_t done, int16_t total) override { korventa::ShowProgress(windows_, done, total); }
    void Close() override { CloseStatusDlg(windows_); }

private:
    WindowRegistry& windows_;
};

}  // namespace

// Copying parts copies its references, not the data behind them. The struct passed in may be a
// temporary, but the state it refers to may not.
ReportWindow::ReportWindow(WindowServices& services, const ReportWindowParts& parts, QWidget* parent)
    : OneInstanceWindow<QWidget>(parent), services_(services), parts_(parts) {
    setObjectName(QStringLiteral("Report"));
    setWindowTitle(QStringLiteral("Report"));
    setWindowFlag(Qt::Window);

    textBox = new QPlainTextEdit(this);
    textBox->setObjectName(QStringLiteral("textBox"));
    textBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono(QStringLiteral("Courier New"), static_cast<int>(ScreenFontPoints));
    mono.setStyleHint(QFont::TypeWriter);
    textBox->setFont(mono);
    // Room for one screen page of 80 columns.
    const QFontMetrics fm(mono);
    // Two columns more than the 80 and one line more than the 23 of a page, plus 8 pixels of
    // height.
    textBox->setMinimumSize(fm.horizontalAdvance(QString(82, QLatin1Char('M'))),
                               fm.lineSpacing() * (ReportScreenLines + 1) + 8);

    pageDownButton = MakeButton(this, "pageDownButton", "Page Down");
    pageUpButton = MakeButton(this, "pageUpButton", "Page Up");
    lineDownButton = MakeButton(this, "lineDownButton", "Down 1 Line");
    lineUpButton = MakeButton(this, "lineUpButton", "Up 1 Line");
    printButton = MakeButton(this, "printButton", "Print");
    saveButton = MakeButton(this, "saveButton", "Save");
    saveAsButton = MakeButton(this, "saveAsButton", "Save As");
    cancelButton = MakeButton(this, "cancelButton", "CANCEL");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textBox);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {pageDownButton, pageUpButton, lineDownButton, lineUpButton, printButton, saveButton, saveAsButton, cancelButton})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    // The paging keys reach the window from whichever control has the focus,
    // the text included (the user clicks into it to copy).
    textBox->installEventFilter(this);
    for (QPushButton* b : {pageDownButton, pageUpButton, lineDownButton, lineUpButton, printButton, saveButton, saveAsButton, cancelButton})
        b->installEventFilter(this);

    // Each button runs a public method, so a command works the same from a click, a key or a
    // direct call.
    connect(pageDownButton, &QPushButton::clicked, this, [this] { PageDownClicked(); });
    connect(pageUpButton, &QPushButton::clicked, this, [this] { PageUpClicked(); });
    connect(lineDownButton, &QPushButton::clicked, this, [this] { LineDownClicked(); });
    connect(lineUpButton, &QPushButton::clicked, this, [this] { LineUpClicked(); });
    connect(printButton, &QPushButton::clicked, this, [this] { PrintClicked(); });
    connect(saveButton, &QPushButton::clicked, this, [this] { SaveClicked(); });
    connect(saveAsButton, &QPushButton::clicked, this, [this] { SaveAsClicked(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { CancelClicked(); });
}

// Must run once after construction, as the constructor leaves the box empty and the store
// untouched. Page length and top line are set before the draw that depends on them.
void ReportWindow::Load() {
    ReportStore& store = parts_.Report;
    store.ReportPageLines = ReportScreenLines;
    store.ReportTopLine = 0;
    ShowReportPage();
}

void ReportWindow::ShowReportPage() {
    auto& p = parts_;
    std::optional<std::string> text = ReportScreenText(p.Report);
    // With no text the method ends before show(), so a new window for an empty report does not
    // appear.
    if (!text) return;
    QString t = QString::fromStdString(*text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Relies on the replacement above: cutting one character from "\r\n" would leave the "\r"
    // behind. From "A\nB\n" this makes "A\nB", so the box shows two rows and no empty third one.
    if (t.endsWith('\n')) t.chop(1);  // the last line end starts no further line
    textBox->setPlainText(t);
    // The prefix is read through its reference at each redraw, so a changed prefix shows up the
    // next time a page is drawn.
    setWindowTitle(QString::fromStdString(p.TitlePrefix + "REPORT"));
    show();
    pageDownButton->setFocus();
}

std::string ReportWindow::Text() const { return textBox->toPlainText().toStdString(); }

void ReportWindow::PageDownClicked() {
    // The page is redrawn only if the store reports a move; otherwise text and focus are left
    // alone.
    if (korventa::ReportPageDown(parts_.Report)) ShowReportPage();
}

void ReportWindow::PageUpClicked() {
    korventa::ReportPageUp(parts_.Report);
    ShowReportPage();
    // ShowReportPage has just focused Page Down, so the focus is moved back afterwards for
    // repeated paging up.
    pageUpButton->setFocus();
}

void ReportWindow::LineDownClicked() { ScrollReportDown(); }
void ReportWindow::LineUpClicked() { ScrollReportUp(); }

void ReportWindow::ScrollReportDown() {
    // Calls the function for the store; the unqualified name would mean this method.
    if (korventa::ScrollReportDown(parts_.Report)) ShowReportPage();
}

void ReportWindow::ScrollReportUp() {
    korventa::ScrollReportUp(parts_.Report);
    ShowReportPage();
}

// Returns true for each of the four paging keys, moved or not, so that such a key is never handed
// on to the text box.
bool ReportWindow::PagingKey(int key) {
    switch (key) {
        case Qt::Key_PageUp: PageUpClicked(); return true;
        case Qt::Key_PageDown: PageDownClicked(); return true;
        case Qt::Key_End: ScrollReportDown(); return true;
        case Qt::Key_Home: ScrollReportUp(); return true;
        default: return false;
    }
}

void ReportWindow::keyPressEvent(QKeyEvent* event) {
    if (!PagingKey(event->key())) OneInstanceWindow<QWidget>::keyPressEvent(event);
}

// Runs ahead of the watched control. A paging key used here returns true and goes no further;
// everything else takes the normal route.
bool ReportWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // With a modifier (Ctrl+End, Shift+Home) the key keeps its editing
        // meaning in the text.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            // Reached with no modifier or with the keypad one alone, which Qt sets for keys
            // pressed on the numeric keypad.
            if (PagingKey(key->key())) return true;
        }
    }
    return OneInstanceWindow<QWidget>::eventFilter(watched, event);
}

// Prints the whole report from its first page, whatever page is on screen. The printer object is
// declared before lp, which uses its raw pointer, and so is destroyed after it.
void ReportWindow::PrintClicked() {
    std::unique_ptr<QPrinter> printer = services_.ChoosePrinter(this, QStringLiteral("Report"));
    if (!printer) return;
    BusyCursor busy;
    const auto& p = parts_;
    LinePrinter lp(printer.get());
    lp.SetFont(QStringLiteral("Courier New"), PrintFontPoints);
    bool first = true;
    for (const auto& page : ReportPages(p.Report, ReportPageModelOf(p.Options))) {
        // The first page needs no break, so NewPage runs one time fewer than there are pages.
        if (!first) lp.NewPage();
        first = false;
        for (const std::string& line : page) lp.PrintLine(line);
    }
    // The job counts as printed only if it is still active after the last line and EndDoc then
    // succeeds.
    const bool printed = lp.IsActive() && lp.EndDoc();
    if (!printed)
        services_.Messages().Show("The report could not be printed.", MsgIcon::Exclamation, MsgButtons::Ok, "Error!");
}

// Tells the user about a failure itself, so the save commands that call it through SaveSetup get
// just true or false.
bool ReportWindow::WriteReportFile(const std::string& path) {
    const auto& p = parts_;
    std::string error;
    if (WriteSavedReportFile(path, p.Report, ReportPageModelOf(p.Options), &error)) return true;
    services_.Messages().Show("The file " + path + " could not be written. " + error, MsgIcon::Exclamation, MsgButtons::Ok,
                    "Error!");
    return false;
}

// Built anew for each command, because the flag for an existing report is worked out here from the
// current line count. The function inside captures this window, so the result must not be kept
// beyond the window's life.
SaveCommands ReportWindow::SaveSetup() {
    SaveAsSetup setup;
    setup.defaultExt = "txt";
    setup.initDir = FindFileNoCase(parts_.Paths.AppDir, ReportsFolderName);
    setup.filter = ReportSaveFilter;
    setup.confirmOverwrite = true;
    // The values are matched to the members of SaveCommands by position, so a change in their
    // order there must be made here too.
    return {this, parts_.Paths, services_, SaveFileWriter::ReportWindow, parts_.Report.ReportLineCount != 0,
            NoDataMessage, setup, [this](const std::string& path) { return WriteReportFile(path); }};
}

void ReportWindow::SaveClicked() {
    // The default name is taken from the chart at the moment of the click, so it follows the chart
    // now loaded.
    SaveToRememberedFile(SaveSetup(), DefaultReportFileName(parts_.Chart.Birth.NatalName));
}

void ReportWindow::SaveAsClicked() { SaveAsWithSuggestion(DefaultReportFileName(parts_.Chart.Birth.NatalName)); }

void ReportWindow::SaveAsWithSuggestion(const std::string& suggestion) { SaveToChosenFile(SaveSetup(), suggestion); }

void ReportWindow::CancelClicked() { close(); }

void ShowReportWindow(WindowServices& services, const ReportWindowParts& parts) {
    if (ReportWindow* open = services.Windows().Find<ReportWindow>()) {
        // A new report is read from its first page, whatever page the old
        // one was left at.
        parts.Report.ReportTopLine = 0;
        // The open window draws from its own parts, so the top line reset above takes effect only
        // if the caller's parts refer to the same store.
        open->ShowReportPage();
        open->raise();
        open->activateWindow();
        return;
    }
    // Capturing by reference is enough, since the window copies what it needs from parts while it
    // is being constructed.
    services.Windows().GetOrCreate<ReportWindow>([&] {
        auto* w = new ReportWindow(services, parts);
        w->Load();
        return w;
    });
}

void ReportNatalCommand(WindowServices& services, const ReportWindowParts& parts) {
    BusyCursor busy;
    StatusDlgProgress progress(services.Windows());
    // Fills the store before the window is opened or redrawn, as ShowReportWindow only displays
    // what is already there.
    AssembleNatalReport(parts.Chart, parts.Options, parts.Paths.AppDir, parts.Report, progress);
    ShowReportWindow(services, parts);
}

}  // namespace korventa
