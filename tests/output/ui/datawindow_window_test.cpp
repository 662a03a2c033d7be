// The Data window and the print window: menus, Save and Save As with page
// breaks, Clear, the font commands, the print file, printing to PDF with the
// expected page count, and the help file print of the main menu.
#include <QAction>
#include <QImage>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>

#include "app/datawindowlink.h"
#include "output/ui/datawindow.h"
#include "output/ui/printfilewindow.h"
#include "platform/windowplacement.h"
#include "tests/fixtures/pdf_pages.h"
#include "tests/shell/ui/menu_dump.h"
#include "tests/shell/ui/program_fixture.h"

namespace korventa::testsupport {
namespace {

using fixtures::PdfPages;

class DataWindowTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        ASSERT_TRUE(Start());
        messages.shown.clear();
    }
    // A block of n numbered lines, shown as a writer shows it.
    void ShowBlock(int n) {
        DataOutput out = DataWindowOutput();
        BeginOutput(out);
        for (int i = 1; i <= n; ++i) AppendLine(out, "line " + std::to_string(i));
        ShowDataWindow(out);
    }
    DataWindow* Data() { return Windows().Find<DataWindow>(); }
    std::string Pdf(const char* name) { return JoinPath(dir, name); }
};

TEST_F(DataWindowTest, MenusAndCaption) {
    ShowBlock(3);
    ASSERT_NE(Data(), nullptr);
    EXPECT_EQ(MenuDump(Data()->menuBar()), ReadGolden("data_window_menu.txt"));
    EXPECT_EQ(Data()->windowTitle(), "Korventa - Data");
    EXPECT_EQ(Data()->Text(), "line 1\nline 2\nline 3\n\n") << "three lines, the added empty line, the spare";
    EXPECT_TRUE(QFontInfo(Child<QPlainTextEdit>(Data(), "textBox")->font()).fixedPitch());
    EXPECT_TRUE(messages.shown.empty()) << "the fixed-pitch font is installed";
}

TEST_F(DataWindowTest, SaveWritesTheDocWithPageBreaks) {
    State().Options.Opt[45] = 11;  // P = 10: eleven lines on the first page, ten on the others
    State().Chart.Birth.NatalName = "Jane Ann Doe";
    ShowBlock(25);
    std::string suggested;
    const std::string target = JoinPath(dir, "Jane.DOC");
    AnswerSaveAs([&](const SaveAsSetup& s) -> std::optional<std::string> {
        suggested = s.fileName;
        EXPECT_EQ(s.defaultExt, "doc");
        EXPECT_EQ(s.initDir, dir);
        EXPECT_EQ(QtNameFilter(s.filter), "Data Files (*.DOC *.doc)");
        return target;
    });
    Data()->FileSaveChosen();  // no file chosen yet: Save As
    EXPECT_EQ(suggested, "Jane.DOC");
    EXPECT_EQ(State().Paths.SaveFileName, target);
    auto bytes = ReadWholeFile(target);
    ASSERT_TRUE(bytes);
    std::string want;
    for (int i = 1; i <= 25; ++i) {
        want += "line " + std::to_string(i) + "\r\n";
        if (i == 11 || i == 21) want += "\f\r\n";  // after the elements with index 10 and 20
    }
    want += "\r\n\r\n\f\r\n";  // the empty line, the spare element, the last form feed
    EXPECT_EQ(*bytes, want);

    // Save again writes to the same file without asking.
    AnswerSaveAs([](const SaveAsSetup&) -> std::optional<std::string> {
        ADD_FAILURE() << "no dialog once a file is chosen";
        return std::nullopt;
    });
    ShowBlock(2);
    Data()->FileSaveChosen();
    EXPECT_NE(ReadWholeFile(target)->find("line 25\r\n\r\nline 1\r\nline 2\r\n"), std::string::npos)
        << "OutputAll holds both blocks";
}

TEST_F(DataWindowTest, SaveAsCancelledOrFailedKeepsTheName) {
    ShowBlock(3);
    State().Paths.SaveFileName = JoinPath(dir, "kept.DOC");
    AnswerSaveAs([](const SaveAsSetup&) { return std::optional<std::string>(); });
    Data()->FileSaveAsChosen();
    EXPECT_EQ(State().Paths.SaveFileName, JoinPath(dir, "kept.DOC"));
    EXPECT_TRUE(messages.shown.empty());

    const std::string bad = JoinPath(dir, "no-such-folder/x.DOC");
    AnswerSaveAs([&](const SaveAsSetup&) { return std::optional<std::string>(bad); });
    Data()->FileSaveAsChosen();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Error!") << "a failed write says so";
    EXPECT_EQ(State().Paths.SaveFileName, JoinPath(dir, "kept.DOC"));
}

