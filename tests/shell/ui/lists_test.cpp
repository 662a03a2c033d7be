// The Names, Cities and Time Zones windows, "Save to disk", the file
// picker, the progress window, the editors and the atlas link, driven as
// the user drives them, on files in the test's own program folder.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <sys/stat.h>

#include "app/programstate.h"
#include "platform/windowplacement.h"
#include "shell/ui/atlas.h"
#include "shell/ui/editors.h"
#include "shell/ui/citieswindow.h"
#include "shell/ui/inputwindow.h"
#include "app/listwindows.h"
#include "shell/ui/nameswindow.h"
#include "widgets/filepicker.h"
#include "widgets/progresswindow.h"
#include "shell/ui/timezonewindow.h"
#include "tests/shell/ui/program_fixture.h"

namespace korventa::testsupport {
namespace {

// Runs the list windows, the picker, the editors and the atlas link inside a started program whose
// folder is a temporary one, so files can be written, damaged or removed at will. A typical test
// writes a data file, reloads the window that lists it, selects an entry and compares the input
// window with the values wanted. Windows are found anew through the window registry, since many of
// these steps close or replace them; closed ones are really gone after FlushDeletes. Modal
// questions are answered by installed functions: SetPickerAnswer for the file picker and
// textAnswer for the folder question. Messages collect in the fixture and are checked for both
// content and absence.
class ListWindowsTest : public ProgramFixture {
protected:
    void TearDown() override {
        // The installed answers capture local variables by reference, so none may stay behind once
        // the test body has ended.
        SetPickerAnswer({});
        ProgramFixture::TearDown();
    }

    std::string WriteFile(const std::string& name, const std::string& bytes) {
        std::string path = JoinPath(dir, name);
        // The stream is a temporary and closes at the end of this statement, so the bytes are in
        // the file before the path is returned. Binary mode keeps the line ends as written.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string ReadFile(const std::string& name) {
        // The marker text lets a comparison fail readably when the file does not exist.
        return ReadWholeFile(JoinPath(dir, name)).value_or("<missing>");
    }

    // Looked up on each call, because tests close the window and the program opens a new one. The
    // result is null while none is open.
    InputWindow* Input() { return Windows().Find<InputWindow>(); }

    // The numbers are kept as the texts shown, so an unwanted leading zero counts as a difference.
    struct Shown {
        std::string tz, longDeg, longMin, latDeg, latMin;
        bool east, south;
    };
    Shown Place() {
        InputWindow* in = Input();
        // The values fill the struct by position and must stay in the order of its members.
        return {Child<QLineEdit>(in, "zoneBox")->text().toStdString(),      Child<QLineEdit>(in, "longitudeDegrees")->text().toStdString(),
                Child<QLineEdit>(in, "longitudeMinutes")->text().toStdString(), Child<QLineEdit>(in, "latitudeDegrees")->text().toStdString(),
                Child<QLineEdit>(in, "latitudeMinutes")->text().toStdString(),  Child<QRadioButton>(in, "eastButton")->isChecked(),
                Child<QRadioButton>(in, "southButton")->isChecked()};
    }
    // The place fields of the input window against what they should show.
    void ExpectPlace(const Shown& want) {
        // The checks are EXPECTs, so one run lists all the fields that differ.
        Shown s = Place();
        EXPECT_EQ(s.tz, want.tz);
        EXPECT_EQ(s.longDeg, want.longDeg);
        EXPECT_EQ(s.longMin, want.longMin);
        EXPECT_EQ(s.latDeg, want.latDeg);
        EXPECT_EQ(s.latMin, want.latMin);
        EXPECT_EQ(s.east, want.east);
        EXPECT_EQ(s.south, want.south);
    }

    // Selects the list entry with this text, as a click does.
    static void ClickEntry(QListWidget* list, const QString& text) {
        auto items = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << text.toStdString();
        // The fill hangs on a change of the current entry, so selecting the entry that is current
        // already does nothing. Callers that pick the same text twice set the row to -1 in
        // between. When a text occurs twice, the first match is taken.
        list->setCurrentItem(items.first());
    }
};

// Fields are name, date, time as hour.minute, A or P, zone, longitude and latitude as
// degrees.minutes. A minus means east for zone and longitude and south for latitude. The set holds
// a small-letter name for the sorting, one name twice, and places whose zone lies on the other
// side than their longitude.
const char* const SampleNames =
    "Isabel Marin,26 Apr 1970,7.20,P,-1,003.42,40.25\r\n"
    "Kenji Aramaki,30 Sep 1955,8.00,A,-9,-139.41,35.41\r\n"
    "East Wester,01 Jan 1980,1.05,A,3,-010.00,-05.30\r\n"
    "Sam,01 Jan 1950,1.00,A,5,081.23,45.30\r\n"
    "Sam,02 Feb 1960,2.00,P,6,090.00,30.00\r\n"
    "de Vries,03 Mar 1970,3.00,P,-1,-004.54,52.22\r\n";

TEST_F(ListWindowsTest, ANameClickFillsTheInputWindowWithTheStoredZoneSign) {
    ASSERT_TRUE(Start());
    WriteFile("NAMES.FIL", SampleNames);
    // The window read its file at start-up, so the new content appears after a reload.
    ReloadNamesWindow(*app);
    NamesWindow* names = Windows().Find<NamesWindow>();
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->windowTitle(), "Names");
    EXPECT_EQ(Child<QLabel>(names, "namesFileLabel")->text(), "NAMES.FIL");
    QStringList shown;
    for (int k = 0; k < Child<QListWidget>(names, "namesList")->count(); ++k) shown << Child<QListWidget>(names, "namesList")->item(k)->text();
    EXPECT_EQ(shown, (QStringList{"de Vries", "East Wester", "Isabel Marin", "Kenji Aramaki", "Sam", "Sam"}))
        << "alphabetical, whatever the case and the file's order";

