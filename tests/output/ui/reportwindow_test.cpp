// The Report window and the personal heading editor: the Report command on a
// calculated chart, paging by buttons and keys, a new report starting at page
// 1, printing to PDF with the expected page count, Save and Save As with the
// shared save name, and the editor's load and save.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cstdio>
#include <filesystem>

#include "output/chartrun.h"
#include "output/natalreport.h"
#include "output/reportpages.h"
#include "output/reportstore.h"
#include "app/datawindowlink.h"
#include "output/ui/datawindow.h"
#include "output/ui/headingeditor.h"
#include "output/ui/reportwindow.h"
#include "widgets/progresswindow.h"
#include "tests/fixtures/pdf_pages.h"
#include "tests/fixtures/sample_chart.h"
#include "tests/shell/ui/program_fixture.h"

namespace korventa::testsupport {
namespace {

using fixtures::PdfPages;

// Jane's day and place, but 9.05 P.M. and 73 deg 57 min W.
InputForm AnnInput() {
    // Fields that are not set here keep Jane's values. The name returns in capitals on the title
    // page of the report.
    InputForm f = fixtures::JaneInput();
    f.Name = "Ann Example";
    f.Hour = "9";
    f.Minute = "5";
    f.PM = true;
    f.LongMin = "57";
    return f;
}

class ReportWindowTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        ASSERT_TRUE(Start());
        messages.shown.clear();
    }
    void Calculate() {
        ProgramState& p = State();
        DataOutput out = DataWindowOutput();
        ChartDriverEvents events;
        // The result lands in the program's own chart, where the tests that run the Report command
        // need it beforehand. A failed ASSERT leaves only this helper, so the calling test would
        // still go on.
        ASSERT_TRUE(CalculateNatalChart(AnnInput(), "P", p.Chart, p.Options, out, events));
    }
    // A store of n numbered lines, as a report would leave it.
    void FillStore(int n) {
        ReportStore& s = State().Report;
        // Clearing first makes each call a replacement, not an addition. Only the store changes; a
        // test that checks the window's text calls ShowReportWindow afterwards.
        ClearReport(s);
        for (int k = 0; k < n; ++k) AppendReportLine(s, "line " + std::to_string(k));
    }
    std::string Lines(int first, int last) {
        std::string t;
        for (int k = first; k <= last; ++k) {
            if (k > first) t += "\n";
            t += k < State().Report.ReportLineCount ? "line " + std::to_string(k) : "";
        }
        return t;
    }
    ReportWindow* Win() { return Windows().Find<ReportWindow>(); }
    int16_t Top() { return State().Report.ReportTopLine; }
};

TEST_F(ReportWindowTest, ReportCommandShowsTheFirstPage) {
    Calculate();
    ReportNatalCommand();
    FlushDeletes();
    ReportWindow* w = Win();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Korventa - REPORT");
    EXPECT_FALSE(Windows().IsOpen<ProgressWindow>()) << "the progress window is closed at the end";
    const ReportStore& s = State().Report;
    const ReportPageModel m = ReportPageModelOf(State().Options);
    // The title page alone takes linesPerPage lines, so a report with a body must have more than
    // that.
    EXPECT_GT(s.ReportLineCount, m.linesPerPage) << "title page and body";
    // The blanks are counted out here so that the check does not lean on CentreOn80. This text has
    // 16 characters, (80 - 16) / 2 = 32; the name has 11, and its 34.5 becomes 35.
    EXPECT_EQ(GetReportLine(s, 5), std::string(32, ' ') + "NATAL REPORT FOR");
    EXPECT_EQ(GetReportLine(s, 7), std::string(35, ' ') + "ANN EXAMPLE");
    // Lines count from 0, so linesPerPage - 1 is the last line of the title page. The delivered
    // heading has two lines, and its first stands one line above that.
    EXPECT_EQ(GetReportLine(s, m.linesPerPage - 2), CentreOn80("Korventa Natal Readings"))
        << "the delivered heading at the foot of the title page";
    std::string want;
    // The window shows 23 lines at a time, here 0 to 22, and this is also the step of a page up or
    // down.
    for (int k = 0; k < 23; ++k) want += (k ? "\n" : "") + GetReportLine(s, k);
    EXPECT_EQ(w->Text(), want);
    EXPECT_TRUE(messages.shown.empty());

    w->resize(w->sizeHint());
    w->grab().save(QString::fromStdString(JoinPath(dir, "report.png")));
}

