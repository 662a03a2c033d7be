// The natal input window as the user types into it: key filters, the hour
// conversion on the fly, east/west on the zone text, NOW, the messages of an
// empty or garbled hour, and the fill used by the lists.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "output/ui/datawindow.h"
#include "shell/ui/inputwindow.h"
#include "tests/shell/ui/program_fixture.h"

namespace korventa::testsupport {
namespace {

// Drives the natal input window of a fully started program and checks what its boxes, radio
// buttons and messages show afterwards. Controls are fetched by object name through the Child
// helper at each use, so these names are part of what the tests depend on: renaming a control
// breaks the lookup, not the build. The window pointer is taken once at set-up, after the program
// has started, and the message list is then cleared so that start-up leaves no trace in a test.
// The last test goes beyond the form and follows OK through to the computed chart in the Data
// window.
class InputDTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // A failed start ends the set-up here, before the window is looked up.
        ASSERT_TRUE(Start());
        in = Windows().Find<InputWindow>();
        ASSERT_NE(in, nullptr);
        messages.shown.clear();
    }
    // Replaces the box's text by typing, as a user would.
    void Type(QLineEdit* box, const QString& keys) {
        // The keys go through the box's real key handling, which setText would bypass; the filters
        // can be tested in no other way than by key events.
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        // Backspace on the hour box raises the empty-hour message, which is a by-product of this
        // helper and must not reach the test.
        messages.shown.clear();
        QTest::keyClicks(box, keys);
    }
    InputWindow* in = nullptr;
};

TEST_F(InputDTest, TypingSeventeenGivesFivePm) {
    // Starting from A.M. makes the change to P.M. visible; with P.M. selected already the test
    // would prove nothing.
    Child<QRadioButton>(in, "amButton")->setChecked(true);
    Type(Child<QLineEdit>(in, "hourBox"), "17");
    EXPECT_EQ(Child<QLineEdit>(in, "hourBox")->text(), "5");
    EXPECT_TRUE(Child<QRadioButton>(in, "pmButton")->isChecked());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(InputDTest, ZeroGivesTwelveAndKeepsAmPm) {
    // Both halves of the day are tried, because a conversion that forced either one would pass
    // with a single start value.
    for (bool pm : {false, true}) {
        SCOPED_TRACE(pm ? "P.M." : "A.M.");
        (pm ? Child<QRadioButton>(in, "pmButton") : Child<QRadioButton>(in, "amButton"))->setChecked(true);
        Type(Child<QLineEdit>(in, "hourBox"), "0");
        EXPECT_EQ(Child<QLineEdit>(in, "hourBox")->text(), "12");
        EXPECT_EQ(Child<QRadioButton>(in, "pmButton")->isChecked(), pm);
    }
}

TEST_F(InputDTest, EmptyHourAndPastedLettersAreReported) {
    Child<QLineEdit>(in, "hourBox")->setText("5");
    // Setting the starting digit is not what is being tested, so messages up to here are
    // discarded.
    messages.shown.clear();
    Child<QLineEdit>(in, "hourBox")->setFocus();
    Child<QLineEdit>(in, "hourBox")->end(false);
    QTest::keyClick(Child<QLineEdit>(in, "hourBox"), Qt::Key_Backspace);
    // The size is asserted before the entry is read, since indexing an empty list would be
    // undefined.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Please fill in a value for birth hour.");
    EXPECT_EQ(messages.shown[0].title, "Warning!");
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Information);

    messages.shown.clear();
    Child<QLineEdit>(in, "hourBox")->setText("ab");  // pasted text passes the key filter
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "You are typing too fast. Please slow down.");
    // Selected text is replaced by the next key, so the user can simply type the hour again.
    EXPECT_EQ(Child<QLineEdit>(in, "hourBox")->selectedText(), "ab");
}

