// The main window: start-up order and its results, the menu tree, the
// caption clock, the commands of the menu, the calculation from the input
// window and the one exit path with the settings kept for the next start.
#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "app/listwindows.h"
#include "output/ui/keywordswindow.h"
#include "output/ui/keywordsystemwindow.h"
#include "output/ui/meaningswindow.h"
#include "output/ui/datawindow.h"
#include "output/ui/headingeditor.h"
#include "output/ui/reportwindow.h"
#include "wheel/ui/wheelwindow.h"
#include "platform/screen.h"
#include "platform/windowplacement.h"
#include "platform/windowregistry.h"
#include "shell/options.h"
#include "shell/startup.h"
#include "shell/settings.h"
#include "shell/ui/inputwindow.h"
#include "shell/ui/nameswindow.h"
#include "shell/ui/timezonewindow.h"
#include "shell/ui/titlewindows.h"
#include "tests/shell/ui/menu_dump.h"
#include "tests/shell/ui/program_fixture.h"

namespace korventa::testsupport {
namespace {

// Drives the program's main window the way a user would, through menu items, buttons and the close
// box, and reads the results back from the program state, the open windows and the recorded
// messages. A test first prepares the files in the program folder, then calls Start(), because
// start-up is what reads them, and then acts and checks. Typing a birth only fills the input
// fields; the OK button or a house-system item turns them into a chart. Recorded messages pile up
// over a test, so they are cleared before a step whose messages are counted. Some tests start the
// program several times, and window pointers from an earlier start must not be carried over.
class MainWindowTest : public ProgramFixture {
protected:
    // Looks the window up at the moment of the call instead of keeping a pointer, so the answer
    // fits the current start and the windows open now.
    InputWindow* Input() { return Windows().Find<InputWindow>(); }
    DataWindow* Data() { return Windows().Find<DataWindow>(); }

