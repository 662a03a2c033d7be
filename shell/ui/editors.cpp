/*
 * Fits the common text editor to the names, cities and options files. Load picks the file and
 * returns whether it was loaded, which OpenEditor uses to keep or unload the window. Quitting a
 * list editor closes it and has its list window reloaded, whereas saving the options also renews
 * the option values and title prefix in use.
 */
#include "shell/ui/editors.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <optional>

#include "common/paths.h"
#include "shell/options.h"
#include "platform/messagebox.h"

namespace korventa {

NamesEditor::NamesEditor(WindowServices& services, ListWindowLinks& links, NamesListLock& lock, QWidget* parent)
    : TextEditorWindow(services, "NameEdit", true, parent), links_(links), lock_(lock) {}

bool NamesEditor::Load() {
    const std::string path = links_.CurrentNamesFile();
    return LoadFile(path, "Edit: " + path, true);
}

// The lock is held by reference, so clearing the flag here reaches the object's other users as
// well.
void NamesEditor::AfterSave() { lock_.SkipLock = false; }

void NamesEditor::Quit() {
    close();
    links_.ReloadNamesWindow();
}

CitiesEditor::CitiesEditor(WindowServices& services, ListWindowLinks& links, QWidget* parent)
    : TextEditorWindow(services, "LongLat", true, parent), links_(links) {}

bool CitiesEditor::Load() {
    const std::string path = links_.CurrentCitiesFile();
    return LoadFile(path, "Edit: " + path, true);
}

void CitiesEditor::Quit() {
    close();
    links_.ReloadCitiesWindow();
}

OptionsEditor::OptionsEditor(WindowServices& services, const FilePaths& paths, OptionValues& options, std::string& titlePrefix,
                 QWidget* parent)
    : TextEditorWindow(services, "Options", false, parent), paths_(paths), options_(options), titlePrefix_(titlePrefix) {
    restoreDefaultsButton = new QPushButton(QStringLiteral("Restore Default Settings"), this);
    restoreDefaultsButton->setObjectName(QStringLiteral("restoreDefaultsButton"));
    restoreDefaultsButton->setAutoDefault(false);
    // The button row is found by its object name; under another name this button would stay
    // outside the layout.
    if (auto* buttons = findChild<QHBoxLayout*>(QStringLiteral("buttons"))) buttons->addWidget(restoreDefaultsButton);
    connect(restoreDefaultsButton, &QPushButton::clicked, this, [this] { RestoreDefaultClicked(); });
}

bool OptionsEditor::Load() {
    return LoadFile(FindFileNoCase(paths_.AppDir, OptionsFileName), "Edit: OPTIONS.OPT", false);
}

bool OptionsEditor::SaveText(const std::string& text) {
    // titlePrefix_ is handed over to be read anew, so TitlePrefixChanged may be called only after
    // this has succeeded.
    if (!SaveOptionsText(paths_.AppDir, text, options_, titlePrefix_, services_.Messages())) return false;
    services_.TitlePrefixChanged();
    return true;
}

void OptionsEditor::RestoreDefaultClicked() {
    std::optional<std::string> text = RestoreDefaultOptions(paths_.AppDir, services_.Messages());
    // Changes the text box only: options_ and titlePrefix_ wait for SaveText. Without a restored
    // text the box keeps what it shows.
    if (text) textBox->setPlainText(QString::fromStdString(*text));
}

}  // namespace korventa
