/// @file
/// The scaler on a program's own Qt windows.
///
/// adopt() makes a model form of an existing top-level widget and its children, and makes those
/// widgets the view of that form. From then on the window's resizes go through the form's Resize
/// event to the scaler, which moves and resizes the widgets and rescales their fonts in proportion
/// to the size it recorded when the window was first shown; AdoptedForm::restoreOriginalSize()
/// puts the window back.
///
/// @code
///   auto* adopted = morvane::qt::adopt(dialog);  // a child of the dialog, which owns it
///   QObject::connect(restoreButton, &QPushButton::clicked, adopted,
///                    &morvane::qt::AdoptedForm::restoreOriginalSize);
///   dialog->show();
/// @endcode
///
/// Only geometry and fonts are the scaler's: the program's signals, slots, models, styles,
/// palettes, focus and texts stay as they are. Tags come from the string property "morvaneTag"
/// (on a child: its control's Tag; on the window: the form's), the form's ResizeAll flag from the
/// integer property "morvaneResizeAll" on the window (absent: -1, every control follows), the rule
/// its fonts follow from the string property "morvaneFontRule" on the window ("width", "smaller"
/// or "fit"; absent: fit, every text that fitted at the design size still fits), whether it
/// keeps its design's aspect from the boolean property "morvaneKeepAspect" (absent: it does not),
/// its smallest font size in points from "morvaneMinFontSize" (absent: none), and whether it has
/// zoom keys from the boolean property "morvaneZoomKeys" (absent: it has not). A change of any of
/// these on the window takes effect at once.
#pragma once

#include <QObject>
#include <QSharedDataPointer>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include "morvane/qt/adopt_properties.h"
#include "morvane/qt_export.h"

class QWidget;

namespace morvane::qt {

/// Sets the tag of a widget not adopted yet, or of any adopted one: the same as setting its
/// "morvaneTag" property, in Designer's property editor or with QObject::setProperty. Nothing is
/// done for a null widget.
MORVANE_QT_EXPORT void setTag(QWidget* widget, const QString& tag);
/// Sets the ResizeAll flag of a window: the same as setting its "morvaneResizeAll" property. 0:
/// only the widgets tagged "AutoResize" follow; any other value: every widget follows. Nothing is
/// done for a null window.
MORVANE_QT_EXPORT void setResizeAll(QWidget* window, int resizeAll);

/// The rule an adopted window's fonts follow, one ratio for all of them in a pass.
enum class FontRule {
  /// The width ratio alone, as the model's own forms.
  Width,
  /// The smaller of the width and height ratios.
  Smaller,
  /// The largest ratio, at most the smaller one, at which every text that fitted its widget at
  /// the design size still fits it, as the widget's font and style measure it.
  Fit,
};

/// Sets the font rule of a window: the same as setting its "morvaneFontRule" property to "width",
/// "smaller" or "fit". Nothing is done for a null window.
MORVANE_QT_EXPORT void setFontRule(QWidget* window, FontRule rule);

class AdoptOptionsPrivate;
class AdoptedFormPrivate;

/// How adopt() takes a window. A value type: copies are cheap and independent.
///
/// @code
///   morvane::qt::adopt(dialog, morvane::qt::AdoptOptions().setZoom(1.5));
/// @endcode
class MORVANE_QT_EXPORT AdoptOptions {
  Q_GADGET
  Q_PROPERTY(qreal zoom READ zoom WRITE setZoom)
  Q_PROPERTY(int resizeAll READ resizeAll WRITE setResizeAll RESET unsetResizeAll)
  Q_PROPERTY(qreal minimumFontSize READ minimumFontSize WRITE setMinimumFontSize)

 public:
  /// The defaults: zoom 1, the ResizeAll flag from the window's property.
  AdoptOptions();
  /// A copy, which changes independently of `other`.
  AdoptOptions(const AdoptOptions& other);
  /// Takes `other`'s options; `other` is left to be assigned or destroyed.
  AdoptOptions(AdoptOptions&& other) noexcept;
  /// Becomes a copy of `other`.
  AdoptOptions& operator=(const AdoptOptions& other);
  /// Takes `other`'s options; `other` is left to be assigned or destroyed.
  AdoptOptions& operator=(AdoptOptions&& other) noexcept;
  ~AdoptOptions();

  /// The multiple of its design size that the window opens at, through the same scaling pass:
  /// the form is shown and recorded at its design size, then resized before the user sees it.
  /// The restore command still goes back to the design. A zoom that is not a finite number above
  /// 0 is refused by adopt() with a warning, and the window opens at its design size.
  qreal zoom() const;
  /// Sets zoom().
  AdoptOptions& setZoom(qreal zoom);

  /// Whether the options give the form's ResizeAll flag; if not, the window's property does.
  bool hasResizeAll() const;
  /// The ResizeAll flag that adopt() sets on the window (as setResizeAll() does) when
  /// hasResizeAll(); -1 when it does not.
  int resizeAll() const;
  /// Sets resizeAll().
  AdoptOptions& setResizeAll(int resizeAll);
  /// Leaves the ResizeAll flag to the window's property again.
  AdoptOptions& unsetResizeAll();

