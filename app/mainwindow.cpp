/*
 * Builds the menu bar, starts the program up and turns menu commands into calls on the modules
 * that do the work, with parts of the ProgramState that Application owns. The constructor only
 * builds the menus and prepares the clock; Load must follow, as it reads options and settings,
 * shows the window and opens the input window. Input, Data, Wheel and Report stay hidden until a
 * calculation calls ShowChartMenus. The Exit item and the closing of the window both lead to
 * FileExitChosen, which writes the settings and ends the event loop through endProgram_.
 */
#include "app/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QTimer>
#include <algorithm>

#include "app/application.h"
#include "app/calculation.h"
#include "app/listwindows.h"
#include "calc/driver.h"
#include "output/chartrun.h"
#include "common/nametables.h"
#include "common/paths.h"
#include "common/textfile.h"
#include "output/ui/keywordswindow.h"
#include "output/ui/keywordsystemwindow.h"
#include "output/ui/meaningswindow.h"
#include "output/ui/datawindow.h"
#include "output/ui/headingeditor.h"
#include "output/ui/reportwindow.h"
#include "platform/busycursor.h"
#include "platform/lineprinter.h"
#include "platform/messagebox.h"
#include "platform/screen.h"
#include "platform/windowplacement.h"
#include "platform/windowregistry.h"
#include "shell/options.h"
#include "shell/settings.h"
#include "shell/ui/inputwindow.h"
#include "shell/ui/nameswindow.h"
#include "shell/ui/titlewindows.h"
#include "wheel/tables.h"
#include "wheel/ui/wheelwindow.h"
#include "widgets/menuitem.h"

