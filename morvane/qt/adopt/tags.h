// Tags and the ResizeAll flag of a program's own widgets, kept in dynamic properties: set in
// Designer's property editor or from code.
#pragma once

#include <QObject>
#include <cstdint>

#include "morvane/host/scaling_options.h"
#include "morvane/host/text.h"

namespace morvane::qt {

// A widget's Tag: its string property "morvaneTag", or empty text.
host::Text TagOf(const QObject& o);

// A window's ResizeAll: its integer property "morvaneResizeAll", or -1 (every control follows)
// without one. A value that is no whole number counts as none, with a warning.
int32_t ResizeAllOf(const QObject& o);

// A window's font rule: its string property "morvaneFontRule" ("width", "smaller" or "fit",
// letter case ignored), or `fallback` without one. Any other text counts as none, with a
// warning.
host::FontRule FontRuleOf(const QObject& o, host::FontRule fallback);

// Whether a window keeps its design's aspect: its boolean property "morvaneKeepAspect", false
// without one.
bool KeepAspectOf(const QObject& o);

// A window's smallest font size in points: its property "morvaneMinFontSize", or 0 (no floor)
// without one. A value that is no finite number of 0 or more counts as none, with a warning.
double MinFontSizeOf(const QObject& o);

}  // namespace morvane::qt
