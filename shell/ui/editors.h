// The names, cities and options editors: each a text editor window on its
// file, and what Quit and Save do besides.
#pragma once

#include <string>

#include "common/records.h"
#include "shell/nameslock.h"
#include "shell/ui/listlinks.h"
#include "widgets/texteditorwindow.h"

namespace korventa {

// Names-file editor; Quit reloads the Names window.
class NamesEditor : public TextEditorWindow {
    Q_OBJECT
public:
    NamesEditor(WindowServices& services, ListWindowLinks& links, NamesListLock& lock, QWidget* parent = nullptr);
    bool Load();

protected:
    void AfterSave() override;
    void Quit() override;

private:
    ListWindowLinks& links_;
    NamesListLock& lock_;
};

// Cities-file editor; Quit reloads the Cities window.
class CitiesEditor : public TextEditorWindow {
    Q_OBJECT
public:
    CitiesEditor(WindowServices& services, ListWindowLinks& links, QWidget* parent = nullptr);
    bool Load();

protected:
    void Quit() override;

private:
    ListWindowLinks& links_;
};

// OPTIONS.OPT editor; Save re-reads the options, and the factory copy can be
// restored into the text box.
class OptionsEditor : public TextEditorWindow {
    Q_OBJECT
public:
    // Save reads the options anew into `options` and `titlePrefix`.
    OptionsEditor(WindowServices& services, const FilePaths& paths, OptionValues& options, std::string& titlePrefix,
            QWidget* parent = nullptr);
    bool Load();
    void RestoreDefaultClicked();

protected:
    bool SaveText(const std::string& text) override;

private:
    QPushButton* restoreDefaultsButton = nullptr;
    const FilePaths& paths_;
    OptionValues& options_;
    std::string& titlePrefix_;
};

// Shows the editor window W when it is open; otherwise makes one with
// make() and shows it once it has loaded its file (one that cannot load is
// unloaded again).
template <class W, class Make>
void OpenEditor(WindowRegistry& windows, Make&& make) {
    if (W* open = windows.Find<W>()) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    bool loaded = false;
    W* w = windows.GetOrCreate<W>([&] {
        W* e = make();
        loaded = e->Load();
        return e;
    });
    if (!loaded) {
        windows.UnloadWidget(w);
        return;
    }
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace korventa