TEST_F(DataWindowTest, ClearKeepsTheScreenAndEmptiesTheBuffer) {
    ShowBlock(3);
    const std::string shown = Data()->Text();
    Data()->ClearBufferChosen();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "All data cleared from buffer.");
    EXPECT_EQ(messages.shown[0].title, "Information!");
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(Data()->Text(), shown);
    EXPECT_EQ(State().Output.OutputAllCount, 0);

    messages.shown.clear();
    Data()->FileSaveChosen();
    Data()->PrintDataChosen();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, "No data to write to file.");
    EXPECT_EQ(messages.shown[0].title, "Information");
    EXPECT_EQ(messages.shown[1].text, "No data to print.");

    // A font command changes nothing while OutputAll is empty.
    const int current = State().Output.OutputCurrentCount;
    Data()->FontsBoldChosen();
    EXPECT_EQ(State().Output.OutputAllCount, 0);
    EXPECT_EQ(State().Output.OutputCurrentCount, current);
    EXPECT_EQ(Data()->Text(), shown);
}

TEST_F(DataWindowTest, FontCommands) {
    State().Geometry.FontStep = 1.5;
    State().Config.DataFontSize = 11.5;
    ShowBlock(3);
    const int all = State().Output.OutputAllCount;
    Data()->FontsIncreaseChosen();
    EXPECT_EQ(State().Config.DataFontSize, 12.25);
    EXPECT_EQ(Child<QPlainTextEdit>(Data(), "textBox")->font().pointSizeF(), 12.25);
    EXPECT_FALSE(Child<QAction>(Data(), "mnuFontsIncrease")->isEnabled());
    EXPECT_TRUE(Child<QAction>(Data(), "mnuFontsDecrease")->isEnabled());
    EXPECT_EQ(State().Output.OutputAllCount, all + 1) << "every font command adds an empty line";

    Data()->FontsBoldChosen();
    EXPECT_TRUE(Child<QPlainTextEdit>(Data(), "textBox")->font().bold());
    EXPECT_TRUE(Child<QAction>(Data(), "mnuFontsBold")->isChecked());
    EXPECT_EQ(State().Config.DataFontBold, -1);
    Data()->FontsItalicChosen();
    Data()->FontsItalicChosen();
    EXPECT_FALSE(Child<QPlainTextEdit>(Data(), "textBox")->font().italic());
    EXPECT_EQ(State().Config.DataFontItalic, 0);
}

// The listing's font skips text shaping, which the first paint of a long
// listing spent most of its time on; the pixels must stay those of a shaped
// text, and the font commands must keep the quicker font.
TEST_F(DataWindowTest, UnshapedFontDrawsTheListingAsShapedTextDoes) {
    DataOutput out = DataWindowOutput();
    BeginOutput(out);
    AppendLine(out, " 10TH house = 04 AQU 46  11TH house = 07 PIS 29  12TH house = 06 ARI 27");
    AppendLine(out, " 28 SCO 25m 53s   SUN            ( 7TH HOUSE)    19 S 49");
    AppendLine(out, " Sun  ---  150  150   60  120  ---  ---  ---  ---  144   30  ---  ---    0  ***");
    AppendLine(out, " fi fl ff -> <= != :: www ||| ``` ~~~ /* */ 0O 1lI");
    ShowDataWindow(out);
    QPlainTextEdit* text = Child<QPlainTextEdit>(Data(), "textBox");
    EXPECT_TRUE(text->font().styleStrategy() & QFont::PreferNoShaping);
    const QImage unshaped = text->viewport()->grab().toImage();
    QFont shapedFont = text->font();
    shapedFont.setStyleStrategy(QFont::PreferDefault);
    text->setFont(shapedFont);
    EXPECT_EQ(text->viewport()->grab().toImage(), unshaped);

    Data()->Reuse();
    Data()->FontsBoldChosen();
    Data()->FontsIncreaseChosen();
    EXPECT_TRUE(text->font().styleStrategy() & QFont::PreferNoShaping) << "the font commands keep it";
}

TEST_F(DataWindowTest, EscGivesTheFocusAwayAndIsSwallowed) {
    ShowBlock(1);
    Child<QPlainTextEdit>(Data(), "textBox")->setReadOnly(false);
    Child<QPlainTextEdit>(Data(), "textBox")->setFocus();
    const std::string before = Data()->Text();
    QTest::keyClick(Child<QPlainTextEdit>(Data(), "textBox"), Qt::Key_Escape);
    EXPECT_EQ(Data()->Text(), before);
}

// A minimised Data window gets the new text and stays minimised.
TEST_F(DataWindowTest, MinimisedWindowStillGetsTheNewText) {
    ShowBlock(1);
    Data()->showMinimized();
    if (!Data()->isMinimized()) GTEST_SKIP() << "this platform does not minimise windows";
    ShowBlock(2);
    EXPECT_EQ(Data()->Text(), "line 1\nline 2\n\n");
    EXPECT_TRUE(Data()->isMinimized());
}

TEST_F(DataWindowTest, VeryLargeWindowIsClampedIntoTheSettings) {
    ShowBlock(1);
    Data()->resize(5000, 4000);  // 75000 twips at 15 twips per pixel
    EXPECT_EQ(State().Config.DataWidth, 32767);
    EXPECT_EQ(State().Config.DataHeight, 32767);
}

