// A started program in its own temporary program folder: the delivered
// files copied there, the title window switched off, messages recorded, and
// the exit path kept from ending the test run.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/paths.h"
#include "common/textfile.h"
#include "platform/filedialogs.h"
#include "platform/lineprinter.h"
#include "platform/messagebox.h"
#include "platform/windowplacement.h"
#include "platform/windowregistry.h"
#include "app/application.h"
#include "app/mainwindow.h"
#include "output/ui/keywordswindow.h"
#include "output/ui/keywordsystemwindow.h"
#include "output/ui/meaningswindow.h"
#include "output/ui/headingeditor.h"
#include "output/ui/reportwindow.h"
#include "tests/fixtures/recorders.h"
#include "tests/fixtures/temp_folder.h"

namespace korventa::testsupport {

namespace fs = std::filesystem;

// Destroys the windows whose deletion waits for the event loop.
inline void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Waits until the widget paints, instead of pausing for a fixed time. A
// repaint is asked for first, so a paint comes even when the last one was
// already done; false when none came within the time.
inline bool WaitForPaint(QWidget* widget, int timeoutMs = 5000) {
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    widget->installEventFilter(&counter);
    widget->update();
    const bool painted = QTest::qWaitFor([&] { return counter.paints > 0; }, timeoutMs);
    widget->removeEventFilter(&counter);
    return painted;
}

// Replaces line k (from 1) of an options file in the folder.
inline void SetOptionLine(const std::string& dir, int k, const std::string& value,
                          const char* file = "OPTIONS.OPT") {
    const std::string path = JoinPath(dir, file);
    auto lines = ReadTextLines(path).value_or(std::vector<std::string>{});
    if (static_cast<int>(lines.size()) < k) lines.resize(k, "0");
    lines[k - 1] = value + std::string(value.size() < 7 ? 7 - value.size() : 1, ' ') + "set by the test";
    WriteTextLines(path, lines);
}

// A screen whose available area the test chooses.
class FixedScreenPlacement : public ScreenPlacement {
public:
    explicit FixedScreenPlacement(const ScreenRect& area) : area_(area) {}
    ScreenRect AvailableArea() const override { return area_; }

private:
    ScreenRect area_;
};

// The application on a screen of the test's size, with the message box
// replaced by a recorder and the file picker, when a test sets an answer,
// answered without a window.
class TestApplication : public Application {
public:
    using PickerAnswer = std::function<std::string(const std::string& pattern, const std::string& preset)>;

    TestApplication(RecordingMessages& messages, const ScreenRect& screen)
        : Application(std::make_unique<FixedScreenPlacement>(screen)), messages_(messages) {}

    MessageBoxPort& Messages() override { return messages_; }

    bool GlyphFontInstalled() override {
        return glyphFontInstalled ? *glyphFontInstalled : Application::GlyphFontInstalled();
    }

    std::string ChooseFile(const std::string& pattern, const std::string& preset) override {
        if (!pickerAnswer) return Application::ChooseFile(pattern, preset);
        State().Paths.SelectedFile = pickerAnswer(pattern, preset);
        return State().Paths.SelectedFile;
    }

    InputBoxResult AskText(const std::string& prompt, const std::string& title,
                           const std::string& defaultText) override {
        if (!textAnswer) return Application::AskText(prompt, title, defaultText);
        return textAnswer();
    }

    std::optional<std::string> AskSaveAs(QWidget* parent, const SaveAsSetup& setup) override {
        if (!saveAsAnswer) return Application::AskSaveAs(parent, setup);
        return saveAsAnswer(setup);
    }

    std::unique_ptr<QPrinter> ChoosePrinter(QWidget* parent, const QString& documentName) override {
        if (printToPdf.empty()) return Application::ChoosePrinter(parent, documentName);
        return PdfFilePrinter(documentName, QString::fromStdString(printToPdf));
    }