  /// Whether the options give the rule of the window's fonts; if not, the window's
  /// "morvaneFontRule" property does, and without one the fonts fit.
  bool hasFontRule() const;
  /// The font rule that adopt() sets on the window (as setFontRule() does) when hasFontRule();
  /// FontRule::Fit when it does not.
  FontRule fontRule() const;
  /// Sets fontRule().
  AdoptOptions& setFontRule(FontRule rule);
  /// Leaves the font rule to the window's property again.
  AdoptOptions& unsetFontRule();

  /// The smallest size, in points, that a font of the window is made when the window shrinks (a
  /// font designed smaller keeps its design size). Above 0, adopt() sets the window's
  /// "morvaneMinFontSize" to it; 0, the default, leaves it to that property. A size that is not a
  /// finite number of 0 or more is refused by adopt() with a warning.
  qreal minimumFontSize() const;
  /// Sets minimumFontSize().
  AdoptOptions& setMinimumFontSize(qreal points);

  /// Whether the window gets zoom keys: Ctrl++ and Ctrl+- grow and shrink it by a tenth of its
  /// design size through the scaling passes, and Ctrl+0 restores it (unless an action of the
  /// window has that key). False, the default, leaves it to the window's "morvaneZoomKeys".
  bool zoomKeys() const;
  /// Sets zoomKeys().
  AdoptOptions& setZoomKeys(bool on);

  /// Whether the window keeps its design's aspect: both box ratios are the smaller one, and the
  /// layout is centred in the window (the widgets placed on it move; those in a container stay
  /// where it puts them). True sets the window's "morvaneKeepAspect" to true, which a program
  /// may change later (the window is laid out again at once); false, the default, leaves it to
  /// that property.
  bool keepAspect() const;
  /// Sets keepAspect().
  AdoptOptions& setKeepAspect(bool on);

 private:
  QSharedDataPointer<AdoptOptionsPrivate> d;
};

/// A program's window adopted as the view of a model form: made by adopt(), a child of the window.
///
/// It lives as long as the window. Deleting it earlier (at any moment, from one of its own signals
/// or from inside a pass too) stops the following and leaves the widgets as they stand.
class MORVANE_QT_EXPORT AdoptedForm : public QObject {
  Q_OBJECT
  /// The multiple of the design client size that the window was last asked to take.
  Q_PROPERTY(qreal zoom READ zoom WRITE setZoom NOTIFY zoomChanged)
  /// The form's ResizeAll flag, the window's "morvaneResizeAll" property.
  Q_PROPERTY(int resizeAll READ resizeAll WRITE setResizeAll NOTIFY resizeAllChanged)
  /// The form's tag, the window's "morvaneTag" property.
  Q_PROPERTY(QString tag READ tag WRITE setTag NOTIFY tagChanged)
  /// The rule the form's fonts follow, the window's "morvaneFontRule" property.
  Q_PROPERTY(morvane::qt::FontRule fontRule READ fontRule WRITE setFontRule NOTIFY fontRuleChanged)
  /// Whether the form keeps its design's aspect, the window's "morvaneKeepAspect" property.
  Q_PROPERTY(bool keepAspect READ keepAspect WRITE setKeepAspect NOTIFY keepAspectChanged)
  /// The smallest font size in points (0: none), the window's "morvaneMinFontSize" property.
  Q_PROPERTY(qreal minimumFontSize READ minimumFontSize WRITE setMinimumFontSize NOTIFY
                 minimumFontSizeChanged)
  /// Whether the window has zoom keys, the window's "morvaneZoomKeys" property.
  Q_PROPERTY(bool zoomKeys READ zoomKeys WRITE setZoomKeys NOTIFY zoomKeysChanged)
  /// Whether the scaler has recorded the window, so that its resizes scale it.
  Q_PROPERTY(bool recorded READ isRecorded NOTIFY recordedChanged)
  /// The size the window was recorded at: its client area.
  Q_PROPERTY(QSize recordedSize READ recordedSize NOTIFY recordedChanged)
  /// Whether the scaler follows the window.
  Q_PROPERTY(Status status READ status NOTIFY statusChanged)

 public:
  /// Whether the scaler follows the adopted window.
  enum class Status {
    /// Adopted, not shown yet: the first visible resize records it.
    Waiting,
    /// Recorded: its resizes scale it.
    Following,
    /// Shown, but the scaler could not record it: the window keeps its layout as it is (a
    /// warning said so once).
    RegistryFull,
  };
  Q_ENUM(Status)

  /// Gives the widgets back to plain Qt as they stand: no widget is moved or re-fonted.
  ~AdoptedForm() override;