TEST_F(InputDTest, KeyFiltersDiscardOtherKeys) {
    struct Case {
        const char* box;
        const char* typed;
        const char* want;
    };
    // The first column holds object names. Compare zoneBox, which keeps both minus and point, with
    // dayBox, which drops them; nameBox lets letters, digits, blank and point through.
    const Case cases[] = {
        {"monthBox", "1a2", "12"},     {"dayBox", "3.-", "3"},               {"yearBox", "19x50", "1950"},
        {"zoneBox", "-5.5z", "-5.5"},  {"longitudeDegrees", "7 3", "73"},    {"latitudeMinutes", "4-5", "45"},
        {"minuteBox", "3+0", "30"},    {"nameBox", "Jo 2.", "Jo 2."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        auto* box = in->findChild<QLineEdit*>(c.box);
        // A misspelt object name stops the test here instead of crashing in the typing helper.
        ASSERT_NE(box, nullptr);
        Type(box, c.typed);
        EXPECT_EQ(box->text(), c.want);
    }
}

// Delete edits a number box even where the key carries character 127.
TEST_F(InputDTest, DeleteKeyIsNotFiltered) {
    Child<QLineEdit>(in, "yearBox")->setText("1950");
    Child<QLineEdit>(in, "yearBox")->setFocus();
    Child<QLineEdit>(in, "yearBox")->setCursorPosition(0);
    // keyClick would choose the text itself, so the event is made by hand to carry character 127
    // along with the Delete key.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(127)));
    QApplication::sendEvent(Child<QLineEdit>(in, "yearBox"), &press);
    EXPECT_EQ(Child<QLineEdit>(in, "yearBox")->text(), "950");
}

TEST_F(InputDTest, EastAndWestSetTheZoneSign) {
    // The side is set before the number, so that the west handler has no part in the starting
    // value of 5.
    Child<QRadioButton>(in, "westButton")->setChecked(true);
    Child<QLineEdit>(in, "zoneBox")->setText("5");
    QTest::mouseClick(Child<QRadioButton>(in, "eastButton"), Qt::LeftButton);
    EXPECT_TRUE(Child<QRadioButton>(in, "eastButton")->isChecked());
    EXPECT_EQ(Child<QLineEdit>(in, "zoneBox")->text(), "-5");
    QTest::mouseClick(Child<QRadioButton>(in, "westButton"), Qt::LeftButton);
    EXPECT_EQ(Child<QLineEdit>(in, "zoneBox")->text(), "5");

    // A zone that is not a number is left as it is.
    for (const char* zone : {"", "-", "."}) {
        SCOPED_TRACE(zone);
        Child<QLineEdit>(in, "zoneBox")->setText(zone);
        Child<QRadioButton>(in, "eastButton")->setChecked(true);
        Child<QRadioButton>(in, "westButton")->setChecked(true);
        EXPECT_EQ(Child<QLineEdit>(in, "zoneBox")->text(), zone);
    }
}

TEST_F(InputDTest, PresentMomentFill) {
    struct Case {
        const char* name;
        int hour, minute;
        const char* wantHour;
        bool pm;
    };
    const Case cases[] = {
        {"00:30", 0, 30, "12", false},
        {"12:05", 12, 5, "12", true},
        {"23:59", 23, 59, "11", true},
        {"09:07", 9, 7, "9", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All the values are passed in, so the result does not depend on the clock of the machine
        // running the test.
        in->FillPresentMoment(2026, 3, 9, c.hour, c.minute);
        EXPECT_EQ(Child<QLineEdit>(in, "nameBox")->text(), "Now");
        EXPECT_EQ(Child<QLineEdit>(in, "monthBox")->text(), "3");
        EXPECT_EQ(Child<QLineEdit>(in, "dayBox")->text(), "9");
        // Month and day come out without leading zeros, and the year in full.
        EXPECT_EQ(Child<QLineEdit>(in, "yearBox")->text(), "2026");
        EXPECT_EQ(Child<QLineEdit>(in, "hourBox")->text(), c.wantHour);
        EXPECT_EQ(Child<QLineEdit>(in, "minuteBox")->text(), QString::number(c.minute));
        EXPECT_EQ(Child<QRadioButton>(in, "pmButton")->isChecked(), c.pm);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(InputDTest, DefaultPlaceEastGetsANegativeZone) {
    State().Options.Opt[18] = 1;
    State().Options.Opt[21] = 1;
    // The opposite side is selected first, so that the default place has to move the choice to
    // East.
    Child<QRadioButton>(in, "westButton")->setChecked(true);
    in->NowClicked();
    EXPECT_TRUE(Child<QRadioButton>(in, "eastButton")->isChecked());
    EXPECT_EQ(Child<QLineEdit>(in, "zoneBox")->text(), "-1");

    State().Options.Opt[21] = 0;
    // A negative default zone combined with a western place: the sign follows the side, so -2 is
    // shown as 2.
    State().Options.Opt[18] = -2;
    in->NowClicked();
    EXPECT_TRUE(Child<QRadioButton>(in, "westButton")->isChecked());
    EXPECT_EQ(Child<QLineEdit>(in, "zoneBox")->text(), "2") << "the west handler makes the zone positive";
}

TEST_F(InputDTest, NowWithEastAlreadySelectedKeepsTheEastSign) {
    State().Options.Opt[18] = 1;
    State().Options.Opt[21] = 1;
    Child<QRadioButton>(in, "eastButton")->setChecked(true);
    // The old zone differs from the default, which shows that the number was replaced and not just
    // left with its sign.
    Child<QLineEdit>(in, "zoneBox")->setText("-3");
    in->NowClicked();
    EXPECT_TRUE(Child<QRadioButton>(in, "eastButton")->isChecked());
    EXPECT_EQ(Child<QLineEdit>(in, "zoneBox")->text(), "-1");
    // Repeating the press checks that the sign is set and not toggled.
    in->NowClicked();
    EXPECT_EQ(Child<QLineEdit>(in, "zoneBox")->text(), "-1");
}

// A stored person keeps the sign of its zone: east/west is set before it.
TEST_F(InputDTest, FillSetsTheZoneLast) {
    InputFormFill fill;
    fill.Name = "Ann";
    fill.East = false;
    fill.Zone = "-3";
    fill.Hour = "7";
    fill.PM = true;
    // Selecting East first forces a change of side during the fill, the case in which a zone
    // filled too early would lose its minus.
    Child<QRadioButton>(in, "eastButton")->setChecked(true);
    in->Apply(fill);
    EXPECT_EQ(Child<QLineEdit>(in, "nameBox")->text(), "Ann");
    EXPECT_TRUE(Child<QRadioButton>(in, "westButton")->isChecked());
    EXPECT_EQ(Child<QLineEdit>(in, "zoneBox")->text(), "-3");
    EXPECT_TRUE(Child<QRadioButton>(in, "pmButton")->isChecked());
    InputForm f = in->Form();
    // Side and zone sign are independent in the form: West together with -3 is a valid person.
    EXPECT_EQ(f.Zone, "-3");
    EXPECT_TRUE(f.PM);
    EXPECT_FALSE(f.East);
}

TEST_F(InputDTest, EnterPressesOkAndEscDoesNotClose) {
    EXPECT_TRUE(Child<QPushButton>(in, "okButton")->isDefault());
    QTest::keyClick(in, Qt::Key_Escape);
    EXPECT_TRUE(in->isVisible());
    QTest::keyClick(Child<QLineEdit>(in, "nameBox"), Qt::Key_Return);
    // Whether the untouched form gives a chart or a complaint does not matter here; either one
    // shows that Return reached the OK button.
    EXPECT_TRUE(Windows().IsOpen<DataWindow>() || !messages.shown.empty()) << "Enter ran the calculation";
}

// Nothing with a line break reaches the names file: a pasted line break,
// CR or tab becomes a blank, as the box shows it.
TEST_F(InputDTest, PastedControlCharactersBecomeBlanks) {
    Child<QLineEdit>(in, "nameBox")->clear();
    QApplication::clipboard()->setText(QStringLiteral("Line1\nLine2"));
    Child<QLineEdit>(in, "nameBox")->paste();
    EXPECT_EQ(Child<QLineEdit>(in, "nameBox")->text(), "Line1 Line2");
    Child<QLineEdit>(in, "nameBox")->clear();
    // The tab inside becomes a blank, while the CR at the end disappears.
    Child<QLineEdit>(in, "nameBox")->insert(QStringLiteral("Jane\tDoe\r"));
    EXPECT_EQ(Child<QLineEdit>(in, "nameBox")->text(), "Jane Doe");
    Child<QLineEdit>(in, "nameBox")->setText(QStringLiteral("A\r\nB"));
    EXPECT_EQ(Child<QLineEdit>(in, "nameBox")->text(), "A B");
    // A number pasted with its line end must still be a plain number.
    Child<QLineEdit>(in, "longitudeDegrees")->setText(QStringLiteral("84\n"));
    EXPECT_EQ(Child<QLineEdit>(in, "longitudeDegrees")->text(), "84");
    EXPECT_EQ(in->Form().Name.find_first_of("\r\n\t"), std::string::npos);
}

// Twenty pasted nines froze the window in a loop of subtractions.
TEST_F(InputDTest, AHugePastedHourIsConvertedAtOnce) {
    Child<QRadioButton>(in, "amButton")->setChecked(true);
    // 99999999999999999999 is 8333333333333333333 times 12 plus 3, so the box shows 3.
    Child<QLineEdit>(in, "hourBox")->setText(QString(20, QLatin1Char('9')));
    EXPECT_EQ(Child<QLineEdit>(in, "hourBox")->text(), "3");
    EXPECT_TRUE(Child<QRadioButton>(in, "pmButton")->isChecked());
    // A 1 with 400 zeros does not fit a double. It leaves 4 on division by 12, as 100, 1000 and
    // further powers of ten do.
    Child<QLineEdit>(in, "hourBox")->setText(QStringLiteral("1") + QString(400, QLatin1Char('0')));
    EXPECT_EQ(Child<QLineEdit>(in, "hourBox")->text(), "4");
    EXPECT_TRUE(messages.shown.empty());
}

// OK asks for the Data window before the chart is computed; the window
// still ends with the chart's text and caption, and the input window goes.
TEST_F(InputDTest, OkShowsTheDataWindowWithTheChart) {
    for (int chart = 0; chart < 2; ++chart) {
        SCOPED_TRACE(chart == 0 ? "first chart" : "next chart");
        // The second round asks for the input window again through the main window. The pointer
        // held by the fixture is reused, so OK has to hide the input window and not destroy it.
        if (chart > 0) main->InputDataChosen();
        Child<QPushButton>(in, "okButton")->click();
        // The Data window is looked up in each round, because the second chart may be shown in
        // another object than the first.
        DataWindow* data = Windows().Find<DataWindow>();
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(data->isVisible());
        EXPECT_FALSE(in->isVisible());
        EXPECT_EQ(data->windowTitle().toStdString(), State().TitlePrefix + "Data");
        // The heading of the cusp table proves that the text was filled in after the early showing
        // of the window.
        EXPECT_NE(data->Text().find("HOUSE CUSPS"), std::string::npos);
    }
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace korventa::testsupport