// The stored place and size are the outer rectangle and come back exactly
// from one run to the next. The offscreen platform frames its windows with
// thin borders once they are shown, as a window manager does.
TEST_F(DataWindowTest, StoredPlaceAndSizeComeBackExactlyRunAfterRun) {
    Settings& s = State().Config;
    s.DataLeft = 900;
    s.DataTop = 945;
    s.DataWidth = 9600;
    s.DataHeight = 8250;
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        ShowBlock(1);
        ASSERT_NE(Data(), nullptr);
        if (Data()->frameGeometry() == Data()->geometry()) GTEST_SKIP() << "this platform draws no frames";
        EXPECT_EQ(Placement().OuterRect(Data()), (ScreenRect{60, 63, 640, 550}));
        EXPECT_EQ(s.DataLeft, 900);
        EXPECT_EQ(s.DataTop, 945);
        EXPECT_EQ(s.DataWidth, 9600);
        EXPECT_EQ(s.DataHeight, 8250);
        Windows().Unload<DataWindow>();
        FlushDeletes();
    }
}

TEST_F(DataWindowTest, HelpShowsItsFileAsTheNewBlock) {
    ShowBlock(1);
    Data()->HelpChosen();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_NE(Data()->Text().find("Data window"), std::string::npos);
}

TEST_F(DataWindowTest, PrintPageWritesThePrintFileAndPrintsToPdf) {
    State().Options.Opt[30] = 60;
    State().Options.Opt[117] = 80;
    ShowBlock(117);  // 117 lines, the empty line and the spare: 119 lines
    Data()->PrintChosen();
    auto file = ReadTextLines(JoinPath(dir, "PRNTFILE.XXX"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->size(), 119u);
    PrintFileWindow* print = Windows().Find<PrintFileWindow>();
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->isVisible());
    EXPECT_EQ(print->windowTitle(), "Data To Be Printed");
    EXPECT_FALSE(print->PrintSmallFont());

    const std::string pdf = Pdf("page.pdf");
    PrintToPdf(pdf);
    Child<QPlainTextEdit>(print, "textBox")->appendPlainText("an edited line");
    QTest::mouseClick(Child<QPushButton>(print, "printButton"), Qt::LeftButton);
    // 119 lines, the edit and one more line end: 121 printed lines.
    EXPECT_EQ(PdfPages(pdf), 3);
    EXPECT_FALSE(Windows().IsOpen<PrintFileWindow>()) << "printing unloads the window";
    auto after = ReadTextLines(JoinPath(dir, "PRNTFILE.XXX"));
    ASSERT_TRUE(after);
    EXPECT_NE(std::find(after->begin(), after->end(), "an edited line"), after->end())
        << "the edits replace the print file";
}

TEST_F(DataWindowTest, LongLineGivesTheSmallFontAndCancelKeepsTheFile) {
    State().Options.Opt[117] = 80;
    DataOutput out = DataWindowOutput();
    BeginOutput(out);
    AppendLine(out, std::string(81, 'x'));
    ShowDataWindow(out);
    Data()->PrintDataChosen();
    PrintFileWindow* print = Windows().Find<PrintFileWindow>();
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->PrintSmallFont());
    const auto before = ReadWholeFile(JoinPath(dir, "PRNTFILE.XXX"));
    Child<QPlainTextEdit>(print, "textBox")->setPlainText("changed");
    QTest::mouseClick(Child<QPushButton>(print, "cancelButton"), Qt::LeftButton);
    EXPECT_FALSE(Windows().IsOpen<PrintFileWindow>());
    EXPECT_EQ(ReadWholeFile(JoinPath(dir, "PRNTFILE.XXX")), before);
}

// Pages of the help-file print: a break after every 60th line, and none
// added after a last full page.
TEST_F(DataWindowTest, PrintHelpFilesPagesLazily) {
    struct Case {
        const char* name;
        int lines;
        float perPage;
        int pages;
    };
    const Case cases[] = {
        {"130 lines at 60", 130, 60, 3},
        {"120 lines at 60: no empty last page", 120, 60, 2},
        {"60 lines at 60", 60, 60, 1},
        {"30 lines at a fraction", 30, 59.5f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines;
        for (int i = 1; i <= c.lines; ++i) lines.push_back("help line " + std::to_string(i));
        WriteTextLines(JoinPath(dir, "HELPFILE"), lines);
        State().Options.Opt[30] = c.perPage;
        const std::string pdf = Pdf("help.pdf");
        std::filesystem::remove(pdf);
        PrintToPdf(pdf);
        main->PrintHelpChosen();
        EXPECT_EQ(PdfPages(pdf), c.pages);
    }
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(DataWindowTest, DeliveredHelpFilePrints) {
    const std::string pdf = Pdf("delivered.pdf");
    PrintToPdf(pdf);
    main->PrintHelpChosen();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_GE(PdfPages(pdf), 2);
}

}  // namespace
}  // namespace korventa::testsupport
