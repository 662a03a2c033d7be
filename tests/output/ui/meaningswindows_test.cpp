// The Meanings, Keywords and Keyword System windows in a started program:
// picking factors and the text the Data window then shows, the keyword grid
// and its messages, and the keyword files with the folder change. Each window
// is grabbed to a PNG when KORVENTA_SHOTS_DIR names a folder.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <functional>

#include "output/keywords.h"
#include "app/datawindowlink.h"
#include "output/ui/keywordswindow.h"
#include "output/ui/keywordsystemwindow.h"
#include "output/ui/meaningswindow.h"
#include "output/ui/datawindow.h"
#include "platform/screen.h"
#include "tests/shell/ui/program_fixture.h"

namespace korventa::testsupport {
namespace {

// The choice at `index` of one of the Meanings window's groups ("sign",
// "house", "planet", "aspect", "secondPlanet").
QRadioButton* Choice(MeaningsWindow* m, const char* group, int index) {
    // Indexes count from 0, so group "house" with index 4 looks up "house4", the button for the
    // 5th house.
    const std::string name = group + std::to_string(index);
    return Child<QRadioButton>(m, name.c_str());
}

void Shot(QWidget* w, const char* name) {
    // Without the variable the helper returns before it grabs anything, so an ordinary run writes
    // no pictures.
    const char* folder = std::getenv("KORVENTA_SHOTS_DIR");
    if (!folder) return;
    // Pending layout and paint events are handled first, so that the picture shows the window in
    // its settled state.
    QCoreApplication::processEvents();
    w->grab().save(QString::fromStdString(JoinPath(folder, name)));
}

// A delivered file as the Data window shows it: an empty first line, every
// line after two blanks, the added empty line and the spare element.
std::string FileBlock(const std::string& path) {
    // The elements are joined by line feeds and the last one is empty. A file holding just "A"
    // gives the elements "", "  A", "" and "", which makes "\n  A\n\n".
    std::string text = "\n";
    const std::vector<std::string> lines = ReadTextLines(path).value();
    for (const std::string& line : lines) text += "  " + line + "\n";
    return text + "\n";
}

class WindowsTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        ASSERT_TRUE(Start());
        // Whatever the start of the program showed is dropped, so the tests can count messages
        // from zero.
        messages.shown.clear();
    }
    std::string DataText() {
        DataWindow* d = Windows().Find<DataWindow>();
        // With no Data window open the text is empty, so a test comparing it fails in the normal
        // way instead of following a null pointer. Even a block without file lines shows "\n\n",
        // so the two cases stay distinct.
        return d ? d->Text() : std::string();
    }
    void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
};

TEST_F(WindowsTest, MeaningsStartsWithTheDefaults) {
    MeaningsWindow* m = OpenMeaningsWindow();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(m->windowTitle(), "KORVENTA MEANINGS");
    // The defaults are not simply the first button of each group: sign and house start at index 6,
    // which for the houses is the 7th.
    EXPECT_TRUE(Choice(m, "sign", 6)->isChecked());
    EXPECT_TRUE(Choice(m, "house", 6)->isChecked());
    EXPECT_TRUE(Choice(m, "planet", 0)->isChecked());
    EXPECT_TRUE(Choice(m, "aspect", 2)->isChecked());
    EXPECT_TRUE(Choice(m, "secondPlanet", 1)->isChecked());
    EXPECT_EQ(Child<QGroupBox>(m, "signFrame")->title(), "Sign/Asc Sign");
    EXPECT_EQ(Child<QGroupBox>(m, "secondPlanetFrame")->title(), "2nd Planet");
    EXPECT_EQ(Child<QPushButton>(m, "signButton")->text(), "Planet in &sign");
    EXPECT_EQ(Choice(m, "house", 9)->text(), "10th");

    // The command unloads the old window: its picks do not survive.
    Click(Choice(m, "planet", 4));
    // The pointer has to be taken again, because the window it pointed to has been unloaded by
    // this call.
    m = OpenMeaningsWindow();
    FlushDeletes();
    EXPECT_EQ(m->Selection().MeanPlanet, 0);
    EXPECT_TRUE(Choice(m, "planet", 0)->isChecked());
    Shot(m, "meanings.png");

    CloseMeaningsWindow();
    FlushDeletes();
    EXPECT_EQ(Windows().Find<MeaningsWindow>(), nullptr);
    CloseMeaningsWindow();  // none open: nothing happens
}

