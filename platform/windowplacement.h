// Places top-level windows inside the screen's available area and clear of
// the main window's menu bar, by the rules of common/windowplace.h.
#pragma once

#include <optional>
#include <vector>

#include "common/windowplace.h"

class QWidget;

namespace korventa {

// The primary screen's available area (without panels and task bars), in
// pixels, or the area set for tests.
ScreenRect AvailableScreenArea();
// Replaces the available area (tests); nullopt brings the screen's back.
void SetAvailableScreenAreaForTests(std::optional<ScreenRect> area);

// The window the others keep clear of (the main window); nullptr for none.
void SetMainWindowForPlacement(QWidget* mainWindow);

// The outer rectangle of a top-level window, its frame included; before
// the window manager has framed it, the main window's frame is assumed
// around the place it was put at.
ScreenRect OuterRect(const QWidget* window);

// Moves a top-level window with its outer top left corner at (x, y), keeps
// it off the main window and inside the available area, shrinking it where
// the screen is too small.
void PlaceOnScreen(QWidget* window, int x, int y);
// The same for the main window itself: only kept inside the area.
void FitMainWindowOnScreen(QWidget* mainWindow);
// Places a window beside the anchor window (PlaceBeside).
void PlaceBesideWindow(QWidget* window, const QWidget* anchor);
// Places a window beside the first anchor, or beside another where that
// covers none of them (PlaceBesideClearOf).
void PlaceBesideWindows(QWidget* window, const std::vector<const QWidget*>& anchors);

// Gives a window not yet shown the outer rectangle `outer` (its frame
// included): its place is taken as the frame's corner when it is shown, as
// PlaceOnScreen takes it.
void MoveToOuterRect(QWidget* window, const ScreenRect& outer);

}  // namespace korventa
