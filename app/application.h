// The application: it owns the program's state, the registry of
// one-instance windows and the message box, creates the windows with the
// parts of the state each one needs, and links windows of different folders.
// Tests derive from it to replace the message box, the file picker or the
// glyph font's answer, and give it a screen placement of their own.
#pragma once

#include <memory>
#include <string>

#include "app/datawindowlink.h"
#include "app/programstate.h"
#include "platform/glyphfont.h"
#include "platform/lineprinter.h"
#include "platform/messagebox.h"
#include "platform/windowplacement.h"
#include "platform/windowregistry.h"
#include "shell/ui/listlinks.h"
#include "wheel/ui/wheelwindow.h"
#include "widgets/windowservices.h"

namespace korventa {

class AtlasLink;
class MainWindow;

class Application : public WindowServices, public ListWindowLinks {
public:
    // Windows are placed on the primary screen, or by `placement` when given.
    explicit Application(std::unique_ptr<ScreenPlacement> placement = nullptr);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    ProgramState& State() { return state_; }

    // The main window registers itself while it exists.
    void SetMainWindow(MainWindow* main) { main_ = main; }
    MainWindow* Main() const { return main_; }

    // The input window's atlas link.
    AtlasLink& Atlas();

    // The parts of the state the chart-wheel window works on.
    WheelWindowParts WheelParts();

    // What every window is given.
    WindowRegistry& Windows() override { return registry_; }
    MessageBoxPort& Messages() override { return qtMessages_; }
    InputBoxResult AskText(const std::string& prompt, const std::string& title,
                           const std::string& defaultText) override;
    DataOutput DataWindowOutput() override;
    void FocusMainWindow() override;
    void ActivateMainWindow() override;
    void TitlePrefixChanged() override;
    bool GlyphFontInstalled() override { return IsGlyphFontInstalled(); }
    std::string ChooseFile(const std::string& pattern, const std::string& preset) override;
    std::optional<std::string> AskSaveAs(QWidget* parent, const SaveAsSetup& setup) override {
        return SaveAsDialog(parent, setup);
    }
    std::unique_ptr<QPrinter> ChoosePrinter(QWidget* parent, const QString& documentName) override {
        return korventa::ChoosePrinter(parent, documentName);
    }

    // What the list windows are given.
    std::string CurrentNamesFile() override;
    std::string CurrentCitiesFile() override;
    std::string ChooseNamesFile(const std::string& pattern) override;
    std::string ChooseCitiesFile(const std::string& pattern) override;
    void FillInputWindow(const InputFormFill& fill) override;
    void CalculateChart() override;
    void ReloadNamesWindow() override;
    void ReloadCitiesWindow() override;
    void ShowNamesWindow() override;
    void CloseTimeZoneWindow() override;
    void ShowNamesEditor() override;
    void ShowCitiesEditor() override;

private:
    ProgramState state_;
    std::unique_ptr<ScreenPlacement> placement_;
    WindowRegistry registry_;
    QtMessageBox qtMessages_;
    DataWindowLink dataWindow_;
    std::unique_ptr<AtlasLink> atlas_;
    MainWindow* main_ = nullptr;
};

}  // namespace korventa
