// The command buttons of the output windows.
#pragma once

#include <QPushButton>
#include <QString>

namespace korventa {

// A named button that Enter does not press unless it has the focus.
inline QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

}  // namespace korventa