    // A birth that passes every check: 7 March 1950, 10.30 A.M., zone 5 west,
    // 73 59 west, 40 45 north.
    void TypeJane() {
        InputWindow* in = Input();
        // A fatal assertion inside a helper leaves the helper alone, not the calling test. If the
        // window is absent, the test is marked as failed but still goes on, with the fields
        // unfilled.
        ASSERT_NE(in, nullptr);
        Child<QLineEdit>(in, "nameBox")->setText("Jane Doe");
        Child<QLineEdit>(in, "monthBox")->setText("3");
        Child<QLineEdit>(in, "dayBox")->setText("7");
        Child<QLineEdit>(in, "yearBox")->setText("1950");
        Child<QLineEdit>(in, "hourBox")->setText("10");
        Child<QLineEdit>(in, "minuteBox")->setText("30");
        Child<QRadioButton>(in, "amButton")->setChecked(true);
        Child<QRadioButton>(in, "westButton")->setChecked(true);
        Child<QLineEdit>(in, "zoneBox")->setText("5");
        Child<QLineEdit>(in, "longitudeDegrees")->setText("73");
        Child<QLineEdit>(in, "longitudeMinutes")->setText("59");
        Child<QRadioButton>(in, "northButton")->setChecked(true);
        Child<QLineEdit>(in, "latitudeDegrees")->setText("40");
        Child<QLineEdit>(in, "latitudeMinutes")->setText("45");
    }
};

TEST_F(MainWindowTest, StartUpLeavesTheMenuTreeAndWindowsAsDesigned) {
    ASSERT_TRUE(Start());
    // The whole menu tree is compared as text with a stored file, so a deliberate change of the
    // menu needs the same change in main_menu.txt.
    EXPECT_EQ(MenuDump(main->menuBar()), ReadGolden("main_menu.txt"));
    EXPECT_TRUE(main->isVisible());
    // Holds because no tick of the 1000 ms timer has been handled yet. Anything slow or
    // event-driven put between Start() and this line could let the clock change the caption first.
    EXPECT_EQ(main->windowTitle(), "Korventa") << "the clock sets the caption one second later";
    EXPECT_TRUE(Child<QTimer>(main, "clockTimer")->isActive());
    EXPECT_EQ(Child<QTimer>(main, "clockTimer")->interval(), 1000);

    InputWindow* in = Input();
    ASSERT_NE(in, nullptr);
    EXPECT_TRUE(in->isVisible());
    // The name "Now" stands for the present moment. It is what a house-system item calculates when
    // nothing has been typed, and what makes the Input command refill the date.
    EXPECT_EQ(Child<QLineEdit>(in, "nameBox")->text(), "Now");
    EXPECT_EQ(in->windowTitle(), "Natal Input Data");
    EXPECT_FALSE(Windows().IsOpen<DataWindow>()) << "no Data window before the first output";

    const ProgramState& p = State();
    EXPECT_EQ(p.TitlePrefix, "Korventa - ");
    EXPECT_EQ(p.DataFontName, "COURIER NEW");
    EXPECT_EQ(p.Paths.AppDir, dir);
    EXPECT_EQ(p.Paths.InterpsDir, dir + "/");
    // True straight after start-up; the Input command turns it to false, which the test of that
    // command checks.
    EXPECT_TRUE(p.NamesLock.SkipLock);
    // Twelve signs of three letters each, 36 characters without separators, so a sign's
    // abbreviation is found by position: the second one starts at offset 3.
    EXPECT_EQ(p.Chart.Names.SignAbbrevs, "ARITAUGEMCANLEOVIRLIBSCOSAGCAPAQUPIS");
    // The text has 150 characters in all: 130 blanks, then 20 made up of dash groups of 4, 9 and 5
    // with a blank between them.
    EXPECT_EQ(BodyHouseText(p.Chart.Houses.Placement), std::string(130, ' ') + "---- --------- -----");
    EXPECT_EQ(p.HouseStartAngle[1], 180);
    EXPECT_EQ(p.HouseStartAngle[12], 153);
    EXPECT_EQ(p.Chart.Birth.DateOrder, 1);
    EXPECT_EQ(p.Chart.Birth.TimeFormat, 1);
    EXPECT_GT(p.Geometry.FontStep, 0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MainWindowTest, HouseSystemCheckedFromOption27) {
    struct Case {
        const char* name;
        const char* opt27;
        const char* item;
        const char* code;
    };
    // The last two rows are the fallbacks. 2.5 is neither cut nor rounded to a neighbour, since
    // cutting would give 2 and so Regiomontanus, and 10 lies above the highest number listed here,
    // 9. Both end at Placidus.
    const Case cases[] = {
        {"1 is Placidus", "1", "mnuHousePlacidus", "P"},
        {"2 is Regiomontanus", "2", "mnuHouseRegiomontanus", "R"},
        {"7 is Equal - MC", "7", "mnuHouseEqualMC", "EM"},
        {"9 is Morinus", "9", "mnuHouseMorinus", "I"},
        {"2.5 is Placidus", "2.5", "mnuHousePlacidus", "P"},
        {"10 is Placidus", "10", "mnuHousePlacidus", "P"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before Start(), which reads the options file. The program is therefore started
        // anew for each row.
        SetOptionLine(dir, 27, c.opt27);
        ASSERT_TRUE(Start());
        // Counting the marks catches a second item left checked beside the right one, which the
        // check of the expected item alone would miss.
        int checked = 0;
        for (QAction* a : Child<QMenu>(main, "mnuHouseSystem")->actions()) checked += a->isChecked() ? 1 : 0;
        EXPECT_EQ(checked, 1);
        EXPECT_TRUE(main->findChild<QAction*>(c.item)->isChecked());
        EXPECT_EQ(main->HouseSystemCode(), c.code);
    }
}

TEST_F(MainWindowTest, TitleWindowWaitsForOkWhenOption48IsSet) {
    SetOptionLine(dir, 48, "-1");
    bool titleSeen = false;
    QTimer poll;  // looks for the modal title window while start-up waits
    poll.setInterval(10);
    // Start() does not return while the title window waits, so the click on OK has to come from a
    // timer that fires inside that wait. Code placed after Start() would come too late.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<TitleWindow*>(w); t && t->isVisible()) {
                titleSeen = true;
                EXPECT_FALSE(Windows().IsOpen<InputWindow>()) << "start-up waits for the title window";
                EXPECT_EQ(Child<QLabel>(t, "versionLabel")->text(), "Version 2.00");
                QTest::mouseClick(Child<QPushButton>(t, "okButton"), Qt::LeftButton);
                // Stops the polling once the window has been answered, so a later tick cannot find
                // it again and click a second time.
                poll.stop();
            }
    });
    // Has to run before Start(); otherwise nothing would press OK and start-up would wait without
    // end.
    poll.start();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(titleSeen);
    EXPECT_TRUE(Windows().IsOpen<InputWindow>());
}

TEST_F(MainWindowTest, OptionsFileMissingIsRestoredFromTheFactoryCopy) {
    // One message tells the user of the loss, and the options file is back afterwards, made from
    // OPTIONS.MAS.
    fs::remove(JoinPath(dir, "OPTIONS.OPT"));
    ASSERT_TRUE(Start());
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(fs::exists(JoinPath(dir, "OPTIONS.OPT")));

    // The first start has put the options file back, so it is removed once more, this time
    // together with the factory copy. Start() then reports failure after a single message and
    // opens no input window.
    fs::remove(JoinPath(dir, "OPTIONS.OPT"));
    fs::remove(JoinPath(dir, "OPTIONS.MAS"));
    messages.shown.clear();
    EXPECT_FALSE(Start()) << "with neither file the program ends in order";
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(Windows().IsOpen<InputWindow>());
}

TEST_F(MainWindowTest, ADamagedOptionsFileIsKeptAndTheProgramRunsOnTheFactoryValues) {
    // The length is given because the bytes contain a zero. Without it the string would end there,
    // after 8 of the 14 bytes, and the comparison with OPTIONS.OLD would cover less than was
    // meant.
    const std::string garbage("\x9c\xfe\x01\x02junk\0\x7f\r\n\xe2\x82", 14);
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before Start() reads them. Binary mode keeps the line-end bytes as given.
    std::ofstream(JoinPath(dir, "OPTIONS.OPT"), std::ios::binary) << garbage;
    ASSERT_TRUE(Start());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("OPTIONS.OLD"), std::string::npos) << messages.shown[0].text;
    // The unreadable file is kept byte for byte under another name before the factory copy takes
    // its place, so the user loses nothing.
    EXPECT_EQ(ReadWholeFile(JoinPath(dir, "OPTIONS.OLD")), garbage);
    EXPECT_EQ(ReadWholeFile(JoinPath(dir, "OPTIONS.OPT")), ReadWholeFile(JoinPath(dir, "OPTIONS.MAS")));
    OptionValues factory;
    ASSERT_TRUE(LoadOptionsFile(JoinPath(dir, "OPTIONS.MAS"), factory));
    // A sample of option numbers spread over the table, compared with the factory file as the
    // program's own loader reads it, so no values are repeated here.
    for (int k : {1, 5, 47, 68, 88, 100, 102})
        EXPECT_EQ(State().Options.Opt[static_cast<std::size_t>(k)], factory.Opt[static_cast<std::size_t>(k)]) << k;
}

