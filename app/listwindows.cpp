/*
 * Opens, reloads and closes the windows around the input form, handing each the parts of
 * ProgramState it works on. The registry holds one window of a type, so these functions look there
 * first and create a window only when none is found. What must outlast a window, such as file
 * paths, the names lock and the input window's place, lives in ProgramState and is passed by
 * reference or read again at the next opening.
 */
#include "app/listwindows.h"

#include <QEvent>
#include <QListWidget>

#include "app/application.h"
#include "common/paths.h"
#include "platform/windowplacement.h"
#include "shell/namesfile.h"
#include "shell/ui/atlas.h"
#include "shell/ui/editors.h"
#include "shell/ui/citieswindow.h"
#include "shell/ui/inputwindow.h"
#include "shell/ui/listplacement.h"
#include "shell/ui/nameswindow.h"
#include "shell/ui/timezonewindow.h"
#include "widgets/filepicker.h"

namespace korventa {

namespace {

// Keeps where the user closed the input window, so that it opens there again.
class InputPlaceKeeper : public QObject {
public:
    InputPlaceKeeper(QObject* parent, const ScreenPlacement& placement, std::optional<ScreenRect>& place)
        : QObject(parent), placement_(placement), place_(place) {}

protected:
    // Records the place only if the window is still visible when the close event comes, so closing
    // a hidden window keeps the earlier place. Returning false lets the event go on to the window.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close)
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isVisible()) place_ = placement_.OuterRect(w);
        return false;
    }

private:
    const ScreenPlacement& placement_;
    std::optional<ScreenRect>& place_;
};

// Unloading first forces GetOrCreate to call `make`, so the file is read again even if the window
// was open. Load runs inside the factory, before the window is shown.
template <class W, class Make>
W* ReloadAndShow(Application& app, Make&& make) {
    app.Windows().Unload<W>();
    W* w = app.Windows().GetOrCreate<W>([&] {
        W* made = make();
        made->Load();
        return made;
    });
    w->show();
    w->raise();
    return w;
}

// Empties the lists of the open Names and Cities windows.
void EmptyListsForNewFile(Application& app) {
    if (NamesWindow* names = app.Windows().Find<NamesWindow>()) names->EmptyList();
    if (CitiesWindow* cities = app.Windows().Find<CitiesWindow>()) cities->EmptyList();
}

}  // namespace

std::string CurrentNamesFile(Application& app) {
    const FilePaths& paths = app.State().Paths;
    // A path chosen earlier wins; only an empty one falls back to the program folder, where the
    // name is matched without regard to case.
    if (!paths.NamesFilePath.empty()) return paths.NamesFilePath;
    return FindFileNoCase(paths.AppDir, "NAMES.FIL");
}

std::string CurrentCitiesFile(Application& app) {
    const FilePaths& paths = app.State().Paths;
    if (!paths.CitiesFilePath.empty()) return paths.CitiesFilePath;
    return FindFileNoCase(paths.AppDir, "GA_MA.LL");
}

void ReloadNamesWindow(Application& app) {
    ReloadAndShow<NamesWindow>(app, [&] { return new NamesWindow(app, app, app.State().Paths, app.State().NamesLock); });
}

void ReloadCitiesWindow(Application& app) {
    ReloadAndShow<CitiesWindow>(app, [&] { return new CitiesWindow(app, app, app.State().Paths); });
}

void ShowNamesWindow(Application& app) {
    NamesWindow* names = app.Windows().Find<NamesWindow>();
    if (!names) {
        // Reloading also shows and raises the window, so nothing is left to do here.
        ReloadNamesWindow(app);
        return;
    }
    names->show();
    names->raise();
}

