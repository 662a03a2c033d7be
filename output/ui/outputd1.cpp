/*
 * Shows a listing as text and lets the user save, print and restyle it. The lines come from the
 * program's output buffers, and the window's place, size and font settings are in the program's
 * Config, which the handlers read and change directly. Printing the page takes the current buffer,
 * while saving and printing data take the accumulated one. Form_Load has to run after construction
 * and again on Reuse, because the constructor applies neither place nor font.
 */
#include "output/ui/outputd1.h"

#include <QAction>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "common/numtext.h"
#include "common/paths.h"
#include "common/textfile.h"
#include "output/datawindow.h"
#include "output/ui/datawindowlink.h"
#include "output/ui/prntfile.h"
#include "platform/busycursor.h"
#include "platform/filedialogs.h"
#include "platform/messagebox.h"
#include "platform/screen.h"
#include "platform/windowplacement.h"
#include "shell/programstate.h"
#include "shell/ui/mainwindow.h"

namespace korventa {

namespace {
QAction* MakeItem(QWidget* owner, const char* name, const QString& caption, const QKeySequence& key = {}) {
    auto* a = new QAction(caption, owner);
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) a->setShortcut(key);
    return a;
}

void FocusMainWindow() {
    if (KORVENTA* main = KORVENTA::Instance()) {
        main->raise();
        main->activateWindow();
    }
}
}  // namespace

OutputD1::OutputD1(QWidget* parent) : OneInstanceWindow<QMainWindow>(parent) {
    setObjectName(QStringLiteral("OutputD1"));
    setWindowTitle(QStringLiteral("Data"));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setContextMenuPolicy(Qt::NoContextMenu);
    // Key presses arrive at the editor but mouse events at its viewport, so the filter has to be
    // on both.
    Text1->installEventFilter(this);
    Text1->viewport()->installEventFilter(this);
    setCentralWidget(Text1);

    QMenuBar* bar = menuBar();
    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileSave = MakeItem(this, "mnuFileSave", QStringLiteral("&Save"), QKeySequence(Qt::Key_F5));
    mnuFileSaveAs = MakeItem(this, "mnuFileSaveAs", QStringLiteral("Save &As"), QKeySequence(Qt::Key_F6));
    mnuFile->addAction(mnuFileSave);
    mnuFile->addAction(mnuFileSaveAs);

    mnuFonts = bar->addMenu(QStringLiteral("F&ont"));
    mnuFonts->setObjectName(QStringLiteral("mnuFonts"));
    mnuFontsIncrease = MakeItem(this, "mnuFontsIncrease", QStringLiteral("&Increase"), QKeySequence(Qt::Key_F7));
    mnuFontsDecrease = MakeItem(this, "mnuFontsDecrease", QStringLiteral("&Decrease"), QKeySequence(Qt::Key_F8));
    mnuFontsBold = MakeItem(this, "mnuFontsBold", QStringLiteral("&Bold"), QKeySequence(Qt::Key_F11));
    mnuFontsItalic = MakeItem(this, "mnuFontsItalic", QStringLiteral("I&talic"), QKeySequence(Qt::Key_F12));
    mnuFontsBold->setCheckable(true);
    mnuFontsItalic->setCheckable(true);
    for (QAction* a : {mnuFontsIncrease, mnuFontsDecrease, mnuFontsBold, mnuFontsItalic}) mnuFonts->addAction(a);

    mnuClearBuffer = MakeItem(this, "mnuClearBuffer", QStringLiteral("&Clear all data"));
    mnuPrint = MakeItem(this, "mnuPrint", QStringLiteral("&Print page"));
    mnuPrintData = MakeItem(this, "mnuPrintData", QStringLiteral("Print &data"));
    mnuHelp = MakeItem(this, "mnuHelp", QStringLiteral("&Help"));
    for (QAction* a : {mnuClearBuffer, mnuPrint, mnuPrintData, mnuHelp}) bar->addAction(a);

    connect(mnuFileSave, &QAction::triggered, this, [this] { mnuFileSave_Click(); });
    connect(mnuFileSaveAs, &QAction::triggered, this, [this] { mnuFileSaveAs_Click(); });
    connect(mnuFontsIncrease, &QAction::triggered, this, [this] { mnuFontsIncrease_Click(); });
    connect(mnuFontsDecrease, &QAction::triggered, this, [this] { mnuFontsDecrease_Click(); });
    connect(mnuFontsBold, &QAction::triggered, this, [this] { mnuFontsBold_Click(); });
    connect(mnuFontsItalic, &QAction::triggered, this, [this] { mnuFontsItalic_Click(); });
    connect(mnuClearBuffer, &QAction::triggered, this, [this] { mnuClearBuffer_Click(); });
    connect(mnuPrint, &QAction::triggered, this, [this] { mnuPrint_Click(); });
    connect(mnuPrintData, &QAction::triggered, this, [this] { mnuPrintData_Click(); });
    connect(mnuHelp, &QAction::triggered, this, [this] { mnuHelp_Click(); });
}

