/*
 * Opens, reloads and connects the list windows and the input window, each kept as a single
 * instance in the registry that Windows() returns. The file paths and the lock state live in
 * Program(), so they outlast a window that is unloaded and made again. Reloading a list can fill
 * the input window through a locked entry, which is why the order of making, loading and saving
 * matters here.
 */
#include "shell/ui/listwindows.h"

#include <QListWidget>

#include "common/paths.h"
#include "platform/messagebox.h"
#include "platform/windowplacement.h"
#include "shell/namesfile.h"
#include "shell/programstate.h"
#include "shell/ui/atlas.h"
#include "shell/ui/geograph.h"
#include "shell/ui/inputd.h"
#include "shell/ui/names.h"
#include "shell/ui/selectfile.h"
#include "shell/ui/timezone.h"

namespace korventa {

namespace {

template <class W>
W* ReloadAndShow() {
    // Without the unload, GetOrCreate would hand back the open window and Form_Load would not run,
    // so the file would not be read again.
    Windows().Unload<W>();
    W* w = Windows().GetOrCreate<W>([] {
        auto* made = new W;
        made->Form_Load();
        return made;
    });
    w->show();
    w->raise();
    return w;
}

}  // namespace

std::string CurrentNamesFile() {
    const FilePaths& paths = Program().Paths;
    // A chosen file wins; an empty path stands for the default file in the program folder.
    if (!paths.NamesFilePath.empty()) return paths.NamesFilePath;
    return FindFileNoCase(paths.AppDir, "NAMES.FIL");
}

std::string CurrentCitiesFile() {
    const FilePaths& paths = Program().Paths;
    if (!paths.CitiesFilePath.empty()) return paths.CitiesFilePath;
    return FindFileNoCase(paths.AppDir, "GA_MA.LL");
}

void ReloadNamesWindow() { ReloadAndShow<Names>(); }
void ReloadCitiesWindow() { ReloadAndShow<Geograph>(); }

void ShowNamesWindow() {
    Names* names = Windows().Find<Names>();
    if (!names) {
        ReloadNamesWindow();
        return;
    }
    // An open window is only brought to the front, so its selection and scroll position stay as
    // they were.
    names->show();
    names->raise();
}

InputD* LoadInputWindow() {
    // Set only when the factory runs, so a window that was already open keeps what the user typed.
    bool made = false;
    InputD* input = Windows().GetOrCreate<InputD>([&made] {
        made = true;
        return new InputD;
    });
    // Loading runs after the window is known, so a locked Names entry that
    // the load selects fills this window instead of making another one.
    if (made) input->Form_Load();
    return input;
}

InputD* ShowInputWindow() {
    InputD* input = LoadInputWindow();
    input->show();
    input->raise();
    return input;
}

void EmptyListsForNewFile() {
    // Only the visible rows go; the records the Names window holds stay until its next
    // LoadNamesList.
    if (Names* names = Windows().Find<Names>()) names->NamesOnFile->clear();
    if (Geograph* cities = Windows().Find<Geograph>()) cities->CitiesOnFile->clear();
}

void SaveInputToNamesFile(InputD* input) {
    if (!input) return;
    const InputForm fields = input->Form();
    // Every field is checked before a file is chosen or touched.
    if (std::optional<std::string> problem = CheckPersonForSave(fields)) {
        Messages().Show(*problem, MsgIcon::Critical, MsgButtons::Ok, "Warning!");
        return;
    }
    const std::string file = ChooseNamesFile("*.FIL");
    // An empty name means no file was picked, so nothing is stored and the list is not reloaded.
    if (file.empty()) return;
    // After a successful save the reload must not re-select the locked entry, since that would
    // copy the locked person over the one just saved. The flag stays 1 until a name is clicked or
    // another list is chosen.
    if (SaveNameToFile(file, fields, Messages())) Program().NamesSkipLock = 1;
    // The picker's Select emptied the list: load it again in either case.
    ReloadNamesWindow();
}

void ShowTimeZoneWindow(InputD* input) {
    TimeZone* tz = Windows().GetOrCreate<TimeZone>([] {
        auto* w = new TimeZone;
        w->Form_Load();
        return w;
    });
    // An open window goes beside the input window again; a new one is put
    // there as it is first shown.
    if (tz->isVisible() && input && input->isVisible()) PlaceBesideWindow(tz, input);
    tz->show();
    tz->raise();
}

bool PlaceBesideInputWindow(QWidget* window) {
    InputD* input = Windows().Find<InputD>();
    if (!input || !input->isVisible()) return false;
    // The size has to be settled before the position is worked out, so a window without an
    // explicit size is fitted to its layout first.
    if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
    PlaceBesideWindow(window, input);
    return true;
}

void PlaceListsBesideInputWindow() {
    if (Names* names = Windows().Find<Names>()) PlaceBesideInputWindow(names);
    if (Geograph* cities = Windows().Find<Geograph>()) PlaceBesideInputWindow(cities);
    if (TimeZone* zones = Windows().Find<TimeZone>()) PlaceBesideInputWindow(zones);
}

void CloseTimeZoneWindow() { Windows().Unload<TimeZone>(); }

void ConnectInputLinks(InputD* input) {
    // The input window is both sender and context object, so Qt drops these connections when it is
    // destroyed and the captured pointer is not used afterwards. Call this once per window: a
    // second call would run every action twice per click.
    QObject::connect(input, &InputD::saveToDiskClicked, input, [input] { SaveInputToNamesFile(input); });
    QObject::connect(input, &InputD::tzHelpClicked, input, [input] { ShowTimeZoneWindow(input); });
    QObject::connect(input, &InputD::atlasClicked, input, [input] { RunAtlasProgram(input); });
}

}  // namespace korventa
