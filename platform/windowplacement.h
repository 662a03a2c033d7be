// Places top-level windows inside the screen's available area and clear of
// the main window's menu bar, by the rules of common/windowplace.h. The
// application owns one ScreenPlacement; a test gives its application one
// with a screen of its own size.
#pragma once

#include <QPointer>
#include <vector>

#include "common/windowplace.h"

class QWidget;

namespace korventa {

class ScreenPlacement {
public:
    ScreenPlacement() = default;
    virtual ~ScreenPlacement() = default;
    ScreenPlacement(const ScreenPlacement&) = delete;
    ScreenPlacement& operator=(const ScreenPlacement&) = delete;

    // The primary screen's available area (without panels and task bars),
    // in pixels.
    virtual ScreenRect AvailableArea() const;

    // The window the others keep clear of (the main window); nullptr for none.
    void SetMainWindow(QWidget* mainWindow) { main_ = mainWindow; }

    // The outer rectangle of a top-level window, its frame included; before
    // the window manager has framed it, the main window's frame is assumed
    // around the place it was put at.
    ScreenRect OuterRect(const QWidget* window) const;

    // Moves a top-level window with its outer top left corner at (x, y),
    // keeps it off the main window and inside the available area, shrinking
    // it where the screen is too small.
    void PlaceOnScreen(QWidget* window, int x, int y) const;
    // Centres a window in the available area, with the same rules.
    void CentreOnScreen(QWidget* window) const;
    // The same for the main window itself: only kept inside the area.
    void FitMainWindowOnScreen(QWidget* mainWindow) const;
    // Places a window beside the anchor window (PlaceBeside).
    void PlaceBesideWindow(QWidget* window, const QWidget* anchor) const;
    // Places a window beside the first anchor, or beside another where that
    // covers none of them (PlaceBesideClearOf).
    void PlaceBesideWindows(QWidget* window, const std::vector<const QWidget*>& anchors) const;

    // Gives a window not yet shown the outer rectangle `outer` (its frame
    // included): its place is taken as the frame's corner when it is shown,
    // as PlaceOnScreen takes it.
    void MoveToOuterRect(QWidget* window, const ScreenRect& outer) const;

    // Moves (and if need be narrows) a shown top-level window so that its
    // frame, title bar included, lies inside the available area.
    void KeepFrameOnScreen(QWidget* window) const;

private:
    FrameMargins ExpectedMargins(const QWidget* w) const;
    void Apply(QWidget* w, const ScreenRect& outer) const;
    ScreenRect AnchorRect(const QWidget* anchor) const;
    ScreenRect MainRect(const QWidget* except) const;

    QPointer<QWidget> main_;
};

}  // namespace korventa