  /// The adopted window; null once the program has deleted it.
  QWidget* window() const;
  /// Whether the scaler follows the window.
  Status status() const;
  /// Whether the window is recorded: status() is Status::Following.
  bool isRecorded() const;
  /// The size, in pixels, that the scaler recorded the window at, which the ratios of every pass
  /// divide: its client area (a program's window has no frame of the model's); an invalid size
  /// until the window is recorded.
  QSize recordedSize() const;
  /// The multiple of the design client size that the window was last asked to take: the options'
  /// zoom, then what setZoom() set; a restore makes it 1.
  qreal zoom() const;
  /// The form's ResizeAll flag, from the window's "morvaneResizeAll" property (-1 without one).
  int resizeAll() const;
  /// The form's tag, from the window's "morvaneTag" property.
  QString tag() const;
  /// The rule the form's fonts follow, from the window's "morvaneFontRule" property (without one,
  /// or with one that names no rule: FontRule::Fit). A change of the property, by setFontRule()
  /// or otherwise, scales the fonts again at the window's size.
  FontRule fontRule() const;
  /// Whether the form keeps its design's aspect (both box ratios the smaller one, the layout
  /// centred in the window), from the window's "morvaneKeepAspect" property. A change of the
  /// property, by setKeepAspect() or otherwise, lays the window out again at its size.
  bool keepAspect() const;
  /// The smallest size in points that the fonts of the window, and of its subwindows' forms, are
  /// made when it shrinks; 0 for none. From the window's "morvaneMinFontSize" property: a change
  /// of it, by setMinimumFontSize() or otherwise, scales the fonts again at the window's size.
  qreal minimumFontSize() const;
  /// Whether the window has zoom keys (Ctrl++, Ctrl+- and, unless an action of the window has it,
  /// Ctrl+0), from the window's "morvaneZoomKeys" property: a change of it, by setZoomKeys() or
  /// otherwise, gives the window the keys or takes them away.
  bool zoomKeys() const;

  /// Adopts a widget added to the window after adoption: it takes the next position in the form's
  /// controls and, like any control added after the form was recorded, keeps its geometry. False
  /// for a widget that is null, not in the window, or adopted already.
  bool adoptWidget(QWidget* child);

 public Q_SLOTS:
  /// Back to the recorded size, in the normal window state, with every widget at its recorded
  /// geometry and font. Nothing is done before the window is recorded.
  void restoreOriginalSize();
  /// Gives the window `zoom` times its design client size, through a scaling pass (before the
  /// window is first shown: the size it opens at). A zoom that is not a finite number above 0 is
  /// refused with a warning.
  void setZoom(qreal zoom);
  /// Sets the form's ResizeAll flag: the window's "morvaneResizeAll" property.
  void setResizeAll(int resizeAll);
  /// Sets the form's tag: the window's "morvaneTag" property.
  void setTag(const QString& tag);
  /// Sets the rule the form's fonts follow: the window's "morvaneFontRule" property, as
  /// morvane::qt::setFontRule() sets it; the fonts are scaled again at the window's size.
  void setFontRule(morvane::qt::FontRule rule);
  /// Sets whether the form keeps its design's aspect: the window's "morvaneKeepAspect" property;
  /// the window is laid out again at its size.
  void setKeepAspect(bool on);
  /// Sets the smallest font size in points, 0 for none: the window's "morvaneMinFontSize"
  /// property; the fonts are scaled again at the window's size. A size that is not a finite
  /// number of 0 or more is refused with a warning.
  void setMinimumFontSize(qreal points);
  /// Gives the window zoom keys or takes them away: the window's "morvaneZoomKeys" property.
  void setZoomKeys(bool on);

 Q_SIGNALS:
  /// A scaling pass has put the widgets at `ratioX` and `ratioY` times their recorded boxes (the
  /// smaller ratio both ways for a window that keeps its aspect): once per resize of the window,
  /// once per restore, once per setZoom().
  void scaled(qreal ratioX, qreal ratioY);
  /// restoreOriginalSize() has put the window back, once per restore.
  void restored();
  /// zoom() changed.
  void zoomChanged(qreal zoom);
  /// resizeAll() changed.
  void resizeAllChanged(int resizeAll);
  /// tag() changed.
  void tagChanged(const QString& tag);
  /// fontRule() changed.
  void fontRuleChanged(morvane::qt::FontRule rule);
  /// keepAspect() changed.
  void keepAspectChanged(bool keepAspect);
  /// minimumFontSize() changed.
  void minimumFontSizeChanged(qreal points);
  /// zoomKeys() changed.
  void zoomKeysChanged(bool zoomKeys);
  /// The window was recorded.
  void recordedChanged(bool recorded);
  /// status() changed.
  void statusChanged(morvane::qt::AdoptedForm::Status status);

 private:
  friend class AdoptedFormPrivate;
  explicit AdoptedForm(QWidget* window);
  Q_DISABLE_COPY_MOVE(AdoptedForm)
  AdoptedFormPrivate* d;
};

/// Adopts `window`, a top-level widget (a QDialog, a QMainWindow, any QWidget). The result is a
/// child of the window, deleted with it. Null, with a warning, when the window is null, not a
/// top-level widget, or adopted already. A QApplication must exist.
MORVANE_QT_EXPORT AdoptedForm* adopt(QWidget* window, const AdoptOptions& options = {});

}  // namespace morvane::qt
