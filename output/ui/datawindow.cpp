/*
 * Runs the Data window: it shows text handed to it, and its menu saves, prints or clears the
 * output buffers and changes the font. Place, size and font live in the shared settings; Load
 * reads them and the event handlers and font commands write them back at once. Saving and printing
 * take their lines from the buffers, not from the text box, so the box is only a view. A window is
 * built once, then loaded, and may be retired and reused many times.
 */
#include "output/ui/datawindow.h"

#include <QAction>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "common/numtext.h"
#include "common/paths.h"
#include "common/textfile.h"
#include "output/datawindow.h"
#include "output/ui/printfilewindow.h"
#include "platform/busycursor.h"
#include "platform/filedialogs.h"
#include "platform/messagebox.h"
#include "platform/screen.h"
#include "platform/windowplacement.h"
#include "widgets/menuitem.h"
#include "widgets/savecommands.h"

namespace korventa {

// Builds the widgets and menus only. Place, font and the ticks on Bold and Italic come from Load,
// which has to run before the window is used.
DataWindow::DataWindow(WindowServices& services, const DataWindowParts& parts, QWidget* parent)
    : OneInstanceWindow<QMainWindow>(parent), services_(services), parts_(parts) {
    setObjectName(QStringLiteral("OutputD1"));
    setWindowTitle(QStringLiteral("Data"));

    textBox = new QPlainTextEdit(this);
    textBox->setObjectName(QStringLiteral("textBox"));
    textBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    textBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With no context menu, a right click is free to mean "back to the main window" in
    // eventFilter.
    textBox->setContextMenuPolicy(Qt::NoContextMenu);
    // Two filters are needed because a text box is a scroll area: key presses reach the box
    // itself, while mouse events reach its viewport.
    textBox->installEventFilter(this);
    textBox->viewport()->installEventFilter(this);
    setCentralWidget(textBox);

    QMenuBar* bar = menuBar();
    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileSave = NewMenuItem(this, "mnuFileSave", "&Save", "F5");
    mnuFileSaveAs = NewMenuItem(this, "mnuFileSaveAs", "Save &As", "F6");
    mnuFile->addAction(mnuFileSave);
    mnuFile->addAction(mnuFileSaveAs);

    mnuFonts = bar->addMenu(QStringLiteral("F&ont"));
    mnuFonts->setObjectName(QStringLiteral("mnuFonts"));
    mnuFontsIncrease = NewMenuItem(this, "mnuFontsIncrease", "&Increase", "F7");
    mnuFontsDecrease = NewMenuItem(this, "mnuFontsDecrease", "&Decrease", "F8");
    mnuFontsBold = NewMenuItem(this, "mnuFontsBold", "&Bold", "F11");
    mnuFontsItalic = NewMenuItem(this, "mnuFontsItalic", "I&talic", "F12");
    // Checkable items flip their own tick when chosen; the font commands then set it again from
    // the font really in use.
    mnuFontsBold->setCheckable(true);
    mnuFontsItalic->setCheckable(true);
    for (QAction* a : {mnuFontsIncrease, mnuFontsDecrease, mnuFontsBold, mnuFontsItalic}) mnuFonts->addAction(a);

    mnuClearBuffer = NewMenuItem(this, "mnuClearBuffer", "&Clear all data");
    mnuPrint = NewMenuItem(this, "mnuPrint", "&Print page");
    mnuPrintData = NewMenuItem(this, "mnuPrintData", "Print &data");
    mnuHelp = NewMenuItem(this, "mnuHelp", "&Help");
    for (QAction* a : {mnuClearBuffer, mnuPrint, mnuPrintData, mnuHelp}) bar->addAction(a);

    connect(mnuFileSave, &QAction::triggered, this, [this] { FileSaveChosen(); });
    connect(mnuFileSaveAs, &QAction::triggered, this, [this] { FileSaveAsChosen(); });
    connect(mnuFontsIncrease, &QAction::triggered, this, [this] { FontsIncreaseChosen(); });
    connect(mnuFontsDecrease, &QAction::triggered, this, [this] { FontsDecreaseChosen(); });
    connect(mnuFontsBold, &QAction::triggered, this, [this] { FontsBoldChosen(); });
    connect(mnuFontsItalic, &QAction::triggered, this, [this] { FontsItalicChosen(); });
    connect(mnuClearBuffer, &QAction::triggered, this, [this] { ClearBufferChosen(); });
    connect(mnuPrint, &QAction::triggered, this, [this] { PrintChosen(); });
    connect(mnuPrintData, &QAction::triggered, this, [this] { PrintDataChosen(); });
    connect(mnuHelp, &QAction::triggered, this, [this] { HelpChosen(); });
}

void DataWindow::Load() {
    const Settings& s = parts_.Config;
    // Placing the window can raise move and resize events, and Resized would then overwrite the
    // very settings being read here. The flag makes it return early until the placing is done.
    dataLoading_ = true;
    const ScreenPlacement& placement = services_.Windows().Placement();
    // The stored place and size are the outer rectangle, frame included;
    // it is brought inside the screen.
    const ScreenRect place =
        KeepInsideArea({TwipsToPixelsX(s.DataLeft), TwipsToPixelsY(s.DataTop), TwipsToPixelsX(s.DataWidth),
                        TwipsToPixelsY(s.DataHeight)},
                       placement.AvailableArea(), minimumSizeHint().width(), minimumSizeHint().height());
    placement.MoveToOuterRect(this, place);
    dataLoading_ = false;
    ApplyFont();
    // setChecked does not emit triggered, so setting the ticks does not run the Bold and Italic
    // commands and flip the font just applied.
    mnuFontsBold->setChecked(s.DataFontBold != 0);
    mnuFontsItalic->setChecked(s.DataFontItalic != 0);
    textBox->clear();
}

// The object stays alive with its widgets and old text. The flag is what tells the next user of
// the window to call Reuse before filling it.
void DataWindow::Retire() {
    hide();
    retired_ = true;
}

// Leaves the window hidden, since showing it is up to the caller. The minimised state has to go as
// well, because the link's ShowWindow does nothing for a minimised window.
void DataWindow::Reuse() {
    retired_ = false;
    setWindowState(Qt::WindowNoState);
    setWindowTitle(QStringLiteral("Data"));
    Load();
}

// Both the window and the off-screen paint take their font from here, so the glyphs prepared are
// the ones the window later draws. The style hint steers Qt to a typewriter-like font if the named
// one is not found.
QFont DataTextFont(const std::string& fontName, const Settings& config) {
    QFont font(QString::fromStdString(fontName));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(config.DataFontSize);
    font.setBold(config.DataFontBold != 0);
    font.setItalic(config.DataFontItalic != 0);
    // Plain Latin text in a fixed-pitch font looks the same unshaped, and
    // shaping was most of the first paint of a listing.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

void PrepareDataWindowPaint(const std::string& fontName, const Settings& config) {
    QString printable;
    // Runs from the space, 0x20, to the tilde, 0x7e: 95 characters. 0x7f is a control character
    // and is left out.
    for (char16_t c = 0x20; c < 0x7f; ++c) printable += QChar(c);
    // A text box like the window's, never shown, painted once into an image:
    // the glyphs drawn and the style's scroll-bar and frame pieces are kept
    // for every later raster paint, the window's included.
    QPlainTextEdit box;
    box.setLineWrapMode(QPlainTextEdit::NoWrap);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box.setFont(DataTextFont(fontName, config));
    // The listing's columns put a character at many fractions of a pixel;
    // shifting the line by one to eight places draws it at each of them.
    QString text;
    for (int shift = 0; shift < 8; ++shift) text += QString(shift, ' ') + printable + '\n';
    box.setPlainText(text);
    box.resize(960, 240);
    QImage image(box.size(), QImage::Format_RGB32);
    box.render(&image);
}

// Sets the whole font afresh from the settings, unlike the font commands, which change one
// property of the font the box already has.
void DataWindow::ApplyFont() {
    textBox->setFont(DataTextFont(parts_.DataFontName, parts_.Config));
    // The columns of every listing need a fixed-pitch font.
    if (!QFontInfo(textBox->font()).fixedPitch())
        services_.Messages().Show(MissingFontMessage, MsgIcon::Exclamation, MsgButtons::Ok, "Information!");
}

// Turns CR LF into LF and drops one final line end: "A\r\nB\r\n" is shown as the two lines A and
// B. Only one is dropped, so a blank line at the end of a listing is still there.
void DataWindow::SetText(const std::string& text) {
    QString t = QString::fromStdString(text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (t.endsWith('\n')) t.chop(1);  // the last line end starts no further line
    textBox->setPlainText(t);
}

// The lines come back separated by LF alone, without the final line end that SetText took off.
std::string DataWindow::Text() const { return textBox->toPlainText().toStdString(); }

// Both event handlers end here, so the settings follow each move and resize of the window outside
// Load.
void DataWindow::Resized() {
    if (dataLoading_) return;
    Settings& s = parts_.Config;
    // Clamped into the settings' 16-bit range, so a very large desktop
    // cannot end the program or spoil the settings file.
    // The outer rectangle, as the load reads it back.
    const ScreenRect outer = services_.Windows().Placement().OuterRect(this);
    s.DataTop = RoundToInt16Clamped(PixelsToTwipsY(outer.y));
    s.DataLeft = RoundToInt16Clamped(PixelsToTwipsX(outer.x));
    s.DataWidth = RoundToInt16Clamped(PixelsToTwipsX(outer.width));
    s.DataHeight = RoundToInt16Clamped(PixelsToTwipsY(outer.height));
}

void DataWindow::resizeEvent(QResizeEvent* event) {
    // The base class handles the event first; only then is the new rectangle stored.
    OneInstanceWindow<QMainWindow>::resizeEvent(event);
    Resized();
}

void DataWindow::moveEvent(QMoveEvent* event) {
    OneInstanceWindow<QMainWindow>::moveEvent(event);
    Resized();
}

void DataWindow::ClearBufferChosen() {
    EmptyOutputAll(parts_.Output);
    services_.Messages().Show(BufferClearedMessage, MsgIcon::Exclamation, MsgButtons::Ok, "Information!");
}

// Gives the save commands their answer through the callback in SaveSetup: true once the file is
// written, false after the user has been told why not.
bool DataWindow::WriteDataFile(const std::string& path) {
    std::string error;
    if (WriteSavedDataFile(path, parts_.Output, parts_.Options.Opt[OptionLine::SavedDataPageLines], &error)) return true;
    services_.Messages().Show("The file " + path + " could not be written. " + error, MsgIcon::Exclamation,
                    MsgButtons::Ok, "Error!");
    return false;
}

// Made anew for each command, so the test for an empty OutputAll holds for that moment. The
// callback keeps a pointer to this window, so the result must not outlive it.
SaveCommands DataWindow::SaveSetup() {
    SaveAsSetup setup;
    setup.defaultExt = "doc";
    setup.initDir = parts_.Paths.AppDir;
    setup.filter = DataSaveFilter;
    setup.confirmOverwrite = true;
    return {this, parts_.Paths, services_, SaveFileWriter::DataWindow, parts_.Output.OutputAllCount != 0,
            NoDataToWriteMessage, setup, [this](const std::string& path) { return WriteDataFile(path); }};
}

// The suggested file name comes from the chart's natal name, here and in Save As.
void DataWindow::FileSaveChosen() {
    SaveToRememberedFile(SaveSetup(), DefaultSaveFileName(parts_.Chart.Birth.NatalName));
}

void DataWindow::FileSaveAsChosen() {
    SaveAsWithSuggestion(DefaultSaveFileName(parts_.Chart.Birth.NatalName));
}

// Both ways into Save As meet here; they differ only in the name the dialog offers.
void DataWindow::SaveAsWithSuggestion(const std::string& suggestion) { SaveToChosenFile(SaveSetup(), suggestion); }

void DataWindow::FontsIncreaseChosen() {
    Settings& s = parts_.Config;
    // At 12 points or more the size stays as it is, but the text is still shown again below.
    if (s.DataFontSize < 12) {
        s.DataFontSize = IncreasedFontSize(s.DataFontSize, parts_.Geometry.FontStep);
        QFont f = textBox->font();
        // Works on a copy of the box's font, so bold, italic and the style hint are kept while the
        // size changes.
        f.setPointSizeF(s.DataFontSize);
        textBox->setFont(f);
    }
    RefreshAfterFontChange();
}

void DataWindow::FontsDecreaseChosen() {
    Settings& s = parts_.Config;
    // The mirror of FontsIncreaseChosen, with 8 points as the size from which it goes no lower.
    if (s.DataFontSize > 8) {
        s.DataFontSize = DecreasedFontSize(s.DataFontSize, parts_.Geometry.FontStep);
        QFont f = textBox->font();
        f.setPointSizeF(s.DataFontSize);
        textBox->setFont(f);
    }
    RefreshAfterFontChange();
}

// Flips what the box shows now rather than the stored value, then brings the tick and the setting
// into line with it, so the three agree even if the method is called without the menu.
void DataWindow::FontsBoldChosen() {
    QFont f = textBox->font();
    f.setBold(!f.bold());
    textBox->setFont(f);
    mnuFontsBold->setChecked(f.bold());
    // On is stored as -1 and off as 0; the readers test only for nonzero.
    parts_.Config.DataFontBold = f.bold() ? -1 : 0;
    RefreshAfterFontChange();
}

void DataWindow::FontsItalicChosen() {
    QFont f = textBox->font();
    f.setItalic(!f.italic());
    textBox->setFont(f);
    mnuFontsItalic->setChecked(f.italic());
    parts_.Config.DataFontItalic = f.italic() ? -1 : 0;
    RefreshAfterFontChange();
}

// Shows the current output block again after a font command. With no current block there is
// nothing to show again, so it returns at once.
void DataWindow::RefreshAfterFontChange() {
    auto& p = parts_;
    if (p.Output.OutputCurrentCount == 0) return;
    BusyCursor busy;
    DataOutput out = services_.DataWindowOutput();
    ShowDataWindow(out);
    // The same limits as in the font commands: at 12 points Increase is greyed, at 8 Decrease is,
    // and at 10 both can be chosen.
    mnuFontsDecrease->setEnabled(p.Config.DataFontSize > 8);
    mnuFontsIncrease->setEnabled(p.Config.DataFontSize < 12);
}

// Both print commands end here. The file is written first, and if that fails the method stops
// before touching a print window that is already open.
void DataWindow::WritePrintFileAndShow(const std::vector<std::string>& lines) {
    BusyCursor busy;
    const std::string path = JoinPath(parts_.Paths.AppDir, PrintFileName);
    std::string error;
    if (!WriteTextLines(path, lines, &error)) {
        services_.Messages().Show("The file " + path + " could not be written. " + error, MsgIcon::Exclamation,
                        MsgButtons::Ok, "Error!");
        return;
    }
    // A print window left open shows the file it read before; it is
    // loaded anew so that it shows what was just written.
    services_.Windows().Unload<PrintFileWindow>();
    PrintFileWindow* w = services_.Windows().GetOrCreate<PrintFileWindow>([this] {
        auto* p = new PrintFileWindow(services_, {parts_.Paths, parts_.Options});
        p->Load();
        return p;
    });
    w->show();
    w->raise();
    w->activateWindow();
}

// Prints only the current output block. With none it does nothing and shows no message, unlike
// PrintDataChosen.
void DataWindow::PrintChosen() {
    const OutputBuffers& b = parts_.Output;
    if (b.OutputCurrentCount == 0) return;
    WritePrintFileAndShow(BufferLines(b.OutputCurrent, b.OutputCurrentCount));
}

// Prints everything gathered in OutputAll, which may hold lines even when the current block is
// empty, as each has its own count.
void DataWindow::PrintDataChosen() {
    const OutputBuffers& b = parts_.Output;
    if (b.OutputAllCount == 0) {
        services_.Messages().Show(NoDataToPrintMessage, MsgIcon::Exclamation, MsgButtons::Ok, "Information");
        return;
    }
    WritePrintFileAndShow(BufferLines(b.OutputAll, b.OutputAllCount));
}

// Help goes out through the same DataOutput that serves the listings, with the help file taken
// from the program folder.
void DataWindow::HelpChosen() {
    DataOutput out = services_.DataWindowOutput();
    ShowTextFile(out, parts_.Paths.AppDir, DataHelpFileName);
}

// Escape in the text box and a right-button release over its text both move the focus to the main
// window. Returning true ends the event there, so the box does not see it; all others go on to the
// base class.
bool DataWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == textBox && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        services_.FocusMainWindow();
        return true;
    }
    if (watched == textBox->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        services_.FocusMainWindow();
        return true;
    }
    return OneInstanceWindow<QMainWindow>::eventFilter(watched, event);
}

}  // namespace korventa