TEST_F(ReportWindowTest, PagingByButtonsAndKeys) {
    FillStore(100);
    ShowReportWindow();
    ReportWindow* w = Win();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Text(), Lines(0, 22));

    // The top line is set straight in the store, and the button counts from there: 69 + 23 = 92.
    // Another step would give 115, beyond the 100 lines, so the second click leaves it alone.
    State().Report.ReportTopLine = 69;
    QTest::mouseClick(Child<QPushButton>(w, "pageDownButton"), Qt::LeftButton);
    EXPECT_EQ(Top(), 92);
    EXPECT_EQ(w->Text(), Lines(92, 100)) << "the last shown line is the spare empty line";
    QTest::mouseClick(Child<QPushButton>(w, "pageDownButton"), Qt::LeftButton);
    EXPECT_EQ(Top(), 92) << "nothing at the end";

    // 10 - 23 would be negative, so the top line stops at 0.
    State().Report.ReportTopLine = 10;
    QTest::mouseClick(Child<QPushButton>(w, "pageUpButton"), Qt::LeftButton);
    EXPECT_EQ(Top(), 0);
    EXPECT_EQ(w->Text(), Lines(0, 22));

    // The keys are sent to buttons on purpose: End moves down one line whichever button gets it,
    // even the one for page up. The button does not act on its own meaning.
    QTest::keyClick(Child<QPushButton>(w, "pageDownButton"), Qt::Key_End);
    EXPECT_EQ(Top(), 1) << "End: one line down";
    QTest::keyClick(Child<QPushButton>(w, "pageUpButton"), Qt::Key_End);
    EXPECT_EQ(Top(), 2);
    QTest::keyClick(Child<QPushButton>(w, "pageUpButton"), Qt::Key_Home);
    EXPECT_EQ(Top(), 1) << "Home: one line up";
    QTest::keyClick(w, Qt::Key_PageDown);
    EXPECT_EQ(Top(), 24);
    QTest::keyClick(Child<QPushButton>(w, "pageDownButton"), Qt::Key_PageUp);
    EXPECT_EQ(Top(), 1);
    QTest::mouseClick(Child<QPushButton>(w, "lineDownButton"), Qt::LeftButton);
    EXPECT_EQ(Top(), 2);
    QTest::mouseClick(Child<QPushButton>(w, "lineUpButton"), Qt::LeftButton);
    EXPECT_EQ(Top(), 1);
    EXPECT_EQ(w->Text(), Lines(1, 23));
}

