#include "shell/ui/editors.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "common/paths.h"
#include "platform/busycursor.h"
#include "platform/messagebox.h"
#include "common/editorfile.h"
#include "shell/options.h"
#include "shell/programstate.h"
#include "shell/ui/listwindows.h"

namespace korventa {

TextEditorWindow::TextEditorWindow(const char* objectName, bool hint, QWidget* parent)
    : OneInstanceWindow<QDialog>(parent) {
    setObjectName(QString::fromLatin1(objectName));
    txtContent = new QPlainTextEdit(this);
    txtContent->setObjectName(QStringLiteral("txtContent"));
    txtContent->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtContent->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtContent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont mono(QStringLiteral("Courier New"), 9);
    mono.setStyleHint(QFont::TypeWriter);
    txtContent->setFont(mono);
    btnSave = new QPushButton(QStringLiteral("Save"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setAutoDefault(false);
    btnQuit = new QPushButton(QStringLiteral("Quit"), this);
    btnQuit->setObjectName(QStringLiteral("btnQuit"));
    btnQuit->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtContent);
    if (hint) {
        Label1 = new QLabel(QStringLiteral("Ctrl-C to copy.  Ctrl-X to cut.  Ctrl-V to paste."), this);
        Label1->setObjectName(QStringLiteral("Label1"));
        layout->addWidget(Label1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->addWidget(btnSave);
    buttons->addWidget(btnQuit);
    layout->addLayout(buttons);
    resize(560, 420);

    connect(btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
    connect(btnQuit, &QPushButton::clicked, this, [this] { btnQuit_Click(); });
}

bool TextEditorWindow::LoadFile(const std::string& path, const std::string& caption, bool hourglass) {
    std::optional<BusyCursor> busy;
    if (hourglass) busy.emplace();
    std::optional<std::string> text = LoadEditorText(path);
    if (!text) {
        busy.reset();
        Messages().Show("The file " + path + " cannot be read, so it cannot be edited.", MsgIcon::Critical,
                        MsgButtons::Ok, "Error!");
        return false;
    }
    path_ = path;
    txtContent->setPlainText(QString::fromStdString(*text));
    setWindowTitle(QString::fromStdString(caption));
    return true;
}

bool TextEditorWindow::SaveText(const std::string& text) {
    std::string error;
    if (SaveEditorText(path_, text, &error)) return true;
    Messages().Show("The file " + path_ + " was not saved and is unchanged: " + error + ".", MsgIcon::Critical,
                    MsgButtons::Ok, "Error!");
    return false;
}

void TextEditorWindow::btnSave_Click() {
    if (SaveText(txtContent->toPlainText().toStdString())) AfterSave();
}

void TextEditorWindow::btnQuit_Click() { Quit(); }

void TextEditorWindow::keyPressEvent(QKeyEvent* event) {
    // Esc would throw the edited text away without a word.
    if (event->key() == Qt::Key_Escape) return;
    OneInstanceWindow<QDialog>::keyPressEvent(event);
}

NameEdit::NameEdit(QWidget* parent) : TextEditorWindow("NameEdit", true, parent) {}

bool NameEdit::Form_Load() {
    const std::string path = CurrentNamesFile();
    return LoadFile(path, "Edit: " + path, true);
}

void NameEdit::AfterSave() { Program().NamesSkipLock = 0; }

void NameEdit::Quit() {
    close();
    ReloadNamesWindow();
}

LongLat::LongLat(QWidget* parent) : TextEditorWindow("LongLat", true, parent) {}

bool LongLat::Form_Load() {
    const std::string path = CurrentCitiesFile();
    return LoadFile(path, "Edit: " + path, true);
}

void LongLat::Quit() {
    close();
    ReloadCitiesWindow();
}

Options::Options(QWidget* parent) : TextEditorWindow("Options", false, parent) {
    cmdRestoreDefault = new QPushButton(QStringLiteral("Restore Default Settings"), this);
    cmdRestoreDefault->setObjectName(QStringLiteral("cmdRestoreDefault"));
    cmdRestoreDefault->setAutoDefault(false);
    if (auto* buttons = findChild<QHBoxLayout*>(QStringLiteral("buttons"))) buttons->addWidget(cmdRestoreDefault);
    connect(cmdRestoreDefault, &QPushButton::clicked, this, [this] { cmdRestoreDefault_Click(); });
}

bool Options::Form_Load() {
    return LoadFile(FindFileNoCase(Program().Paths.AppDir, OptionsFileName), "Edit: OPTIONS.OPT", false);
}

bool Options::SaveText(const std::string& text) {
    ProgramState& p = Program();
    return SaveOptionsText(p.Paths.AppDir, text, p.Options, p.TitlePrefix, Messages());
}

void Options::cmdRestoreDefault_Click() {
    std::optional<std::string> text = RestoreDefaultOptions(Program().Paths.AppDir, Messages());
    if (text) txtContent->setPlainText(QString::fromStdString(*text));
}

namespace {

template <class W>
void OpenEditor() {
    if (W* open = Windows().Find<W>()) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    bool loaded = false;
    W* w = Windows().GetOrCreate<W>([&loaded] {
        auto* e = new W;
        loaded = e->Form_Load();
        return e;
    });
    if (!loaded) {
        Windows().UnloadWidget(w);
        return;
    }
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace

void ShowNamesEditor() { OpenEditor<NameEdit>(); }
void ShowCitiesEditor() { OpenEditor<LongLat>(); }
void ShowOptionsEditor() { OpenEditor<Options>(); }

}  // namespace korventa