TEST_F(WindowsTest, MeaningsArrowKeysMoveThePick) {
    MeaningsWindow* m = OpenMeaningsWindow();
    // Qt reports a focus widget only for the active window, and the second key press below depends
    // on it.
    QApplication::setActiveWindow(m);
    Choice(m, "planet", 0)->setFocus();
    QTest::keyClick(Choice(m, "planet", 0), Qt::Key_Down);
    // The first Down has already moved the focus to the next button, so this key goes to whichever
    // button holds it now. Sending it to planet 0 again would not test a second step.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(m->Selection().MeanPlanet, 2) << "the focus moved from the Sun to Mercury";
    EXPECT_TRUE(Choice(m, "planet", 2)->isChecked());
    EXPECT_EQ(m->Selection().MeanPlanet2, 1) << "the other groups keep their picks";
}

TEST_F(WindowsTest, MeaningsPlanetInHouseAndByDoubleClick) {
    MeaningsWindow* m = OpenMeaningsWindow();
    Click(Choice(m, "planet", 4));  // Mars
    Click(Choice(m, "house", 4));  // 5th
    EXPECT_EQ(m->Selection().MeanPlanet, 4);
    EXPECT_EQ(m->Selection().MeanHouse, 4);
    Click(Child<QPushButton>(m, "houseButton"));
    EXPECT_TRUE(messages.shown.empty()) << (messages.shown.empty() ? "" : messages.shown[0].text);
    const std::string shown = DataText();
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // "starts with". The expected text opens with the block's empty first line, and the heading
    // follows after two blanks.
    EXPECT_EQ(shown.rfind("\n  Mars in the 5th House\n", 0), 0u) << shown.substr(0, 80);
    EXPECT_EQ(shown.substr(shown.size() - 2), "\n\n");
    EXPECT_EQ(shown.find("\n  Mars in the 6th"), std::string::npos) << "the section ends at its marker";

    // A double-click on a house reads that house for the picked planet.
    QTest::mouseDClick(Choice(m, "house", 9), Qt::LeftButton);
    // The double-click also moves the pick to house 9, as a single click would, and the text
    // appears without the use of the house button. Mars is still picked from before.
    EXPECT_EQ(m->Selection().MeanHouse, 9);
    EXPECT_EQ(DataText().rfind("\n  Mars in the 10th House\n", 0), 0u) << DataText().substr(0, 80);
}

