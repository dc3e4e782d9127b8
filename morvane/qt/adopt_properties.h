/// @file
/// The names of the dynamic properties through which a program's widgets and windows tell the
/// adoption how to scale them, whether they are adopted yet or not. adopt.h includes this header;
/// the adoption's own view reads the names from here alone.
#pragma once

namespace morvane::qt {

/// The dynamic property that holds a widget's tag (on the window: the form's).
inline constexpr char kTagProperty[] = "morvaneTag";
/// The dynamic property of a window that holds its form's ResizeAll flag.
inline constexpr char kResizeAllProperty[] = "morvaneResizeAll";
/// The dynamic property of a window that names the rule its fonts follow: "width", "smaller" or
/// "fit" (the default of an adopted window).
inline constexpr char kFontRuleProperty[] = "morvaneFontRule";
/// The dynamic property of a window that asks for zoom keys (true): Ctrl++ and Ctrl+- grow and
/// shrink it by a tenth of its design size, Ctrl+0 restores it.
inline constexpr char kZoomKeysProperty[] = "morvaneZoomKeys";
/// The dynamic property of a window that asks it to keep its design's aspect (true): both box
/// ratios are the smaller one, and the layout is centred in the window.
inline constexpr char kKeepAspectProperty[] = "morvaneKeepAspect";
/// The dynamic property of a window that holds the smallest size, in points, that its fonts are
/// made when it shrinks (a font designed smaller keeps its design size); none, or 0, for no floor.
inline constexpr char kMinFontSizeProperty[] = "morvaneMinFontSize";

}  // namespace morvane::qt
