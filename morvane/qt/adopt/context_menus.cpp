#include "morvane/qt/adopt/context_menus.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <memory>

namespace morvane::qt {
namespace {

constexpr char kFollowedProperty[] = "_morvane_followed_menu";
constexpr char kHookedProperty[] = "_morvane_hooked_menu";

// What the font of one menu was when it was first shown, and what it was last given: a font the
// program sets in between is the design from then on.
struct MenuFont {
  QFont design;
  QFont given;
  bool seen = false;
};

// Hears every event of the application, so it looks at two kinds only and at nothing else: a
// scaling pass goes by at the cost of a comparison per event.
class MenusOnTheFly final : public QObject {
 public:
  explicit MenusOnTheFly(FontRatioAt ratio_at) : QObject(qApp), ratio_at_(ratio_at) {}

  // The menus polished before the filter heard anything (a window's context menu shown once
  // before the first adoption, a menu the program keeps without a parent) never send another
  // Polish: they are hooked now, once for the whole application.
  void FollowPolishedMenus() {
    for (QWidget* w : QApplication::allWidgets()) {
      auto* menu = qobject_cast<QMenu*>(w);
      if (menu && menu->testAttribute(Qt::WA_WState_Polished)) Follow(*menu);
    }
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::ContextMenu:
        if (o->isWidgetType()) NoteContext(*static_cast<QWidget*>(o));
        break;
      case QEvent::Polish:
        // Once in a menu's life, before it is first laid out.
        if (auto* menu = qobject_cast<QMenu*>(o)) Follow(*menu);
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // A menu the program makes without a parent while the event is delivered (its menu.exec() runs
  // inside the widget's contextMenuEvent) belongs to the receiver's window: kept until the events
  // waiting now have been handled.
  void NoteContext(QWidget& w) {
    context_ = &w;
    if (clear_queued_) return;
    clear_queued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          context_.clear();
          clear_queued_ = false;
        },
        Qt::QueuedConnection);
  }

  void Follow(QMenu& menu) {
    if (menu.property(kHookedProperty).toBool()) return;
    menu.setProperty(kHookedProperty, true);
    // Each time it is shown, after the program's own aboutToShow (connected earlier), before the
    // menu measures its items.
    auto font = std::make_shared<MenuFont>();
    connect(&menu, &QMenu::aboutToShow, this, [this, m = &menu, font] { Apply(*m, *font); });
  }

  void Apply(QMenu& menu, MenuFont& font) {
    // A follower may have taken the menu since it was polished.
    if (menu.property(kFollowedProperty).toBool()) return;
    if (!font.seen || menu.font() != font.given) font.design = menu.font();
    font.seen = true;
    const QWidget* from = menu.parentWidget() ? &menu
                          : context_          ? context_.data()
                                              : QApplication::activeWindow();
    const double r = from ? ratio_at_(*from) : 0;
    const QFont f =
        r > 0 && std::isfinite(r) && r != 1 ? ScaledMenuFont(font.design, r) : font.design;
    if (menu.font() != f) menu.setFont(f);
    font.given = menu.font();
  }

  FontRatioAt ratio_at_;
  QPointer<QWidget> context_;
  bool clear_queued_ = false;
};

}  // namespace

void FollowMenusMadeOnTheFly(FontRatioAt ratio_at) {
  static QPointer<MenusOnTheFly> filter;
  if (filter || !qApp) return;
  filter = new MenusOnTheFly(ratio_at);
  qApp->installEventFilter(filter);
  filter->FollowPolishedMenus();
}

void MarkFollowedMenu(QMenu& menu) {
  menu.setProperty(kFollowedProperty, true);
}

QFont ScaledMenuFont(const QFont& design, double ratio) {
  QFont f = design;
  if (design.pixelSize() > 0) {
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(design.pixelSize() * ratio))));
  } else {
    f.setPointSizeF(std::max(1.0, design.pointSizeF() * ratio));
  }
  return f;
}

}  // namespace morvane::qt