TEST_F(WindowsTest, MeaningsAspectsAndRisingSign) {
    MeaningsWindow* m = OpenMeaningsWindow();
    // Only the aspect is clicked. The pair comes from the defaults, planet 0 on the left and
    // planet 1 on the right.
    Click(Choice(m, "aspect", 1));  // harmonizing; Sun and Moon are the defaults
    Click(Child<QPushButton>(m, "aspectsButton"));
    EXPECT_EQ(DataText().rfind("\n  Sun harmonizing with Moon\n  Your conscious aims", 0), 0u)
        << DataText().substr(0, 80);
    Shot(Windows().Find<DataWindow>(), "meanings_data.png");

    // This is the accepted pair turned round, 1 on the left and 0 on the right. "Higher" in the
    // message thus means earlier in the list, that is, the smaller index.
    Click(Choice(m, "planet", 1));  // Moon on the left, Sun on the right
    Click(Choice(m, "secondPlanet", 0));
    const std::string before = DataText();
    // The window's text covers the latest block only, so the count of OutputAll is kept as well; a
    // line added without being shown would change just the count.
    const int16_t lines = State().Output.OutputAllCount;
    Click(Child<QPushButton>(m, "aspectsButton"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Please select a higher planet on the left than on the right.");
    EXPECT_EQ(messages.shown[0].title, "Information");
    EXPECT_EQ(DataText(), before);
    EXPECT_EQ(State().Output.OutputAllCount, lines) << "a refusal writes nothing";

    // A double-click on a sign gives the text for that sign rising, not for the picked planet in
    // it: the Moon is picked at this point and plays no part.
    QTest::mouseDClick(Choice(m, "sign", 0), Qt::LeftButton);  // Aries, rising
    EXPECT_EQ(DataText().rfind("\n  ARIES rising", 0), 0u) << DataText().substr(0, 80);

    messages.shown.clear();
    Click(Child<QPushButton>(m, "helpButton"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Helpful Hints");
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Information);
}

TEST_F(WindowsTest, MeaningsNeptuneInASignIsRefused) {
    MeaningsWindow* m = OpenMeaningsWindow();
    // Index 8 is Neptune, which lies inside the range from Uranus to Pluto named in the message.
    Click(Choice(m, "planet", 8));
    Click(Child<QPushButton>(m, "signButton"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Uranus - Pluto sign positions are not delineated.");
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(State().Output.OutputAllCount, 0);
    // The refusal has to come before any output is begun. Had a block been started first, the Data
    // window could be open and the count above zero.
    EXPECT_EQ(Windows().Find<DataWindow>(), nullptr) << "no block was even started";

    // The refusal leaves the window usable: new picks in the same window give a text at once.
    Click(Choice(m, "planet", 0));
    Click(Choice(m, "sign", 0));
    Click(Child<QPushButton>(m, "signButton"));
    EXPECT_EQ(DataText().rfind("\n  Sun in Aries\n", 0), 0u) << DataText().substr(0, 80);
}

TEST_F(WindowsTest, KeywordsGridAndItsMessages) {
    KeywordsWindow* k = OpenKeywordsWindow();
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(k->windowTitle(), "Keywords");
    ASSERT_EQ(Child<QTableWidget>(k, "keywordGrid")->rowCount(), 12);
    ASSERT_EQ(Child<QTableWidget>(k, "keywordGrid")->columnCount(), 4);
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 4; ++c) {
            SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
            // Every one of the 48 cells needs an item, even one with empty text, because the item
            // is followed without a check. The labels named after the loop tie some cells to
            // literal text, so a mistake shared by the grid and KeywordCellText would still show
            // there.
            EXPECT_EQ(Child<QTableWidget>(k, "keywordGrid")->item(r, c)->text().toStdString(), KeywordCellText(r, c));
        }
    EXPECT_EQ(Child<QTableWidget>(k, "keywordGrid")->item(10, 0)->text(), "Aspects");
    EXPECT_EQ(Child<QTableWidget>(k, "keywordGrid")->item(9, 3)->text(), "General 1");
    // The sizes are set in twips, so the expected pixels go through the same conversion and do not
    // depend on one screen resolution.
    EXPECT_EQ(Child<QTableWidget>(k, "keywordGrid")->rowHeight(0), TwipsToPixelsY(250));
    EXPECT_EQ(Child<QTableWidget>(k, "keywordGrid")->columnWidth(3), TwipsToPixelsX(1200));
    EXPECT_EQ(Child<QLabel>(k, "noteLabel")->text(), "NOTE: Click on a topic for information");
    Shot(k, "keywords.png");

    auto clickCell = [&](int row, int col) {
        // visualRect answers in coordinates of the viewport, which is why the click is sent to the
        // viewport and not to the table, whose headers and frame would shift the position.
        const QRect cell = Child<QTableWidget>(k, "keywordGrid")->visualRect(Child<QTableWidget>(k, "keywordGrid")->model()->index(row, col));
        QTest::mouseClick(Child<QTableWidget>(k, "keywordGrid")->viewport(), Qt::LeftButton, {}, cell.center());
    };
    clickCell(0, 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Aries");
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(messages.shown[0].text.rfind("In the house where Aries rules the cusp is where:\r\n", 0), 0u);

    // Both cells are empty. The message from Aries is still in the list, so a count of 1 means
    // that neither click added anything.
    clickCell(4, 3);
    clickCell(8, 3);
    EXPECT_EQ(messages.shown.size(), 1u) << "the empty cells show nothing";

    clickCell(10, 0);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].title, "Aspects");
    EXPECT_EQ(messages.shown[1].text, *ComposeKeywordText("Aspects"));
    // Only the aspects text asks for the fixed-pitch font; the message for Aries, checked next,
    // does not.
    EXPECT_TRUE(messages.shown[1].fixedPitch) << "the columns need a fixed-pitch font";
    EXPECT_FALSE(messages.shown[0].fixedPitch);
}

TEST_F(WindowsTest, KeywordSystemShowsFilesFromTheProgramFolder) {
    // A folder from the settings holding a house text of its own.
    const std::string other = JoinPath(dir, "other");
    fs::create_directory(other);
    // The text differs from the delivered one, so a reading taken from this folder would be
    // recognised at the end of the test.
    WriteTextLines(JoinPath(other, "HOUSE_5.TXT"), {"MARS IN THE FIFTH, FROM ELSEWHERE"});
    State().Paths.InterpsDir = JoinPath(other, "");

    KeywordSystemWindow* k = OpenKeywordSystemWindow();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->windowTitle(), "Keyword System of Analysis");
    // Opening the window is enough to move InterpsDir from the other folder to the program folder;
    // no file has been picked yet.
    EXPECT_EQ(State().Paths.InterpsDir, JoinPath(dir, ""));
    ASSERT_EQ(Child<QComboBox>(k, "signList")->count(), 12);
    ASSERT_EQ(Child<QComboBox>(k, "houseList")->count(), 12);
    ASSERT_EQ(Child<QComboBox>(k, "planetList")->count(), 10);
    EXPECT_EQ(Child<QComboBox>(k, "signList")->currentText(), "Aries");
    EXPECT_EQ(Child<QComboBox>(k, "houseList")->currentText(), "1st");
    EXPECT_EQ(Child<QComboBox>(k, "planetList")->currentText(), "Sun");
    EXPECT_EQ(Child<QPushButton>(k, "summaryButton")->text(), "Summary");
    Shot(k, "kw_systm.png");

    struct Case {
        const char* name;
        std::function<void()> choose;
        const char* file;
    };
    // The lists are driven by their activated signal, which Qt sends for a user's pick even when
    // the entry is already the current one. That matters for "Sun": index 0 is current from the
    // start, and a change of index would report nothing.
    const Case cases[] = {
        {"Sagittarius", [&] { Child<QComboBox>(k, "signList")->activated(8); }, "SAG.TXT"},
        {"10th", [&] { Child<QComboBox>(k, "houseList")->activated(9); }, "10th.TXT"},
        {"Sun", [&] { Child<QComboBox>(k, "planetList")->activated(0); }, "SUN_SUN.TXT"},
        {"Moon", [&] { Child<QComboBox>(k, "planetList")->activated(1); }, "MOO.TXT"},
        {"Intro", [&] { Click(Child<QPushButton>(k, "introButton")); }, "INTRO1.TXT"},
        {"Steps", [&] { Click(Child<QPushButton>(k, "stepsButton")); }, "INTRO2.TXT"},
        {"Key", [&] { Click(Child<QPushButton>(k, "keyButton")); }, "KEY.TXT"},
        {"General", [&] { Click(Child<QPushButton>(k, "generalButton")); }, "GENERAL.TXT"},
        {"Example", [&] { Click(Child<QPushButton>(k, "exampleButton")); }, "EXAMPLE1.TXT"},
        {"Summary", [&] { Click(Child<QPushButton>(k, "summaryButton")); }, "EXAMPLE2.TXT"},
        {"Aspects", [&] { Click(Child<QPushButton>(k, "aspectsButton")); }, "ASPECTS.TXT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A value other than 0 is set before each choice, so the check after it shows that this
        // very choice put the top line back.
        State().Report.ReportTopLine = 5;
        c.choose();
        // The whole text is compared, not just its start. Each choice begins a new block, so
        // nothing of the case before may remain in it.
        EXPECT_EQ(DataText(), FileBlock(JoinPath(dir, c.file)));
        EXPECT_EQ(State().Report.ReportTopLine, 0);
    }
    Shot(Windows().Find<DataWindow>(), "kw_systm_data.png");
    EXPECT_TRUE(messages.shown.empty());

    // The Meanings window now reads from the program folder too.
    Click(Child<QPushButton>(k, "quitButton"));
    FlushDeletes();
    EXPECT_EQ(Windows().Find<KeywordSystemWindow>(), nullptr);
    EXPECT_EQ(State().Paths.InterpsDir, JoinPath(dir, "")) << "the folder stays after the window closes";
    MeaningsWindow* m = OpenMeaningsWindow();
    Click(Choice(m, "planet", 4));
    Click(Choice(m, "house", 4));
    Click(Child<QPushButton>(m, "houseButton"));
    // Same picks as for HOUSE_5.TXT in the other folder, but the heading is the delivered one, so
    // the folder set by the Keyword System window is the one in use.
    EXPECT_EQ(DataText().rfind("\n  Mars in the 5th House\n", 0), 0u) << DataText().substr(0, 80);
}

TEST_F(WindowsTest, KeywordSystemMissingFileStillShowsTheBlock) {
    KeywordSystemWindow* k = OpenKeywordSystemWindow();
    // The file goes away after the window has opened, so the failure arises when the button is
    // clicked.
    fs::remove(JoinPath(dir, "KEY.TXT"));
    Click(Child<QPushButton>(k, "keyButton"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Cannot find the file called " + JoinPath(dir, "KEY.TXT") + ".");
    EXPECT_EQ(messages.shown[0].title, "Warning!");
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Critical);
    // The block is shown although the file gave no lines: the empty first line, the added empty
    // line and the spare, three empty elements joined by two line feeds.
    EXPECT_EQ(DataText(), "\n\n");
}

}  // namespace
}  // namespace korventa::testsupport