TEST_F(MainWindowTest, ABlankFirstOptionLineKeepsTheUsersFile) {
    // A marker in a line that stays readable. Finding 7.5 after the start proves that the rest of
    // the user's file was used and not replaced by factory values.
    SetOptionLine(dir, 2, "7.5");
    auto lines = ReadTextLines(JoinPath(dir, "OPTIONS.OPT")).value();
    // Options are counted from 1 and the lines in memory from 0, so lines[0] holds option 1. One
    // bad line costs that one option its value, unlike a file damaged as a whole, which is set
    // aside.
    lines[0] = "";
    WriteTextLines(JoinPath(dir, "OPTIONS.OPT"), lines);
    const auto before = ReadWholeFile(JoinPath(dir, "OPTIONS.OPT"));
    ASSERT_TRUE(Start());
    EXPECT_EQ(ReadWholeFile(JoinPath(dir, "OPTIONS.OPT")), before) << "the user's options stay";
    EXPECT_FALSE(fs::exists(JoinPath(dir, "OPTIONS.OLD")));
    ASSERT_EQ(messages.shown.size(), 1u);
    // The message names the file and the line, counted from 1, so the user can find the place.
    EXPECT_NE(messages.shown[0].text.find("OPTIONS.OPT\nLine: 1"), std::string::npos) << messages.shown[0].text;
    OptionValues factory;
    ASSERT_TRUE(LoadOptionsFile(JoinPath(dir, "OPTIONS.MAS"), factory));
    EXPECT_EQ(State().Options.Opt[1], factory.Opt[1]);
    // 7.5 has an exact float value, so a direct comparison is right here.
    EXPECT_EQ(State().Options.Opt[2], 7.5f);
}

TEST_F(MainWindowTest, WheelTablesAreReadAtStartUp) {
    ASSERT_TRUE(Start());
    // Counts the entries that are not zero, since a table that was never read could not pass for a
    // filled one this way.
    int filled = 0;
    for (int16_t v : State().Wheel.Tables.RadiusData) filled += v != 0 ? 1 : 0;
    EXPECT_GT(filled, 300);

    fs::remove(JoinPath(dir, "RADIUS.DAT"));
    messages.shown.clear();
    ASSERT_TRUE(Start()) << "a missing table does not end the program";
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Warning!");
    EXPECT_TRUE(Windows().IsOpen<InputWindow>());
}

TEST_F(MainWindowTest, CaptionClockFormat) {
    ASSERT_TRUE(Start());
    // Called directly so that the format can be checked at once, without waiting for the timer.
    main->UpdateClock();
    // A caption that fits is "Korventa - 07 Mar 1950     10:30:00": a two-digit day, an English
    // month, and five blanks before the time. The anchors at both ends rule out extra text.
    const QRegularExpression form(QStringLiteral(
        "^Korventa - \\d\\d (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \\d{4}     \\d\\d:\\d\\d:\\d\\d$"));
    EXPECT_TRUE(form.match(main->windowTitle()).hasMatch()) << main->windowTitle().toStdString();
    // The caption already has the right form from the direct call above, so a new prefix is needed
    // to show that the timer fires. It also shows that the prefix is read from the state at each
    // update.
    State().TitlePrefix = "KORVENTA - ";
    // The timer itself sets it within a second; allow for a loaded machine.
    (void)QTest::qWaitFor([&] { return main->windowTitle().startsWith("KORVENTA - "); }, 5000);
    EXPECT_TRUE(main->windowTitle().startsWith("KORVENTA - "));
}