namespace korventa {

namespace {

// A menu entry whose command lists one text file. addTextItems turns tables of these into actions,
// so a new entry needs a row here and no handler of its own.
struct TextFileItem {
    const char* name;
    const char* caption;
    const char* file;
    const char* key;  // shortcut, or nullptr
};

// The Philosophy menu: a separator after the twelfth and the thirteenth.
constexpr TextFileItem EssayItems[] = {
    {"mnuEssay01", "Essay &1", "ESSAY01.TXT", nullptr},  {"mnuEssay02", "Essay &2", "ESSAY02.TXT", nullptr},
    {"mnuEssay03", "Essay &3", "ESSAY03.TXT", nullptr},  {"mnuEssay04", "Essay &4", "ESSAY04.TXT", nullptr},
    {"mnuEssay05", "Essay &5", "ESSAY05.TXT", nullptr},  {"mnuEssay06", "Essay &6", "ESSAY06.TXT", nullptr},
    {"mnuEssay07", "Essay &7", "ESSAY07.TXT", nullptr},  {"mnuEssay08", "Essay &8", "ESSAY08.TXT", nullptr},
    {"mnuEssay09", "Essay &9", "ESSAY09.TXT", nullptr},  {"mnuEssay10", "Essay &10", "ESSAY10.TXT", nullptr},
    {"mnuEssay11", "Essay &11", "ESSAY11.TXT", nullptr}, {"mnuEssay12", "Essay &12", "ESSAY12.TXT", nullptr},
    {"mnuEssay13", "Essay &13", "ESSAY13.TXT", nullptr}, {"mnuEssay14", "Essay &14", "ESSAY14.TXT", nullptr},
    {"mnuEssay15", "Essay &15", "ESSAY15.TXT", nullptr}, {"mnuEssay16", "Essay &16", "ESSAY16.TXT", nullptr},
    {"mnuEssay17", "Essay &17", "ESSAY17.TXT", nullptr}, {"mnuEssay18", "Essay &18", "ESSAY18.TXT", nullptr},
    {"mnuEssay19", "Essay &19", "ESSAY19.TXT", nullptr}, {"mnuEssay20", "Essay &20", "ESSAY20.TXT", nullptr},
};

constexpr TextFileItem MainHelpItem = {"mnuMainMenuHelp", "Korventa Main Menu", "KORVENTA.HLP", "F1"};
constexpr TextFileItem WindowHelpItems[] = {
    {"mnuHelpInputD", "Natal &Input Data Window", "INPUTD.HLP", nullptr},
    {"mnuHelpNames", "&Names Window", "NAMES.HLP", nullptr},
    {"mnuHelpCities", "Cities &Window", "GEOGRAPH.HLP", nullptr},
    {"mnuHelpOptions", "&Options Window", "OPTIONS.HLP", nullptr},
    {"mnuHelpOutputD1", "Da&ta Window", "OUTPUTD1.HLP", nullptr},
    {"mnuHelpNameedit", "&Edit A Name File Window", "NAMEEDIT.HLP", nullptr},
    {"mnuHelpLongLat", "Edit A Cit&y File Window", "LONGLAT.HLP", nullptr},
    {"mnuHelpSelect", "&Select A File Window", "SELECT.HLP", nullptr},
    {"mnuHelpPrntfile", "&File To Print  Window", "PRNTFILE.HLP", nullptr},
};
constexpr TextFileItem HintItems[] = {
    {"mnuHelpHints", "Hints", "HINTS.HLP", nullptr},
    {"mnuHelpUpgrades", "Up&grades", "UPGRADES.HLP", nullptr},
    {"mnuShortcutKeys", "Shortcut &keys", "SHORTCUT.HLP", nullptr},
};
constexpr TextFileItem PhilosophyHelpItems[] = {
    {"mnuPhilosophyHelp", "Philosophy", "PHILO.HLP", nullptr},
    {"mnuHelpRevisions", "Re&vision history", "REVISION.HLP", nullptr},
};

struct HouseItem {
    const char* name;
    const char* caption;
};
// The rows must keep the order of HouseMenuItem: BuildMenus casts the row index to that type, and
// mnuHouse is checked and read by the same index. Placidus is row 0 and Morinus row 8; swapping
// two rows would make each caption select the other's system.
constexpr HouseItem HouseItems[HouseSystemCount] = {
    {"mnuHousePlacidus", "&Placidus"},   {"mnuHouseRegiomontanus", "&Regiomontanus"},
    {"mnuHouseKoch", "&Koch"},           {"mnuHouseCampanus", "&Campanus"},
    {"mnuHousePorphyry", "P&orphyry"},   {"mnuHouseEqualAsc", "&Equal - Asc"},
    {"mnuHouseEqualMC", "E&qual - MC"},  {"mnuHouseMeridian", "&Meridian"},
    {"mnuHouseMorinus", "Mor&inus"},
};

// The menu creates and owns the separator; the object name is added because addSeparator gives it
// none.
QAction* Separator(QMenu* menu, const char* name) {
    QAction* s = menu->addSeparator();
    s->setObjectName(QString::fromLatin1(name));
    return s;
}

}  // namespace

// Registers with the application and the screen placement first, so that both know the main window
// before any other window is opened. The timer is created stopped, and Load starts it once the
// window is shown.
MainWindow::MainWindow(Application& app, QWidget* parent) : QMainWindow(parent), app_(app) {
    app_.SetMainWindow(this);
    app_.Windows().Placement().SetMainWindow(this);
    setObjectName(QStringLiteral("KORVENTA"));
    setWindowTitle(QStringLiteral("Korventa"));
    BuildMenus();
    clockTimer = new QTimer(this);
    clockTimer->setObjectName(QStringLiteral("clockTimer"));
    clockTimer->setInterval(1000);
    connect(clockTimer, &QTimer::timeout, this, [this] { UpdateClock(); });
    // The last step of FileExitChosen. The registry's windows are unloaded before exit(0) makes
    // exec return 0 in main; closing the last window does not end the loop, since main turns that
    // off.
    endProgram_ = [this] {
        app_.Windows().UnloadAll();
        QCoreApplication::exit(0);
    };
}

// The application holds a bare pointer, so it is cleared here. The comparison leaves the pointer
// alone if another main window has registered since.
MainWindow::~MainWindow() {
    if (app_.Main() == this) app_.SetMainWindow(nullptr);
}

// Entries appear in the bar in the order they are added. Input, Wheel and Report are plain
// actions, so a click runs them at once, while the others drop down a menu.
void MainWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    auto addMenu = [bar](const char* name, const char* caption) {
        QMenu* m = bar->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromLatin1(name));
        // A menu and its action are separate objects, so both get the name. It is the action that
        // must be hidden or shown to change the bar.
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        return m;
    };
    // Takes a half-open range of rows, from `begin` up to but not including `end`.
    auto addTextItems = [this](QMenu* menu, const TextFileItem* begin, const TextFileItem* end) {
        for (const TextFileItem* it = begin; it != end; ++it) {
            QAction* a = NewMenuItem(this, it->name, it->caption, it->key);
            const std::string file = std::string("/") + it->file;
            // The name is captured by value because the string ends with this pass of the loop.
            // The row of Essay 1 gives "/ESSAY01.TXT".
            connect(a, &QAction::triggered, this, [this, file] { ShowTextFileItem(file); });
            menu->addAction(a);
        }
    };

    mnuFile = addMenu("mnuFile", "&File");
    mnuFileExit = NewMenuItem(this, "mnuFileExit", "E&xit", "F12");
    mnuFile->addAction(mnuFileExit);
    connect(mnuFileExit, &QAction::triggered, this, [this] { FileExitChosen(); });

    mnuInputData = NewMenuItem(this, "mnuInputData", "&Input");
    bar->addAction(mnuInputData);
    connect(mnuInputData, &QAction::triggered, this, [this] { InputDataChosen(); });

    mnuChanges = addMenu("mnuChanges", "&Change");
    mnuHouseSystem = mnuChanges->addMenu(QStringLiteral("Hou&ses"));
    mnuHouseSystem->setObjectName(QStringLiteral("mnuHouseSystem"));
    mnuHouseSystem->menuAction()->setObjectName(QStringLiteral("mnuHouseSystem"));
    for (int k = 0; k < HouseSystemCount; ++k) {
        QAction* a = NewMenuItem(this, HouseItems[k].name, HouseItems[k].caption);
        a->setCheckable(true);
        mnuHouse[k] = a;
        mnuHouseSystem->addAction(a);
        // Each action copies its own k. Qt emits triggered when the user picks an item but not on
        // setChecked, so setting the marks from code starts no calculation.
        connect(a, &QAction::triggered, this, [this, k] { HouseSystemChosen(static_cast<HouseMenuItem>(k)); });
    }
    mnuOptions = NewMenuItem(this, "mnuOptions", "&Options");
    mnuHeader = NewMenuItem(this, "mnuHeader", "&Header");
    mnuChanges->addAction(mnuOptions);
    mnuChanges->addAction(mnuHeader);
    connect(mnuOptions, &QAction::triggered, this, [this] { OptionsChosen(); });
    connect(mnuHeader, &QAction::triggered, this, [this] { HeaderChosen(); });

    mnuData = addMenu("mnuData", "&Data");
    mnuDataNatalData = NewMenuItem(this, "mnuDataNatalData", "Natal &Data and Aspects", "F2");
    mnuDataMeanings = NewMenuItem(this, "mnuDataMeanings", "&Meanings", "F3");
    mnuData->addAction(mnuDataNatalData);
    mnuData->addAction(mnuDataMeanings);
    connect(mnuDataNatalData, &QAction::triggered, this, [this] { NatalDataChosen(); });
    connect(mnuDataMeanings, &QAction::triggered, this, [this] { MeaningsChosen(); });

    mnuWheels = NewMenuItem(this, "mnuWheels", "&Wheel");
    mnuReportNatal = NewMenuItem(this, "mnuReportNatal", "&Report");
    bar->addAction(mnuWheels);
    bar->addAction(mnuReportNatal);
    connect(mnuWheels, &QAction::triggered, this, [this] { WheelsChosen(); });
    connect(mnuReportNatal, &QAction::triggered, this, [this] { ReportNatalChosen(); });

    mnuKeywordTitle = addMenu("mnuKeywordTitle", "&Keywords");
    mnuKeywordS = NewMenuItem(this, "mnuKeywordS", "&General Information", "F5");
    mnuKeywordSystem = NewMenuItem(this, "mnuKeywordSystem", "&Keyword System", "F6");
    mnuKeywordTitle->addAction(mnuKeywordS);
    mnuKeywordTitle->addAction(mnuKeywordSystem);
    connect(mnuKeywordS, &QAction::triggered, this, [this] { KeywordsChosen(); });
    connect(mnuKeywordSystem, &QAction::triggered, this, [this] { KeywordSystemChosen(); });

    mnuPhilosophy = addMenu("mnuPhilosophy", "&Philosophy");
    // The three ranges give Essays 1 to 12, then Essay 13 alone, then 14 to 20. The offsets count
    // rows, so a row inserted before them shifts which essays the separators enclose.
    addTextItems(mnuPhilosophy, EssayItems, EssayItems + 12);
    Separator(mnuPhilosophy, "mnuSplit41");
    addTextItems(mnuPhilosophy, EssayItems + 12, EssayItems + 13);
    Separator(mnuPhilosophy, "mnuSplit42");
    addTextItems(mnuPhilosophy, EssayItems + 13, std::end(EssayItems));

    mnuHelp = addMenu("mnuHelp", "&Help");
    // One record passed as a range of one: its address and the address just past it.
    addTextItems(mnuHelp, &MainHelpItem, &MainHelpItem + 1);
    Separator(mnuHelp, "mnuSplit0");
    addTextItems(mnuHelp, std::begin(WindowHelpItems), std::end(WindowHelpItems));
    Separator(mnuHelp, "mnuSplit1");
    addTextItems(mnuHelp, std::begin(HintItems), std::end(HintItems));
    Separator(mnuHelp, "mnuSplit2");
    addTextItems(mnuHelp, std::begin(PhilosophyHelpItems), std::end(PhilosophyHelpItems));
    mnuHelpAbout = NewMenuItem(this, "mnuHelpAbout", "Abo&ut");
    mnuHelp->addAction(mnuHelpAbout);
    Separator(mnuHelp, "mnuSplit5");
    mnuHelpPrintHelp = NewMenuItem(this, "mnuHelpPrintHelp", "Print Help Files");
    mnuHelp->addAction(mnuHelpPrintHelp);
    connect(mnuHelpAbout, &QAction::triggered, this, [this] { AboutChosen(); });
    connect(mnuHelpPrintHelp, &QAction::triggered, this, [this] { PrintHelpChosen(); });

    // These wait for a chart: they appear once the first one is done.
    mnuInputData->setVisible(false);
    mnuData->menuAction()->setVisible(false);
    mnuWheels->setVisible(false);
    mnuReportNatal->setVisible(false);
}

