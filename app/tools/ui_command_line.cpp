/*
 * Turns morvane-ui's arguments into a UiCommandLine: options to run with, a request for help, or
 * one line saying what is wrong. ParseUiCommandLine lets QCommandLineParser split the words, then
 * checks what holds for every run: combinations, font options and the file's name. After that it
 * takes one of two paths. A fit check gathers a list of sizes, or takes UiCheckFitDefaults when
 * none is given; any other run takes at most one value of each option. Both paths read numbers
 * through the same small parsers, and nothing here prints or opens a file.
 */
#include "app/tools/ui_command_line.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <cmath>
#include <utility>

namespace morvane::app {
namespace {

// A whole number of pixels from 1 to the largest side, digits only.
std::optional<int> ParseSide(const QString& text) {
  // At most five digits get through, so toInt() cannot overflow. Signs, letters and empty text
  // fail here, while "0" and "99999" match and are refused by the range check below.
  static const QRegularExpression digits("^[0-9]{1,5}$");
  if (!digits.match(text).hasMatch()) return std::nullopt;
  const int side = text.toInt();
  if (side < 1 || side > kUiMaxSide) return std::nullopt;
  return side;
}

// A factor above 0 and at most the largest, written as a decimal number ("1.25", "2").
std::optional<double> ParseFactor(const QString& text) {
  // Takes "2", "1.25" and ".5", but not "2.", "-1" or "1e3": a digit must come last, and there is
  // no sign or exponent. "0" matches, so zero is left to the test after the conversion, as is a
  // row of digits too long for a double.
  static const QRegularExpression decimal("^[0-9]*\\.?[0-9]+$");
  if (!decimal.match(text).hasMatch()) return std::nullopt;
  bool ok = false;
  const double factor = text.toDouble(&ok);
  if (!ok || !std::isfinite(factor) || factor <= 0 || factor > kUiMaxFactor) return std::nullopt;
  return factor;
}

// Starts from a fresh UiCommandLine, so a caller that gets kBad finds default options, not the
// ones half filled in before the fault.
UiCommandLine Bad(QString error) {
  UiCommandLine c;
  c.outcome = UiCommandLine::kBad;
  c.error = std::move(error);
  return c;
}

}  // namespace

// Builds entries of the same form as those parsed from the command line, each with an option text
// the user could type: arg() writes 2.0 as "2", which gives "--scale 2,1". UiUsage lists these
// same sizes in words, so a change here needs one there.
std::vector<UiCheckSize> UiCheckFitDefaults() {
  std::vector<UiCheckSize> sizes;
  for (const auto& [x, y] : {std::pair{0.7, 0.7}, {1.5, 1.2}, {1.2, 1.5}, {2.0, 1.0}, {3.4, 2.3}}) {
    sizes.push_back(
        {UiCheckSize::kScale, QSize(), QSizeF(x, y), QString("--scale %1,%2").arg(x).arg(y)});
  }
  sizes.push_back({UiCheckSize::kMaximised, QSize(), QSizeF(), "--maximised"});
  return sizes;
}

// Each arg() fills every place that has the lowest number left: the first puts the largest factor
// in both %1 places, the next the largest side in %2, the last the font limit in %3. Reordering
// the calls would swap the limits, and a literal percent sign before a digit would be taken for a
// place.
QString UiUsage() {
  return QStringLiteral(
             "usage: morvane-ui FILE.ui [--zoom Z] [--size WxH | --scale X,Y] [--picture OUT.png]\n"
             "                  [--dump]\n"
             "       morvane-ui FILE.ui --check-fit [--size WxH | --scale X,Y | --zoom Z |\n"
             "                                       --maximised]...\n"
             "       either with [--font-rule width|smaller|fit] [--keep-aspect] [--min-font PT]\n"
             "Opens the form of a Qt Designer file on a window whose widgets and fonts follow its\n"
             "size in proportion. Ctrl++ and Ctrl+- grow and shrink it by a tenth of its design\n"
             "size; Ctrl+0, or \"Restore Original Size\" on the window's context menu, puts it\n"
             "back to its design size.\n"
             "  --zoom Z           open the window Z times its design size (0 < Z <= %1)\n"
             "  --size WxH         then resize it, as a user would, to a client area of W by H\n"
             "                     pixels (whole numbers from 1 to %2)\n"
             "  --scale X,Y        or to X times its recorded outer width and Y times its height\n"
             "                     (0 < X, Y <= %1)\n"
             "  --picture OUT.png  show no window: write a PNG picture of the form's client area\n"
             "                     (at its design size unless --zoom, --size or --scale say\n"
             "                     otherwise; a picture has no frame, so --zoom and --scale\n"
             "                     multiply the design's client area) and end\n"
             "  --check-fit        show no window: list each widget whose text fits at the\n"
             "                     design size and is clipped at a size asked (any number of\n"
             "                     --size, --scale, --zoom and --maximised, the screen's area;\n"
             "                     none: --scale 0.7,0.7 1.5,1.2 1.2,1.5 2,1 3.4,2.3 and\n"
             "                     --maximised); status 0 when none is, 1 when any is\n"
             "  --dump             show no window: print each widget's class, name, box (x,y\n"
             "                     WxH in its parent) and font, one a line, indented under its\n"
             "                     parent, at the size a picture has, and end; Qt's own parts\n"
             "                     of a widget are left out\n"
             "  --placeholders     a widget of a class that Qt cannot make (a plugin's) is a\n"
             "                     framed box that names the class, where the widget would be\n"
             "  --font-rule RULE   the fonts follow the width ratio (width), the smaller of the\n"
             "                     two ratios (smaller) or the largest at which every text\n"
             "                     still fits (fit, the default)\n"
             "  --keep-aspect      the layout keeps its design's aspect, at the smaller of the\n"
             "                     two ratios, centred in the window\n"
             "  --min-font PT      no font is made smaller than PT points (0 <= PT <= %3; 0:\n"
             "                     none) when the window shrinks\n"
             "                     These three take the place of the file's morvaneFontRule,\n"
             "                     morvaneKeepAspect and morvaneMinFontSize, for the window, the\n"
             "                     picture, the list and the fit check alike\n"
             "  -h, --help         this text\n")
      .arg(kUiMaxFactor)
      .arg(kUiMaxSide)
      .arg(kUiMaxFontPoints);
}

// The first fault found ends the parse, so the order of the checks decides which message the user
// sees: "--maximised" alone is told that it goes with --check-fit, not that the file is missing.
UiCommandLine ParseUiCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // "-size" is "--size", not the letters s, i, z and e.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // An option with a value name, such as "Z", must be given a value; one without is a plain
  // switch. The descriptions stay empty because the help text comes from UiUsage.
  const QCommandLineOption help({"h", "help"}, "");
  const QCommandLineOption zoom("zoom", "", "Z");
  const QCommandLineOption size("size", "", "WxH");
  const QCommandLineOption scale("scale", "", "X,Y");
  const QCommandLineOption picture("picture", "", "OUT.png");
  const QCommandLineOption check_fit("check-fit", "");
  const QCommandLineOption maximised({"maximised", "maximized"}, "");
  const QCommandLineOption dump("dump", "");
  const QCommandLineOption placeholders("placeholders", "");
  const QCommandLineOption font_rule("font-rule", "", "RULE");
  const QCommandLineOption keep_aspect("keep-aspect", "");
  const QCommandLineOption min_font("min-font", "", "PT");
  parser.addOptions({help, zoom, size, scale, picture, check_fit, maximised, dump, placeholders,
                     font_rule, keep_aspect, min_font});
  // parse() reports an unknown option or a missing value instead of ending the process. It runs
  // before the test for help, so --help beside an unknown option is still an error.
  if (!parser.parse(arguments)) return Bad(parser.errorText());
  if (parser.isSet(help)) {
    UiCommandLine c;
    c.outcome = UiCommandLine::kHelp;
    return c;
  }
  const bool checking = parser.isSet(check_fit);
  // value() returns the last of several values, so "--zoom 1 --zoom 2" would quietly mean 2. A fit
  // check reads all the values of its size options, and refuses --picture altogether further down.
  for (const QCommandLineOption* o : {&zoom, &size, &scale, &picture}) {
    if (!checking && parser.values(*o).size() > 1) {
      return Bad("--" + o->names().front() + " is given twice");
    }
  }
  // These hold for the whole run, even for a fit check with many sizes, so a second value is
  // refused in both modes.
  for (const QCommandLineOption* o : {&font_rule, &min_font}) {
    if (parser.values(*o).size() > 1) return Bad("--" + o->names().front() + " is given twice");
  }
  if (!checking && parser.isSet(maximised)) return Bad("--maximised goes with --check-fit");
  if (checking && parser.isSet(picture)) return Bad("give --check-fit or --picture, not both");

