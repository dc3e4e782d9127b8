// The command line of morvane-ui: a Designer file, and what to do with its form.
//
//   morvane-ui FILE.ui [--zoom Z] [--size WxH | --scale X,Y] [--picture OUT.png] [--dump]
//   morvane-ui FILE.ui --check-fit [--size WxH | --scale X,Y | --zoom Z | --maximised]...
// with either: [--font-rule width|smaller|fit] [--keep-aspect] [--min-font PT]
#pragma once

#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace morvane::app {

// Bounds of what the options take: a window larger than any screen is not a user's resize, and a
// picture of it would take gigabytes.
inline constexpr int kUiMaxSide = 10000;         // pixels of a client area, either side
inline constexpr double kUiMaxFactor = 10;       // --zoom, and either factor of --scale
inline constexpr double kUiMaxFontPoints = 100;  // --min-font

// One size a fit check looks at the form in.
struct UiCheckSize {
  enum Kind { kSize, kScale, kZoom, kMaximised };
  Kind kind = kSize;
  QSize size;      // kSize: the client area
  QSizeF factors;  // kScale: of the recorded outer width and height; kZoom: both the zoom
  QString option;  // as the user wrote it, "--scale 1.5,1.2"
};

struct UiOptions {
  QString file;
  // Where to write the picture of the client area; empty: open the window for the user.
  QString picture;
  // Before the picture (or before the user sees the window), the window is resized as a user
  // would: to a client area of this many pixels ...
  std::optional<QSize> size;
  // ... or to these multiples of its recorded outer width and height.
  std::optional<QSizeF> scale;
  // Opens the window at this multiple of its design size.
  double zoom = 1;
  // Show no window: list the widgets whose text fitted at the design size and is clipped at each
  // of `check_sizes` (the sizes of check_fit_defaults when none is given).
  bool check_fit = false;
  std::vector<UiCheckSize> check_sizes;
  // Prints each widget's class, name, box and font on standard output once the window has the
  // size asked for; like a picture, made without a display.
  bool dump = false;
  // A widget of a class that Qt cannot make is a framed box naming the class.
  bool placeholders = false;
  // How the window follows, in place of what the file's window properties say: the font rule
  // ("width", "smaller" or "fit"; empty: the file's), the design's aspect kept (false: the
  // file's), the smallest font size in points (0: none; unset: the file's).
  QString font_rule;
  bool keep_aspect = false;
  std::optional<double> min_font;

  // Whether the form is only rendered, listed or checked, with no window for the user.
  bool Offscreen() const { return dump || check_fit || !picture.isEmpty(); }
};

// The sizes a fit check looks at when the command line names none: smaller, larger on either
// side, twice as wide, a large screen's worth, and maximised.
std::vector<UiCheckSize> UiCheckFitDefaults();

struct UiCommandLine {
  enum Outcome { kRun, kHelp, kBad };
  Outcome outcome = kBad;
  UiOptions options;  // for kRun
  QString error;      // for kBad: what is wrong, in one line
};

// `arguments` as main() has them, the program's name first.
UiCommandLine ParseUiCommandLine(const QStringList& arguments);

// The usage text, ending with a line feed.
QString UiUsage();

}  // namespace morvane::app
