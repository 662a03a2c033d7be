// One instance per window class. A window is created on first use (hidden),
// found by its class through the application's registry, and forgotten when
// it is unloaded or the user closes it; the next use creates it anew. The
// registry hands its windows the screen placement they take their first
// place from.
#pragma once

#include <QObject>
#include <QPointer>
#include <map>
#include <typeindex>
#include <utility>

class QWidget;

namespace korventa {

class ScreenPlacement;

class WindowRegistry {
public:
    explicit WindowRegistry(ScreenPlacement& placement) : placement_(placement) {}
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    // Where the windows are placed on the screen.
    ScreenPlacement& Placement() const { return placement_; }

    // The open window of class W, or a new one from make() (a W*), which is
    // remembered and left hidden.
    template <class W, class Make>
    W* GetOrCreate(Make&& make) {
        if (W* w = Find<W>()) return w;
        W* w = std::forward<Make>(make)();
        windows_[std::type_index(typeid(W))] = w;
        if constexpr (requires { w->AttachRegistry(this); }) w->AttachRegistry(this);
        return w;
    }

    // The open window of class W, or nullptr. Never creates one.
    template <class W>
    W* Find() const {
        auto it = windows_.find(std::type_index(typeid(W)));
        if (it == windows_.end() || it->second.isNull()) return nullptr;
        return static_cast<W*>(it->second.data());
    }

    template <class W>
    bool IsOpen() const {
        return Find<W>() != nullptr;
    }

    // Hides the window when it exists; a window never opened stays unopened.
    template <class W>
    void HideIfOpen() {
        if (W* w = Find<W>()) w->hide();
    }

    // Closes and destroys the window when it exists.
    template <class W>
    void Unload() {
        if (W* w = Find<W>()) UnloadWidget(w);
    }

    // Forgets a window and destroys it once control returns to the event loop,
    // so a window may unload itself from its own handler.
    void UnloadWidget(QWidget* w);

    // Called by a window that the user closed: forget it so that it is
    // created anew next time.
    void Forget(QWidget* w);

    // Unloads every window it knows.
    void UnloadAll();

private:
    ScreenPlacement& placement_;
    std::map<std::type_index, QPointer<QObject>> windows_;
};

}  // namespace korventa
