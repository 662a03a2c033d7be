/*
 * Ties the windows of different folders to one ProgramState and passes their requests on. Windows
 * reach this class through WindowServices and ListWindowLinks, so one can open, reload or close
 * another without knowing its type; free functions that take the application do much of the work.
 * main_ is a bare pointer, null while no main window exists.
 */
#include "app/application.h"

#include "app/calculation.h"
#include "app/listwindows.h"
#include "app/mainwindow.h"
#include "platform/paintthreads.h"
#include "shell/ui/atlas.h"
#include "shell/ui/inputwindow.h"

namespace korventa {

// The registry is built from *placement_, so placement_ must stay declared before it. A null
// argument gives the default placement.
Application::Application(std::unique_ptr<ScreenPlacement> placement)
    : placement_(placement ? std::move(placement) : std::make_unique<ScreenPlacement>()),
      registry_(*placement_),
      dataWindow_(*this) {
    KeepPaintFillsOnOneThread();
}

// Unloads the windows while the state and links they work on still exist; members are destroyed
// only after this body.
Application::~Application() { registry_.UnloadAll(); }

WheelWindowParts Application::WheelParts() {
    ProgramState& s = state_;
    return {s.Config, s.Wheel, s.Chart, s.Paths, s.Options, s.HouseStartAngle, s.Geometry, s.TitlePrefix};
}

AtlasLink& Application::Atlas() {
    // Made on the first call and then kept, so the reference stays valid as long as the
    // application.
    if (!atlas_) atlas_ = std::make_unique<AtlasLink>(*this, *this, state_.Paths);
    return *atlas_;
}

InputBoxResult Application::AskText(const std::string& prompt, const std::string& title,
                                    const std::string& defaultText) {
    return InputBox(prompt, title, defaultText);
}

DataOutput Application::DataWindowOutput() {
    return DataOutput{state_.Output, Messages(), dataWindow_, state_.TitlePrefix};
}

void Application::FocusMainWindow() {
    if (main_) {
        main_->raise();
        main_->activateWindow();
    }
}

void Application::ActivateMainWindow() {
    if (main_) main_->activateWindow();
}

void Application::TitlePrefixChanged() {
    // Only an open wheel window is refreshed; the main window picks the prefix up at its next
    // clock tick.
    if (WheelWindow* wheel = registry_.Find<WheelWindow>()) wheel->RefreshCaption();
}

std::string Application::ChooseFile(const std::string& pattern, const std::string& preset) {
    return RunFilePicker(*this, pattern, preset);
}

// Without the korventa:: qualifier the name would find this method instead of the free function.
std::string Application::CurrentNamesFile() { return korventa::CurrentNamesFile(*this); }
std::string Application::CurrentCitiesFile() { return korventa::CurrentCitiesFile(*this); }

std::string Application::ChooseNamesFile(const std::string& pattern) {
    return ChooseFile(pattern, CurrentNamesFile());
}

std::string Application::ChooseCitiesFile(const std::string& pattern) {
    return ChooseFile(pattern, CurrentCitiesFile());
}

void Application::FillInputWindow(const InputFormFill& fill) { ShowInputWindow(*this)->Apply(fill); }
void Application::CalculateChart() { RunNatalCalculation(*this); }
void Application::ReloadNamesWindow() { korventa::ReloadNamesWindow(*this); }
void Application::ReloadCitiesWindow() { korventa::ReloadCitiesWindow(*this); }
void Application::ShowNamesWindow() { korventa::ShowNamesWindow(*this); }
void Application::CloseTimeZoneWindow() { korventa::CloseTimeZoneWindow(*this); }
void Application::ShowNamesEditor() { korventa::ShowNamesEditor(*this); }
void Application::ShowCitiesEditor() { korventa::ShowCitiesEditor(*this); }

}  // namespace korventa
