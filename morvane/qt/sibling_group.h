// A group of sibling widgets inside a container that holds very many.
//
// Qt paints the children of a widget by recursing once for each child that the region being
// painted meets, so that a container with some 27,000 children shown at once overflows the
// stack (8 MiB) on its first paint. The window puts the children of such a container into groups
// instead, each a transparent widget over the whole container, holding a run of the children in
// their stacking order; the recursion then goes as deep as the groups plus the members of one.
//
// A group draws nothing and clips nothing that the container does not clip. Its mask is the
// union of its members' boxes, so that a click where none of them stands reaches what is
// beneath, as without the group; the window asks for a new mask when a member moves, changes
// size or is shown or hidden.
#pragma once

#include <QWidget>
#include <utility>

namespace morvane::qt {

class SiblingGroup final : public QWidget {
 public:
  // More children than this in one container are grouped, this many to a group.
  static constexpr int kMembers = 1024;

  explicit SiblingGroup(QWidget* container);
  // A member moved, or was shown or hidden; true unless the group was told so already since
  // its last UpdateMask.
  bool MarkChanged() { return !std::exchange(changed_, true); }
  // The mask from the members' boxes as they are now.
  void UpdateMask();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  bool changed_ = false;
};

// Calls `f` with every widget that stands in `container`, looking into its groups.
template <class F>
void ForEachMember(const QWidget& container, F&& f) {
  for (QObject* o : container.children()) {
    if (!o->isWidgetType()) continue;
    if (auto* group = dynamic_cast<const SiblingGroup*>(o)) {
      for (QObject* m : group->children()) {
        if (m->isWidgetType()) f(static_cast<const QWidget*>(m));
      }
    } else {
      f(static_cast<const QWidget*>(o));
    }
  }
}

}  // namespace morvane::qt