TEST_F(ReportWindowTest, PagingKeysWorkWhileTheTextHasTheFocus) {
    FillStore(100);
    ShowReportWindow();
    ReportWindow* w = Win();
    ASSERT_NE(w, nullptr);
    // The user clicks into the text to copy from it.
    QTest::mouseClick(Child<QPlainTextEdit>(w, "textBox")->viewport(), Qt::LeftButton);
    struct Case {
        const char* name;
        Qt::Key key;
        int top;
    };
    // The cases depend on their order, since each starts where the one before stopped: 0 + 23 =
    // 23, then 24, 23 and 0. A text box normally uses these keys for its own cursor and scrolling,
    // so the window has to take them first.
    const Case cases[] = {
        {"Page Down", Qt::Key_PageDown, 23},
        {"End: one line down", Qt::Key_End, 24},
        {"Home: one line up", Qt::Key_Home, 23},
        {"Page Up", Qt::Key_PageUp, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTest::keyClick(Child<QPlainTextEdit>(w, "textBox"), c.key);
        EXPECT_EQ(Top(), c.top);
    }
    QTest::keyClick(Child<QPushButton>(w, "printButton"), Qt::Key_PageDown);
    EXPECT_EQ(Top(), 23) << "from any button of the window";
    EXPECT_EQ(w->Text(), Lines(23, 45));
}

TEST_F(ReportWindowTest, NewReportStartsAtPageOne) {
    Calculate();
    ReportNatalCommand();
    ReportWindow* w = Win();
    ASSERT_NE(w, nullptr);
    w->PageDownClicked();
    w->PageDownClicked();
    // Two pages of 23 lines. The top line must be away from 0 here, or the reset by the next
    // report would not show.
    ASSERT_EQ(Top(), 46);
    ReportNatalCommand();
    EXPECT_EQ(Win(), w) << "the open window is reused";
    EXPECT_EQ(Top(), 0);
    EXPECT_EQ(w->Text().substr(0, 5), "\n\n\n\n\n");

    w->CancelClicked();
    FlushDeletes();
    EXPECT_FALSE(Windows().IsOpen<ReportWindow>());
    // The same holds when the window was closed in between and has to be created anew.
    ReportNatalCommand();
    ASSERT_NE(Win(), nullptr);
    EXPECT_EQ(Top(), 0);
}

// Every page of a report built from the delivered texts fits the window's
// width: no line of it needs the horizontal scroll bar.
TEST_F(ReportWindowTest, EveryPageFitsTheWindowWidth) {
    Calculate();
    ReportNatalCommand();
    ReportWindow* w = Win();
    ASSERT_NE(w, nullptr);
    w->show();
    // The scroll bar's range follows from the real width of the text box, so the window must be on
    // screen before it is read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    int pages = 0;
    // The loop ends when a page down no longer moves the top line. Starting from -1, which is no
    // line, lets the first page be checked too.
    for (int16_t last = -1; Top() != last; ++pages) {
        last = Top();
        QCoreApplication::processEvents();
        SCOPED_TRACE("top line " + std::to_string(Top()));
        EXPECT_EQ(Child<QPlainTextEdit>(w, "textBox")->horizontalScrollBar()->maximum(), 0);
        w->PageDownClicked();
    }
    // Guards against a report so short that the loop would prove little.
    EXPECT_GT(pages, 5);
}

TEST_F(ReportWindowTest, PrintsThePageModelToPdf) {
    OptionValues& o = State().Options;
    o.Opt[29] = 6;
    o.Opt[31] = 46;  // L = 40
    o.Opt[32] = 3;   // T = 3
    // With the spare added, 76 stored lines make 77 = 40 + 37 and just fill two pages, while 77
    // make 78 and need a third. For 500 the sum is 501; after page 1 there are 461 left, which
    // take 13 pages of 37, 14 in all.
    struct Case { const char* name; int lines; int pages; };
    // Laid-out lines are the stored ones and the spare: page 1 takes 40,
    // every later page 37.
    constexpr Case cases[] = {
        {"one page", 10, 1},
        {"exactly two pages: no page of top lines alone", 76, 2},
        {"one line more starts page 3", 77, 3},
        {"a long report", 500, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FillStore(c.lines);
        ShowReportWindow();
        // The line count is part of the file name, so a case cannot read the PDF of an earlier
        // one.
        const std::string pdf = JoinPath(dir, std::string("report-") + std::to_string(c.lines) + ".pdf");
        PrintToPdf(pdf);
        Win()->PrintClicked();
        EXPECT_EQ(PdfPages(pdf), c.pages);
        // The layout is counted apart from the PDF, so a wrong number can be traced either to the
        // page model or to the printing.
        EXPECT_EQ(ReportPages(State().Report, ReportPageModelOf(o)).size(), static_cast<std::size_t>(c.pages));
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ReportWindowTest, SaveAsSaveAndTheSharedName) {
    State().Chart.Birth.NatalName = "Ann Example";
    // An empty report still holds its spare elements in the store, so both commands have to go by
    // the line count when they refuse.
    FillStore(0);
    ShowReportWindow();
    ReportWindow* w = Windows().Find<ReportWindow>();
    ASSERT_NE(w, nullptr);
    w->SaveClicked();
    w->SaveAsClicked();
    ASSERT_EQ(messages.shown.size(), 2u);
    for (const auto& m : messages.shown) {
        EXPECT_EQ(m.text, "No data to write to file.");
        EXPECT_EQ(m.title, "Information");
        EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    }
    messages.shown.clear();

    FillStore(50);
    const std::string target = JoinPath(dir, "ANN.TXT");
    int asked = 0;
    SaveAsSetup seen;
    AnswerSaveAs([&](const SaveAsSetup& s) -> std::optional<std::string> {
        ++asked;
        seen = s;
        return target;
    });
    w->SaveClicked();  // no name yet: Save asks as Save As does
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(seen.defaultExt, "txt");
    // The suggestion is the first word of the chart's name with the report's extension.
    EXPECT_EQ(seen.fileName, "Ann.TXT");
    EXPECT_EQ(seen.filter, "Data Files (*.TXT) | *.TXT");
    // Reports are offered a folder of their own, REPORTS, directly below the program folder.
    EXPECT_EQ(FileNamePart(seen.initDir), "REPORTS");
    EXPECT_EQ(ParentFolder(seen.initDir), dir);
    EXPECT_EQ(State().Paths.SaveFileName, target);
    // The file holds the lines as laid out by the page model, not the 23 lines in the window.
    const std::string want = JoinLinesCRLF(SavedReportLines(State().Report, ReportPageModelOf(State().Options)));
    EXPECT_EQ(ReadWholeFile(target).value_or(""), want);

    // The window is not shown again after the refill, yet the saved file changes: Save reads the
    // store and not the text on screen.
    FillStore(60);
    w->SaveClicked();
    EXPECT_EQ(asked, 1) << "Save writes to the saved name without asking";
    EXPECT_NE(ReadWholeFile(target).value_or(""), want);

    // The Data window shares the name, but its Save onto the report's file
    // asks first, offering that name.
    DataOutput out = DataWindowOutput();
    BeginOutput(out);
    AppendLine(out, "data line");
    ShowDataWindow(out);
    const std::string reportBytes = ReadWholeFile(target).value_or("");
    AnswerSaveAs([&](const SaveAsSetup& s) -> std::optional<std::string> {
        ++asked;
        seen = s;
        return std::nullopt;
    });
    Windows().Find<DataWindow>()->FileSaveChosen();
    EXPECT_EQ(asked, 2);
    // The dialog is offered the full path of the shared name, not a new suggestion made from the
    // chart's name.
    EXPECT_EQ(seen.fileName, target);
    EXPECT_EQ(ReadWholeFile(target).value_or(""), reportBytes) << "cancelled: the report is untouched";
    AnswerSaveAs([&](const SaveAsSetup&) -> std::optional<std::string> {
        ++asked;
        return target;
    });
    // Picking the same file in the dialog replaces the report, and from then on the file counts as
    // the Data window's own. The name alone does not decide whether Save asks; it also matters
    // which window wrote the file last.
    Windows().Find<DataWindow>()->FileSaveChosen();
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(ReadWholeFile(target).value_or("").substr(0, 11), "data line\r\n");
    Windows().Find<DataWindow>()->FileSaveChosen();
    EXPECT_EQ(asked, 3) << "its own file again: Save writes without asking";

    // A file that cannot be written: "Error!", and the name stays.
    AnswerSaveAs([&](const SaveAsSetup&) -> std::optional<std::string> {
        // The folders on this path do not exist, so the write fails. The shared name may change
        // only after a successful write, or the next Save would aim at a file that was never made.
        return JoinPath(dir, "no/such/folder/X.TXT");
    });
    w->SaveAsClicked();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Error!");
    EXPECT_EQ(State().Paths.SaveFileName, target);

    // Cancel writes nothing and says nothing.
    AnswerSaveAs([](const SaveAsSetup&) -> std::optional<std::string> { return std::nullopt; });
    w->SaveAsClicked();
    // The one message is the error from before; cancelling adds none.
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(ReportWindowTest, SaveDoesNotReplaceTheFileTheDataWindowWrote) {
    State().Chart.Birth.NatalName = "Ann Example";
    DataOutput out = DataWindowOutput();
    BeginOutput(out);
    AppendLine(out, "data line");
    ShowDataWindow(out);
    // The opposite direction of the test above: here the Data window has written the file and the
    // report's Save must not replace it unasked.
    const std::string trap = JoinPath(dir, "trap.DOC");
    AnswerSaveAs([&](const SaveAsSetup&) -> std::optional<std::string> { return trap; });
    Windows().Find<DataWindow>()->FileSaveAsChosen();
    const std::string data = ReadWholeFile(trap).value_or("");
    ASSERT_EQ(data.substr(0, 11), "data line\r\n");

    FillStore(50);
    ShowReportWindow();
    ReportWindow* w = Windows().Find<ReportWindow>();
    ASSERT_NE(w, nullptr);
    int asked = 0;
    SaveAsSetup seen;
    AnswerSaveAs([&](const SaveAsSetup& s) -> std::optional<std::string> {
        ++asked;
        seen = s;
        return std::nullopt;
    });
    w->SaveClicked();
    EXPECT_EQ(asked, 1) << "Save asks instead of replacing the data file";
    // The dialog offers the name that is in force, so the user can still choose to replace the
    // file knowingly.
    EXPECT_EQ(seen.fileName, trap);
    EXPECT_EQ(ReadWholeFile(trap).value_or(""), data);
    EXPECT_EQ(State().Paths.SaveFileName, trap) << "the shared name is kept";
}

TEST_F(ReportWindowTest, PersonalHeadingEditor) {
    const std::string path = JoinPath(dir, "PERSONAL.NAM");
    ShowPersonalNamesEditor();
    HeadingEditor* e = Windows().Find<HeadingEditor>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), "Edit: PERSONAL.NAM");
    EXPECT_EQ(Child<QPlainTextEdit>(e, "textBox")->toPlainText().toStdString(),
              "Korventa Natal Readings\nPrepared with care for your own study\n");

    // A last line typed without a line break keeps every character.
    Child<QPlainTextEdit>(e, "textBox")->setPlainText(QStringLiteral("Line one\nLine two"));
    e->SaveClicked();
    // Saving turns each line break into CR LF and ends the last line too, although none was typed
    // after it.
    EXPECT_EQ(ReadWholeFile(path).value_or(""), "Line one\r\nLine two\r\n");
    EXPECT_TRUE(e->isVisible()) << "Save keeps the window open";

    Child<QPlainTextEdit>(e, "textBox")->setPlainText(QStringLiteral("changed"));
    e->QuitClicked();
    FlushDeletes();
    EXPECT_FALSE(Windows().IsOpen<HeadingEditor>());
    // Compared with the bytes of the earlier Save, so the text set after it is lost on Quit.
    EXPECT_EQ(ReadWholeFile(path).value_or(""), "Line one\r\nLine two\r\n") << "Quit does not save";

    // The next report takes the edited lines.
    LoadPersonalNames(State().Report, dir);
    // The line end after "Line two" closes that line and does not count as a third, empty one.
    EXPECT_EQ(State().Report.PersonalCount, 2);

    std::filesystem::remove(path);
    ShowPersonalNamesEditor();
    // The earlier editor was closed by Quit, so its pointer is no longer valid and the new window
    // is looked up.
    e = Windows().Find<HeadingEditor>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Child<QPlainTextEdit>(e, "textBox")->toPlainText().toStdString(), "") << "a missing file gives an empty editor";
    Child<QPlainTextEdit>(e, "textBox")->setPlainText(QStringLiteral("New heading\n"));
    e->SaveClicked();
    // This text already ends in a line break and gets no second one, so saving does not add an
    // empty line at the end. The missing file is created again.
    EXPECT_EQ(ReadWholeFile(path).value_or(""), "New heading\r\n");
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace korventa::testsupport
