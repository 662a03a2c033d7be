/*
 * Provides a plain text editor window for one file at a time. LoadFile reads the file and
 * remembers its path, and SaveText later writes to that path, so a load must succeed before a save
 * makes sense. The Save button passes the box's text to SaveText and runs AfterSave only on
 * success, while Quit goes straight to the Quit hook without checking for changes.
 */
#include "widgets/texteditorwindow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "platform/busycursor.h"
#include "platform/messagebox.h"
#include "common/editorfile.h"

namespace korventa {

TextEditorWindow::TextEditorWindow(WindowServices& services, const char* objectName, bool hint, QWidget* parent)
    : OneInstanceWindow<QDialog>(parent), services_(services) {
    setObjectName(QString::fromLatin1(objectName));
    textBox = new QPlainTextEdit(this);
    textBox->setObjectName(QStringLiteral("textBox"));
    textBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    textBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont mono(QStringLiteral("Courier New"), 9);
    mono.setStyleHint(QFont::TypeWriter);
    textBox->setFont(mono);
    saveButton = new QPushButton(QStringLiteral("Save"), this);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    // Buttons in a QDialog are auto-default unless told otherwise; turning this off for both keeps
    // Enter from pressing one that does not have the focus.
    saveButton->setAutoDefault(false);
    quitButton = new QPushButton(QStringLiteral("Quit"), this);
    quitButton->setObjectName(QStringLiteral("quitButton"));
    quitButton->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textBox);
    if (hint) {
        clipboardHint = new QLabel(QStringLiteral("Ctrl-C to copy.  Ctrl-X to cut.  Ctrl-V to paste."), this);
        clipboardHint->setObjectName(QStringLiteral("clipboardHint"));
        layout->addWidget(clipboardHint);
    }
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->addWidget(saveButton);
    buttons->addWidget(quitButton);
    layout->addLayout(buttons);
    resize(560, 420);

    connect(saveButton, &QPushButton::clicked, this, [this] { SaveClicked(); });
    connect(quitButton, &QPushButton::clicked, this, [this] { QuitClicked(); });
}

// Returns false after a message when the file cannot be read. The path, text and caption then stay
// as they were, since they change only after a successful read.
bool TextEditorWindow::LoadFile(const std::string& path, const std::string& caption, bool hourglass) {
    // Held in an optional so that it exists only on request and can be ended early; otherwise it
    // ends when the function returns.
    std::optional<BusyCursor> busy;
    if (hourglass) busy.emplace();
    std::optional<std::string> text = LoadEditorText(path);
    if (!text) {
        // Ends the busy cursor before the message box, which waits for the user.
        busy.reset();
        services_.Messages().Show("The file " + path + " cannot be read, so it cannot be edited.", MsgIcon::Critical,
                        MsgButtons::Ok, "Error!");
        return false;
    }
    path_ = path;
    textBox->setPlainText(QString::fromStdString(*text));
    setWindowTitle(QString::fromStdString(caption));
    return true;
}

// Returns false after showing the reason. The text box is not touched, so the user's edits remain
// and the save can be tried again.
bool TextEditorWindow::SaveText(const std::string& text) {
    std::string error;
    if (SaveEditorText(path_, text, &error)) return true;
    services_.Messages().Show("The file " + path_ + " was not saved and is unchanged: " + error + ".", MsgIcon::Critical,
                    MsgButtons::Ok, "Error!");
    return false;
}

void TextEditorWindow::SaveClicked() {
    if (SaveText(textBox->toPlainText().toStdString())) AfterSave();
}

void TextEditorWindow::QuitClicked() { Quit(); }

// QDialog answers Esc by rejecting the dialog, so the key is swallowed here; other keys go on to
// the base class.
void TextEditorWindow::keyPressEvent(QKeyEvent* event) {
    // Esc would throw the edited text away without a word.
    if (event->key() == Qt::Key_Escape) return;
    OneInstanceWindow<QDialog>::keyPressEvent(event);
}

}  // namespace korventa