// Must run before the event loop starts. False comes only from loading the options, before the
// main window is shown, and main then returns 1. Options come first because they decide on the
// title window and the starting house system; the settings come before the placing because they
// hold the stored position.
bool MainWindow::Load(const std::string& appDir) {
    ProgramState& p = app_.State();
    p.Paths.AppDir = appDir;
    // Saves cut short by a kill or a power loss leave their temporary files.
    RemoveStaleTemporaryFiles(appDir);
    if (!LoadOptionsAtStartup(appDir, p.Options, app_.Messages())) return false;
    p.TitlePrefix = StartTitlePrefix;

    if (p.Options.Opt[OptionLine::ShowTitleWindow] != 0) {
        TitleWindow title;
        // exec blocks, so the rest of the startup waits until the title window is closed.
        title.exec();
    }

    // Made only after the title window is gone, and kept to the end of the method, so it covers
    // the file reading and the opening of the windows.
    BusyCursor busy;
    p.DataFontName = "COURIER NEW";
    ReadSettingsFile(appDir, p.Config, p.Paths);
    // The window is its menu bar; its height follows the bar. A stored place
    // or width that would put the menu off the screen, or squeeze it to
    // nothing, is brought back inside the screen.
    const ScreenRect place = KeepInsideArea(
        {TwipsToPixelsX(p.Config.MainLeft), TwipsToPixelsY(p.Config.MainTop), TwipsToPixelsX(p.Config.MainWidth),
         menuBar()->sizeHint().height()},
        app_.Windows().Placement().AvailableArea(), menuBar()->minimumSizeHint().width(), menuBar()->sizeHint().height());
    // The stored values are twips, 1440 to the inch: at 15 twips a pixel, a MainLeft of 1500 gives
    // x = 100. move sets the position of the outer frame and resize the size without it, the same
    // pair that StoreMainWindowGeometry reads back.
    move(place.x, place.y);
    resize(place.width, place.height);
    // Settings from a larger screen still open the window inside this one.
    app_.Windows().Placement().FitMainWindowOnScreen(this);
    SetStartupDateTimeFormat(p.Chart.Birth);
    // Done after the settings are read, since they may set the folder.
    p.Paths.InterpsDir = WithTrailingSeparator(p.Paths.InterpsDir);

    const int screenWidth = ScreenWidthPixels();
    const double twipsPerPixel = TwipsPerPixelX();
    p.Output.OutputAllCount = 0;
    p.NamesLock.SkipLock = false;
    p.NamesLock.Locked = false;
    p.Geometry = ChooseWindowGeometry(screenWidth, twipsPerPixel);
    p.Paths.SaveFileName.clear();

    p.Chart = MakeStartupChartState();
    // The ephemeris fills its orbital-element tables on first use.

    UncheckHouseMenus();
    // The option's value is mapped to a menu row. The marks were cleared just above, so one system
    // is checked when HouseSystemCode reads them for the first chart.
    mnuHouse[HouseMenuItemForOption(p.Options.Opt[OptionLine::StartupHouseSystem])]->setChecked(true);
    p.HouseStartAngle = AmericanHouseStartAngles();
    // A wheel table that cannot be read is reported; the program goes on,
    // and only the wheel's labels suffer.
    for (const std::string& problem : LoadWheelDataFiles(appDir, p.Wheel.Tables))
        app_.Messages().Show(problem, MsgIcon::Information, MsgButtons::Ok, "Warning!");

    show();
    // Follows show because the real size of the frame is known only once the window is on the
    // screen.
    app_.Windows().Placement().KeepFrameOnScreen(this);
    clockTimer->start();
    // While the user types the first birth, the Data window's font is loaded
    // and a text box like it painted (about 20 ms), which the first listing
    // would otherwise wait for. It waits until the windows just shown have
    // had their first paint.
    QTimer::singleShot(100, this, [this] {
        // The state is read when the timer fires, not when it is set. With `this` as context, Qt
        // drops the call if the window is destroyed first.
        const ProgramState& s = app_.State();
        PrepareDataWindowPaint(s.DataFontName, s.Config);
    });
    p.NamesLock.SkipLock = true;
    InputWindow* input = LoadInputWindow(app_);
    // LoadInputWindow does not show the window, so that is done here.
    input->show();
    // The names list, shown by the input window, gets the focus.
    if (NamesWindow* names = app_.Windows().Find<NamesWindow>()) {
        names->raise();
        names->activateWindow();
    } else {
        input->raise();
        input->activateWindow();
    }
    return true;
}

