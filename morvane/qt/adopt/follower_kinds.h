// The kinds of follower that MakeFollowers chooses from. Each makes its follower for a widget
// that needs one and has recorded what it follows, or gives null when the widget has nothing of
// its kind to follow, so that a widget pays only for what it has.
#pragma once

#include <QWidget>
#include <memory>

#include "morvane/qt/adopt/follower.h"

namespace morvane::qt {

// The px and pt lengths in the widget's own style sheet (on a container, its rules for its
// children too). Put before the geometry, since a sheet's widths and heights become the widget's
// minimum and maximum sizes.
std::unique_ptr<Follower> MakeStyleSheetFollower(QWidget& w);

// A minimum or maximum size of its own, which Qt clamps every geometry to. Not on a window,
// whose limits are the window system's and would wear away if each drag that they allowed
// lowered them again.
std::unique_ptr<Follower> MakeSizeLimitsFollower(QWidget& w);

// The margins and spacing of the layout that the widget holds, its nested layouts and their
// fixed spacers.
std::unique_ptr<Follower> MakeLayoutFollower(QWidget& w);

// The icon size of a button with an icon, an item view, a tab widget or tab bar with icons, a
// tool bar, a combo box with icons.
std::unique_ptr<Follower> MakeIconSizeFollower(QWidget& w);

// The section sizes and default section size of a table's headers or a tree's header.
std::unique_ptr<Follower> MakeHeaderFollower(QWidget& w);

// A tree's indentation, a list's grid and spacing between items.
std::unique_ptr<Follower> MakeItemViewFollower(QWidget& w);

// The indicators, arrows and scroll bars of check boxes, option buttons, combo and spin boxes,
// sliders, checkable group boxes, tool buttons with a menu and scroll areas' bars that use the
// application's style: they follow the widget's font (adopted_style.h).
std::unique_ptr<Follower> MakeStyleFollower(QWidget& w);

// The drop-down menus of a menu bar, a tool button or a push button (and their submenus), which
// are windows of their own: they follow the font of the widget that opens them.
std::unique_ptr<Follower> MakeMenuFollower(QWidget& w);

// The font sizes, in points and pixels, of a label's rich text: they follow the label's font.
std::unique_ptr<Follower> MakeRichTextFollower(QWidget& w);

}  // namespace morvane::qt