  UiCommandLine c;
  c.outcome = UiCommandLine::kRun;
  UiOptions& options = c.options;
  options.placeholders = parser.isSet(placeholders);
  options.keep_aspect = parser.isSet(keep_aspect);
  // Left out, the rule stays empty, which means the file's own. An empty value given on purpose is
  // refused with the other unknown words, so it cannot pass for that.
  if (parser.isSet(font_rule)) {
    options.font_rule = parser.value(font_rule);
    if (options.font_rule != "width" && options.font_rule != "smaller" &&
        options.font_rule != "fit") {
      return Bad(
          QString("--font-rule takes width, smaller or fit, not \"%1\"").arg(options.font_rule));
    }
  }
  if (parser.isSet(min_font)) {
    static const QRegularExpression decimal("^[0-9]*\\.?[0-9]+$");
    const QString text = parser.value(min_font);
    bool ok = false;
    // Text that is no decimal number leaves ok false, which is what refuses it; the -1 is only a
    // filler. Zero is allowed and stored, since it means no smallest size, while an unset min_font
    // means the file's.
    const double points = decimal.match(text).hasMatch() ? text.toDouble(&ok) : -1;
    if (!ok || !std::isfinite(points) || points > kUiMaxFontPoints) {
      return Bad(QString("--min-font takes a size in points from 0 to %1, not \"%2\"")
                     .arg(kUiMaxFontPoints)
                     .arg(text));
    }
    options.min_font = points;
  }
  const QStringList files = parser.positionalArguments();
  if (files.isEmpty()) return Bad("no Designer file given");
  if (files.size() > 1) return Bad("one Designer file at a time, not " + files.join(' '));
  options.file = files.front();
  if (options.file.isEmpty()) return Bad("the Designer file's name is empty");

