// The base of a window the application keeps at most one of: it is closed
// into its registry and placed on the screen when it is first shown.
#pragma once

#include <QCloseEvent>
#include <QShowEvent>

#include "platform/windowplacement.h"
#include "platform/windowregistry.h"

namespace korventa {

// Base for a one-instance window: closing it by its close box (or close())
// unloads it from the registry that made it. On its first showing it is
// placed inside the screen's available area and off the main window's menu
// bar.
template <class Base>
class OneInstanceWindow : public Base {
public:
    using Base::Base;

    void AttachRegistry(WindowRegistry* registry) { registry_ = registry; }

protected:
    void closeEvent(QCloseEvent* event) override {
        Base::closeEvent(event);
        if (!event->isAccepted()) return;
        if (registry_) {
            registry_->UnloadWidget(this);
        } else {
            this->hide();
            this->deleteLater();
        }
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
    // without opens centred in the available area. A window outside a
    // registry is left where the window system puts it.
    virtual void PlaceOnFirstShow() {
        if (!registry_) return;
        if (!this->testAttribute(Qt::WA_Resized)) this->adjustSize();
        if (this->testAttribute(Qt::WA_Moved))
            registry_->Placement().PlaceOnScreen(this, this->x(), this->y());
        else
            registry_->Placement().CentreOnScreen(this);
    }

    // The registry that made this window; nullptr for one made outside it.
    WindowRegistry* Registry() const { return registry_; }

private:
    bool placed_ = false;
    WindowRegistry* registry_ = nullptr;
};

}  // namespace korventa