TEST_F(MainWindowTest, OkWithValidInputListsTheChartAndShowsTheMenus) {
    ASSERT_TRUE(Start());
    TypeJane();
    QTest::mouseClick(Child<QPushButton>(Input(), "okButton"), Qt::LeftButton);
    EXPECT_TRUE(messages.shown.empty()) << (messages.shown.empty() ? "" : messages.shown[0].text);
    ASSERT_NE(Data(), nullptr);
    EXPECT_TRUE(Data()->isVisible());
    EXPECT_EQ(Data()->windowTitle(), "Korventa - Data");
    const std::string text = Data()->Text();
    EXPECT_NE(text.find("Jane Doe"), std::string::npos);
    EXPECT_NE(text.find("SUN"), std::string::npos);
    EXPECT_FALSE(Input()->isVisible()) << "the calculation hides the input window";
    // These items become visible with a chart; a user who has not calculated one yet has nothing
    // for them to show.
    for (const char* name : {"mnuInputData", "mnuData", "mnuWheels", "mnuReportNatal"})
        EXPECT_TRUE(main->findChild<QAction*>(name)->isVisible()) << name;
    EXPECT_EQ(State().Chart.Birth.NatalName, "Jane Doe");
    EXPECT_EQ(State().Chart.Birth.HouseSystemCode, "P");
    EXPECT_GT(State().Output.OutputAllCount, 20);
    // Qt returns null here when no override cursor is left on its stack. A cursor set without a
    // matching restore, for example on an early return from the calculation, would remain and fail
    // this line.
    EXPECT_FALSE(QApplication::overrideCursor()) << "the hourglass is gone";
}