// The reverse of the placing in Load: x() and y() include the frame, as move does, and width()
// leaves it out, as resize does. At 15 twips a pixel, x = 100 is stored as 1500.
void MainWindow::StoreMainWindowGeometry() {
    Settings& s = app_.State().Config;
    s.MainTop = static_cast<float>(PixelsToTwipsY(y()));
    s.MainLeft = static_cast<float>(PixelsToTwipsX(x()));
    s.MainWidth = static_cast<float>(PixelsToTwipsX(width()));
    // The height stays as read: the window is only its menu bar.
}

void MainWindow::FileExitChosen() {
    // The Exit item and closeEvent both come here, and ending the program may close the window
    // again. The flag lets the settings be written and the program be ended only once.
    if (exited_) return;
    exited_ = true;
    clockTimer->stop();
    UnloadKeywordSystemWindow(app_.Windows());
    // Must come before WriteSettingsFile, which takes the geometry from Config.
    StoreMainWindowGeometry();
    const ProgramState& p = app_.State();
    // A folder that cannot be written loses the settings of this run only;
    // the program still ends.
    WriteSettingsFile(p.Paths.AppDir, p.Config, p.Paths);
    if (endProgram_) endProgram_();
}

// Closing the window is the same as choosing Exit. Accepting the event lets the close go ahead
// even when the exit work was done earlier.
void MainWindow::closeEvent(QCloseEvent* event) {
    FileExitChosen();
    event->accept();
}