    struct Case {
        const char* name;
        const char* person;
        bool eastBefore;
        Shown want;
    };
    // The side buttons follow the longitude and the zone keeps its own sign, whichever side was
    // selected before. The first two rows differ just in that starting side: a zone filled before
    // the side would lose its minus in the second.
    const Case cases[] = {
        {"west place, zone east, W shown before", "Isabel Marin", false, {"-1", "3", "42", "40", "25", false, false}},
        {"west place, zone east, E shown before", "Isabel Marin", true, {"-1", "3", "42", "40", "25", false, false}},
        {"east place, zone west, W shown before", "East Wester", false, {"3", "10", "0", "5", "30", true, true}},
        {"east place, zone east, W shown before", "Kenji Aramaki", false, {"-9", "139", "41", "35", "41", true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InputWindow* in = Input();
        // A leftover 7 would show up if the fill skipped the zone.
        Child<QLineEdit>(in, "zoneBox")->setText("7");
        (c.eastBefore ? Child<QRadioButton>(in, "eastButton") : Child<QRadioButton>(in, "westButton"))->setChecked(true);
        // The first two rows pick the same person; without this reset the second pick would be no
        // change and fill nothing.
        Child<QListWidget>(names, "namesList")->setCurrentRow(-1);
        ClickEntry(Child<QListWidget>(names, "namesList"), c.person);
        ExpectPlace(c.want);
        EXPECT_EQ(Child<QLineEdit>(in, "nameBox")->text().toStdString(), c.person);
    }
    InputWindow* in = Input();
    // The last person clicked: Kenji Aramaki, 30 Sep 1955, 8.00 A.M.
    EXPECT_EQ(Child<QLineEdit>(in, "monthBox")->text(), "9");
    EXPECT_EQ(Child<QLineEdit>(in, "dayBox")->text(), "30");
    EXPECT_EQ(Child<QLineEdit>(in, "yearBox")->text(), "1955");
    EXPECT_EQ(Child<QLineEdit>(in, "hourBox")->text(), "8");
    EXPECT_EQ(Child<QLineEdit>(in, "minuteBox")->text(), "0");
    EXPECT_TRUE(Child<QRadioButton>(in, "amButton")->isChecked());
    // The text after the check is evaluated just on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
}

TEST_F(ListWindowsTest, AWindowsNamesFileShowsItsNamesAndFillsTheInputWindow) {
    ASSERT_TRUE(Start());
    // "Jos\xE9 M\xFCller" in Windows-1252, as a Windows editor saves it.
    WriteFile("NAMES.FIL", "Jos\xE9 M\xFCller,14 Mar 1962,3.40,P,5,071.04,42.21\r\n"
                           "Ann Lee,26 Apr 1970,7.20,P,5,081.06,32.05\r\n");
    ReloadNamesWindow(*app);
    NamesWindow* names = Windows().Find<NamesWindow>();
    ASSERT_NE(names, nullptr);
    // The same name in UTF-8: the single bytes E9 and FC of the file become the pairs C3 A9 and C3
    // BC. The file's bytes are not valid UTF-8, so reading them unconverted would lose the
    // accents.
    const QString jose = QString::fromUtf8("Jos\xC3\xA9 M\xC3\xBC" "ller");
    ClickEntry(Child<QListWidget>(names, "namesList"), jose);
    // The converted name has to arrive in the form as well, not just in the list.
    EXPECT_EQ(Child<QLineEdit>(Input(), "nameBox")->text(), jose);
    EXPECT_EQ(Child<QLineEdit>(Input(), "yearBox")->text(), "1962");
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
}

TEST_F(ListWindowsTest, StartUpShowsTheNamesListWithoutPickingAPerson) {
    ASSERT_TRUE(Start());
    NamesWindow* names = Windows().Find<NamesWindow>();
    ASSERT_NE(names, nullptr);
    EXPECT_TRUE(names->isVisible());
    EXPECT_GE(Child<QListWidget>(names, "namesList")->count(), 5) << "the delivered names";
    // Qt may make the first entry current when a list receives the focus, which must not be taken
    // for a choice.
    Child<QListWidget>(names, "namesList")->setFocus();
    // Focus events still waiting are delivered before the checks.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Child<QListWidget>(names, "namesList")->selectedItems().isEmpty());
    EXPECT_EQ(Child<QLineEdit>(Input(), "nameBox")->text(), "Now") << "the list's focus is no click";
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ListWindowsTest, AMouseClickFillsAlsoOnTheEntryAlreadySelected) {
    ASSERT_TRUE(Start());
    WriteFile("NAMES.FIL", SampleNames);
    ReloadNamesWindow(*app);
    NamesWindow* names = Windows().Find<NamesWindow>();
    QListWidget* list = Child<QListWidget>(names, "namesList");
    auto items = list->findItems("Kenji Aramaki", Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    // An entry outside the visible part has no point that a mouse could hit.
    list->scrollToItem(items.first());
    // The rectangle is in viewport coordinates, which is why the click is sent to the viewport and
    // not to the list.
    const QPoint at = list->visualItemRect(items.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(Child<QLineEdit>(Input(), "nameBox")->text(), "Kenji Aramaki");
    Child<QLineEdit>(Input(), "nameBox")->setText("Typed over");
    // The entry is current already, so no change of selection is signalled; the refill has to come
    // from the click itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(Child<QLineEdit>(Input(), "nameBox")->text(), "Kenji Aramaki") << "a click on the selected entry fills again";
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ListWindowsTest, TwoEntriesOfOneNameGiveTheFirstInFileOrder) {
    ASSERT_TRUE(Start());
    WriteFile("NAMES.FIL", SampleNames);
    ReloadNamesWindow(*app);
    NamesWindow* names = Windows().Find<NamesWindow>();
    auto sams = Child<QListWidget>(names, "namesList")->findItems("Sam", Qt::MatchExactly);
    ASSERT_EQ(sams.size(), 2);
    // Both rows lead to the record of 1950 at 1.00 with zone 5. The second one does not reach the
    // record of 1960, because a person is looked up by name.
    for (QListWidgetItem* item : sams) {
        Child<QListWidget>(names, "namesList")->setCurrentRow(-1);
        Child<QListWidget>(names, "namesList")->setCurrentItem(item);
        EXPECT_EQ(Child<QLineEdit>(Input(), "yearBox")->text(), "1950");
        EXPECT_EQ(Child<QLineEdit>(Input(), "hourBox")->text(), "1");
        EXPECT_EQ(Child<QLineEdit>(Input(), "zoneBox")->text(), "5");
    }
}

TEST_F(ListWindowsTest, AClosedInputWindowIsOpenedByTheFillAndADoubleClickComputesThePerson) {
    ASSERT_TRUE(Start());
    WriteFile("NAMES.FIL", SampleNames);
    ReloadNamesWindow(*app);
    Input()->close();  // its close box
    // Closing schedules the window for deletion; the registry reports it gone after the pending
    // deletions have run.
    FlushDeletes();
    ASSERT_EQ(Input(), nullptr);
    NamesWindow* names = Windows().Find<NamesWindow>();
    ASSERT_NE(names, nullptr);

    // A single click brings the input window back, filled with the person.
    ClickEntry(Child<QListWidget>(names, "namesList"), "Kenji Aramaki");
    ASSERT_NE(Input(), nullptr);
    EXPECT_TRUE(Input()->isVisible());
    EXPECT_EQ(Child<QLineEdit>(Input(), "nameBox")->text(), "Kenji Aramaki");
    EXPECT_EQ(Windows().Find<NamesWindow>(), names) << "the list that was clicked stays";

    Input()->close();
    FlushDeletes();
    auto items = Child<QListWidget>(names, "namesList")->findItems("Isabel Marin", Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    Child<QListWidget>(names, "namesList")->setCurrentItem(items.first());
    // A real double-click selects with its first press, so the selection goes before the signal.
    // With no input window open, the first step has to create and fill it before the second one
    // computes.
    emit Child<QListWidget>(names, "namesList")->itemDoubleClicked(items.first());
    FlushDeletes();
    // A newly opened window starting on the present moment would leave Now here.
    EXPECT_EQ(State().Chart.Birth.NatalName, "Isabel Marin") << "not the present moment";
    EXPECT_EQ(State().Chart.Birth.BirthYear, 1970);
}

// The input window comes back where the user left it, and the Names list
// under the pointer does not move, so that the second click of a
// double-click lands on the same person.
TEST_F(ListWindowsTest, AClosedInputWindowReopensWhereItWasAndTheClickedListStays) {
    ASSERT_TRUE(Start());
    NamesWindow* names = Windows().Find<NamesWindow>();
    ASSERT_NE(names, nullptr);
    Input()->move(100, 200);  // the user moves both
    names->move(700, 500);
    // Both rectangles are taken after the moves and before the close, since there is no input
    // window to measure afterwards.
    const ScreenRect inputBefore = Placement().OuterRect(Input());
    const QRect namesBefore = names->geometry();
    Input()->close();
    FlushDeletes();
    ASSERT_EQ(Input(), nullptr);

    ClickEntry(Child<QListWidget>(names, "namesList"), "Jane Doe");
    ASSERT_NE(Input(), nullptr);
    EXPECT_EQ(Placement().OuterRect(Input()), inputBefore);
    // The fill opens a window but must leave the clicked list exactly in place.
    EXPECT_EQ(names->geometry(), namesBefore);
    EXPECT_EQ(Child<QLineEdit>(Input(), "nameBox")->text(), "Jane Doe");
}

TEST_F(ListWindowsTest, ACityOrZoneChosenWithTheInputWindowClosedOpensIt) {
    ASSERT_TRUE(Start());
    WriteFile("GA_MA.LL", "Atlanta,GA,84W23,33N45,5\r\n");
    ReloadCitiesWindow(*app);
    CitiesWindow* cities = Windows().Find<CitiesWindow>();
    ASSERT_NE(cities, nullptr);
    Input()->close();
    FlushDeletes();
    // The place must arrive in a window that did not exist when the entry was clicked: 84W23 gives
    // 84 degrees.
    ClickEntry(Child<QListWidget>(cities, "citiesList"), "Atlanta,GA");
    ASSERT_NE(Input(), nullptr);
    EXPECT_TRUE(Input()->isVisible());
    EXPECT_EQ(Child<QLineEdit>(Input(), "longitudeDegrees")->text(), "84");

    ShowTimeZoneWindow(*app, Input());
    TimeZoneWindow* zones = Windows().Find<TimeZoneWindow>();
    ASSERT_NE(zones, nullptr);
    // The zone window was opened with a pointer to this input window and now outlives it, so a
    // choice has to find or open one again.
    Input()->close();
    FlushDeletes();
    Child<QListWidget>(zones, "zoneList")->setCurrentRow(0);
    ASSERT_NE(Input(), nullptr);
    EXPECT_TRUE(Input()->isVisible());
}

TEST_F(ListWindowsTest, ADoubleClickComputesTheChart) {
    ASSERT_TRUE(Start());
    WriteFile("NAMES.FIL", SampleNames);
    ReloadNamesWindow(*app);
    NamesWindow* names = Windows().Find<NamesWindow>();
    auto items = Child<QListWidget>(names, "namesList")->findItems("Isabel Marin", Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    // The selection fills the input window, as the first click of a double-click does; the signal
    // then starts the calculation.
    Child<QListWidget>(names, "namesList")->setCurrentItem(items.first());
    emit Child<QListWidget>(names, "namesList")->itemDoubleClicked(items.first());
    FlushDeletes();
    EXPECT_FALSE(Windows().IsOpen<NamesWindow>()) << "the double-click closes the list";
    const BirthData& b = State().Chart.Birth;
    EXPECT_EQ(b.NatalName, "Isabel Marin");
    EXPECT_EQ(b.BirthYear, 1970);
    EXPECT_FLOAT_EQ(b.TimeZoneHours, -1);
    // Longitude is held as degrees.minutes, so 3.42 means 3 degrees 42 minutes, with the side kept
    // apart as a word.
    EXPECT_FLOAT_EQ(b.Longitude, 3.42f);
    EXPECT_EQ(b.LonDir, "WEST");
    EXPECT_GT(State().Output.OutputCurrentCount, 0) << "the listing was written";
}

TEST_F(ListWindowsTest, ALockedEntryIsSelectedAgainAfterAReload) {
    ASSERT_TRUE(Start());
    std::string many;
    for (int k = 1; k <= 30; ++k) {
        char line[80];
        // Two-digit numbers make alphabetical and numerical order the same, so row 19 is Person
        // 20. The longitude is 50 + k degrees, which gives 70 for that person, and k up to 30
        // stays a valid day in January.
        std::snprintf(line, sizeof line, "Person %02d,%02d Jan 1980,1.00,A,5,0%02d.00,40.00\r\n", k, k, 50 + k);
        many += line;
    }
    WriteFile("NAMES.FIL", many);
    State().NamesLock.SkipLock = false;
    ReloadNamesWindow(*app);
    NamesWindow* names = Windows().Find<NamesWindow>();
    ASSERT_EQ(Child<QListWidget>(names, "namesList")->count(), 30);
    // The row is chosen before the box is ticked, because the lock is to hold the row that is
    // current at that moment.
    Child<QListWidget>(names, "namesList")->setCurrentRow(19);  // "Person 20"
    Child<QCheckBox>(names, "lockList")->setChecked(true);
    EXPECT_TRUE(State().NamesLock.Locked);
    EXPECT_EQ(State().NamesLock.Index, 19);

    // Other values are put in so that the checks below can succeed just through a fresh fill.
    Child<QLineEdit>(Input(), "nameBox")->setText("Somebody else");
    Child<QLineEdit>(Input(), "longitudeDegrees")->setText("1");
    ReloadNamesWindow(*app);
    names = Windows().Find<NamesWindow>();
    EXPECT_TRUE(Child<QCheckBox>(names, "lockList")->isChecked()) << "the lock survives the closing";
    EXPECT_EQ(Child<QListWidget>(names, "namesList")->currentRow(), 19);
    EXPECT_EQ(Child<QLineEdit>(Input(), "nameBox")->text(), "Person 20");
    EXPECT_EQ(Child<QLineEdit>(Input(), "longitudeDegrees")->text(), "70");
    EXPECT_EQ(Child<QLineEdit>(Input(), "dayBox")->text(), "20");

    // After a save the next loading leaves the lock position alone.
    Child<QLineEdit>(Input(), "nameBox")->setText("Somebody else");
    // This flag makes a reload pass over the lock: no row is selected and the form keeps what was
    // typed.
    State().NamesLock.SkipLock = true;
    ReloadNamesWindow(*app);
    names = Windows().Find<NamesWindow>();
    EXPECT_EQ(Child<QListWidget>(names, "namesList")->currentRow(), -1);
    EXPECT_EQ(Child<QLineEdit>(Input(), "nameBox")->text(), "Somebody else");

    // A list shorter than the lock position selects its last entry.
    WriteFile("NAMES.FIL", "Only One,01 Jan 1980,1.00,A,5,050.00,40.00\r\n");
    // The flag is taken back by hand, so that this loading uses the lock again.
    State().NamesLock.SkipLock = false;
    ReloadNamesWindow(*app);
    EXPECT_EQ(Child<QListWidget>(Windows().Find<NamesWindow>(), "namesList")->currentRow(), 0);
    EXPECT_EQ(Child<QLineEdit>(Input(), "nameBox")->text(), "Only One");
}

TEST_F(ListWindowsTest, ABadLineIsReportedOnceAndTheOthersStay) {
    ASSERT_TRUE(Start());
    std::string path = WriteFile("NAMES.FIL", "Ann,05 Jul 1990,9.05,A,5,081.23,45.30\r\n"
                                              "Bob,05 Jul 1990,9.05,A,5,081.23\r\n"
                                              "Cy,06 Jul 1991,10.30,P,-1,-002.20,-33.52\r\n");
    ReloadNamesWindow(*app);
    NamesWindow* names = Windows().Find<NamesWindow>();
    // The second record lacks its latitude. It is left out, while the records before and after it
    // remain.
    EXPECT_EQ(Child<QListWidget>(names, "namesList")->count(), 2);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Error!");
    EXPECT_NE(messages.shown[0].text.find(path), std::string::npos);
    // Lines are counted from 1, and the message names the full path too, so the user can find the
    // record.
    EXPECT_NE(messages.shown[0].text.find("Line: 2"), std::string::npos);
    ClickEntry(Child<QListWidget>(names, "namesList"), "Cy");
    EXPECT_EQ(Child<QLineEdit>(Input(), "yearBox")->text(), "1991");
    // The record after the bad one is still matched with its own data: -33.52 gives 52 minutes.
    EXPECT_EQ(Child<QLineEdit>(Input(), "latitudeMinutes")->text(), "52");
}

TEST_F(ListWindowsTest, AMissingNamesFileFallsBackToTheDefault) {
    ASSERT_TRUE(Start());
    State().Paths.NamesFilePath = JoinPath(dir, "GONE.FIL");
    ReloadNamesWindow(*app);
    NamesWindow* names = Windows().Find<NamesWindow>();
    // An empty path stands for the default names file, so the missing one is forgotten and not
    // tried again.
    EXPECT_TRUE(State().Paths.NamesFilePath.empty());
    EXPECT_EQ(Child<QLabel>(names, "namesFileLabel")->text(), "NAMES.FIL");
    EXPECT_GT(Child<QListWidget>(names, "namesList")->count(), 0) << "the delivered names";
}

TEST_F(ListWindowsTest, ACityClickFillsPlaceAndZone) {
    ASSERT_TRUE(Start());
    // The fields are city, region, longitude, latitude and zone, with the direction letter between
    // degrees and minutes. One city appears twice, the second time with zeros, so a lookup that
    // took the last match would be noticed.
    WriteFile("GA_MA.LL", "Atlanta,GA,84W23,33N45,5\r\n"
                          "San Diego,CA,117W09,32N43,8\r\n"
                          "Madrid,Spain,03W42,40N25,-1\r\n"
                          "Odd,XX,02e20,48N52,-1\r\n"
                          "Sydney,Australia,151E12,33S52,-10\r\n"
                          "Atlanta,GA,00W00,00N00,0\r\n");
    ReloadCitiesWindow(*app);
    CitiesWindow* cities = Windows().Find<CitiesWindow>();
    ASSERT_NE(cities, nullptr);
    EXPECT_EQ(cities->windowTitle(), "Cities");
    EXPECT_EQ(Child<QLabel>(cities, "citiesFileLabel")->text(), "GA_MA.LL");
    EXPECT_EQ(Child<QListWidget>(cities, "citiesList")->item(0)->text(), "Atlanta,GA");
    struct Case {
        const char* city;
        bool eastBefore;
        Shown want;
    };
    // Leading zeros are dropped, so 117W09 shows minutes 9. The small e in the fourth place does
    // not select East; the capital E of the fifth does. The zone sign comes from the record, not
    // from the side.
    const Case cases[] = {
        {"Atlanta,GA", true, {"5", "84", "23", "33", "45", false, false}},
        {"San Diego,CA", false, {"8", "117", "9", "32", "43", false, false}},
        {"Madrid,Spain", true, {"-1", "3", "42", "40", "25", false, false}},
        {"Odd,XX", false, {"-1", "2", "20", "48", "52", false, false}},
        {"Sydney,Australia", false, {"-10", "151", "12", "33", "52", true, true}},
    };
    // A city fills place and zone alone, so this text must outlast all the clicks below.
    Child<QLineEdit>(Input(), "nameBox")->setText("Kept");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.city);
        (c.eastBefore ? Child<QRadioButton>(Input(), "eastButton") : Child<QRadioButton>(Input(), "westButton"))->setChecked(true);
        Child<QListWidget>(cities, "citiesList")->setCurrentRow(-1);
        ClickEntry(Child<QListWidget>(cities, "citiesList"), c.city);
        ExpectPlace(c.want);
    }
    EXPECT_EQ(Child<QLineEdit>(Input(), "nameBox")->text(), "Kept") << "the name is not touched";
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ListWindowsTest, AMissingCitiesFileGivesAMessageAndAnEmptyList) {
    ASSERT_TRUE(Start());
    State().Paths.CitiesFilePath = JoinPath(dir, "GONE.LL");
    ReloadCitiesWindow(*app);
    // Unlike the names list, the cities list does not fall back to a default file; it stays empty
    // and says why.
    EXPECT_EQ(Child<QListWidget>(Windows().Find<CitiesWindow>(), "citiesList")->count(), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("GONE.LL"), std::string::npos);
}

// A folder under a data file's name is said like a missing file, never
// shown as an empty list without a word.
TEST_F(ListWindowsTest, AFolderInsteadOfAFileGetsTheMissingFileMessage) {
    ASSERT_TRUE(Start());
    for (const char* name : {"GA_MA.LL", "TZ.DAT"}) {
        // The file has to go first, because a folder cannot be created under a name in use.
        fs::remove(JoinPath(dir, name));
        fs::create_directory(JoinPath(dir, name));
    }
    State().Paths.CitiesFilePath = JoinPath(dir, "GA_MA.LL");
    messages.shown.clear();
    ReloadCitiesWindow(*app);
    EXPECT_EQ(Child<QListWidget>(Windows().Find<CitiesWindow>(), "citiesList")->count(), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    // On Linux a folder can be opened like a file and fails at the first read, so a test for
    // existence alone would let it through as an empty list.
    EXPECT_EQ(messages.shown[0].text, CitiesFileMissingText(JoinPath(dir, "GA_MA.LL")));
    messages.shown.clear();
    ShowTimeZoneWindow(*app, Input());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, TimeZoneFileMissingText(JoinPath(dir, "TZ.DAT")));
}

// A stored time of 99999999999999.00 fills the input window at once.
TEST_F(ListWindowsTest, AHugeStoredTimeFillsTheInputWindowAtOnce) {
    {
        // The record is written before the program starts, so start-up itself loads it and no
        // reload is needed.
        std::ofstream(JoinPath(dir, "NAMES.FIL"), std::ios::binary)
            << "Huge,05 Jul 1990,99999999999999.00,A,5,081.23,45.30\r\n";
    }
    ASSERT_TRUE(Start());
    NamesWindow* names = Windows().Find<NamesWindow>();
    ASSERT_NE(names, nullptr);
    ClickEntry(Child<QListWidget>(names, "namesList"), "Huge");
    // Fourteen nines are 10^14 - 1, which leaves 3 when divided by 12. The conversion would choose
    // P.M., so the record's A must be applied after it.
    EXPECT_EQ(Child<QLineEdit>(Input(), "hourBox")->text(), "3");
    EXPECT_TRUE(Child<QRadioButton>(Input(), "amButton")->isChecked()) << "the record's A.M. is set after the hour";
}

TEST_F(ListWindowsTest, AZoneClickSetsTheZoneAndTheSide) {
    ASSERT_TRUE(Start());
    ShowTimeZoneWindow(*app, Input());
    TimeZoneWindow* tz = Windows().Find<TimeZoneWindow>();
    ASSERT_NE(tz, nullptr);
    EXPECT_EQ(tz->windowTitle(), "Time Zones");
    ASSERT_GT(Child<QListWidget>(tz, "zoneList")->count(), 30);
    // Each entry is compared with the one before it, ignoring case, which proves the order of the
    // whole list.
    for (int k = 1; k < Child<QListWidget>(tz, "zoneList")->count(); ++k)
        EXPECT_LE(QString::compare(Child<QListWidget>(tz, "zoneList")->item(k - 1)->text(), Child<QListWidget>(tz, "zoneList")->item(k)->text(),
                                   Qt::CaseInsensitive),
                  0);
    // TZ.DAT lists its zones in the order the window shows them.
    auto file = ReadTimeZoneFile(JoinPath(dir, "TZ.DAT"));
    // Equal counts come first, because the loop below uses the list's row as an index into the
    // zones read from the file.
    ASSERT_EQ(static_cast<int>(file.Zones.size()), Child<QListWidget>(tz, "zoneList")->count());
    for (int k = 0; k < Child<QListWidget>(tz, "zoneList")->count(); ++k)
        EXPECT_EQ(ZoneKeyOfLine(Child<QListWidget>(tz, "zoneList")->item(k)->text().toStdString()),
                  file.Zones[static_cast<std::size_t>(k)].Name)
            << "entry " << k;
    struct Case {
        const char* zone;
        bool eastBefore;
        const char* wantTZ;
        bool wantEast;
    };
    // The side follows the sign of the zone: below zero East, zero and above West, as Greenwich
    // shows with East selected before. Half hours keep their fraction.
    const Case cases[] = {
        {"India Standard", false, "-5.5", true},
        {"Greenwich Mean", true, "0", false},
        {"Eastern Standard", true, "5", false},
        {"Newfoundland Standard", false, "3.5", false},
        {"Eastern Daylight", false, "4", false},
        {"Central European Summer", false, "-2", true},
        {"New Zealand Daylight", false, "-13", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        (c.eastBefore ? Child<QRadioButton>(Input(), "eastButton") : Child<QRadioButton>(Input(), "westButton"))->setChecked(true);
        Child<QListWidget>(tz, "zoneList")->setCurrentRow(-1);
        // Entries are found by their beginning, so the rest of a line need not be repeated here.
        auto items = Child<QListWidget>(tz, "zoneList")->findItems(QString::fromLatin1(c.zone), Qt::MatchStartsWith);
        // More than one match would mean that the beginning is ambiguous and the case checks an
        // arbitrary zone.
        ASSERT_EQ(items.size(), 1);
        Child<QListWidget>(tz, "zoneList")->setCurrentItem(items.first());
        EXPECT_EQ(Child<QLineEdit>(Input(), "zoneBox")->text().toStdString(), c.wantTZ);
        EXPECT_EQ(Child<QRadioButton>(Input(), "eastButton")->isChecked(), c.wantEast);
    }
    EXPECT_TRUE(messages.shown.empty());

    // The window has to be gone before the file is removed, so that showing it again reads the
    // disk anew.
    CloseTimeZoneWindow(*app);
    FlushDeletes();
    fs::remove(JoinPath(dir, "TZ.DAT"));
    ShowTimeZoneWindow(*app, Input());
    EXPECT_EQ(Child<QListWidget>(Windows().Find<TimeZoneWindow>(), "zoneList")->count(), 0);
    ASSERT_EQ(messages.shown.size(), 1u) << "a missing TZ.DAT is said, never a crash";
}

TEST_F(ListWindowsTest, SaveToDiskStoresThePersonWithItsBackup) {
    ASSERT_TRUE(Start());
    const std::string before = "Ann,05 Jul 1990,9.05,A,5,081.23,45.30\r\n";
    std::string people = WriteFile("PEOPLE.FIL", before);
    InputWindow* in = Input();
    Child<QLineEdit>(in, "nameBox")->setText("Jane Doe");
    Child<QLineEdit>(in, "monthBox")->setText("7");
    Child<QLineEdit>(in, "dayBox")->setText("5");
    Child<QLineEdit>(in, "yearBox")->setText("1990");
    Child<QLineEdit>(in, "hourBox")->setText("9");
    Child<QLineEdit>(in, "minuteBox")->setText("5");
    // Set after the hour, because converting an hour can change this choice.
    Child<QRadioButton>(in, "amButton")->setChecked(true);
    Child<QRadioButton>(in, "westButton")->setChecked(true);
    // Set after the side, whose handler rewrites the sign of the zone.
    Child<QLineEdit>(in, "zoneBox")->setText("5");
    Child<QLineEdit>(in, "longitudeDegrees")->setText("81");
    Child<QLineEdit>(in, "longitudeMinutes")->setText("23");
    Child<QRadioButton>(in, "northButton")->setChecked(true);
    Child<QLineEdit>(in, "latitudeDegrees")->setText("45");
    Child<QLineEdit>(in, "latitudeMinutes")->setText("30");
    int asked = 0;
    // The answer also counts its calls, which lets the second half prove that no picker was shown.
    SetPickerAnswer([&](const std::string& pattern, const std::string&) {
        ++asked;
        EXPECT_EQ(pattern, "*.FIL");
        return people;
    });
    SaveInputToNamesFile(*app, in);
    EXPECT_EQ(asked, 1);
    // The form's plain numbers are padded for the file: hour 9 and minute 5 become 9.05, 81 and 23
    // become 081.23. The record goes behind those already there.
    EXPECT_EQ(ReadFile("PEOPLE.FIL"), before + "Jane Doe,05 Jul 1990,9.05,A,5,081.23,45.30\r\n");
    // The backup holds the file as it was before this save.
    EXPECT_EQ(ReadFile("PEOPLE.OLD"), before);
    // Saving sets the flag, so the reload of the list that follows does not overwrite the form
    // with the locked person.
    EXPECT_TRUE(State().NamesLock.SkipLock);
    EXPECT_TRUE(Windows().IsOpen<NamesWindow>()) << "the list is shown again";
    EXPECT_TRUE(messages.shown.empty());

    // A bad field is refused before the picker is shown or a file touched.
    Child<QLineEdit>(in, "nameBox")->setText("Doe, Jane");
    SaveInputToNamesFile(*app, in);
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "You cannot have a comma in the name. Please remove the comma and try again.");
    EXPECT_EQ(ReadFile("PEOPLE.FIL"), before + "Jane Doe,05 Jul 1990,9.05,A,5,081.23,45.30\r\n");
}

// SELECT.HLP places the lists: files at the left, folders at the right,
// drives at the bottom right.
TEST_F(ListWindowsTest, ThePickersListsStandWhereItsHelpSaysTheyDo) {
    ASSERT_TRUE(Start());
    FilePicker picker(State().Paths);
    picker.Load(dir);
    // The window is shown first, so that its layout has given the lists their real positions and
    // sizes.
    picker.show();
    // Each control is translated into the picker's own coordinates, because positions inside
    // different parent widgets could not be compared.
    const QRect files(Child<QListWidget>(&picker, "fileList")->mapTo(&picker, QPoint(0, 0)), Child<QListWidget>(&picker, "fileList")->size());
    const QRect folders(Child<QListWidget>(&picker, "folderList")->mapTo(&picker, QPoint(0, 0)), Child<QListWidget>(&picker, "folderList")->size());
    const QRect drives(Child<QComboBox>(&picker, "driveList")->mapTo(&picker, QPoint(0, 0)), Child<QComboBox>(&picker, "driveList")->size());
    EXPECT_LE(files.right(), folders.left()) << "files at the left, folders at the right";
    EXPECT_LE(files.right(), drives.left());
    EXPECT_GE(drives.top(), folders.bottom()) << "drives below the folders";
    // The help text comes from the delivered data folder. If it cannot be read, the empty text
    // makes the searches below fail.
    const std::string help = ReadWholeFile(JoinPath(KORVENTA_DATA_DIR, "SELECT.HLP")).value_or("");
    // The search includes the column spacing, so re-aligning the help file means changing these
    // texts as well.
    for (const char* said : {"File list     At the left", "Folder list   At the right", "Drive list    At the bottom right"})
        EXPECT_NE(help.find(said), std::string::npos) << said;
    picker.CancelClicked();
}

TEST_F(ListWindowsTest, TheFilePickerListsMatchingFilesAndItsCloseBoxCancels) {
    ASSERT_TRUE(Start());
    WriteFile("other.fil", "");
    WriteFile("A.LL", "");
    fs::create_directory(JoinPath(dir, "sub folder"));
    // A preset value shows later whether Select has written a result.
    State().Paths.SelectedFile = "/preset/NAMES.FIL";
    FilePicker picker(State().Paths);
    picker.Load(dir);
    EXPECT_EQ(picker.windowTitle(), "Select a File");
    EXPECT_EQ(picker.Folder(), dir);
    picker.SetPattern("*.FIL");
    QStringList files;
    for (int k = 0; k < Child<QListWidget>(&picker, "fileList")->count(); ++k) files << Child<QListWidget>(&picker, "fileList")->item(k)->text();
    EXPECT_EQ(files, (QStringList{"NAMES.FIL", "other.fil"})) << "both letter cases, sorted";
    // Positioning compares the bare file name without regard to case; the folder in the path plays
    // no part.
    picker.PositionOn("/somewhere/names.fil");
    EXPECT_EQ(Child<QListWidget>(&picker, "fileList")->currentRow(), 0);
    picker.PositionOn("/somewhere/OTHER.FIL");
    EXPECT_EQ(Child<QListWidget>(&picker, "fileList")->currentRow(), 1);
    picker.SelectClicked();
    // The result carries the spelling found on disk, not the capitals used to position the list.
    EXPECT_EQ(State().Paths.SelectedFile, JoinPath(dir, "other.fil"));

    // A folder with no matching file shows an empty list; Select then does
    // nothing and the picker stays open.
    auto items = Child<QListWidget>(&picker, "folderList")->findItems("sub folder", Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    Child<QListWidget>(&picker, "folderList")->setCurrentItem(items.first());
    // Selecting the folder does not open it here; the handler is called for that.
    picker.FolderChanged();
    EXPECT_EQ(picker.Folder(), JoinPath(dir, "sub folder"));
    EXPECT_EQ(Child<QListWidget>(&picker, "fileList")->count(), 0);
    State().Paths.SelectedFile = "/preset/NAMES.FIL";
    // Shown at this point, so that the visibility check below can tell an open picker from a
    // closed one.
    picker.show();
    picker.SelectClicked();
    EXPECT_EQ(State().Paths.SelectedFile, "/preset/NAMES.FIL");
    EXPECT_TRUE(picker.isVisible()) << "Select without a file leaves the picker open";

    picker.close();  // the close box
    // An empty result is how callers recognise a cancel, so the close box must clear a preset name
    // too.
    EXPECT_EQ(State().Paths.SelectedFile, "") << "closing the picker is a Cancel";
    // Filled again, so that clearing by the Cancel button can be seen on its own.
    State().Paths.SelectedFile = "x";
    picker.CancelClicked();
    EXPECT_EQ(State().Paths.SelectedFile, "");
}

TEST_F(ListWindowsTest, ThePickerOpensInTheCurrentFilesFolderWithThatFileChosen) {
    ASSERT_TRUE(Start());
    fs::create_directory(JoinPath(dir, "elsewhere"));
    const std::string current = WriteFile("elsewhere/family.fil", "");
    // This file sorts before the chosen one, so a picker that just took the first row would fail.
    WriteFile("elsewhere/AAA.FIL", "");

    struct Case {
        const char* name;
        std::string preset;
        std::string folder;
        const char* chosen;
    };
    // When the preset's folder does not exist, or there is no preset, the picker falls back to the
    // program folder and its names file.
    const Case cases[] = {
        {"names file in another folder", current, JoinPath(dir, "elsewhere"), "family.fil"},
        {"preset folder gone: program folder", JoinPath(dir, "gone/X.FIL"), dir, "NAMES.FIL"},
        {"no preset: program folder", "", dir, "NAMES.FIL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FilePicker picker(State().Paths);
        // Prepare sets pattern, folder and chosen row together, as the callers need them.
        picker.Prepare("*.FIL", c.preset);
        EXPECT_EQ(picker.Folder(), c.folder);
        ASSERT_NE(Child<QListWidget>(&picker, "fileList")->currentItem(), nullptr);
        EXPECT_EQ(Child<QListWidget>(&picker, "fileList")->currentItem()->text().toStdString(), c.chosen);
        // Enter presses Select, which hands back the file shown chosen.
        State().Paths.SelectedFile = c.preset;
        picker.SelectClicked();
        // The path is built from the folder shown, so in the second case it differs from the
        // preset that was handed in.
        EXPECT_EQ(State().Paths.SelectedFile, JoinPath(c.folder, c.chosen));
    }
}

TEST_F(ListWindowsTest, ChangeListLoadsTheChosenFile) {
    ASSERT_TRUE(Start());
    std::string other = WriteFile("OTHER.FIL", "Zed,01 Jan 1980,1.00,A,5,050.00,40.00\r\n");
    ReloadNamesWindow(*app);
    NamesWindow* names = Windows().Find<NamesWindow>();
    std::string presetSeen;
    SetPickerAnswer([&](const std::string&, const std::string& preset) {
        presetSeen = preset;
        // An empty answer stands for a cancel, which must leave both list and file path alone.
        return std::string();
    });
    names->NewFileListClicked();
    // The picker is given the full path of the file now listed, from which it takes its folder and
    // row.
    EXPECT_EQ(presetSeen, JoinPath(dir, "NAMES.FIL"));
    EXPECT_GT(Child<QListWidget>(names, "namesList")->count(), 1) << "a cancel changes nothing";
    // The choice replaces the stored path, and the label shows just its last part.
    SetPickerAnswer([&](const std::string&, const std::string&) { return other; });
    names->NewFileListClicked();
    EXPECT_EQ(State().Paths.NamesFilePath, other);
    EXPECT_EQ(Child<QLabel>(names, "namesFileLabel")->text(), "OTHER.FIL");
    ASSERT_EQ(Child<QListWidget>(names, "namesList")->count(), 1);
    EXPECT_EQ(Child<QListWidget>(names, "namesList")->item(0)->text(), "Zed");
}

TEST_F(ListWindowsTest, ProgressBarGrowsToTheWholeStrip) {
    ASSERT_TRUE(Start());
    ProgressWindow* dlg = OpenStatusDlg(Windows());
    EXPECT_EQ(dlg->windowTitle(), "% Completed");
    EXPECT_TRUE(dlg->isVisible());
    const double full = Child<ProgressStrip>(dlg, "progressBar")->width();
    ShowProgress(Windows(), 5, 10);
    EXPECT_DOUBLE_EQ(Child<ProgressStrip>(dlg, "progressBar")->Filled(), full / 2);
    // 12 of 10 is more than everything; the fill stops at the width of the strip.
    ShowProgress(Windows(), 12, 10);
    EXPECT_DOUBLE_EQ(Child<ProgressStrip>(dlg, "progressBar")->Filled(), full);
    QImage strip = Child<ProgressStrip>(dlg, "progressBar")->grab().toImage();
    // The rightmost pixel is tested in the rendered picture, so a strip that reports full but
    // paints one column short is noticed.
    EXPECT_EQ(QColor(strip.pixel(strip.width() - 1, strip.height() / 2)), QColor(255, 0, 0));
    CloseStatusDlg(Windows());
    FlushDeletes();
    EXPECT_FALSE(Windows().IsOpen<ProgressWindow>());
}

TEST_F(ListWindowsTest, TheNamesEditorSavesTheFileItLoaded) {
    ASSERT_TRUE(Start());
    WriteFile("NAMES.FIL", "Ann,05 Jul 1990,9.05,A,5,081.23,45.30\r\nBob,05 Jul 1990,9.05,A,5,081.23,45.30\r\n");
    ReloadNamesWindow(*app);
    Windows().Find<NamesWindow>()->EditListClicked();
    NamesEditor* ed = Windows().Find<NamesEditor>();
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(ed->windowTitle().toStdString(), "Edit: " + JoinPath(dir, "NAMES.FIL"));
    ASSERT_NE(Child<QLabel>(ed, "clipboardHint"), nullptr);
    EXPECT_EQ(Child<QLabel>(ed, "clipboardHint")->text(), "Ctrl-C to copy.  Ctrl-X to cut.  Ctrl-V to paste.");
    // The editor works with plain line feeds, while the file has CR LF; saving restores the pair
    // and ends the last line.
    EXPECT_EQ(Child<QPlainTextEdit>(ed, "textBox")->toPlainText(),
              "Ann,05 Jul 1990,9.05,A,5,081.23,45.30\nBob,05 Jul 1990,9.05,A,5,081.23,45.30\n");
    // Another names file chosen meanwhile does not redirect the save.
    State().Paths.NamesFilePath = JoinPath(dir, "ELSEWHERE.FIL");
    Child<QPlainTextEdit>(ed, "textBox")->setPlainText("Cy,06 Jul 1991,10.30,P,-1,-002.20,-33.52");  // no final Enter
    // Set on purpose, because an editor save has to clear it: the next list loading may then use
    // the lock again.
    State().NamesLock.SkipLock = true;
    ed->SaveClicked();
    EXPECT_EQ(ReadFile("NAMES.FIL"), "Cy,06 Jul 1991,10.30,P,-1,-002.20,-33.52\r\n");
    EXPECT_FALSE(fs::exists(JoinPath(dir, "ELSEWHERE.FIL")));
    EXPECT_FALSE(State().NamesLock.SkipLock);
    // With the path empty the list goes back to the default file, the one just edited.
    State().Paths.NamesFilePath.clear();
    ed->QuitClicked();
    FlushDeletes();
    EXPECT_FALSE(Windows().IsOpen<NamesEditor>());
    ASSERT_TRUE(Windows().IsOpen<NamesWindow>()) << "Quit shows the list again, read anew";
    // One entry instead of two proves that the list was read from disk after the save.
    EXPECT_EQ(Child<QListWidget>(Windows().Find<NamesWindow>(), "namesList")->count(), 1);
}

TEST_F(ListWindowsTest, TheCitiesEditorQuitsBackToAFreshList) {
    ASSERT_TRUE(Start());
    WriteFile("GA_MA.LL", "Atlanta,GA,84W23,33N45,5\r\n");
    ReloadCitiesWindow(*app);
    Windows().Find<CitiesWindow>()->EditListClicked();
    CitiesEditor* ed = Windows().Find<CitiesEditor>();
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(ed->windowTitle().toStdString(), "Edit: " + JoinPath(dir, "GA_MA.LL"));
    // Line feeds in the box become CR LF in the file, and the final one adds no empty record.
    Child<QPlainTextEdit>(ed, "textBox")->setPlainText("Atlanta,GA,84W23,33N45,5\nMacon,GA,83W38,32N50,5\n");
    ed->SaveClicked();
    EXPECT_EQ(ReadFile("GA_MA.LL"), "Atlanta,GA,84W23,33N45,5\r\nMacon,GA,83W38,32N50,5\r\n");
    ed->QuitClicked();
    FlushDeletes();
    ASSERT_TRUE(Windows().IsOpen<CitiesWindow>());
    EXPECT_EQ(Child<QListWidget>(Windows().Find<CitiesWindow>(), "citiesList")->count(), 2);

    // A file that cannot be read is not offered for editing, so an empty
    // text can never be saved over it.
    State().Paths.CitiesFilePath = JoinPath(dir, "GONE.LL");
    messages.shown.clear();
    ShowCitiesEditor(*app);
    // An editor created and then given up may still wait for deletion, so pending deletions run
    // before the check.
    FlushDeletes();
    EXPECT_FALSE(Windows().IsOpen<CitiesEditor>());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("GONE.LL"), std::string::npos);
}

TEST_F(ListWindowsTest, TheOptionsEditorSavesAndRereadsTheOptions) {
    ASSERT_TRUE(Start());
    Child<QAction>(main, "mnuOptions")->trigger();
    OptionsEditor* ed = Windows().Find<OptionsEditor>();
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(ed->windowTitle(), "Edit: OPTIONS.OPT");
    EXPECT_EQ(ed->findChild<QLabel*>(QStringLiteral("clipboardHint")), nullptr) << "no copy-and-paste hint";
    QString text = Child<QPlainTextEdit>(ed, "textBox")->toPlainText();
    QStringList lines = text.split('\n');
    // Guards the index used next, since the text comes from a delivered file.
    ASSERT_GT(lines.size(), 20);
    // Lines are counted from 0 here and options from 1, so index 17 is option 18. The number at
    // the start is the value; the words behind it are kept but do not count.
    lines[17] = "3      set in the editor";  // line 18: the default zone
    Child<QPlainTextEdit>(ed, "textBox")->setPlainText(lines.join('\n'));
    ed->SaveClicked();
    // The new value is in effect straight after saving, without a restart.
    EXPECT_FLOAT_EQ(State().Options.Opt[18], 3.0f);
    EXPECT_EQ(State().TitlePrefix, "KORVENTA - ");
    auto saved = ReadTextLines(JoinPath(dir, "OPTIONS.OPT"));
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)[17], "3      set in the editor");
    ed->RestoreDefaultClicked();
    // The restored text must equal the delivered master file, line for line at the place that was
    // edited. An unreadable master gives an empty list and stops at the next check.
    std::vector<std::string> master = ReadTextLines(JoinPath(dir, "OPTIONS.MAS")).value_or(std::vector<std::string>{});
    ASSERT_GT(master.size(), 17u);
    EXPECT_EQ(Child<QPlainTextEdit>(ed, "textBox")->toPlainText().split('\n')[17].toStdString(), master[17]);
    EXPECT_NE(Child<QPlainTextEdit>(ed, "textBox")->toPlainText().split('\n')[17], "3      set in the editor");
}

class AtlasLinkTest : public ListWindowsTest {
protected:
    // A fake atlas program in a folder whose name holds a blank: it writes
    // the exchange file into its data folder, which PCATPATH.TXT names.
    void MakeAtlas(const std::string& tsrLines) {
        atlasDir = JoinPath(dir, "my atlas");
        // The separator is part of the folder text, because file names are appended to it
        // directly.
        dataDir = JoinPath(dir, "atlas data") + "/";
        fs::create_directory(atlasDir);
        fs::create_directory(dataDir);
        WriteFile("my atlas/PCATPATH.TXT", dataDir + "\r\n");
        // The short sleep puts the writing after the start, so the link has to wait for it. The
        // tests double the backslashes, which leaves it to printf to produce the line ends; the
        // target is quoted because of the blank in the folder name.
        std::string script = "#!/bin/sh\nsleep 0.2\nprintf '" + tsrLines + "' > \"" + dataDir + "TSRTEMP.TXT\"\n";
        std::string exe = WriteFile("my atlas/Atlas.exe", script);
        // A newly written file has no execute permission, and the script could not be started
        // without it.
        chmod(exe.c_str(), 0755);
    }
    void RunAndWait() {
        app->Atlas().RunAtlasProgram(Input());
        // Checked before the event loop runs again, so the link is seen disabled even if the
        // program ends quickly.
        EXPECT_FALSE(Child<QLabel>(Input(), "atlasLink")->isEnabled()) << "the link waits";
        // The macro keeps handling events while it waits, which the link needs to notice the
        // result, and gives up after ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!app->Atlas().Waiting(), 10000);
        EXPECT_TRUE(Child<QLabel>(Input(), "atlasLink")->isEnabled());
    }
    std::string atlasDir, dataDir;
};

TEST_F(AtlasLinkTest, AnAcceptedPlaceFillsTheInputWindow) {
    ASSERT_TRUE(Start());
    // The lines are place, latitude, longitude, a further name and zone. Latitude comes first
    // here, whereas the cities file starts with the longitude.
    MakeAtlas("Atlanta, GA\\r\\n33N45\\r\\n84W23\\r\\nFulton\\r\\n5\\r\\n");
    // This folder ends with a separator and the one in the last test does not; both forms are
    // accepted.
    State().Paths.AtlasDir = atlasDir + "/";
    // East is selected beforehand, so the W in 84W23 has to move the choice.
    Child<QRadioButton>(Input(), "eastButton")->setChecked(true);
    Child<QLineEdit>(Input(), "nameBox")->setText("Kept");
    RunAndWait();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Accept or Reject data");
    EXPECT_EQ(messages.shown[0].text,
              "Accept following data? \n\nLongitude = 84W23\nLatitude  = 33N45\nTime zone =  5");
    ExpectPlace({"5", "84", "23", "33", "45", false, false});
    EXPECT_EQ(Child<QLineEdit>(Input(), "nameBox")->text(), "Kept");
}

TEST_F(AtlasLinkTest, WithoutAFolderTheQuestionIsAskedAndNoBareNameIsStarted) {
    ASSERT_TRUE(Start());
    MakeAtlas("x\\r\\n33S52\\r\\n151E12\\r\\nx\\r\\n-10\\r\\n");
    State().Paths.AtlasDir.clear();
    // The first answer names a folder without an atlas, so the question must come again; the
    // second one is accepted.
    std::vector<InputBoxResult> answers = {{true, JoinPath(dir, "no atlas here")}, {true, atlasDir}};
    int asked = 0;
    app->textAnswer = [&] { return answers[static_cast<std::size_t>(asked++)]; };
    RunAndWait();
    EXPECT_EQ(asked, 2) << "asked again while no program is found";
    EXPECT_EQ(State().Paths.AtlasDir, atlasDir + "/") << "a separator is added";
    Shown s = Place();
    EXPECT_EQ(s.longDeg, "151");
    EXPECT_TRUE(s.east);
    EXPECT_TRUE(s.south);
    EXPECT_EQ(s.tz, "-10");

    // Cancelling the folder question starts no wait and leaves the field as
    // it was.
    State().Paths.AtlasDir.clear();
    // A false first member means that the user cancelled.
    app->textAnswer = [] { return InputBoxResult{false, ""}; };
    Child<QLineEdit>(Input(), "longitudeDegrees")->setText("1");
    app->Atlas().RunAtlasProgram(Input());
    // Nothing was started, so the link is ready again at once and no waiting is needed.
    EXPECT_FALSE(app->Atlas().Waiting());
    EXPECT_TRUE(Child<QLabel>(Input(), "atlasLink")->isEnabled());
    EXPECT_EQ(Child<QLineEdit>(Input(), "longitudeDegrees")->text(), "1");
}

TEST_F(AtlasLinkTest, APlaceWithoutDirectionLettersOrAnOldExchangeChangesNothing) {
    ASSERT_TRUE(Start());
    // Both coordinates have a point where the direction letter belongs, so neither side can be
    // told from them.
    MakeAtlas("x\\r\\n33.45\\r\\n84.23\\r\\nx\\r\\n5\\r\\n");
    State().Paths.AtlasDir = atlasDir;
    Child<QLineEdit>(Input(), "longitudeDegrees")->setText("1");
    RunAndWait();
    ASSERT_EQ(messages.shown.size(), 2u);
    // The second message quotes the unusable value, and the form keeps its old longitude.
    EXPECT_NE(messages.shown[1].text.find("84.23"), std::string::npos);
    EXPECT_EQ(Child<QLineEdit>(Input(), "longitudeDegrees")->text(), "1");

    // An atlas that writes nothing leaves the old exchange file, which is
    // not offered.
    WriteFile("my atlas/Atlas.exe", "#!/bin/sh\nexit 0\n");
    chmod(JoinPath(atlasDir, "Atlas.exe").c_str(), 0755);
    // The file is dated back five minutes, so it is clearly older than the run that follows.
    // Without this the file from the first run might pass for a fresh one.
    fs::last_write_time(dataDir + "TSRTEMP.TXT", fs::file_time_type::clock::now() - std::chrono::minutes(5));
    messages.shown.clear();
    RunAndWait();
    // One message and no question: the old place is refused before the user is asked to accept it.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Warning!");
    EXPECT_NE(messages.shown[0].text.find("older"), std::string::npos);
    EXPECT_EQ(Child<QLineEdit>(Input(), "longitudeDegrees")->text(), "1");
}

}  // namespace
}  // namespace korventa::testsupport
