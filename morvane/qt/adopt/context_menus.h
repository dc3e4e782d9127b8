// Menus that Qt or a program makes when they are asked for, in an adopted window: a line edit's,
// a text edit's or a spin box's standard context menu, a menu the program makes in a
// contextMenuEvent or a customContextMenuRequested slot, with a widget of the window as parent or
// with none. No follower knows them, since they did not exist when the window was adopted; their
// fonts follow the window's font each time they are shown, as the menus of its bar do.
#pragma once

#include <QFont>

class QMenu;
class QWidget;

namespace morvane::qt {

// The ratio the fonts of the innermost adopted window that `w` is in stand at now against their
// design, or 0 where `w` is in no adopted window.
using FontRatioAt = double (*)(const QWidget& w);

// From now on, for the whole application: a menu that has no follower of its own takes the
// ratio of the window it belongs to whenever it is about to be shown. A menu belongs to the
// window of its parent widget; one without a parent, to the window of the widget that a context
// menu event is being delivered to, or else to the active window. Menus that exist already and
// were polished before the first call follow as well. Later calls do nothing.
void FollowMenusMadeOnTheFly(FontRatioAt ratio_at);

// `menu`'s fonts are a follower's (a menu bar's or a button's menu): left to it.
void MarkFollowedMenu(QMenu& menu);

// A menu's font `design` at `ratio`, in the design's unit.
QFont ScaledMenuFont(const QFont& design, double ratio);

}  // namespace morvane::qt