// Goes back to data entry: the accumulated output is emptied, the chart's windows are closed or
// retired, and the input window and a freshly read names list come up. The chart in the program
// state is not reset here.
void MainWindow::InputDataChosen() {
    ProgramState& p = app_.State();
    EmptyOutputAll(p.Output);
    // A chart named "Now" leaves SkipLock as it is. For another name it is cleared before
    // ReloadNamesWindow builds the list on the same NamesLock.
    if (p.Chart.Birth.NatalName != "Now") p.NamesLock.SkipLock = false;
    p.Paths.SaveFileName.clear();
    CloseWheelWindows(app_.Windows());
    CloseMeaningsWindow(app_.Windows());
    // The Data window is retired, not unloaded, so DataWindowLink can reuse it for the next
    // listing.
    if (DataWindow* data = app_.Windows().Find<DataWindow>()) data->Retire();
    InputWindow* input = LoadInputWindow(app_);
    input->show();
    input->raise();
    input->activateWindow();
    ReloadNamesWindow(app_);
    input->RefreshPresentMoment();
}

void MainWindow::RecalculateChart() {
    // As the Input command, except that the accumulated output is kept
    // until the checks have passed: a rejected input loses nothing.
    ProgramState& p = app_.State();
    // This has to be a copy, because InputDataChosen empties p.Output itself. It is put back
    // before the calculation, which empties the buffers again only when the checks pass; when one
    // fails, the input window stays open for a correction.
    const OutputBuffers kept = p.Output;
    InputDataChosen();
    CloseTimeZoneWindow(app_);
    p.Output = kept;
    RunNatalCalculation(app_);
}

