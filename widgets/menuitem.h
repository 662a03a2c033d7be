// A menu command: its caption, an object name tests and menu dumps find it
// by, and an optional shortcut ("F12").
#pragma once

class QAction;
class QObject;

namespace korventa {

QAction* NewMenuItem(QObject* owner, const char* name, const char* caption, const char* key = nullptr);

}  // namespace korventa