// Creates, connects and places the window but does not show it. An existing window is returned
// untouched, with the user's entries still in it.
InputWindow* LoadInputWindow(Application& app) {
    bool made = false;
    InputWindow* input = app.Windows().GetOrCreate<InputWindow>([&] {
        made = true;
        auto* w = new InputWindow(app, app, app.State().Options);
        // With w as the context object, Qt drops these connections when the window is destroyed,
        // so the captured pointer is not used after that.
        QObject::connect(w, &InputWindow::saveToDiskClicked, w, [&app, w] { SaveInputToNamesFile(app, w); });
        QObject::connect(w, &InputWindow::tzHelpClicked, w, [&app, w] { ShowTimeZoneWindow(app, w); });
        QObject::connect(w, &InputWindow::atlasClicked, w, [&app, w] { app.Atlas().RunAtlasProgram(w); });
        const ScreenPlacement& placement = app.Windows().Placement();
        // The window is the keeper's parent and deletes it; the place itself is in the program
        // state and is there for the next window.
        w->installEventFilter(new InputPlaceKeeper(w, placement, app.State().InputWindowPlace));
        if (const std::optional<ScreenRect>& place = app.State().InputWindowPlace) placement.MoveToOuterRect(w, *place);
        return w;
    });
    // Loading runs after the window is known, so a locked Names entry that
    // the load selects fills this window instead of making another one.
    if (made) input->Load();
    return input;
}

InputWindow* ShowInputWindow(Application& app) {
    InputWindow* input = LoadInputWindow(app);
    input->show();
    input->raise();
    return input;
}

// exec blocks until the picker closes, so SelectedFile is read only after the user has decided. It
// is preset on both the paths and the picker beforehand.
std::string RunFilePicker(Application& app, const std::string& pattern, const std::string& preset) {
    FilePaths& paths = app.State().Paths;
    paths.SelectedFile = preset;
    FilePicker picker(paths, [&app] { EmptyListsForNewFile(app); });
    picker.Prepare(pattern, preset);
    picker.exec();
    return paths.SelectedFile;
}

void SaveInputToNamesFile(Application& app, InputWindow* input) {
    if (!input) return;
    const InputForm fields = input->Form();
    // Every field is checked before a file is chosen or touched.
    if (std::optional<std::string> problem = CheckPersonForSave(fields)) {
        app.Messages().Show(*problem, MsgIcon::Critical, MsgButtons::Ok, "Warning!");
        return;
    }
    const std::string file = app.ChooseNamesFile("*.FIL");
    if (file.empty()) return;
    // The lock flag is set only after a successful save, and before the reload, because the new
    // Names window is built on the same NamesLock.
    if (SaveNameToFile(file, fields, app.Messages())) app.State().NamesLock.SkipLock = true;
    // The picker's Select emptied the list: load it again in either case.
    ReloadNamesWindow(app);
}

void ShowTimeZoneWindow(Application& app, InputWindow* input) {
    TimeZoneWindow* tz = app.Windows().GetOrCreate<TimeZoneWindow>([&] {
        auto* w = new TimeZoneWindow(app, app, app.State().Paths);
        w->Load();
        return w;
    });
    // An open window goes beside the input window again; a new one is put
    // there as it is first shown.
    if (tz->isVisible() && input && input->isVisible()) PlaceBesideInputWindow(app.Windows(), tz);
    tz->show();
    tz->raise();
}

void CloseTimeZoneWindow(Application& app) { app.Windows().Unload<TimeZoneWindow>(); }

void ShowNamesEditor(Application& app) {
    OpenEditor<NamesEditor>(app.Windows(), [&] { return new NamesEditor(app, app, app.State().NamesLock); });
}

void ShowCitiesEditor(Application& app) {
    OpenEditor<CitiesEditor>(app.Windows(), [&] { return new CitiesEditor(app, app); });
}

// The editor gets the live options and title prefix from the program state, not a separate set of
// its own.
void ShowOptionsEditor(Application& app) {
    ProgramState& s = app.State();
    OpenEditor<OptionsEditor>(app.Windows(), [&] { return new OptionsEditor(app, s.Paths, s.Options, s.TitlePrefix); });
}

}  // namespace korventa