// Picking a checkable item toggles it, so picking the current system would leave it unchecked.
// Clearing all marks and setting this one gives a single mark in both cases, before
// RecalculateChart reads it.
void MainWindow::HouseSystemChosen(HouseMenuItem item) {
    UncheckHouseMenus();
    mnuHouse[item]->setChecked(true);
    RecalculateChart();
}

void MainWindow::UncheckHouseMenus() {
    for (QAction* a : mnuHouse) a->setChecked(false);
}

// Gathers the marks in row order, the order HouseSystemCodeFromMenu is given them in.
// RunNatalCalculation calls this at each run, so the menu itself holds the current choice.
std::string MainWindow::HouseSystemCode() const {
    std::array<bool, HouseSystemCount> checked{};
    for (std::size_t k = 0; k < checked.size(); ++k) checked[k] = mnuHouse[k]->isChecked();
    return HouseSystemCodeFromMenu(checked);
}

// Undoes the hiding at the end of BuildMenus. ChartReady calls it for each finished chart, and
// repeating it changes nothing.
void MainWindow::ShowChartMenus() {
    mnuData->menuAction()->setVisible(true);
    mnuReportNatal->setVisible(true);
    mnuWheels->setVisible(true);
    mnuInputData->setVisible(true);
}

void MainWindow::OptionsChosen() {
    // The file is read only to learn whether it can be; its text is dropped, and the editor is not
    // opened without it.
    if (!ReadWholeFile(FindFileNoCase(app_.State().Paths.AppDir, OptionsFileName))) {
        app_.Messages().Show("File Not Found", MsgIcon::Information, MsgButtons::Ok, "Warning!");
        return;
    }
    ShowOptionsEditor(app_);
}

