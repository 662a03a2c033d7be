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
#include "output/ui/datawindowlink.h"
#include "output/ui/keywordswindow.h"
#include "output/ui/kwsystm.h"
#include "output/ui/meaningswindow.h"
#include "output/ui/outputd1.h"
#include "platform/screen.h"
#include "tests/shell/ui/program_fixture.h"

namespace korventa::testing {
namespace {

void Shot(QWidget* w, const char* name) {
    const char* folder = std::getenv("KORVENTA_SHOTS_DIR");
    if (!folder) return;
    QCoreApplication::processEvents();
    w->grab().save(QString::fromStdString(JoinPath(folder, name)));
}

// A delivered file as the Data window shows it: an empty first line, every
// line after two blanks, the added empty line and the spare element.
std::string FileBlock(const std::string& path) {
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
        messages.shown.clear();
    }
    std::string DataText() {
        OutputD1* d = Windows().Find<OutputD1>();
        return d ? d->Text() : std::string();
    }
    void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
};

TEST_F(WindowsTest, MeaningsStartsWithTheDefaults) {
    MEANINGS* m = OpenMeaningsWindow();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(m->windowTitle(), "KORVENTA MEANINGS");
    EXPECT_TRUE(m->Option1[6]->isChecked());
    EXPECT_TRUE(m->Option2[6]->isChecked());
    EXPECT_TRUE(m->Option3[0]->isChecked());
    EXPECT_TRUE(m->Option4[2]->isChecked());
    EXPECT_TRUE(m->Option5[1]->isChecked());
    EXPECT_EQ(m->Frame1->title(), "Sign/Asc Sign");
    EXPECT_EQ(m->Frame5->title(), "2nd Planet");
    EXPECT_EQ(m->OKSigns->text(), "Planet in &sign");
    EXPECT_EQ(m->Option2[9]->text(), "10th");

    // The command unloads the old window: its picks do not survive.
    Click(m->Option3[4]);
    m = OpenMeaningsWindow();
    FlushDeletes();
    EXPECT_EQ(m->Selection.MeanPlanet, 0);
    EXPECT_TRUE(m->Option3[0]->isChecked());
    Shot(m, "meanings.png");

    CloseMeaningsWindow();
    FlushDeletes();
    EXPECT_EQ(Windows().Find<MEANINGS>(), nullptr);
    CloseMeaningsWindow();  // none open: nothing happens
}

TEST_F(WindowsTest, MeaningsArrowKeysMoveThePick) {
    MEANINGS* m = OpenMeaningsWindow();
    QApplication::setActiveWindow(m);
    m->Option3[0]->setFocus();
    QTest::keyClick(m->Option3[0], Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(m->Selection.MeanPlanet, 2) << "the focus moved from the Sun to Mercury";
    EXPECT_TRUE(m->Option3[2]->isChecked());
    EXPECT_EQ(m->Selection.MeanPlanet2, 1) << "the other groups keep their picks";
}

TEST_F(WindowsTest, MeaningsPlanetInHouseAndByDoubleClick) {
    MEANINGS* m = OpenMeaningsWindow();
    Click(m->Option3[4]);  // Mars
    Click(m->Option2[4]);  // 5th
    EXPECT_EQ(m->Selection.MeanPlanet, 4);
    EXPECT_EQ(m->Selection.MeanHouse, 4);
    Click(m->OKHouses);
    EXPECT_TRUE(messages.shown.empty()) << (messages.shown.empty() ? "" : messages.shown[0].text);
    const std::string shown = DataText();
    EXPECT_EQ(shown.rfind("\n  Mars in the 5th House\n", 0), 0u) << shown.substr(0, 80);
    EXPECT_EQ(shown.substr(shown.size() - 2), "\n\n");
    EXPECT_EQ(shown.find("\n  Mars in the 6th"), std::string::npos) << "the section ends at its marker";

    // A double-click on a house reads that house for the picked planet.
    QTest::mouseDClick(m->Option2[9], Qt::LeftButton);
    EXPECT_EQ(m->Selection.MeanHouse, 9);
    EXPECT_EQ(DataText().rfind("\n  Mars in the 10th House\n", 0), 0u) << DataText().substr(0, 80);
}

TEST_F(WindowsTest, MeaningsAspectsAndRisingSign) {
    MEANINGS* m = OpenMeaningsWindow();
    Click(m->Option4[1]);  // harmonizing; Sun and Moon are the defaults
    Click(m->OKAspects);
    EXPECT_EQ(DataText().rfind("\n  Sun harmonizing with Moon\n  Your conscious aims", 0), 0u)
        << DataText().substr(0, 80);
    Shot(Windows().Find<OutputD1>(), "meanings_data.png");

    Click(m->Option3[1]);  // Moon on the left, Sun on the right
    Click(m->Option5[0]);
    const std::string before = DataText();
    const int16_t lines = Program().Output.OutputAllCount;
    Click(m->OKAspects);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Please select a higher planet on the left than on the right.");
    EXPECT_EQ(messages.shown[0].title, "Information");
    EXPECT_EQ(DataText(), before);
    EXPECT_EQ(Program().Output.OutputAllCount, lines) << "a refusal writes nothing";

    QTest::mouseDClick(m->Option1[0], Qt::LeftButton);  // Aries, rising
    EXPECT_EQ(DataText().rfind("\n  ARIES rising", 0), 0u) << DataText().substr(0, 80);

    messages.shown.clear();
    Click(m->Command1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Helpful Hints");
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Information);
}

TEST_F(WindowsTest, MeaningsNeptuneInASignIsRefused) {
    MEANINGS* m = OpenMeaningsWindow();
    Click(m->Option3[8]);
    Click(m->OKSigns);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Uranus - Pluto sign positions are not delineated.");
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(Program().Output.OutputAllCount, 0);
    EXPECT_EQ(Windows().Find<OutputD1>(), nullptr) << "no block was even started";

    Click(m->Option3[0]);
    Click(m->Option1[0]);
    Click(m->OKSigns);
    EXPECT_EQ(DataText().rfind("\n  Sun in Aries\n", 0), 0u) << DataText().substr(0, 80);
}

TEST_F(WindowsTest, KeywordsGridAndItsMessages) {
    Keywords* k = OpenKeywordsWindow();
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(k->windowTitle(), "Keywords");
    ASSERT_EQ(k->grdOutput->rowCount(), 12);
    ASSERT_EQ(k->grdOutput->columnCount(), 4);
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 4; ++c) {
            SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
            EXPECT_EQ(k->grdOutput->item(r, c)->text().toStdString(), KeywordCellText(r, c));
        }
    EXPECT_EQ(k->grdOutput->item(10, 0)->text(), "Aspects");
    EXPECT_EQ(k->grdOutput->item(9, 3)->text(), "General 1");
    EXPECT_EQ(k->grdOutput->rowHeight(0), TwipsToPixelsY(250));
    EXPECT_EQ(k->grdOutput->columnWidth(3), TwipsToPixelsX(1200));
    EXPECT_EQ(k->Label1->text(), "NOTE: Click on a topic for information");
    Shot(k, "keywords.png");

    auto clickCell = [&](int row, int col) {
        const QRect cell = k->grdOutput->visualRect(k->grdOutput->model()->index(row, col));
        QTest::mouseClick(k->grdOutput->viewport(), Qt::LeftButton, {}, cell.center());
    };
    clickCell(0, 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Aries");
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(messages.shown[0].text.rfind("In the house where Aries rules the cusp is where:\r\n", 0), 0u);

    clickCell(4, 3);
    clickCell(8, 3);
    EXPECT_EQ(messages.shown.size(), 1u) << "the empty cells show nothing";

    clickCell(10, 0);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].title, "Aspects");
    EXPECT_EQ(messages.shown[1].text, *ComposeKeywordText("Aspects"));
    EXPECT_TRUE(messages.shown[1].fixedPitch) << "the columns need a fixed-pitch font";
    EXPECT_FALSE(messages.shown[0].fixedPitch);
}

