#include "output/ui/datawindow.h"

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
#include "output/ui/printfilewindow.h"
#include "platform/busycursor.h"
#include "platform/filedialogs.h"
#include "platform/messagebox.h"
#include "platform/screen.h"
#include "platform/windowplacement.h"

namespace korventa {

namespace {
QAction* MakeItem(QWidget* owner, const char* name, const QString& caption, const QKeySequence& key = {}) {
    auto* a = new QAction(caption, owner);
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) a->setShortcut(key);
    return a;
}
}  // namespace

DataWindow::DataWindow(WindowServices& services, const DataWindowParts& parts, QWidget* parent)
    : OneInstanceWindow<QMainWindow>(parent), services_(services), parts_(parts) {
    setObjectName(QStringLiteral("OutputD1"));
    setWindowTitle(QStringLiteral("Data"));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setContextMenuPolicy(Qt::NoContextMenu);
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

void DataWindow::Form_Load() {
    const Settings& s = parts_.Config;
    dataLoading_ = true;
    // The stored place and size are the outer rectangle, frame included;
    // it is brought inside the screen.
    const ScreenRect place =
        KeepInsideArea({TwipsToPixelsX(s.DataLeft), TwipsToPixelsY(s.DataTop), TwipsToPixelsX(s.DataWidth),
                        TwipsToPixelsY(s.DataHeight)},
                       AvailableScreenArea(), minimumSizeHint().width(), minimumSizeHint().height());
    MoveToOuterRect(this, place);
    dataLoading_ = false;
    ApplyFont();
    mnuFontsBold->setChecked(s.DataFontBold != 0);
    mnuFontsItalic->setChecked(s.DataFontItalic != 0);
    Text1->clear();
}

void DataWindow::Retire() {
    hide();
    retired_ = true;
}

void DataWindow::Reuse() {
    retired_ = false;
    setWindowState(Qt::WindowNoState);
    setWindowTitle(QStringLiteral("Data"));
    Form_Load();
}

void DataWindow::ApplyFont() {
    const auto& p = parts_;
    QFont font(QString::fromStdString(p.DataFontName));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(p.Config.DataFontSize);
    font.setBold(p.Config.DataFontBold != 0);
    font.setItalic(p.Config.DataFontItalic != 0);
    Text1->setFont(font);
    // The columns of every listing need a fixed-pitch font.
    if (!QFontInfo(Text1->font()).fixedPitch())
        services_.Messages().Show(MissingFontMessage, MsgIcon::Exclamation, MsgButtons::Ok, "Information!");
}

void DataWindow::SetText(const std::string& text) {
    QString t = QString::fromStdString(text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (t.endsWith('\n')) t.chop(1);  // the last line end starts no further line
    Text1->setPlainText(t);
}

std::string DataWindow::Text() const { return Text1->toPlainText().toStdString(); }

void DataWindow::Form_Resize() {
    if (dataLoading_) return;
    Settings& s = parts_.Config;
    // Clamped into the settings' 16-bit range, so a very large desktop
    // cannot end the program or spoil the settings file.
    // The outer rectangle, as the load reads it back.
    const ScreenRect outer = OuterRect(this);
    s.DataTop = RoundToInt16Clamped(PixelsToTwipsY(outer.y));
    s.DataLeft = RoundToInt16Clamped(PixelsToTwipsX(outer.x));
    s.DataWidth = RoundToInt16Clamped(PixelsToTwipsX(outer.width));
    s.DataHeight = RoundToInt16Clamped(PixelsToTwipsY(outer.height));
}

void DataWindow::resizeEvent(QResizeEvent* event) {
    OneInstanceWindow<QMainWindow>::resizeEvent(event);
    Form_Resize();
}

void DataWindow::moveEvent(QMoveEvent* event) {
    OneInstanceWindow<QMainWindow>::moveEvent(event);
    Form_Resize();
}

void DataWindow::mnuClearBuffer_Click() {
    EmptyOutputAll(parts_.Output);
    services_.Messages().Show(BufferClearedMessage, MsgIcon::Exclamation, MsgButtons::Ok, "Information!");
}

bool DataWindow::WriteDataFile(const std::string& path) {
    std::string error;
    if (WriteSavedDataFile(path, parts_.Output, parts_.Options.Opt[45], &error)) return true;
    services_.Messages().Show("The file " + path + " could not be written. " + error, MsgIcon::Exclamation,
                    MsgButtons::Ok, "Error!");
    return false;
}

void DataWindow::mnuFileSave_Click() {
    auto& p = parts_;
    if (p.Output.OutputAllCount == 0) {
        services_.Messages().Show(NoDataToWriteMessage, MsgIcon::Exclamation, MsgButtons::Ok, "Information");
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

void DataWindow::mnuFileSaveAs_Click() {
    SaveAsWithSuggestion(DefaultSaveFileName(parts_.Chart.Birth.NatalName));
}

void DataWindow::SaveAsWithSuggestion(const std::string& suggestion) {
    auto& p = parts_;
    if (p.Output.OutputAllCount == 0) {
        services_.Messages().Show(NoDataToWriteMessage, MsgIcon::Exclamation, MsgButtons::Ok, "Information");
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

void DataWindow::mnuFontsIncrease_Click() {
    Settings& s = parts_.Config;
    if (s.DataFontSize < 12) {
        s.DataFontSize = IncreasedFontSize(s.DataFontSize, parts_.Geometry.FontStep);
        QFont f = Text1->font();
        f.setPointSizeF(s.DataFontSize);
        Text1->setFont(f);
    }
    RefreshAfterFontChange();
}

void DataWindow::mnuFontsDecrease_Click() {
    Settings& s = parts_.Config;
    if (s.DataFontSize > 8) {
        s.DataFontSize = DecreasedFontSize(s.DataFontSize, parts_.Geometry.FontStep);
        QFont f = Text1->font();
        f.setPointSizeF(s.DataFontSize);
        Text1->setFont(f);
    }
    RefreshAfterFontChange();
}

void DataWindow::mnuFontsBold_Click() {
    QFont f = Text1->font();
    f.setBold(!f.bold());
    Text1->setFont(f);
    mnuFontsBold->setChecked(f.bold());
    parts_.Config.DataFontBold = f.bold() ? -1 : 0;
    RefreshAfterFontChange();
}

void DataWindow::mnuFontsItalic_Click() {
    QFont f = Text1->font();
    f.setItalic(!f.italic());
    Text1->setFont(f);
    mnuFontsItalic->setChecked(f.italic());
    parts_.Config.DataFontItalic = f.italic() ? -1 : 0;
    RefreshAfterFontChange();
}

void DataWindow::RefreshAfterFontChange() {
    auto& p = parts_;
    if (p.Output.OutputCurrentCount == 0) return;
    BusyCursor busy;
    DataOutput out = services_.DataWindowOutput();
    ShowDataWindow(out);
    mnuFontsDecrease->setEnabled(p.Config.DataFontSize > 8);
    mnuFontsIncrease->setEnabled(p.Config.DataFontSize < 12);
}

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
        p->Form_Load();
        return p;
    });
    w->show();
    w->raise();
    w->activateWindow();
}

void DataWindow::mnuPrint_Click() {
    const OutputBuffers& b = parts_.Output;
    if (b.OutputCurrentCount == 0) return;
    WritePrintFileAndShow(BufferLines(b.OutputCurrent, b.OutputCurrentCount));
}

void DataWindow::mnuPrintData_Click() {
    const OutputBuffers& b = parts_.Output;
    if (b.OutputAllCount == 0) {
        services_.Messages().Show(NoDataToPrintMessage, MsgIcon::Exclamation, MsgButtons::Ok, "Information");
        return;
    }
    WritePrintFileAndShow(BufferLines(b.OutputAll, b.OutputAllCount));
}

void DataWindow::mnuHelp_Click() {
    DataOutput out = services_.DataWindowOutput();
    ShowTextFile(out, parts_.Paths.AppDir, DataHelpFileName);
}

bool DataWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        services_.FocusMainWindow();
        return true;
    }
    if (watched == Text1->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        services_.FocusMainWindow();
        return true;
    }
    return OneInstanceWindow<QMainWindow>::eventFilter(watched, event);
}

}  // namespace korventa
