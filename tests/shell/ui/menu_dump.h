// A menu bar as text: one line per item with its caption, shortcut, check
// mark and visibility, submenus indented, separators as "-".
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <fstream>
#include <sstream>
#include <string>

namespace korventa::testsupport {

// Appends to out in menu order, two blanks per depth; a separator ends its line at "-", so it
// carries no "(hidden)" mark even when invisible.
inline void DumpActions(const QList<QAction*>& actions, int depth, std::string& out) {
    for (QAction* a : actions) {
        std::string line(static_cast<std::size_t>(depth) * 2, ' ');
        if (a->isSeparator()) {
            out += line + "-\n";
            continue;
        }
        line += a->text().toStdString();
        // toString() defaults to Qt's portable form, so the dump doesn't vary with platform or
        // language.
        if (!a->shortcut().isEmpty()) line += " [" + a->shortcut().toString().toStdString() + "]";
        if (a->isCheckable()) line += a->isChecked() ? " (checked)" : " (unchecked)";
        if (!a->isVisible()) line += " (hidden)";
        // A hidden item that is also disabled reads only "(hidden)".
        if (a->isVisible() && !a->isEnabled()) line += " (disabled)";
        out += line + "\n";
        // Submenus of hidden or disabled items are dumped too.
        if (QMenu* sub = a->menu()) DumpActions(sub->actions(), depth + 1, out);
    }
}

inline std::string MenuDump(QMenuBar* bar) {
    std::string out;
    DumpActions(bar->actions(), 0, out);
    return out;
}

// Binary mode keeps line ends as stored, and dumps use a bare "\n", so a golden file with CRLF
// won't match. An unopened file gives "".
inline std::string ReadGolden(const std::string& name) {
    std::ifstream in(std::string(KORVENTA_GOLDEN_DIR) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace korventa::testsupport
