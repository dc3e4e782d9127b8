// A program's own window as the view of a model form: the widgets are the program's, the
// geometry and the fonts are the model's.
//
// What the model changes of a control's place, size and font is put on its widget, each widget
// once per pass (qt/form_view.h); a widget that a layout or its holder places keeps the place
// they give it, and only its font follows. Nothing else of the model is put on the widgets: their
// texts, states, signals, styles and palettes stay the program's. What the program does to a
// widget (moves, resizes, shows, hides or re-fonts it) the model learns, as if the program had set
// that member; a widget the program destroys leaves its control without a view. The window's own
// resizes and changes of state, whoever made them, go to the model as the form's.
#pragma once

#include <QAbstractItemView>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "morvane/host/form.h"
#include "morvane/qt/adopt/follower.h"
#include "morvane/qt/adopt/pinned_fonts.h"
#include "morvane/qt/adopt/widget_tree.h"
#include "morvane/qt/form_view.h"

namespace morvane::qt {

class AdoptedView final : public QObject, public FormView {
 public:
  // `window` is the form's window: a top-level widget, or a subwindow of an MDI area whose title
  // bar and border are the form's frame (`subwindow`). `identity` is the widget whose properties
  // stand for the form (its Tag, its ResizeAll): the window, or the widget that a subwindow which
  // the program did not name shows.
  AdoptedView(host::Form& form, QWidget& window, QWidget& identity, bool subwindow);
  ~AdoptedView() override;

  // From now on `c` is shown on `a.widget`, whose font is pinned and whose followers are made.
  void Attach(host::Control& c, const AdoptedWidget& a);
  // `w` is one of the form's own widgets, which no control shows: the window, or the widget that
  // holds the form's controls (a main window's central widget, a subwindow's widget). What else
  // follows of it follows the form.
  void AttachFormWidget(QWidget& w);
  // What is done, once the program has done with it, with a widget of this form that the program
  // moved into another window: the adoption joins it to that window's form where that window is
  // adopted. A plain function, since the call comes later, when this view may be gone.
  using JoinElsewhere = void (*)(QWidget& moved);
  void OnWidgetMoved(JoinElsewhere join) { join_elsewhere_ = join; }
  // The control that `w` shows, or null.
  host::Control* ControlOf(const QWidget& w) const;
  // The widget that shows `c`, or null (none, or gone).
  QWidget* WidgetOf(const host::Control& c) const;

  // The ratio of the form's font now to its font when it was adopted, which the fonts of what is
  // no control of it (a menu made when it is asked for) follow.
  double form_font_ratio() const { return FormRatios().font; }
  // The form's ResizeAll, from the window's property.
  int32_t resize_all() const { return resize_all_; }
  // The form's outer size when it was recorded, against which the followers of a control whose
  // box had a side of 0 measure; 0 until then.
  void set_recorded_size(int32_t width_px, int32_t height_px);
  // Called when the window has been shown and the model has been told (`first`: for the first
  // time), inside the window's show: what the model does then is on the widgets before the user
  // sees them.
  void set_on_shown(std::function<void(bool first)> f) { on_shown_ = std::move(f); }
  // The window was adopted while shown: the model was told of its first show then, and a later
  // show is no first one.
  void set_shown_before() { shown_before_ = true; }
  // Called when the window is destroyed, after the controls of its widgets lost their views.
  void set_on_window_gone(std::function<void()> f) { on_window_gone_ = std::move(f); }
  // Called when a dynamic property of the form's identity changed, once the view has learned it.
  void set_on_form_property(std::function<void(const QByteArray& name)> f) {
    on_form_property_ = std::move(f);
  }
  // The widget whose properties stand for the form; null once it is gone.
  QWidget* identity() const { return identity_; }
  // Whether the view is handling one of Qt's events now (and a pass it started): it must not be
  // deleted until that returns.
  bool busy() const { return entered_ > 0; }

  std::optional<host::WindowFrame> OwnFrame() const override;
  QWidget* FramedWindow() const override { return showing_ ? nullptr : window(); }
  void ApplyForm(host::Member m) override;
  void ApplyControl(host::Control& c, host::Member m) override;
  void Unloaded() override;
  // Measured with what the pass asked about puts around the text: the paddings of its box and
  // the indicators of its font (followers' BeforeMeasure and StyleAt).
  double FittingRatio(const host::Control& c, const host::TextFitQuestion& q) override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  bool event(QEvent* e) override;
  void ApplyDeferred(ControlWidget& r, uint8_t what) override;
  void RepaintForm() override;
  QSize ClientSize() const override;
  void ResizeClient(QSize size) override;