void OutputD1::Form_Load() {
    const Settings& s = Program().Config;
    // Moving and resizing raise events that end in Form_Resize. While the flag is on, these do not
    // write a half-restored place back into the settings.
    dataLoading_ = true;
    // The stored place is brought inside the screen.
    const ScreenRect place =
        KeepInsideArea({TwipsToPixelsX(s.DataLeft), TwipsToPixelsY(s.DataTop), TwipsToPixelsX(s.DataWidth),
                        TwipsToPixelsY(s.DataHeight)},
                       AvailableScreenArea(), minimumSizeHint().width(), minimumSizeHint().height());
    move(place.x, place.y);
    resize(place.width, place.height);
    dataLoading_ = false;
    ApplyFont();
    // setChecked does not raise triggered, so setting the marks does not run the handlers, which
    // would flip the font again.
    mnuFontsBold->setChecked(s.DataFontBold != 0);
    mnuFontsItalic->setChecked(s.DataFontItalic != 0);
    Text1->clear();
}

// Hides the window but keeps it for a later Reuse, which clears the mark.
void OutputD1::Retire() {
    hide();
    retired_ = true;
}

// Brings a retired window back to the state of a new one. The window state goes back to normal
// first, so that the stored place is not applied to a minimized or maximized window. Neither this
// nor Form_Load shows it.
void OutputD1::Reuse() {
    retired_ = false;
    setWindowState(Qt::WindowNoState);
    setWindowTitle(QStringLiteral("Data"));
    Form_Load();
}

// The font name comes from the program state, the size and style from the settings. QFontInfo
// tells which font is really in use, since Qt quietly takes another when the named one is missing.
void OutputD1::ApplyFont() {
    const ProgramState& p = Program();
    QFont font(QString::fromStdString(p.DataFontName));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(p.Config.DataFontSize);
    font.setBold(p.Config.DataFontBold != 0);
    font.setItalic(p.Config.DataFontItalic != 0);
    // Plain Latin text in a fixed-pitch font looks the same unshaped, and
    // shaping was most of the first paint of a listing.
    font.setStyleStrategy(QFont::PreferNoShaping);
    Text1->setFont(font);
    // The columns of every listing need a fixed-pitch font.
    if (!QFontInfo(Text1->font()).fixedPitch())
        Messages().Show(MissingFontMessage, MsgIcon::Exclamation, MsgButtons::Ok, "Information!");
}

