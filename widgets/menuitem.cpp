/*
 * Builds a menu action that its owner deletes; a null key leaves it without a shortcut.
 */
#include "widgets/menuitem.h"

#include <QAction>
#include <QKeySequence>

namespace korventa {

QAction* NewMenuItem(QObject* owner, const char* name, const char* caption, const char* key) {
    auto* a = new QAction(QString::fromUtf8(caption), owner);
    a->setObjectName(QString::fromLatin1(name));
    if (key) a->setShortcut(QKeySequence(QString::fromLatin1(key)));
    return a;
}

}  // namespace korventa