TEST_F(MainWindowTest, OkWithInvalidInputKeepsThePreviousChart) {
    ASSERT_TRUE(Start());
    TypeJane();
    QTest::mouseClick(Child<QPushButton>(Input(), "okButton"), Qt::LeftButton);
    // A copy, not a reference, so the later comparison is with the output as it stood after the
    // first chart.
    const OutputBuffers before = State().Output;
    const double sun = State().Chart.Snapshot.PlanetLonSaved[1];

    // Brings back the input window that the calculation hid. It also empties OutputAll but leaves
    // OutputCurrent, which is why the two are checked differently further down.
    main->InputDataChosen();
    Child<QLineEdit>(Input(), "nameBox")->setText("Nobody");
    Child<QLineEdit>(Input(), "monthBox")->setText("");
    messages.shown.clear();
    QTest::mouseClick(Child<QPushButton>(Input(), "okButton"), Qt::LeftButton);
    ASSERT_GE(messages.shown.size(), 2u) << "the month is both zero and empty";
    for (const auto& m : messages.shown) {
        EXPECT_EQ(m.text, "Error in natal input data section. Please correct.");
        EXPECT_EQ(m.title, "Warning!");
        EXPECT_EQ(m.icon, MsgIcon::Information);
    }
    EXPECT_TRUE(Input()->isVisible());
    // The field reads "Nobody" by now. The state still says "Jane Doe" because a rejected input
    // must not reach the stored birth data.
    EXPECT_EQ(State().Chart.Birth.NatalName, "Jane Doe");
    // Exact equality of doubles is intended: nothing may be calculated, so the value must be the
    // same one, not merely close.
    EXPECT_EQ(State().Chart.Snapshot.PlanetLonSaved[1], sun);
    // The Input command forgot OutputAll on purpose; the rejected OK itself
    // changed nothing more.
    EXPECT_EQ(State().Output.OutputAllCount, 0);
    EXPECT_EQ(State().Output.OutputCurrent, before.OutputCurrent);

    // Without the Input command in between, OutputAll survives intact.
    Child<QLineEdit>(Input(), "monthBox")->setText("3");
    // The month is valid again, so this OK is accepted and gives a fresh full output to compare
    // the next rejection with.
    QTest::mouseClick(Child<QPushButton>(Input(), "okButton"), Qt::LeftButton);
    const OutputBuffers good = State().Output;
    const std::string goodText = Data()->Text();
    // Shown directly instead of through the Input command, which would empty OutputAll and leave
    // nothing to prove.
    Input()->show();
    // Placidus is still the chosen system, and 70 degrees lies above its limit of 66 degrees 00
    // minutes.
    Child<QLineEdit>(Input(), "latitudeDegrees")->setText("70");
    messages.shown.clear();
    QTest::mouseClick(Child<QPushButton>(Input(), "okButton"), Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Your latitude is too high. Lower to 66 degrees, 00 minutes or below OR change house systems.");
    EXPECT_EQ(State().Output.OutputAllCount, good.OutputAllCount);
    EXPECT_EQ(State().Output.OutputAll, good.OutputAll);
    ASSERT_NE(Data(), nullptr);
    EXPECT_EQ(Data()->Text(), goodText) << "the Data window keeps the chart";
}

TEST_F(MainWindowTest, HouseSystemChangeRecalculates) {
    ASSERT_TRUE(Start());
    TypeJane();
    QTest::mouseClick(Child<QPushButton>(Input(), "okButton"), Qt::LeftButton);
    // Remembered so that the change to Koch can be seen in the numbers. A chart that merely
    // carried a new system name would keep this cusp.
    const double placidusCusp = State().Chart.Snapshot.CuspBySlotSaved[2];
    main->findChild<QAction*>("mnuHouseKoch")->trigger();
    EXPECT_TRUE(main->findChild<QAction*>("mnuHouseKoch")->isChecked());
    EXPECT_FALSE(main->findChild<QAction*>("mnuHousePlacidus")->isChecked());
    EXPECT_EQ(State().Chart.Birth.HouseSystemCode, "K");
    EXPECT_EQ(State().Chart.Birth.NatalName, "Jane Doe") << "the data of the input window";
    EXPECT_NE(State().Chart.Snapshot.CuspBySlotSaved[2], placidusCusp);
    ASSERT_NE(Data(), nullptr);
    EXPECT_NE(Data()->Text().find("Koch"), std::string::npos);

    // Choosing the checked system again recalculates all the same.
    State().Chart.Birth.NatalName = "changed";
    // The check mark does not change on this second choice, so a handler tied to the toggled
    // signal would miss it; the recalculation has to follow the triggered signal.
    main->findChild<QAction*>("mnuHouseKoch")->trigger();
    EXPECT_TRUE(main->findChild<QAction*>("mnuHouseKoch")->isChecked());
    EXPECT_EQ(State().Chart.Birth.NatalName, "Jane Doe");
}

// A house-system change whose checks fail loses no collected output.
TEST_F(MainWindowTest, RejectedHouseSystemChangeKeepsTheOutput) {
    ASSERT_TRUE(Start());
    TypeJane();
    QTest::mouseClick(Child<QPushButton>(Input(), "okButton"), Qt::LeftButton);
    const OutputBuffers before = State().Output;
    // The input window is hidden but keeps its fields, and a house-system change reads them again,
    // so this latitude takes part in the next check.
    Child<QLineEdit>(Input(), "latitudeDegrees")->setText("70");
    messages.shown.clear();
    main->findChild<QAction*>("mnuHouseKoch")->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(State().Output.OutputAllCount, before.OutputAllCount);
    EXPECT_EQ(State().Output.OutputAll, before.OutputAll);
    EXPECT_EQ(State().Chart.Birth.HouseSystemCode, "P") << "the last chart stays";
    // After a rejection the menu and the last chart may differ: the menu shows Koch while the
    // stored code is still P. The stored code describes the chart on display, not the present
    // choice.
    EXPECT_TRUE(main->findChild<QAction*>("mnuHouseKoch")->isChecked());

    // Meridian houses lift the latitude limit, and the chart is calculated.
    messages.shown.clear();
    // The latitude field still holds 70; the change of system is all that makes the same input
    // acceptable.
    main->findChild<QAction*>("mnuHouseMeridian")->trigger();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(State().Chart.Birth.HouseSystemCode, "M");
}

TEST_F(MainWindowTest, FirstHouseSystemClickComputesThePresentMoment) {
    ASSERT_TRUE(Start());
    // OK has not been pressed in this test. The fields filled at start-up are enough for a first
    // chart, and the menus appear just as they do after OK.
    main->findChild<QAction*>("mnuHouseEqualAsc")->trigger();
    EXPECT_EQ(State().Chart.Birth.NatalName, "Now");
    EXPECT_EQ(State().Chart.Birth.HouseSystemCode, "EA");
    EXPECT_TRUE(Child<QMenu>(main, "mnuData")->menuAction()->isVisible());
}

// The Input command keeps the Data window; the next chart shows it again as
// a newly built one would be: not minimised, at the stored place and size,
// with only the new chart's text.
TEST_F(MainWindowTest, TheNextChartRefillsTheKeptDataWindowAsNew) {
    ASSERT_TRUE(Start());
    TypeJane();
    QTest::mouseClick(Child<QPushButton>(Input(), "okButton"), Qt::LeftButton);
    DataWindow* first = Data();
    ASSERT_NE(first, nullptr);
    // Minimising the window and changing its caption leave traces that the next chart has to
    // remove, since the window is used again and not built anew.
    first->showMinimized();
    first->setWindowTitle("changed");

    main->InputDataChosen();
    // Pending deletions are carried out first, so a window merely waiting to be deleted could not
    // pass for the one that is kept.
    FlushDeletes();
    ASSERT_EQ(Data(), first) << "the same window is kept";
    EXPECT_FALSE(first->isVisible());
    Settings& s = State().Config;
    // Changed while the window is hidden, so the next chart must read the stored place when it
    // shows the window, not reuse the old position.
    s.DataLeft = 600;
    s.DataTop = 450;
    TypeJane();
    // The rest of the data stays the same, so the name alone tells the two charts apart in the
    // text.
    Child<QLineEdit>(Input(), "nameBox")->setText("Second Chart");
    QTest::mouseClick(Child<QPushButton>(Input(), "okButton"), Qt::LeftButton);

    ASSERT_EQ(Data(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isMinimized());
    EXPECT_EQ(first->windowTitle(), "Korventa - Data");
    // The settings hold twips, the window pixels. At 15 twips to a pixel, as on a 96 dpi screen,
    // 600 and 450 become 40 and 30.
    EXPECT_EQ(first->pos(), QPoint(TwipsToPixelsX(600), TwipsToPixelsY(450)));
    const std::string text = first->Text();
    EXPECT_NE(text.find("Second Chart"), std::string::npos);
    EXPECT_EQ(text.find("Jane Doe"), std::string::npos) << "the first chart's block is gone";
}

TEST_F(MainWindowTest, InputCommandRefillsNowOnlyForNow) {
    ASSERT_TRUE(Start());
    TypeJane();
    QTest::mouseClick(Child<QPushButton>(Input(), "okButton"), Qt::LeftButton);
    main->InputDataChosen();
    ASSERT_NE(Data(), nullptr) << "the Input command keeps the Data window for the next chart";
    EXPECT_FALSE(Data()->isVisible()) << "but hides it";
    EXPECT_TRUE(Input()->isVisible());
    EXPECT_EQ(Child<QLineEdit>(Input(), "yearBox")->text(), "1950") << "a stored name keeps its date";
    EXPECT_EQ(State().Output.OutputAllCount, 0);
    EXPECT_FALSE(State().NamesLock.SkipLock);

    Child<QLineEdit>(Input(), "nameBox")->setText("Now");
    // Differs from the 5 typed before, so a refill that also reset the zone would show.
    Child<QLineEdit>(Input(), "zoneBox")->setText("7");
    main->InputDataChosen();
    EXPECT_NE(Child<QLineEdit>(Input(), "yearBox")->text(), "1950");
    EXPECT_EQ(Child<QLineEdit>(Input(), "zoneBox")->text(), "7") << "zone and place are left as they are";
}

TEST_F(MainWindowTest, BrowserAndEditorItemsOpenTheirWindows) {
    ASSERT_TRUE(Start());
    struct Case {
        const char* item;
        // The window's type is a template argument and cannot be stored in a table, so each row
        // carries a function that asks for its own type. Lambdas without captures convert to this
        // pointer.
        bool (*open)(WindowRegistry&);
    };
    const Case cases[] = {
        {"mnuDataMeanings", [](WindowRegistry& w) { return w.IsOpen<MeaningsWindow>(); }},
        {"mnuKeywordS", [](WindowRegistry& w) { return w.IsOpen<KeywordsWindow>(); }},
        {"mnuKeywordSystem", [](WindowRegistry& w) { return w.IsOpen<KeywordSystemWindow>(); }},
        {"mnuHeader", [](WindowRegistry& w) { return w.IsOpen<HeadingEditor>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        messages.shown.clear();
        // No chart has been calculated in this test, so these windows must open without one and
        // without a message.
        main->findChild<QAction*>(c.item)->trigger();
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_TRUE(c.open(Windows()));
    }
}

TEST_F(MainWindowTest, ChartWindowsOpenFromTheMenuAndCloseWithTheInputCommand) {
    ASSERT_TRUE(Start());
    TypeJane();
    QTest::mouseClick(Child<QPushButton>(Input(), "okButton"), Qt::LeftButton);
    ASSERT_TRUE(messages.shown.empty());
    main->findChild<QAction*>("mnuWheels")->trigger();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(Windows().IsOpen<WheelWindow>());
    main->findChild<QAction*>("mnuReportNatal")->trigger();
    EXPECT_TRUE(Windows().IsOpen<ReportWindow>());
    EXPECT_GT(State().Report.ReportLineCount, 0);
    main->findChild<QAction*>("mnuDataMeanings")->trigger();
    ASSERT_TRUE(Windows().IsOpen<MeaningsWindow>());
    // The wheel and the Meanings window belong to the chart being left and are closed, whereas the
    // Data window is merely hidden and kept for the next chart.
    main->InputDataChosen();
    EXPECT_FALSE(Windows().IsOpen<WheelWindow>()) << "the Input command closes the wheel";
    EXPECT_FALSE(Windows().IsOpen<MeaningsWindow>()) << "and the Meanings window";
}

TEST_F(MainWindowTest, MissingEditorFilesAreReported) {
    ASSERT_TRUE(Start());
    // Removed after start-up, so it is the menu command that meets the missing file and has to
    // report it.
    fs::remove(JoinPath(dir, "PERSONAL.NAM"));
    messages.shown.clear();
    main->findChild<QAction*>("mnuHeader")->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "PERSONAL.NAM file Not Found");
    EXPECT_EQ(messages.shown[0].title, "Warning!");

    fs::remove(JoinPath(dir, "OPTIONS.OPT"));
    messages.shown.clear();
    main->OptionsChosen();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "File Not Found");
}

TEST_F(MainWindowTest, HelpItemsShowTheirFilesInTheDataWindow) {
    ASSERT_TRUE(Start());
    int items = 0;
    for (QMenu* menu : {Child<QMenu>(main, "mnuHelp")}) {
        for (QAction* a : menu->actions()) {
            // About opens a window of its own and Print Help is left out as well; the remaining
            // items must each put a text into the Data window.
            if (a->isSeparator() || a == Child<QAction>(main, "mnuHelpAbout") || a == Child<QAction>(main, "mnuHelpPrintHelp")) continue;
            SCOPED_TRACE(a->objectName().toStdString());
            messages.shown.clear();
            a->trigger();
            EXPECT_TRUE(messages.shown.empty()) << "every help file is delivered";
            ASSERT_NE(Data(), nullptr);
            EXPECT_GT(State().Output.OutputCurrentCount, 10) << "a help text that says something";
            ++items;
        }
    }
    // The count keeps the loop honest: an empty menu would pass every check inside it. A help item
    // added or removed on purpose changes this number.
    EXPECT_EQ(items, 15);
    // A missing essay: the viewer says it cannot read the file and the
    // program goes on.
    fs::remove(JoinPath(dir, "ESSAY01.TXT"));
    messages.shown.clear();
    main->findChild<QAction*>("mnuEssay01")->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Warning!");
}

TEST_F(MainWindowTest, AboutOpensOnceAndClosesOnAClick) {
    ASSERT_TRUE(Start());
    Child<QAction>(main, "mnuHelpAbout")->trigger();
    AboutWindow* about = Windows().Find<AboutWindow>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(Child<QLabel>(about, "versionLabel")->text(), "Version 2.00");
    Child<QAction>(main, "mnuHelpAbout")->trigger();
    EXPECT_EQ(Windows().Find<AboutWindow>(), about) << "one instance, brought forward";
    QTest::mouseClick(Child<QLabel>(about, "versionLabel"), Qt::LeftButton);
    EXPECT_TRUE(Windows().IsOpen<AboutWindow>()) << "a click on the label does not close it";
    QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(Windows().IsOpen<AboutWindow>());
    // The closed window may be deleted here, so the old pointer must not be used any more. The new
    // window is compared with null and not with that pointer, since a new object can be given the
    // same address.
    FlushDeletes();
    Child<QAction>(main, "mnuHelpAbout")->trigger();
    EXPECT_NE(Windows().Find<AboutWindow>(), nullptr) << "created anew";
}

TEST_F(MainWindowTest, ExitWritesTheSettingsOnceAndTheNextStartReadsThem) {
    ASSERT_TRUE(Start());
    // A place and width that fit the test screen (800 pixels wide).
    main->move(200, 150);
    main->resize(550, main->height());
    State().Config.DataFontSize = 10;
    // The names list falls back to the default file when its file is gone,
    // so the file kept must exist.
    const std::string mine = JoinPath(dir, "MINE.FIL");
    fs::copy_file(JoinPath(dir, "NAMES.FIL"), mine);
    State().Paths.NamesFilePath = mine;
    main->close();  // the close box runs the exit path
    EXPECT_EQ(ends, 1);
    const std::string ini = JoinPath(dir, "Korventa.ini");
    ASSERT_TRUE(fs::exists(ini));
    auto lines = ReadTextLines(ini);
    ASSERT_TRUE(lines);
    EXPECT_EQ((*lines)[0], "[Korventa] - Do NOT change the order of these variables.");
    // With the file gone, a second write would be plain to see. The second exit must neither write
    // the settings nor count as another end of the program.
    fs::remove(ini);
    main->FileExitChosen();
    EXPECT_FALSE(fs::exists(ini)) << "written once";
    EXPECT_EQ(ends, 1);
    // Puts back the lines saved before the removal, because the next start is to read what the
    // first exit wrote.
    WriteTextLines(ini, *lines);

    ASSERT_TRUE(Start());
    EXPECT_EQ(State().Config.DataFontSize, 10);
    EXPECT_EQ(State().Paths.NamesFilePath, mine);
    EXPECT_EQ(main->pos(), QPoint(200, 150));
    EXPECT_EQ(main->width(), 550);
}

// A settings file with numbers no window can have: the main window opens
// on the screen with its menu in reach, and every exit writes a file that
// the next start reads.
TEST_F(MainWindowTest, HostileSettingsKeepTheWindowOnTheScreenAndExitWrites) {
    // A one and 40 zeros make 1E+40, more than the largest float, about 3.4E+38, so a reader that
    // stores a float must cope with overflow.
    const std::string digits41 = "1" + std::string(40, '0');
    struct Case {
        const char* name;
        std::string lines;
    };
    // The rows fail in different ways: too large for a float, far too small and far off to either
    // side, and 3E+38, which still fits a float but no pixel count held in an int.
    const Case cases[] = {
        {"41-digit height and width", "KORVENTAHeight=" + digits41 + "\r\nKORVENTAWidth=" + digits41 + "\r\n"},
        {"one twip wide, far off", "KORVENTAWidth= 1\r\nKORVENTATop= 9E+30\r\nKORVENTALeft=-9E+30\r\n"},
        {"wider than any screen", "KORVENTAWidth= 3E+38\r\nKORVENTALeft= 1E+9\r\n"},
    };
    const std::string ini = JoinPath(dir, "Korventa.ini");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::ofstream(ini, std::ios::binary) << c.lines;
        }
        ASSERT_TRUE(Start());
        // The screen as the program sees it (the fixture's screen in tests).
        const ScreenRect available = Placement().AvailableArea();
        const QRect area(available.x, available.y, available.width, available.height);
        // The frame geometry includes the title bar and borders, so the whole window has to lie on
        // the screen and not just its inner area.
        EXPECT_TRUE(area.contains(main->frameGeometry())) << main->x() << "," << main->y() << " " << main->width() << "x" << main->height();
        EXPECT_GE(main->width(), main->menuBar()->minimumSizeHint().width()) << "the menu is in reach";
        main->FileExitChosen();
        auto lines = ReadTextLines(ini);
        ASSERT_TRUE(lines);
        ASSERT_GE(lines->size(), 8u);
        // A search that may match at position 0 alone, which makes it a test for the start of the
        // line. The size check above guards the index.
        EXPECT_EQ((*lines)[6].rfind("KORVENTAHeight=", 0), 0u);
        Settings back;
        FilePaths paths;
        // Read back with the program's own reader: the exit must have replaced the impossible
        // numbers with ones that the next start can use.
        ReadSettingsFile(dir, back, paths);
        EXPECT_GT(back.MainWidth, 0);
        EXPECT_TRUE(std::isfinite(back.MainHeight));
    }
}