 private:
  JoinElsewhere join_elsewhere_ = nullptr;
  // A control with a widget of the program's, and what the view keeps of it.
  struct Adopted : ControlWidget {
    bool by_holder = false;
    LineShape line = LineShape::kNone;
    int thickness = 0;  // of a line, across it
    int font = -1;      // among fonts_; -1 for a control without a font
    int32_t width = 0;  // the box when the widget was adopted
    int32_t height = 0;
    double points = 0;  // the font's size in the model then
    int design = -1;    // among fonts_: the widget's font then, which the record stands for
    const QWidget* parent = nullptr;  // the widget's parent then
    bool item_view = false;           // a QAbstractItemView, laid out as soon as it is changed
    std::vector<std::unique_ptr<Follower>> followers;
    // Qt's parts of the widget that draw with its font (widget_tree.h's FontParts). Qt passes a
    // widget's font on to them, but not when a style sheet is in force above it: they are given
    // the widget's font whenever Qt did not pass it on.
    std::vector<QPointer<QWidget>> parts;
  };
  struct FormWidget {
    QPointer<QWidget> widget;
    std::vector<std::unique_ptr<Follower>> followers;
  };
  static QRect BoxOf(const Adopted& d);
  // Lays out a visible item view that is waiting for it (adopted_view.cpp says why).
  static void LayOutItemsNow(QAbstractItemView& view);
  FollowRatios RatiosOf(const Adopted& d) const;
  // The form's client area and font now against when it was adopted.
  FollowRatios FormRatios() const;
  void FollowForm(bool before, bool after);
  void WindowEvent(QEvent* e);
  void WidgetEvent(Adopted& d, QEvent* e);
  void WindowShown();
  void LearnGeometry(Adopted& d);
  void LearnFont(Adopted& d);
  // The font for a widget that holds font `id` of fonts_, whose font the scaler recorded as font
  // `design` (`design_points` in the model), now that the model's font is `f`. A scaling pass
  // sets the model's size from a record in whole points; the widget is given the design's own
  // size times the pass's ratio instead, in the design's unit, and exactly the design's font
  // where that ratio rounds back to the design's pixels, so that a restore gives back the font
  // the widget had. The model's size is made what the widget shows (`owner` is the form or the
  // control whose font `f` is). A size that no pass gave is put as the model has it.
  QFont FontFor(int id, int design, double design_points, host::Font& f, const host::Object& owner);
  // The ratio of the form's width now to its recorded width, which a pass scales fonts by; 0
  // until it is recorded.
  double FontRatio() const;
  // Puts `font`, just given to the widget of the control of `d`, on its parts where Qt did not.
  void PutOnParts(Adopted& d, const QFont& font);
  void LearnWindowFont();
  // A dynamic property of the form's identity changed.
  void FormPropertyChanged(const QByteArray& name);
  void WidgetDestroyed(QObject* o);
  // The program gave the widget of the control of `d` another parent: if that is in another
  // window, or elsewhere in this one, the widget and the widgets of the form inside it leave the
  // form, and the window it is in now, where adopted, adopts it.
  void WidgetReparented(Adopted& d);
  // The widget of the control of `d` is no view of it any more (it is being `destroyed`, or is
  // the program's alone from now on); the control keeps its place.
  void Leave(Adopted& d, bool destroyed);
  void WindowDestroyed();
  void Release();

  bool subwindow_;
  QPointer<QWidget> identity_;
  std::vector<host::ControlRef> controls_;  // kept as long as the view may hear of them
  std::deque<Adopted> adopted_;  // where they stay: FormView reaches them by their address
  std::unordered_map<const QObject*, Adopted*> at_;
  std::vector<FormWidget> form_widgets_;
  QSize client_;               // the form's client area when it was adopted
  double form_points_ = 0;     // its font's size then
  bool form_changed_ = false;  // its size or font, since its own widgets last followed
  PinnedFonts fonts_;
  int window_font_ = -1;
  int window_design_ = -1;  // among fonts_: the window's font when it was adopted
  int32_t resize_all_ = -1;
  int32_t recorded_w_ = 0;
  int32_t recorded_h_ = 0;
  double recorded_width_ = 0;  // in twips, as the scaler's ratios divide it
  // The member the model is learning from a widget now: its notice is no change to put back.
  const host::Object* learning_ = nullptr;
  bool showing_ = false;
  bool shown_before_ = false;
  std::function<void(bool)> on_shown_;
  std::function<void()> on_window_gone_;
  std::function<void(const QByteArray&)> on_form_property_;
  int entered_ = 0;  // Qt's events being handled now, one inside the other
};

}  // namespace morvane::qt
