#include "morvane/qt/sibling_group.h"

#include <QEvent>
#include <QRegion>
#include <vector>

namespace morvane::qt {

SiblingGroup::SiblingGroup(QWidget* container) : QWidget(container) {
  setFocusPolicy(Qt::NoFocus);
  setGeometry(container->rect());
  container->installEventFilter(this);
}

bool SiblingGroup::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::Resize && watched == parent()) setGeometry(parentWidget()->rect());
  return false;
}

void SiblingGroup::UpdateMask() {
  changed_ = false;
  // Joined pairwise, so that the union costs about n log n rather than n squared.
  std::vector<QRegion> parts;
  parts.reserve(static_cast<size_t>(kMembers));
  for (QObject* o : children()) {
    if (!o->isWidgetType()) continue;
    const auto* w = static_cast<const QWidget*>(o);
    // Not cut to the group's own box: what stands outside it cannot be hit anyway, and stays in
    // the mask when the container grows.
    if (!w->isHidden() && !w->geometry().isEmpty()) parts.emplace_back(w->geometry());
  }
  for (size_t step = 1; step < parts.size(); step *= 2) {
    for (size_t i = 0; i + step < parts.size(); i += 2 * step) parts[i] += parts[i + step];
  }
  // An empty mask would mean no mask at all, the whole container: a group with nothing to show
  // is hidden instead.
  if (parts.empty()) {
    hide();
    return;
  }
  setMask(parts[0]);
  show();
}

}  // namespace morvane::qt
