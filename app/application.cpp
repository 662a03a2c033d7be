#include "app/application.h"

#include "app/calculation.h"
#include "app/listwindows.h"
#include "app/mainwindow.h"
#include "shell/ui/atlas.h"
#include "shell/ui/inputwindow.h"

namespace korventa {

namespace {
Application* g_current = nullptr;
}  // namespace

Application::Application() : dataWindow_(*this) { g_current = this; }

Application::~Application() {
    registry_.UnloadAll();
    if (g_current == this) g_current = nullptr;
}

Application* Application::Current() { return g_current; }

AtlasLink& Application::Atlas() {
    if (!atlas_) atlas_ = std::make_unique<AtlasLink>(*this, *this, state_.Paths);
    return *atlas_;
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

std::string Application::ChooseFile(const std::string& pattern, const std::string& preset) {
    return RunFilePicker(*this, pattern, preset);
}

std::string Application::CurrentNamesFile() { return korventa::CurrentNamesFile(*this); }
std::string Application::CurrentCitiesFile() { return korventa::CurrentCitiesFile(*this); }

std::string Application::ChooseNamesFile(const std::string& pattern) {
    return ChooseFile(pattern, CurrentNamesFile());
}

std::string Application::ChooseCitiesFile(const std::string& pattern) {
    return ChooseFile(pattern, CurrentCitiesFile());
}

void Application::FillInputWindow(const InputFill& fill) { ShowInputWindow(*this)->Apply(fill); }
void Application::CalculateChart() { RunNatalCalculation(*this); }
void Application::ReloadNamesWindow() { korventa::ReloadNamesWindow(*this); }
void Application::ReloadCitiesWindow() { korventa::ReloadCitiesWindow(*this); }
void Application::ShowNamesWindow() { korventa::ShowNamesWindow(*this); }
void Application::CloseTimeZoneWindow() { korventa::CloseTimeZoneWindow(*this); }
void Application::ShowNamesEditor() { korventa::ShowNamesEditor(*this); }
void Application::ShowCitiesEditor() { korventa::ShowCitiesEditor(*this); }

// The chart-wheel windows' way to the registry and the message box until
// they are given them like the other windows.
WindowRegistry& Windows() { return Application::Current()->Windows(); }
MessageBoxPort& Messages() { return Application::Current()->Messages(); }

}  // namespace korventa
