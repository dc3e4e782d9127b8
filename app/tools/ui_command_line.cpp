#include "app/tools/ui_command_line.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <cmath>

namespace morvane::app {
namespace {

// A whole number of pixels from 1 to the largest side, digits only.
std::optional<int> ParseSide(const QString& text) {
  static const QRegularExpression digits("^[0-9]{1,5}$");
  if (!digits.match(text).hasMatch()) return std::nullopt;
  const int side = text.toInt();
  if (side < 1 || side > kUiMaxSide) return std::nullopt;
  return side;
}

// A factor above 0 and at most the largest, written as a decimal number ("1.25", "2").
std::optional<double> ParseFactor(const QString& text) {
  static const QRegularExpression decimal("^[0-9]*\\.?[0-9]+$");
  if (!decimal.match(text).hasMatch()) return std::nullopt;
  bool ok = false;
  const double factor = text.toDouble(&ok);
  if (!ok || !std::isfinite(factor) || factor <= 0 || factor > kUiMaxFactor) return std::nullopt;
  return factor;
}

UiCommandLine Bad(QString error) {
  UiCommandLine c;
  c.outcome = UiCommandLine::kBad;
  c.error = std::move(error);
  return c;
}

}  // namespace

QString UiUsage() {
  return QStringLiteral(
             "usage: morvane-ui FILE.ui [--zoom Z] [--size WxH | --scale X,Y] [--picture OUT.png]\n"
             "                  [--dump]\n"
             "Opens the form of a Qt Designer file on a window whose widgets and fonts follow its\n"
             "size in proportion. Ctrl+0, or \"Restore Original Size\" on the window's context\n"
             "menu, puts it back to its design size.\n"
             "  --zoom Z           open the window Z times its design size (0 < Z <= %1)\n"
             "  --size WxH         then resize it, as a user would, to a client area of W by H\n"
             "                     pixels (whole numbers from 1 to %2)\n"
             "  --scale X,Y        or to X times its recorded outer width and Y times its height\n"
             "                     (0 < X, Y <= %1)\n"
             "  --picture OUT.png  show no window: write a PNG picture of the form's client area\n"
             "                     (at its design size unless --zoom, --size or --scale say\n"
             "                     otherwise; a picture has no frame, so --zoom and --scale\n"
             "                     multiply the design's client area) and end\n"
             "  --dump             show no window: print each widget's class, name, box (x,y\n"
             "                     WxH in its parent) and font, one a line, indented under its\n"
             "                     parent, at the size a picture has, and end; Qt's own parts\n"
             "                     of a widget are left out\n"
             "  -h, --help         this text\n")
      .arg(kUiMaxFactor)
      .arg(kUiMaxSide);
}

UiCommandLine ParseUiCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // "-size" is "--size", not the letters s, i, z and e.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({"h", "help"}, "");
  const QCommandLineOption zoom("zoom", "", "Z");
  const QCommandLineOption size("size", "", "WxH");
  const QCommandLineOption scale("scale", "", "X,Y");
  const QCommandLineOption picture("picture", "", "OUT.png");
  const QCommandLineOption dump("dump", "");
  parser.addOptions({help, zoom, size, scale, picture, dump});
  if (!parser.parse(arguments)) return Bad(parser.errorText());
  if (parser.isSet(help)) {
    UiCommandLine c;
    c.outcome = UiCommandLine::kHelp;
    return c;
  }
  for (const QCommandLineOption* o : {&zoom, &size, &scale, &picture}) {
    if (parser.values(*o).size() > 1) return Bad("--" + o->names().front() + " is given twice");
  }

  UiCommandLine c;
  c.outcome = UiCommandLine::kRun;
  UiOptions& options = c.options;
  const QStringList files = parser.positionalArguments();
  if (files.isEmpty()) return Bad("no Designer file given");
  if (files.size() > 1) return Bad("one Designer file at a time, not " + files.join(' '));
  options.file = files.front();
  if (options.file.isEmpty()) return Bad("the Designer file's name is empty");

  if (parser.isSet(zoom)) {
    const std::optional<double> z = ParseFactor(parser.value(zoom));
    if (!z) {
      return Bad(QString("--zoom takes a number above 0 and at most %1, not \"%2\"")
                     .arg(kUiMaxFactor)
                     .arg(parser.value(zoom)));
    }
    options.zoom = *z;
  }
  if (parser.isSet(size) && parser.isSet(scale)) return Bad("give --size or --scale, not both");
  if (parser.isSet(size)) {
    const QStringList sides = parser.value(size).split('x');
    std::optional<int> w, h;
    if (sides.size() == 2) {
      w = ParseSide(sides[0]);
      h = ParseSide(sides[1]);
    }
    if (!w || !h) {
      return Bad(QString("--size takes WIDTHxHEIGHT in whole pixels from 1 to %1, not \"%2\"")
                     .arg(kUiMaxSide)
                     .arg(parser.value(size)));
    }
    options.size = QSize(*w, *h);
  }
  if (parser.isSet(scale)) {
    const QStringList factors = parser.value(scale).split(',');
    std::optional<double> x, y;
    if (factors.size() == 2) {
      x = ParseFactor(factors[0]);
      y = ParseFactor(factors[1]);
    }
    if (!x || !y) {
      return Bad(QString("--scale takes X,Y, two numbers above 0 and at most %1, not \"%2\"")
                     .arg(kUiMaxFactor)
                     .arg(parser.value(scale)));
    }
    options.scale = QSizeF(*x, *y);
  }
  if (parser.isSet(picture)) {
    options.picture = parser.value(picture);
    if (options.picture.isEmpty()) return Bad("--picture needs the name of the file to write");
  }
  options.dump = parser.isSet(dump);
  return c;
}

}  // namespace morvane::app