// Qt gets bare line feeds, and one final line end is dropped: "a\r\nb\r\n" becomes "a\nb", two
// lines and no empty third. Only one is chopped, so an empty last line in the text itself stays.
void OutputD1::SetText(const std::string& text) {
    QString t = QString::fromStdString(text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (t.endsWith('\n')) t.chop(1);  // the last line end starts no further line
    Text1->setPlainText(t);
}

std::string OutputD1::Text() const { return Text1->toPlainText().toStdString(); }

// Runs for moves as well as resizes, which keeps place and size current in the settings. These are
// in twips: at 15 to the pixel a width of 3000 pixels is 45000, more than a signed 16-bit value
// holds.
void OutputD1::Form_Resize() {
    if (dataLoading_) return;
    Settings& s = Program().Config;
    // Clamped into the settings' 16-bit range, so a very large desktop
    // cannot end the program or spoil the settings file.
    s.DataTop = RoundToInt16Clamped(PixelsToTwipsY(y()));
    s.DataLeft = RoundToInt16Clamped(PixelsToTwipsX(x()));
    s.DataWidth = RoundToInt16Clamped(PixelsToTwipsX(width()));
    s.DataHeight = RoundToInt16Clamped(PixelsToTwipsY(height()));
}

void OutputD1::resizeEvent(QResizeEvent* event) {
    OneInstanceWindow<QMainWindow>::resizeEvent(event);
    Form_Resize();
}

void OutputD1::moveEvent(QMoveEvent* event) {
    OneInstanceWindow<QMainWindow>::moveEvent(event);
    Form_Resize();
}

void OutputD1::mnuClearBuffer_Click() {
    // Only the stored lines are emptied; Text1 is not cleared here, so the listing on screen
    // stays.
    EmptyOutputAll(Program().Output);
    Messages().Show(BufferClearedMessage, MsgIcon::Exclamation, MsgButtons::Ok, "Information!");
}

// Tells the user about a failure itself, so callers need only look at the result before they
// record the file name or its writer.
bool OutputD1::WriteDataFile(const std::string& path) {
    std::string error;
    if (WriteSavedDataFile(path, Program().Output, Program().Options.Opt[OptionLine::SavedDataPageLines], &error)) return true;
    Messages().Show("The file " + path + " could not be written. " + error, MsgIcon::Exclamation,
                    MsgButtons::Ok, "Error!");
    return false;
}

// Writes without asking only when a save file is known and SaveNeedsSaveAs does not object. With
// no name yet it becomes Save As with a default name, so the first save lets the user choose the
// place.
void OutputD1::mnuFileSave_Click() {
    ProgramState& p = Program();
    if (p.Output.OutputAllCount == 0) {
        Messages().Show(NoDataToWriteMessage, MsgIcon::Exclamation, MsgButtons::Ok, "Information");
        return;
    }
    if (p.Paths.SaveFileName.empty()) {
        mnuFileSaveAs_Click();
        return;
    }
    if (SaveNeedsSaveAs(p.Paths, SaveFileWriter::DataWindow)) {
        // The Report window wrote that file: ask, offering its name.
        SaveAsWithSuggestion(p.Paths.SaveFileName);
        return;
    }
    if (WriteDataFile(p.Paths.SaveFileName)) p.Paths.SaveFileWrittenBy = SaveFileWriter::DataWindow;
}

void OutputD1::mnuFileSaveAs_Click() {
    SaveAsWithSuggestion(DefaultSaveFileName(Program().Chart.Birth.NatalName));
}

// The empty check is repeated because Save As comes here without passing through Save. The name
// and its writer are stored only after a successful write, so a cancelled dialog or a failed write
// leaves the earlier save file in force.
void OutputD1::SaveAsWithSuggestion(const std::string& suggestion) {
    ProgramState& p = Program();
    if (p.Output.OutputAllCount == 0) {
        Messages().Show(NoDataToWriteMessage, MsgIcon::Exclamation, MsgButtons::Ok, "Information");
        return;
    }
    SaveAsSetup setup;
    setup.defaultExt = "doc";
    setup.initDir = p.Paths.AppDir;
    setup.fileName = suggestion;
    setup.filter = DataSaveFilter;
    setup.confirmOverwrite = true;
    std::optional<std::string> chosen = SaveAsDialog(this, setup);
    if (!chosen) return;
    if (WriteDataFile(*chosen)) {
        p.Paths.SaveFileName = *chosen;
        p.Paths.SaveFileWrittenBy = SaveFileWriter::DataWindow;
    }
}

// Steps up only below 12 points, as mnuFontsDecrease_Click steps down only above 8. Changing a
// copy of the current font keeps its family, bold and italic.
void OutputD1::mnuFontsIncrease_Click() {
    Settings& s = Program().Config;
    if (s.DataFontSize < 12) {
        s.DataFontSize = IncreasedFontSize(s.DataFontSize, Program().Geometry.FontStep);
        QFont f = Text1->font();
        f.setPointSizeF(s.DataFontSize);
        Text1->setFont(f);
    }
    RefreshAfterFontChange();
}

void OutputD1::mnuFontsDecrease_Click() {
    Settings& s = Program().Config;
    if (s.DataFontSize > 8) {
        s.DataFontSize = DecreasedFontSize(s.DataFontSize, Program().Geometry.FontStep);
        QFont f = Text1->font();
        f.setPointSizeF(s.DataFontSize);
        Text1->setFont(f);
    }
    RefreshAfterFontChange();
}

// The font decides, not the check mark: Qt has already toggled the mark of a checkable item when
// this runs, so it is set again from the font. The setting is -1 for on and 0 for off, and
// ApplyFont and Form_Load test for nonzero.
void OutputD1::mnuFontsBold_Click() {
    QFont f = Text1->font();
    f.setBold(!f.bold());
    Text1->setFont(f);
    mnuFontsBold->setChecked(f.bold());
    Program().Config.DataFontBold = f.bold() ? -1 : 0;
    RefreshAfterFontChange();
}

void OutputD1::mnuFontsItalic_Click() {
    QFont f = Text1->font();
    f.setItalic(!f.italic());
    Text1->setFont(f);
    mnuFontsItalic->setChecked(f.italic());
    Program().Config.DataFontItalic = f.italic() ? -1 : 0;
    RefreshAfterFontChange();
}

void OutputD1::RefreshAfterFontChange() {
    ProgramState& p = Program();
    if (p.Output.OutputCurrentCount == 0) return;
    BusyCursor busy;
    DataOutput out = ProgramDataOutput();
    ShowDataWindow(out);
    // At 12 points only Decrease stays enabled, at 8 only Increase.
    mnuFontsDecrease->setEnabled(p.Config.DataFontSize > 8);
    mnuFontsIncrease->setEnabled(p.Config.DataFontSize < 12);
}

// The file has to be complete before PrntFile is created, since its Form_Load reads it. After a
// failed write the method returns, and a print window already open stays as it was.
void OutputD1::WritePrintFileAndShow(const std::vector<std::string>& lines) {
    BusyCursor busy;
    const std::string path = JoinPath(Program().Paths.AppDir, PrintFileName);
    std::string error;
    if (!WriteTextLines(path, lines, &error)) {
        Messages().Show("The file " + path + " could not be written. " + error, MsgIcon::Exclamation,
                        MsgButtons::Ok, "Error!");
        return;
    }
    // A print window left open shows the file it read before; it is
    // loaded anew so that it shows what was just written.
    Windows().Unload<PrntFile>();
    PrntFile* w = Windows().GetOrCreate<PrntFile>([] {
        auto* p = new PrntFile;
        p->Form_Load();
        return p;
    });
    w->show();
    w->raise();
    w->activateWindow();
}

// Takes only the current listing and does nothing without one, whereas mnuPrintData_Click takes
// the accumulated lines and tells the user when there are none.
void OutputD1::mnuPrint_Click() {
    const OutputBuffers& b = Program().Output;
    if (b.OutputCurrentCount == 0) return;
    WritePrintFileAndShow(BufferLines(b.OutputCurrent, b.OutputCurrentCount));
}

void OutputD1::mnuPrintData_Click() {
    const OutputBuffers& b = Program().Output;
    if (b.OutputAllCount == 0) {
        Messages().Show(NoDataToPrintMessage, MsgIcon::Exclamation, MsgButtons::Ok, "Information");
        return;
    }
    WritePrintFileAndShow(BufferLines(b.OutputAll, b.OutputAllCount));
}

void OutputD1::mnuHelp_Click() {
    DataOutput out = ProgramDataOutput();
    ShowTextFile(out, Program().Paths.AppDir, DataHelpFileName);
}

// Escape in the editor, or releasing the right button over the text, brings the main window
// forward. Returning true keeps that event from the editor; other events go on as usual.
bool OutputD1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        FocusMainWindow();
        return true;
    }
    if (watched == Text1->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        FocusMainWindow();
        return true;
    }
    return OneInstanceWindow<QMainWindow>::eventFilter(watched, event);
}

}  // namespace korventa