  QString bad;
  // This and the two lambdas below return nothing on a fault and leave the message in `bad`, which
  // the caller must pass to Bad() at once.
  auto zoom_of = [&](const QString& text) -> std::optional<double> {
    const std::optional<double> z = ParseFactor(text);
    if (!z) {
      // The user's text goes in last: put in earlier, a "%2" typed by the user would be filled by
      // the next arg().
      bad = QString("--zoom takes a number above 0 and at most %1, not \"%2\"")
                .arg(kUiMaxFactor)
                .arg(text);
    }
    return z;
  };
  auto size_of = [&](const QString& text) -> std::optional<QSize> {
    // "640x480" gives two sides; "640" and "1x2x3" give another number of parts, so w and h stay
    // unset and the text is refused.
    const QStringList sides = text.split('x');
    std::optional<int> w, h;
    if (sides.size() == 2) {
      w = ParseSide(sides[0]);
      h = ParseSide(sides[1]);
    }
    if (!w || !h) {
      bad = QString("--size takes WIDTHxHEIGHT in whole pixels from 1 to %1, not \"%2\"")
                .arg(kUiMaxSide)
                .arg(text);
      return std::nullopt;
    }
    return QSize(*w, *h);
  };
  auto scale_of = [&](const QString& text) -> std::optional<QSizeF> {
    const QStringList factors = text.split(',');
    std::optional<double> x, y;
    if (factors.size() == 2) {
      x = ParseFactor(factors[0]);
      y = ParseFactor(factors[1]);
    }
    if (!x || !y) {
      bad = QString("--scale takes X,Y, two numbers above 0 and at most %1, not \"%2\"")
                .arg(kUiMaxFactor)
                .arg(text);
      return std::nullopt;
    }
    return QSizeF(*x, *y);
  };

  if (checking) {
    options.check_fit = true;
    // Sizes are listed by kind, not in the order typed: "--zoom 2 --size 640x480" checks the size
    // first. Repeated values stay in the list.
    for (const QString& text : parser.values(size)) {
      const std::optional<QSize> s = size_of(text);
      if (!s) return Bad(bad);
      options.check_sizes.push_back({UiCheckSize::kSize, *s, QSizeF(), "--size " + text});
    }
    for (const QString& text : parser.values(scale)) {
      const std::optional<QSizeF> f = scale_of(text);
      if (!f) return Bad(bad);
      options.check_sizes.push_back({UiCheckSize::kScale, QSize(), *f, "--scale " + text});
    }
    for (const QString& text : parser.values(zoom)) {
      const std::optional<double> z = zoom_of(text);
      if (!z) return Bad(bad);
      // A zoom is stored as two equal factors; the kind tells it apart from a scale by the same
      // numbers.
      options.check_sizes.push_back(
          {UiCheckSize::kZoom, QSize(), QSizeF(*z, *z), "--zoom " + text});
    }
    if (parser.isSet(maximised)) {
      options.check_sizes.push_back({UiCheckSize::kMaximised, QSize(), QSizeF(), "--maximised"});
    }
    if (options.check_sizes.empty()) options.check_sizes = UiCheckFitDefaults();
    return c;
  }

  if (parser.isSet(zoom)) {
    const std::optional<double> z = zoom_of(parser.value(zoom));
    if (!z) return Bad(bad);
    options.zoom = *z;
  }
  // --zoom may go with either, since it sets the size the window opens at and the other then
  // resizes it.
  if (parser.isSet(size) && parser.isSet(scale)) return Bad("give --size or --scale, not both");
  if (parser.isSet(size)) {
    const std::optional<QSize> s = size_of(parser.value(size));
    if (!s) return Bad(bad);
    options.size = *s;
  }
  if (parser.isSet(scale)) {
    const std::optional<QSizeF> f = scale_of(parser.value(scale));
    if (!f) return Bad(bad);
    options.scale = *f;
  }
  if (parser.isSet(picture)) {
    options.picture = parser.value(picture);
    // An empty name in the options means that no picture is wanted, so `--picture ""` would open a
    // window instead of failing.
    if (options.picture.isEmpty()) return Bad("--picture needs the name of the file to write");
  }
  options.dump = parser.isSet(dump);
  return c;
}

}  // namespace morvane::app
