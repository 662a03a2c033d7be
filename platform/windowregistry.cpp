/*
 * Windows leave the map before deleteLater is called, so a lookup made while the deletion is
 * pending finds nothing and a new window can be created.
 */
#include "platform/windowregistry.h"

#include <QWidget>
#include <vector>

namespace korventa {

void WindowRegistry::Forget(QWidget* w) {
    for (auto it = windows_.begin(); it != windows_.end();) {
        if (it->second.data() == static_cast<QObject*>(w) || it->second.isNull())
            it = windows_.erase(it);
        else
            ++it;
    }
}

void WindowRegistry::UnloadWidget(QWidget* w) {
    if (w == nullptr) return;
    Forget(w);
    w->hide();
    w->deleteLater();
}

void WindowRegistry::UnloadAll() {
    // Collected first, because a hide handler that calls Forget would change the map during the
    // loop.
    std::vector<QWidget*> all;
    for (auto& [key, w] : windows_)
        if (!w.isNull()) all.push_back(static_cast<QWidget*>(w.data()));
    windows_.clear();
    for (QWidget* w : all) {
        w->hide();
        w->deleteLater();
    }
}

}  // namespace korventa
