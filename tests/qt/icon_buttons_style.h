// A style that shows icons on a button box's standard buttons, as some desktops' themes do and
// Qt's Fusion, which the tests run under, does not.
#pragma once

#include <QProxyStyle>
#include <QStyleFactory>

namespace morvane::qt {

class IconButtonsStyle : public QProxyStyle {
 public:
  IconButtonsStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* w,
                QStyleHintReturn* ret) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, w, ret);
  }
};

}  // namespace morvane::qt
