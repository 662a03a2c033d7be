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

#include "output/ui/outputd1.h"
#include "shell/ui/inputd.h"
#include "tests/shell/ui/program_fixture.h"

namespace korventa::testing {
namespace {

// Starts the whole program through the fixture, picks up its open natal input window and drives it
// with key presses, clicks and direct text changes. Results are read back from the boxes and radio
// buttons, and what the program would have said to the user is read from the fixture's list of
// shown messages. That list is emptied after start-up and again inside the typing helper, so a
// test sees just the messages its own action caused. Several tests first select the opposite radio
// button, because a handler that reacts to a change needs a real change to run.
class InputDTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        ASSERT_TRUE(Start());
        in = Windows().Find<InputD>();
        ASSERT_NE(in, nullptr);
        messages.shown.clear();
    }
    // Replaces the box's text by typing, as a user would.
    void Type(QLineEdit* box, const QString& keys) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        // Emptying the hour box is itself reported, so that message is dropped before the wanted
        // keys go in.
        messages.shown.clear();
        QTest::keyClicks(box, keys);
    }
    InputD* in = nullptr;
};

TEST_F(InputDTest, TypingSeventeenGivesFivePm) {
    in->optAM->setChecked(true);
    // The conversion runs while typing: 1 stands as it is, then 17 becomes 17 - 12 = 5 and the
    // morning choice turns to P.M.
    Type(in->txtBirthHour, "17");
    EXPECT_EQ(in->txtBirthHour->text(), "5");
    EXPECT_TRUE(in->optPM->isChecked());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(InputDTest, ZeroGivesTwelveAndKeepsAmPm) {
    // Zero is turned into 12 without deciding the half of the day, so both starting choices must
    // survive.
    for (bool pm : {false, true}) {
        SCOPED_TRACE(pm ? "P.M." : "A.M.");
        (pm ? in->optPM : in->optAM)->setChecked(true);
        Type(in->txtBirthHour, "0");
        EXPECT_EQ(in->txtBirthHour->text(), "12");
        EXPECT_EQ(in->optPM->isChecked(), pm);
    }
}

TEST_F(InputDTest, EmptyHourAndPastedLettersAreReported) {
    in->txtBirthHour->setText("5");
    messages.shown.clear();
    in->txtBirthHour->setFocus();
    // With the cursor at the end, one Backspace removes the single digit and leaves the box empty.
    in->txtBirthHour->end(false);
    QTest::keyClick(in->txtBirthHour, Qt::Key_Backspace);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Please fill in a value for birth hour.");
    EXPECT_EQ(messages.shown[0].title, "Warning!");
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Information);

    messages.shown.clear();
    in->txtBirthHour->setText("ab");  // pasted text passes the key filter
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "You are typing too fast. Please slow down.");
    // The garbled text stays selected, so the next key typed replaces it.
    EXPECT_EQ(in->txtBirthHour->selectedText(), "ab");
}

