// One instance per window class. A window is created on first use (hidden),
// found by its class from anywhere, and forgotten when it is unloaded or the
// user closes it; the next use creates it anew.
#pragma once

#include <QCloseEvent>
#include <QShowEvent>
#include <QPointer>
#include <QWidget>
#include <map>
#include <typeindex>
#include <utility>

#include "platform/windowplacement.h"

namespace korventa {

class WindowRegistry {
public:
    // The open window of class W, or a new one from make() (a W*), which is
    // remembered and left hidden.
    template <class W, class Make>
    W* GetOrCreate(Make&& make) {
        if (W* w = Find<W>()) return w;
        W* w = std::forward<Make>(make)();
        windows_[std::type_index(typeid(W))] = w;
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
    std::map<std::type_index, QPointer<QWidget>> windows_;
};

// The program's registry.
WindowRegistry& Windows();

// Base for a one-instance window: closing it by its close box (or close())
// unloads it. On its first showing it is placed inside the screen's
// available area and off the main window's menu bar.
template <class Base>
class OneInstanceWindow : public Base {
public:
    using Base::Base;

protected:
    void closeEvent(QCloseEvent* event) override {
        Base::closeEvent(event);
        if (event->isAccepted()) Windows().UnloadWidget(this);
    }

    void showEvent(QShowEvent* event) override {
        // Sent before the window appears, so it appears in its place.
        if (!placed_) {
            placed_ = true;
            PlaceOnFirstShow();
        }
        Base::showEvent(event);
    }

    // A window given a position keeps it as far as the screen allows; one
    // without opens centred in the available area.
    virtual void PlaceOnFirstShow() {
        if (!this->testAttribute(Qt::WA_Resized)) this->adjustSize();
        if (this->testAttribute(Qt::WA_Moved)) {
            PlaceOnScreen(this, this->x(), this->y());
        } else {
            const ScreenRect area = AvailableScreenArea(), outer = OuterRect(this);
            PlaceOnScreen(this, area.x + (area.width - outer.width) / 2, area.y + (area.height - outer.height) / 2);
        }
    }

private:
    bool placed_ = false;
};

}  // namespace korventa