    PickerAnswer pickerAnswer;
    // The answer to whether the glyph font is installed, when set.
    std::optional<bool> glyphFontInstalled;
    // Sends every print to this PDF file without a dialog when set.
    std::string printToPdf;
    // Answers every Save As without a dialog when set.
    std::function<std::optional<std::string>(const SaveAsSetup&)> saveAsAnswer;
    // Answers the one-line questions without a box when set.
    std::function<InputBoxResult()> textAnswer;

private:
    RecordingMessages& messages_;
};

// A window's control found by its object name; a test fails when there is
// none of that type.
template <class T, class W>
T* Child(W* window, const char* name) {
    T* child = window ? window->template findChild<T*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(child, nullptr) << "no " << name;
    return child;
}
template <class T, class W>
T* Child(const std::unique_ptr<W>& window, const char* name) {
    return Child<T>(window.get(), name);
}

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Create("korventa-program")) << "cannot make a temporary program folder";
        dir = folder.Path();
        for (const auto& entry : fs::directory_iterator(KORVENTA_DATA_DIR))
            if (entry.is_regular_file()) fs::copy_file(entry.path(), fs::path(dir) / entry.path().filename());
        SetOptionLine(dir, 48, "0");  // no title window
        SetOptionLine(dir, 48, "0", "OPTIONS.MAS");
        app = std::make_unique<TestApplication>(messages, screen);
    }

    void TearDown() override {
        main.reset();
        app->Windows().UnloadAll();
        FlushDeletes();
        app.reset();
        folder.Remove();
    }

    // Answers every following Save As with `answer` instead of a dialog.
    void AnswerSaveAs(std::function<std::optional<std::string>(const SaveAsSetup&)> answer) {
        app->saveAsAnswer = std::move(answer);
    }

    // Sends every following print to the PDF file at `path`.
    void PrintToPdf(const std::string& path) { app->printToPdf = path; }

    // Starts the program from a fresh state; false when start-up ended.
    bool Start() {
        main.reset();
        app->Windows().UnloadAll();
        FlushDeletes();
        app.reset();
        app = std::make_unique<TestApplication>(messages, screen);
        main = std::make_unique<MainWindow>(*app);
        main->SetEndProgram([this] {
            ++ends;
            app->Windows().UnloadAll();
        });
        return main->Load(dir);
    }

    ProgramState& State() { return app->State(); }
    const ScreenPlacement& Placement() { return app->Windows().Placement(); }
    WindowRegistry& Windows() { return app->Windows(); }
    // Answers every following file picker without showing it; an empty
    // function brings the window back.
    void SetPickerAnswer(TestApplication::PickerAnswer answer) { app->pickerAnswer = std::move(answer); }

    DataOutput DataWindowOutput() { return app->DataWindowOutput(); }

    // The windows opened as the main window's commands open them.
    MeaningsWindow* OpenMeaningsWindow() { return korventa::OpenMeaningsWindow(*app, State().Paths); }
    void CloseMeaningsWindow() { korventa::CloseMeaningsWindow(app->Windows()); }
    KeywordsWindow* OpenKeywordsWindow() { return korventa::OpenKeywordsWindow(*app); }
    KeywordSystemWindow* OpenKeywordSystemWindow() {
        return korventa::OpenKeywordSystemWindow(*app, State().Paths, State().Report);
    }
    ReportWindowParts ReportParts() {
        ProgramState& s = State();
        return {s.Report, s.Paths, s.Options, s.Chart, s.TitlePrefix};
    }
    void ShowReportWindow() { korventa::ShowReportWindow(*app, ReportParts()); }
    void ReportNatalCommand() { korventa::ReportNatalCommand(*app, ReportParts()); }
    void ShowPersonalNamesEditor() { korventa::ShowPersonalNamesEditor(*app, State().Paths); }

    // Messages shown, as their texts.
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& m : messages.shown) t.push_back(m.text);
        return t;
    }

    fixtures::TempFolder folder;
    std::string dir;
    // The screen's available area for the next Start(): larger than the
    // offscreen one, so that stored window places are kept as they are;
    // placement tests set their own.
    ScreenRect screen{0, 0, 1600, 1200};
    RecordingMessages messages;
    std::unique_ptr<TestApplication> app;
    std::unique_ptr<MainWindow> main;
    int ends = 0;
};

}  // namespace korventa::testsupport