// Temporary files that interrupted saves left in the program folder are
// gone after the next start.
TEST_F(MainWindowTest, StartUpRemovesStaleTemporaryFiles) {
    const std::string stale = JoinPath(dir, ".korventa-Qx7Zp2");
    {
        std::ofstream(stale) << "half a names file";
    }
    struct timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    // Sets the file's age to one hour, with the same value for access and modification time, so it
    // looks like the leftover of an earlier run and not like a save under way.
    times[0].tv_sec -= 3600;
    times[1] = times[0];
    ASSERT_EQ(utimensat(AT_FDCWD, stale.c_str(), times, 0), 0);
    ASSERT_TRUE(Start());
    EXPECT_FALSE(fs::exists(stale));
    // The clean-up must take the temporary file alone and leave the real names file in place.
    EXPECT_TRUE(fs::exists(JoinPath(dir, "NAMES.FIL")));
}

}  // namespace
}  // namespace korventa::testsupport

namespace korventa::testsupport {
namespace {

// The windows of a start and a chart on a small and a large screen.
TEST_F(MainWindowTest, WindowsOpenInsideTheScreenBesideEachOtherAndOffTheMenuBar) {
    struct Case {
        const char* name;
        ScreenRect screen;
        int screenWidthForTable;
        // False for 800 x 600, where the zones cannot avoid both other windows; there they must
        // still lie on the screen and off the main window.
        bool roomForTheZonesBesideTheNames;
    };
    const Case cases[] = {
        {"800 x 600", {0, 0, 800, 600}, 800, false},
        {"1280 x 1024", {0, 0, 1280, 1024}, 1280, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before Start(), because start-up places the first windows by this screen.
        screen = c.screen;
        ASSERT_TRUE(Start());
        // The wheel window's size as this screen's width gives it.
        State().Geometry = ChooseWindowGeometry(c.screenWidthForTable, 15);
        const ScreenRect mainRect = Placement().OuterRect(main.get());
        EXPECT_TRUE(c.screen.Contains(mainRect));

        NamesWindow* names = Windows().Find<NamesWindow>();
        ASSERT_NE(names, nullptr);
        ASSERT_NE(Input(), nullptr);
        const ScreenRect input = Placement().OuterRect(Input()), list = Placement().OuterRect(names);
        for (const ScreenRect& r : {input, list}) {
            EXPECT_TRUE(c.screen.Contains(r)) << r.x << "," << r.y << " " << r.width << "x" << r.height;
            // The main window carries the menu bar, so a window that overlaps it would cover the
            // commands.
            EXPECT_FALSE(r.Intersects(mainRect));
        }
        EXPECT_FALSE(list.Intersects(input)) << "the Names window stands beside the input window";

        // The zones as TZ Help opens them: clear of the input window and the names
        // when the screen has room beside them.
        ShowTimeZoneWindow(*app, Input());
        TimeZoneWindow* zones = Windows().Find<TimeZoneWindow>();
        ASSERT_NE(zones, nullptr);
        const ScreenRect zonesRect = Placement().OuterRect(zones);
        EXPECT_TRUE(c.screen.Contains(zonesRect));
        EXPECT_FALSE(zonesRect.Intersects(mainRect));
        if (c.roomForTheZonesBesideTheNames) {
            EXPECT_FALSE(zonesRect.Intersects(input)) << zonesRect.x << "," << zonesRect.y;
            EXPECT_FALSE(zonesRect.Intersects(list)) << zonesRect.x << "," << zonesRect.y;
        }
        // Taken away before the chart windows open, so the zones play no part in the checks that
        // follow.
        Windows().Unload<TimeZoneWindow>();

        TypeJane();
        QTest::mouseClick(Child<QPushButton>(Input(), "okButton"), Qt::LeftButton);
        ASSERT_NE(Data(), nullptr);
        main->WheelsChosen();
        WheelWindow* wheel = Windows().Find<WheelWindow>();
        ASSERT_NE(wheel, nullptr);
        // The casts give both pointers one type; a braced list of two different window types could
        // not be deduced.
        for (const QWidget* w : {static_cast<const QWidget*>(Data()), static_cast<const QWidget*>(wheel)}) {
            const ScreenRect r = Placement().OuterRect(w);
            EXPECT_TRUE(c.screen.Contains(r)) << w->objectName().toStdString() << " " << r.x << "," << r.y << " "
                                              << r.width << "x" << r.height;
            EXPECT_FALSE(r.Intersects(mainRect)) << w->objectName().toStdString();
        }
        // Clears all windows of this round, deletions included, so the next start on another
        // screen size finds none of them.
        Windows().UnloadAll();
        FlushDeletes();
    }
}

}  // namespace
}  // namespace korventa::testsupport
