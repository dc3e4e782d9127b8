// The stress driver's checks. The oracle keeps no copy of the runtime's rules: to know what a
// control, a font or a form should hold, it asks the object itself. Where a scaling pass handed
// an object a value, the object must already hold what it makes of that value, so giving it the
// value once more changes nothing; where the runtime refuses a value, a probe of the same kind
// says with which error. What the oracle does know is the scaler's own work: which controls a
// pass chooses, the ratios, which cells it reads, which errors may leave it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "morvane/host/err_object.h"
#include "morvane/host/form.h"
#include "tests/stress/journal.h"
#include "tests/stress/registry_watch.h"
#include "tests/stress/stress_driver.h"

namespace morvane::stress {

class Oracle {
 public:
  Oracle(Journal& journal, Figures& figures) : journal_(journal), figures_(figures) {}

  // The slot whose name equals the form's Name exactly, lowest first; 0 for none.
  static int32_t SlotOf(host::Object* form);

  // After every step: the registry's rules, and every error that left a handler reached the
  // runtime as one. False once any check has failed.
  bool CheckStep();

  // A form whose design it must refuse: loading it fails with `n` and words that say why, and
  // nothing of it is made. CheckStep sees that it never loads later either.
  void CheckRefusal(host::Form& f, host::ErrNo n);
  // After a screen setting `dpi` that no real screen has: refused, the screen as it was.
  void CheckScreenRefused(host::Status st, double dpi_before, double dpi);
  // After a program set member `m` of control `c` to `v`, with outcome `st`: a position or size
  // is refused with Overflow unless the control holds it as a number that the scaler can record.
  void CheckRecordable(host::Object* c, host::Member m, double v, host::Status st,
                       const std::string& where);

  // The option buttons of `f`, known by their class: those of one container are one group, of
  // which at most one is chosen; a program's own control that resembles one is in none.
  void CheckOptionGroups(host::Form& f);
  // After code added design `d` to `f`, which held `before` controls, with outcome `made`: refused
  // with `want` (and nothing added), or added at the next position in its container, with a
  // position that the scaler can record and a font of its own where its kind has one.
  void CheckAdded(host::Form& f, const host::ControlDesign& d,
                  const host::Result<host::ControlRef>& made, int32_t before, host::ErrNo want);

  // After a capture of `f` that let no error out: the registry holds what the form and each of
  // its controls reported.
  void CheckCapture(host::Form& f);

  // An error `n` that just left the scaler for `f`, from its resize hook or (`restore`) from the
  // restore command: a failure unless it came from a step that lets errors pass to the caller,
  // for a reason that step has. Nothing may come out of a probe or a control loop.
  void JudgeError(host::Form& f, host::ErrNo n, bool restore, bool was_registered);

  // Just before the last resize of a drift run or a restore: what each control of `f` and each
  // font holds, so that the check after it can tell what the pass changed.
  void BeforePass(host::Form& f);
  // After the last resize of a drift run: every control that the pass chose holds its recorded
  // geometry times the ratios, its font its recorded size times the width ratio; what the pass
  // did not choose, and every font a Tag freezes, is as it was before.
  void CheckLastPass(host::Form& f, int32_t resize_all);

  // After a restore command on an ordinary form that let no error out: the form is in the normal
  // state at its recorded size as the window system takes it, and every control with a position
  // is laid out at that size (at exactly its recorded geometry when the form took its recorded
  // size exactly); every font a Tag freezes is as it was before.
  void CheckRestored(host::Form& f);
  // After one on an MDI parent: the first loaded MDI parent is back at the recorded parent size.
  void CheckRestoredParent();
  // After a restore command on a form whose name a form of another design shares: the controls
  // past what the slot's capture recorded, which no cell of the slot describes, are as they were
  // (unless a capture since, `captures_before` being the count before the restore, recorded anew).
  void CheckUnrecordedKept(host::Form& f, uint64_t captures_before);

 private:
  // What one control reported before a pass: Left, Top, Width, Height, X1, Y1, X2, Y2, and its
  // font's size.
  struct Before {
    std::optional<int32_t> members[8];
    std::optional<double> font;
  };

  void CheckLayout(host::Form& f, int32_t slot, int32_t resize_all, bool form_font,
                   const char* when);
  // `shift`: how far a control placed on the form itself stands right and down of where the
  // ratios put it, when the form keeps its aspect; `form` is that form.
  struct Shift {
    host::Object* form = nullptr;
    double x = 0, y = 0;
  };
  void CheckControl(host::Object* c, int32_t slot, int32_t i, double rx, double ry,
                    int32_t resize_all, const std::string& where, const char* when,
                    const Shift& shift);
  void CheckUnchanged(host::Object* c, const Before& before, bool geometry, bool font,
                      const std::string& where);
  // `o` already holds what it makes of `v` for `m`: given `v` again, it reads as before. Passes
  // when the member does not read as a whole number or refuses `v`: then the pass left it too.
  void ExpectHolds(host::Object* o, host::Member m, const host::Value& v, const std::string& where,
                   const char* when);
  void ExpectFontHolds(host::Object* o, double points, const std::string& where, const char* when);
  void Fail(const std::string& what) { journal_.Fail(what); }

  Journal& journal_;
  Figures& figures_;
  RegistryWatch watch_;
  // BeforePass's record, by control position, and the form's own font.
  const host::Form* before_form_ = nullptr;
  std::vector<Before> before_;
  std::optional<double> before_form_font_;
};

}  // namespace morvane::stress