TEST_F(InputDTest, KeyFiltersDiscardOtherKeys) {
    struct Case {
        const char* box;
        const char* typed;
        const char* want;
    };
    // Each row mixes allowed and refused keys. Whole-number boxes drop letters, points, blanks and
    // signs, the zone keeps its minus and point, and the name takes all the keys tried here.
    const Case cases[] = {
        {"txtMonth", "1a2", "12"},     {"txtDay", "3.-", "3"},       {"txtYear", "19x50", "1950"},
        {"txtTZ", "-5.5z", "-5.5"},    {"txtLongDeg", "7 3", "73"},  {"txtLatMin", "4-5", "45"},
        {"txtBirthMinute", "3+0", "30"}, {"txtName", "Jo 2.", "Jo 2."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        auto* box = in->findChild<QLineEdit*>(c.box);
        ASSERT_NE(box, nullptr);
        Type(box, c.typed);
        EXPECT_EQ(box->text(), c.want);
    }
}

// Delete edits a number box even where the key carries character 127.
TEST_F(InputDTest, DeleteKeyIsNotFiltered) {
    in->txtYear->setText("1950");
    in->txtYear->setFocus();
    in->txtYear->setCursorPosition(0);
    // The event is built by hand to give Delete a text of character 127. A filter looking at the
    // text alone would swallow it; here the 1 in front of the cursor position must go, leaving
    // 950.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(127)));
    QApplication::sendEvent(in->txtYear, &press);
    EXPECT_EQ(in->txtYear->text(), "950");
}

TEST_F(InputDTest, EastAndWestSetTheZoneSign) {
    in->optWest->setChecked(true);
    // Zones count positive to the west, so 5 turns into -5 on East and back into 5 on West.
    in->txtTZ->setText("5");
    QTest::mouseClick(in->optEast, Qt::LeftButton);
    EXPECT_TRUE(in->optEast->isChecked());
    EXPECT_EQ(in->txtTZ->text(), "-5");
    QTest::mouseClick(in->optWest, Qt::LeftButton);
    EXPECT_EQ(in->txtTZ->text(), "5");

    // A zone that is not a number is left as it is.
    for (const char* zone : {"", "-", "."}) {
        SCOPED_TRACE(zone);
        in->txtTZ->setText(zone);
        // West is still selected from the step before, so both lines are real changes and both
        // handlers meet the unusable text.
        in->optEast->setChecked(true);
        in->optWest->setChecked(true);
        EXPECT_EQ(in->txtTZ->text(), zone);
    }
}

TEST_F(InputDTest, PresentMomentFill) {
    struct Case {
        const char* name;
        int hour, minute;
        const char* wantHour;
        bool pm;
    };
    // The 24-hour clock is split into hour and half of the day: 0 gives 12 A.M., 12 gives 12 P.M.
    // and 23 gives 11 P.M. Since the cases share one window, each fill has to set the A.M./P.M.
    // choice itself.
    const Case cases[] = {
        {"00:30", 0, 30, "12", false},
        {"12:05", 12, 5, "12", true},
        {"23:59", 23, 59, "11", true},
        {"09:07", 9, 7, "9", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        in->FillPresentMoment(2026, 3, 9, c.hour, c.minute);
        EXPECT_EQ(in->txtName->text(), "Now");
        EXPECT_EQ(in->txtMonth->text(), "3");
        EXPECT_EQ(in->txtDay->text(), "9");
        EXPECT_EQ(in->txtYear->text(), "2026");
        EXPECT_EQ(in->txtBirthHour->text(), c.wantHour);
        // Minutes are shown without padding, so 09:07 puts 7 in the box.
        EXPECT_EQ(in->txtBirthMinute->text(), QString::number(c.minute));
        EXPECT_EQ(in->optPM->isChecked(), c.pm);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(InputDTest, DefaultPlaceEastGetsANegativeZone) {
    // Option 18 supplies the default zone and a 1 in option 21 selects East, so a stored 1 is
    // shown as -1.
    Program().Options.Opt[18] = 1;
    Program().Options.Opt[21] = 1;
    in->optWest->setChecked(true);
    in->cmdNow_Click();
    EXPECT_TRUE(in->optEast->isChecked());
    EXPECT_EQ(in->txtTZ->text(), "-1");

    Program().Options.Opt[21] = 0;
    // East is still selected here, so choosing West is a change and its handler turns -2 into 2.
    Program().Options.Opt[18] = -2;
    in->cmdNow_Click();
    EXPECT_TRUE(in->optWest->isChecked());
    EXPECT_EQ(in->txtTZ->text(), "2") << "the west handler makes the zone positive";
}

TEST_F(InputDTest, NowWithEastAlreadySelectedKeepsTheEastSign) {
    Program().Options.Opt[18] = 1;
    Program().Options.Opt[21] = 1;
    // East is selected beforehand, so the fill causes no change of side, and the sign must come
    // out right without help from a change handler.
    in->optEast->setChecked(true);
    in->txtTZ->setText("-3");
    in->cmdNow_Click();
    EXPECT_TRUE(in->optEast->isChecked());
    EXPECT_EQ(in->txtTZ->text(), "-1");
    in->cmdNow_Click();
    // A second press must not flip the sign back to 1.
    EXPECT_EQ(in->txtTZ->text(), "-1");
}

// A stored person keeps the sign of its zone: east/west is set before it.
TEST_F(InputDTest, FillSetsTheZoneLast) {
    InputFormFill fill;
    fill.Name = "Ann";
    fill.East = false;
    // A western place with an eastern zone: if the side were set after the zone, the west handler
    // would turn -3 into 3.
    fill.Zone = "-3";
    fill.Hour = "7";
    fill.PM = true;
    in->optEast->setChecked(true);
    in->Apply(fill);
    EXPECT_EQ(in->txtName->text(), "Ann");
    EXPECT_TRUE(in->optWest->isChecked());
    EXPECT_EQ(in->txtTZ->text(), "-3");
    EXPECT_TRUE(in->optPM->isChecked());
    // The form is read back from the controls, so it must agree with what they show.
    InputForm f = in->Form();
    EXPECT_EQ(f.Zone, "-3");
    EXPECT_TRUE(f.PM);
    EXPECT_FALSE(f.East);
}

TEST_F(InputDTest, EnterPressesOkAndEscDoesNotClose) {
    EXPECT_TRUE(in->cmdOK->isDefault());
    QTest::keyClick(in, Qt::Key_Escape);
    EXPECT_TRUE(in->isVisible());
    QTest::keyClick(in->txtName, Qt::Key_Return);
    // The form may or may not be complete enough for a chart; either a result window or a message
    // proves that the OK handler ran.
    EXPECT_TRUE(Windows().IsOpen<OutputD1>() || !messages.shown.empty()) << "Enter ran the calculation";
}

// Nothing with a line break reaches the names file: a pasted line break,
// CR or tab becomes a blank, as the box shows it.
TEST_F(InputDTest, PastedControlCharactersBecomeBlanks) {
    in->txtName->clear();
    QApplication::clipboard()->setText(QStringLiteral("Line1\nLine2"));
    in->txtName->paste();
    EXPECT_EQ(in->txtName->text(), "Line1 Line2");
    in->txtName->clear();
    // The box is reached in three ways, by paste, insert and setText. A trailing CR leaves nothing
    // behind, and the pair CR LF below gives one blank, not two.
    in->txtName->insert(QStringLiteral("Jane\tDoe\r"));
    EXPECT_EQ(in->txtName->text(), "Jane Doe");
    in->txtName->setText(QStringLiteral("A\r\nB"));
    EXPECT_EQ(in->txtName->text(), "A B");
    in->txtLongDeg->setText(QStringLiteral("84\n"));
    EXPECT_EQ(in->txtLongDeg->text(), "84");
    EXPECT_EQ(in->Form().Name.find_first_of("\r\n\t"), std::string::npos);
}

// Twenty pasted nines froze the window in a loop of subtractions.
TEST_F(InputDTest, AHugePastedHourIsConvertedAtOnce) {
    in->optAM->setChecked(true);
    in->txtBirthHour->setText(QString(20, QLatin1Char('9')));
    // Twenty nines are 10^20 - 1. Powers of ten from 100 up leave 4 when divided by 12, so the
    // remainder here is 3.
    EXPECT_EQ(in->txtBirthHour->text(), "3");
    EXPECT_TRUE(in->optPM->isChecked());
    // 10^400 is beyond the range of a double, yet its remainder of 4 must still come out exactly.
    in->txtBirthHour->setText(QStringLiteral("1") + QString(400, QLatin1Char('0')));
    EXPECT_EQ(in->txtBirthHour->text(), "4");
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace korventa::testing