void MainWindow::HeaderChosen() {
    if (!ReadWholeFile(FindFileNoCase(app_.State().Paths.AppDir, "PERSONAL.NAM"))) {
        app_.Messages().Show("PERSONAL.NAM file Not Found", MsgIcon::Information, MsgButtons::Ok, "Warning!");
        return;
    }
    ShowPersonalNamesEditor(app_, app_.State().Paths);
}

// Lists the chart already held in the program state; the input window's fields are not read, so
// edits made there since do not show.
void MainWindow::NatalDataChosen() {
    ProgramState& p = app_.State();
    DataOutput out = app_.DataWindowOutput();
    ListNatalDataAndAspects(p.Chart, p.Options, out);
}

void MainWindow::MeaningsChosen() { OpenMeaningsWindow(app_, app_.State().Paths); }
void MainWindow::WheelsChosen() { OpenWheelWindow(app_, app_.WheelParts()); }
void MainWindow::ReportNatalChosen() {
    ProgramState& s = app_.State();
    ReportNatalCommand(app_, {s.Report, s.Paths, s.Options, s.Chart, s.TitlePrefix});
}
void MainWindow::KeywordsChosen() { OpenKeywordsWindow(app_); }
void MainWindow::KeywordSystemChosen() { OpenKeywordSystemWindow(app_, app_.State().Paths, app_.State().Report); }

// The text goes out through the same DataOutput as a chart listing, and so to the same Data
// window.
void MainWindow::ShowTextFileItem(const std::string& textFileName) {
    DataOutput out = app_.DataWindowOutput();
    ShowTextFile(out, app_.State().Paths.AppDir, textFileName);
}

void MainWindow::AboutChosen() {
    // Load runs only when the window is created; a second choice brings the open one to the front.
    AboutWindow* about = app_.Windows().GetOrCreate<AboutWindow>([] {
        auto* w = new AboutWindow;
        w->Load();
        return w;
    });
    about->show();
    about->raise();
    about->activateWindow();
}

void MainWindow::PrintHelpChosen() {
    const ProgramState& p = app_.State();
    const std::string path = FindFileNoCase(p.Paths.AppDir, "HELPFILE");
    // The file is read before the printer is asked for, so the user does not pick a printer for a
    // file that cannot be printed.
    auto lines = ReadTextLines(path);
    if (!lines) {
        app_.Messages().Show("The help file " + path + " cannot be read.", MsgIcon::Information, MsgButtons::Ok,
                        "Warning!");
        return;
    }
    std::unique_ptr<QPrinter> printer = app_.ChoosePrinter(this, QStringLiteral("Korventa help"));
    // A null printer means there is nothing to print on, so the command ends quietly. The busy
    // cursor starts only after the dialog.
    if (!printer) return;
    BusyCursor busy;
    // lp works on a bare pointer, so `printer` must be declared before it and outlive it. The font
    // is set before the lines are paged.
    LinePrinter lp(printer.get());
    lp.SetFont(QStringLiteral("Courier New"), 12);
    PrintLinesPaged(lp, *lines, p.Options.Opt[OptionLine::PrintPageLines]);
    lp.EndDoc();
}

// Runs once a second from clockTimer. Date and time come from a single reading, so a tick at
// midnight cannot join the old date to the new time. The prefix is read afresh, so a change shows
// at the next tick.
void MainWindow::UpdateClock() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    setWindowTitle(QString::fromStdString(ClockCaption(app_.State().TitlePrefix, d.year(), d.month(), d.day(),
                                                       t.hour(), t.minute(), t.second())));
}

}  // namespace korventa
