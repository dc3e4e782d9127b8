#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "morvane/qt/adopt/context_menus.h"
#include "morvane/qt/adopt/follower_kinds.h"

namespace morvane::qt {
namespace {

// The drop-down menus of a menu bar or a button are windows of their own, which the fonts of the
// form's widgets never reach: each follows the font of the widget that opens it, from its own
// font at adoption.
class MenuFollower final : public Follower {
 public:
  explicit MenuFollower(std::vector<QMenu*> menus) {
    for (QMenu* m : menus) {
      MarkFollowedMenu(*m);
      menus_.emplace_back(m, m->font());
    }
  }

  void AfterGeometry(QWidget&, const FollowRatios& r) override {
    if (!(r.font > 0) || !std::isfinite(r.font) || r.font == ratio_) return;
    ratio_ = r.font;
    for (auto& [menu, design] : menus_) {
      if (!menu) continue;
      const QFont f = ScaledMenuFont(design, ratio_);
      if (menu->font() != f) menu->setFont(f);
    }
  }

 private:
  std::vector<std::pair<QPointer<QMenu>, QFont>> menus_;
  double ratio_ = 1;
};

}  // namespace

std::unique_ptr<Follower> MakeMenuFollower(QWidget& w) {
  std::vector<QMenu*> menus;
  auto with_submenus = [&](QObject& o) {
    for (QMenu* m : o.findChildren<QMenu*>()) menus.push_back(m);
  };
  QMenu* own = nullptr;
  if (qobject_cast<QMenuBar*>(&w)) {
    with_submenus(w);
  } else if (auto* tool = qobject_cast<QToolButton*>(&w)) {
    own = tool->menu();
  } else if (auto* push = qobject_cast<QPushButton*>(&w)) {
    own = push->menu();
  }
  if (own) {
    menus.push_back(own);
    with_submenus(*own);
  }
  if (menus.empty()) return nullptr;
  return std::make_unique<MenuFollower>(std::move(menus));
}

}  // namespace morvane::qt