TEST_F(WindowsTest, KeywordSystemShowsFilesFromTheProgramFolder) {
    // A folder from the settings holding a house text of its own.
    const std::string other = JoinPath(dir, "other");
    fs::create_directory(other);
    WriteTextLines(JoinPath(other, "HOUSE_5.TXT"), {"MARS IN THE FIFTH, FROM ELSEWHERE"});
    Program().Paths.InterpsDir = JoinPath(other, "");

    KW_SYSTM* k = OpenKeywordSystemWindow();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->windowTitle(), "Keyword System of Analysis");
    EXPECT_EQ(Program().Paths.InterpsDir, JoinPath(dir, ""));
    ASSERT_EQ(k->Combo1->count(), 12);
    ASSERT_EQ(k->Combo2->count(), 12);
    ASSERT_EQ(k->Combo3->count(), 10);
    EXPECT_EQ(k->Combo1->currentText(), "Aries");
    EXPECT_EQ(k->Combo2->currentText(), "1st");
    EXPECT_EQ(k->Combo3->currentText(), "Sun");
    EXPECT_EQ(k->OKExample2->text(), "Summary");
    Shot(k, "kw_systm.png");

    struct Case {
        const char* name;
        std::function<void()> choose;
        const char* file;
    };
    const Case cases[] = {
        {"Sagittarius", [&] { k->Combo1->activated(8); }, "SAG.TXT"},
        {"10th", [&] { k->Combo2->activated(9); }, "10th.TXT"},
        {"Sun", [&] { k->Combo3->activated(0); }, "SUN_SUN.TXT"},
        {"Moon", [&] { k->Combo3->activated(1); }, "MOO.TXT"},
        {"Intro", [&] { Click(k->OKIntro1); }, "INTRO1.TXT"},
        {"Steps", [&] { Click(k->OKIntro2); }, "INTRO2.TXT"},
        {"Key", [&] { Click(k->OKKey1); }, "KEY.TXT"},
        {"General", [&] { Click(k->OKGeneral1); }, "GENERAL.TXT"},
        {"Example", [&] { Click(k->OKExample1); }, "EXAMPLE1.TXT"},
        {"Summary", [&] { Click(k->OKExample2); }, "EXAMPLE2.TXT"},
        {"Aspects", [&] { Click(k->OKAspects); }, "ASPECTS.TXT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program().Report.ReportTopLine = 5;
        c.choose();
        EXPECT_EQ(DataText(), FileBlock(JoinPath(dir, c.file)));
        EXPECT_EQ(Program().Report.ReportTopLine, 0);
    }
    Shot(Windows().Find<OutputD1>(), "kw_systm_data.png");
    EXPECT_TRUE(messages.shown.empty());

    // The Meanings window now reads from the program folder too.
    Click(k->Command1);
    FlushDeletes();
    EXPECT_EQ(Windows().Find<KW_SYSTM>(), nullptr);
    EXPECT_EQ(Program().Paths.InterpsDir, JoinPath(dir, "")) << "the folder stays after the window closes";
    MEANINGS* m = OpenMeaningsWindow();
    Click(m->Option3[4]);
    Click(m->Option2[4]);
    Click(m->OKHouses);
    EXPECT_EQ(DataText().rfind("\n  Mars in the 5th House\n", 0), 0u) << DataText().substr(0, 80);
}

TEST_F(WindowsTest, KeywordSystemMissingFileStillShowsTheBlock) {
    KW_SYSTM* k = OpenKeywordSystemWindow();
    fs::remove(JoinPath(dir, "KEY.TXT"));
    Click(k->OKKey1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Cannot find the file called " + JoinPath(dir, "KEY.TXT") + ".");
    EXPECT_EQ(messages.shown[0].title, "Warning!");
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(DataText(), "\n\n");
}

}  // namespace
}  // namespace korventa::testing
