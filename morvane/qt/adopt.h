// The scaler on a program's own Qt windows: Adopt() makes a model form of an existing top-level
// widget and its children, and makes those widgets the view of that form. From then on the
// window's resizes go through the form's Resize event to the scaler, which moves and resizes the
// widgets and rescales their fonts in proportion to the size it recorded when the window was
// first shown; RestoreOriginalSize() puts the window back.
//
//   auto adopted = morvane::qt::Adopt(dialog);  // or a pointer, as QUiLoader::load gives one
//   QObject::connect(restoreButton, &QPushButton::clicked, adopted.get(),
//                    &morvane::qt::AdoptedForm::RestoreOriginalSize);
//   dialog.show();
//
// Only geometry and fonts are the scaler's: the program's signals, slots, models, styles,
// palettes, focus and texts stay as they are. Tags come from the string property "morvaneTag"
// (on a child: its control's Tag; on the window: the form's), the form's ResizeAll flag from the
// integer property "morvaneResizeAll" on the window (absent: -1, every control follows), the
// rule its fonts follow from the string property "morvaneFontRule" on the window ("width",
// "smaller" or "fit"; absent: fit, every text that fitted at the design size still fits).
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "morvane/host/form.h"
#include "morvane/qt_export.h"

namespace morvane::qt {

inline constexpr char kTagProperty[] = "morvaneTag";
inline constexpr char kResizeAllProperty[] = "morvaneResizeAll";
inline constexpr char kFontRuleProperty[] = "morvaneFontRule";

// For forms built in code: the same as setting the dynamic properties.
MORVANE_QT_EXPORT void SetTag(QWidget& widget, const QString& tag);
MORVANE_QT_EXPORT void SetResizeAll(QWidget& window, int32_t resize_all);

struct AdoptOptions {
  // Opens the window at this multiple of its design size, through the same scaling pass: the
  // form is shown and recorded at its design size, then resized before the user sees it. The
  // restore command still goes back to the design.
  double zoom = 1.0;
  // The rule the window's fonts follow; none: the window's "morvaneFontRule", else fit (the
  // model's own forms follow the width).
  std::optional<host::FontRule> font_rule;
  // No font is made smaller than this many points when the window shrinks, nor than its design
  // size (0: no floor).
  double min_font_points = 0;
};

// Whether the scaler follows the adopted window.
enum class AdoptStatus {
  kWaiting,       // adopted, not shown yet: the first visible resize records it
  kFollowing,     // recorded: its resizes scale it
  kRegistryFull,  // shown, but every slot of the scaler's registry holds another name: the
                  // window keeps its layout as it is (a warning went to Qt's log once), until
                  // modMorvane::SetFormSlots gives more and the window is resized
};

class MORVANE_QT_EXPORT AdoptedForm : public QObject {
  Q_OBJECT

 public:
  // Gives the widgets back to plain Qt as they stand: no widget is moved or re-fonted.
  ~AdoptedForm() override;

  host::Form& form() const;
  // Null once the program has deleted the window.
  QWidget* window() const;
  AdoptStatus status() const;
  // The outer size, in pixels, that the scaler recorded the window at (its client area and
  // frame), which the ratios of every pass divide; nullopt until the window follows.
  std::optional<QSize> recorded_size() const;

  // Adopts a widget added to the window after adoption: it takes the next position in the form's
  // Controls and, like any control added after the form was recorded, keeps its geometry.
  bool AdoptWidget(QWidget& child);

 public slots:
  // Back to the recorded size, in the normal window state, with every control at its recorded
  // geometry and font.
  void RestoreOriginalSize();

 private:
  friend std::unique_ptr<AdoptedForm> Adopt(QWidget& window, const AdoptOptions& options);
  struct State;
  explicit AdoptedForm(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

// Adopts `window`, a top-level widget (a QDialog, a QMainWindow, any QWidget): null when it is
// not one (a child widget, or null), or is adopted already. A QApplication must exist.
MORVANE_QT_EXPORT std::unique_ptr<AdoptedForm> Adopt(QWidget& window,
                                                     const AdoptOptions& options = {});
MORVANE_QT_EXPORT std::unique_ptr<AdoptedForm> Adopt(QWidget* window,
                                                     const AdoptOptions& options = {});

}  // namespace morvane::qt
