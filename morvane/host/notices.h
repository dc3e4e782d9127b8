/// @file
/// Where the model's objects tell of what changed on them. The runtime implements it and passes
/// each notice on to the view that mirrors the model; with nobody listening a notice costs one
/// test. It sits below every object, so that a control or a font tells of a change without knowing
/// who listens or depending on the runtime above it.
#pragma once

#include "morvane/host/member.h"
#include "morvane/host_export.h"

namespace morvane::host {

class Form;
class Object;

/// Where the model's objects tell of their changes: the runtime, which passes them to the view.
class MORVANE_HOST_EXPORT Notices {
 public:
  /// A member of a form or of a control changed; a change of a font comes as Member::kFont on the
  /// form or control that owns the font.
  virtual void Changed(Object& o, Member m) = 0;
  /// A form's Refresh: what changed on it may be shown now, all at once.
  virtual void Refreshed(Form& f) = 0;

 protected:
  ~Notices() = default;
};

/// Who hears the notices of the runtime state in use (runtime_state.h) from now on; null: nobody.
MORVANE_HOST_EXPORT void SetNotices(Notices* n);
/// Who hears them now, or null.
MORVANE_HOST_EXPORT Notices* TheNotices();

/// Tells whoever hears the notices that member `m` of `o` changed.
inline void Notify(Object& o, Member m) {
  if (Notices* n = TheNotices()) n->Changed(o, m);
}

/// Tells whoever hears the notices that `f` was refreshed.
inline void NotifyRefreshed(Form& f) {
  if (Notices* n = TheNotices()) n->Refreshed(f);
}

}  // namespace morvane::host
