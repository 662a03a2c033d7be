/*
 * Puts up modal Qt boxes and prompts, translating between the program's own enums and Qt's button
 * codes. Show and ShowFixedPitch both end in ShowBox, which builds a new box for each call, waits
 * for the answer and maps it back. Messages() picks the port that callers talk to, either the one
 * given to SetMessages or a shared Qt one without a parent.
 */
#include "platform/messagebox.h"

#include <QFontDatabase>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

namespace korventa {

namespace {
QMessageBox::StandardButton StandardButtonOf(MsgAnswer a) {
    switch (a) {
        case MsgAnswer::Yes: return QMessageBox::Yes;
        case MsgAnswer::No: return QMessageBox::No;
        case MsgAnswer::Cancel: return QMessageBox::Cancel;
        case MsgAnswer::Ok: break;
    }
    // Ok leaves the switch to reach this line, which also gives a value outside the enum a valid
    // button.
    return QMessageBox::Ok;
}
}  // namespace

MsgAnswer QtMessageBox::Show(const std::string& text, MsgIcon icon, MsgButtons buttons, const std::string& title,
                             MsgAnswer defaultButton) {
    return ShowBox(text, icon, buttons, title, false, defaultButton);
}

MsgAnswer QtMessageBox::ShowFixedPitch(const std::string& text, MsgIcon icon, MsgButtons buttons,
                                       const std::string& title) {
    // Ok as the default button means no explicit choice, so Qt picks the default itself.
    return ShowBox(text, icon, buttons, title, true, MsgAnswer::Ok);
}

MsgAnswer QtMessageBox::ShowBox(const std::string& text, MsgIcon icon, MsgButtons buttons,
                                const std::string& title, bool fixedPitch, MsgAnswer defaultButton) {
    QMessageBox box(parent_);
    box.setWindowTitle(QString::fromStdString(title));
    if (fixedPitch) {
        // Left to detect the format, Qt could take text that looks like markup for rich text and
        // lose the column layout.
        box.setTextFormat(Qt::PlainText);
        // No-break spaces and a word joiner after each hyphen, so that the
        // box never wraps a line of columns.
        QString unbroken = QString::fromStdString(text);
        unbroken.replace(QLatin1Char(' '), QChar(0x00A0));
        unbroken.replace(QLatin1Char('-'), QStringLiteral("-\u2060"));
        box.setText(unbroken);
        // The text label is the box's only QLabel with the text in it.
        const QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        // The label is found by comparing texts, so this must come after setText. Other labels,
        // such as the icon's, keep their font.
        for (QLabel* label : box.findChildren<QLabel*>())
            if (label->text() == box.text()) label->setFont(mono);
    } else {
        box.setText(QString::fromStdString(text));
    }
    switch (icon) {
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    switch (buttons) {
        case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    if (defaultButton != MsgAnswer::Ok) {
        // button() returns null for a button the box does not have, such as Cancel on a Yes/No
        // box; Qt's own default then stays.
        if (QAbstractButton* b = box.button(StandardButtonOf(defaultButton)))
            box.setDefaultButton(qobject_cast<QPushButton*>(b));
    }
    switch (box.exec()) {
        case QMessageBox::Yes: return MsgAnswer::Yes;
        case QMessageBox::No: return MsgAnswer::No;
        case QMessageBox::Cancel: return MsgAnswer::Cancel;
        default:
            // Closing a question box by its close box counts as its last choice.
            if (buttons == MsgButtons::YesNoCancel) return MsgAnswer::Cancel;
            if (buttons == MsgButtons::YesNo) return MsgAnswer::No;
            // An Ok box has one possible answer, so pressing OK and closing the box come out the
            // same.
            return MsgAnswer::Ok;
    }
}

namespace {
// Not owned: the port must stay alive until it is replaced or reset to nullptr.
MessageBoxPort* g_override = nullptr;
}

MessageBoxPort& Messages() {
    static QtMessageBox qtBox;
    // Chosen anew at each call, so a reference kept from before SetMessages still leads to the
    // earlier port.
    return g_override ? *g_override : qtBox;
}

void SetMessages(MessageBoxPort* port) { g_override = port; }

InputBoxResult InputBox(const std::string& prompt, const std::string& title,
                        const std::string& defaultText, QWidget* parent) {
    bool ok = false;
    QString text = QInputDialog::getText(parent, QString::fromStdString(title),
                                         QString::fromStdString(prompt), QLineEdit::Normal,
                                         QString::fromStdString(defaultText), &ok);
    // Callers must test ok and not the text, because an accepted blank answer also has an empty
    // text.
    return {ok, ok ? text.toStdString() : std::string()};
}

}  // namespace korventa
