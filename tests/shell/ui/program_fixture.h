// A started program in its own temporary program folder: the delivered
// files copied there, the title window switched off, messages recorded, and
// the exit path kept from ending the test run.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <memory>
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
#include "shell/programstate.h"
#include "shell/ui/mainwindow.h"
#include "tests/fixtures/recorders.h"
#include "tests/fixtures/temp_folder.h"

namespace korventa::testing {

namespace fs = std::filesystem;

// Destroys the windows whose deletion waits for the event loop.
inline void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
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

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Create("korventa-program")) << "cannot make a temporary program folder";
        dir = folder.Path();
        for (const auto& entry : fs::directory_iterator(KORVENTA_DATA_DIR))
            if (entry.is_regular_file()) fs::copy_file(entry.path(), fs::path(dir) / entry.path().filename());
        SetOptionLine(dir, 48, "0");  // no title window
        SetOptionLine(dir, 48, "0", "OPTIONS.MAS");
        SetMessages(&messages);
        // A screen larger than the offscreen one, so that stored window
        // places are kept as they are; placement tests set their own.
        SetAvailableScreenAreaForTests(ScreenRect{0, 0, 1600, 1200});
    }

    void TearDown() override {
        main.reset();
        Windows().UnloadAll();
        FlushDeletes();
        SetMessages(nullptr);
        SetAvailableScreenAreaForTests(std::nullopt);
        SetSaveAsAnswerForTests({});
        SetPrintToPdfForTests({});
        ResetProgram();
        folder.Remove();
    }

    // Starts the program from a fresh state; false when start-up ended.
    bool Start() {
        main.reset();
        Windows().UnloadAll();
        FlushDeletes();
        ResetProgram();
        main = std::make_unique<KORVENTA>();
        main->SetEndProgram([this] {
            ++ends;
            Windows().UnloadAll();
        });
        return main->Form_Load(dir);
    }

    // Messages shown, as their texts.
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& m : messages.shown) t.push_back(m.text);
        return t;
    }

    fixtures::TempFolder folder;
    std::string dir;
    RecordingMessages messages;
    std::unique_ptr<KORVENTA> main;
    int ends = 0;
};

}  // namespace korventa::testing
