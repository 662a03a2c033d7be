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
#include "shell/editorfile.h"

namespace korventa {

TextEditorWindow::TextEditorWindow(WindowServices& services, const char* objectName, bool hint, QWidget* parent)
    : OneInstanceWindow<QDialog>(parent), services_(services) {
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
        services_.Messages().Show("The file " + path + " cannot be read, so it cannot be edited.", MsgIcon::Critical,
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
    services_.Messages().Show("The file " + path_ + " was not saved and is unchanged: " + error + ".", MsgIcon::Critical,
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

}  // namespace korventa
