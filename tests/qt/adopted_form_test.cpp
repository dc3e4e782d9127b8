// The adopted form as a Qt program meets it: owned by its window, told of through signals and
// properties, deletable at any moment, and speaking through one logging category.
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "tests/qt/adopt_fixture.h"

namespace morvane::qt::testing {
namespace {

using Status = AdoptedForm::Status;

// A push button that runs `on_resize` from its own resizeEvent, as a program's widget may.
class ResizeHook : public QPushButton {
 public:
  using QPushButton::QPushButton;
  std::function<void()> on_resize;

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QPushButton::resizeEvent(e);
    if (on_resize) std::exchange(on_resize, nullptr)();
  }
};

TEST_F(AdoptTest, ScaledIsSentOncePerPassAndOncePerRestoreWithRestored) {
  auto dialog = SampleDialog();
  AdoptedForm* adopted = adopt(dialog.get());
  QSignalSpy scaled(adopted, &AdoptedForm::scaled);
  QSignalSpy restored(adopted, &AdoptedForm::restored);
  QSignalSpy recorded(adopted, &AdoptedForm::recordedChanged);
  ShowAndSettle(*dialog);
  // The first show records the window: no pass.
  EXPECT_EQ(scaled.count(), 0);
  ASSERT_EQ(recorded.count(), 1);
  EXPECT_TRUE(adopted->isRecorded());
  // The client area: an adopted window has no frame of the model's.
  EXPECT_EQ(adopted->recordedSize(), QSize(400, 300));

  dialog->resize(800, 600);
  Settle();
  ASSERT_EQ(scaled.count(), 1);
  const Ratios r = Ratios::Of({400, 300}, {800, 600});
  EXPECT_DOUBLE_EQ(scaled.at(0).at(0).toDouble(), r.x);
  EXPECT_DOUBLE_EQ(scaled.at(0).at(1).toDouble(), r.y);
  EXPECT_EQ(restored.count(), 0);

  // Width and height set one after the other make two nested passes: one signal.
  adopted->restoreOriginalSize();
  Settle();
  ASSERT_EQ(scaled.count(), 2);
  EXPECT_DOUBLE_EQ(scaled.at(1).at(0).toDouble(), 1.0);
  EXPECT_DOUBLE_EQ(scaled.at(1).at(1).toDouble(), 1.0);
  EXPECT_EQ(restored.count(), 1);
  EXPECT_EQ(dialog->size(), QSize(400, 300));

  // Minimised, the scaler lays nothing out.
  dialog->showMinimized();
  Settle();
  EXPECT_EQ(scaled.count(), 2);
}

TEST_F(AdoptTest, PropertiesReadAndWriteByNameAndTellTheirChanges) {
  auto dialog = SampleDialog();
  AdoptedForm* adopted = adopt(dialog.get(), AdoptOptions().setZoom(1.25).setResizeAll(0));
  const QMetaObject& meta = *adopted->metaObject();
  const std::string_view writable[] = {"zoom",       "resizeAll",       "tag",     "fontRule",
                                       "keepAspect", "minimumFontSize", "zoomKeys"};
  for (const char* name : {"zoom", "resizeAll", "tag", "fontRule", "keepAspect", "minimumFontSize",
                           "zoomKeys", "recorded", "recordedSize", "status"}) {
    const QMetaProperty p = meta.property(meta.indexOfProperty(name));
    ASSERT_TRUE(p.isValid()) << name;
    EXPECT_TRUE(p.hasNotifySignal()) << name;
    EXPECT_EQ(p.isWritable(),
              std::find(std::begin(writable), std::end(writable), name) != std::end(writable))
        << name;
  }
  EXPECT_STREQ(QMetaEnum::fromType<Status>().valueToKey(static_cast<int>(Status::RegistryFull)),
               "RegistryFull");
  EXPECT_EQ(adopted->property("status").value<Status>(), Status::Waiting);
  // The options' ResizeAll is the window's property.
  EXPECT_EQ(dialog->property(kResizeAllProperty).toInt(), 0);
  EXPECT_EQ(adopted->resizeAll(), 0);

  QSignalSpy tag(adopted, &AdoptedForm::tagChanged);
  QSignalSpy resize_all(adopted, &AdoptedForm::resizeAllChanged);
  QSignalSpy status(adopted, &AdoptedForm::statusChanged);
  // Through the handle or the window's property, the same.
  EXPECT_TRUE(adopted->setProperty("tag", "NoFontResize"));
  EXPECT_EQ(dialog->property(kTagProperty).toString(), "NoFontResize");
  EXPECT_EQ(FormOf(*adopted).tag().view(), "NoFontResize");
  setTag(dialog.get(), "AutoResize");
  ASSERT_EQ(tag.count(), 2);
  EXPECT_EQ(tag.at(1).at(0).toString(), "AutoResize");
  EXPECT_EQ(adopted->tag(), "AutoResize");
  setResizeAll(dialog.get(), -1);
  ASSERT_EQ(resize_all.count(), 1);
  EXPECT_EQ(resize_all.at(0).at(0).toInt(), -1);
  EXPECT_EQ(adopted->property("resizeAll").toInt(), -1);

  ShowAndSettle(*dialog);
  ASSERT_EQ(status.count(), 1);
  EXPECT_EQ(status.at(0).at(0).value<Status>(), Status::Following);
  EXPECT_TRUE(adopted->property("recorded").toBool());
  EXPECT_DOUBLE_EQ(adopted->property("zoom").toDouble(), 1.25);
}

// The font rule, through the handle's property or the window's: a change scales the fonts again
// at the window's size, in one pass, and is told once; the same rule again does nothing.
TEST_F(AdoptTest, AFontRuleSetOnTheHandleOrTheWindowScalesTheFontsAgainAtTheWindowsSize) {
  auto dialog = SampleDialog();
  AdoptedForm* adopted = adopt(dialog.get());
  QLabel* label = dialog->findChild<QLabel*>("nameLabel");
  const int design = Pixels(label->font());
  EXPECT_EQ(adopted->fontRule(), FontRule::Fit);
  ShowAndSettle(*dialog);
  dialog->resize(800, 300);  // 2 x 1: the smaller ratio is 1
  Settle();
  EXPECT_EQ(Pixels(label->font()), design);
  QSignalSpy rule(adopted, &AdoptedForm::fontRuleChanged);
  QSignalSpy scaled(adopted, &AdoptedForm::scaled);
  const struct {
    std::function<void()> set;
    FontRule now;
    int pixels;  // the label's font then
    int told;    // fontRuleChanged so far
  } kSteps[] = {
      {[&] { adopted->setProperty("fontRule", QVariant::fromValue(FontRule::Width)); },
       FontRule::Width, 2 * design, 1},
      {[&] { adopted->setFontRule(FontRule::Width); }, FontRule::Width, 2 * design, 1},
      {[&] { setFontRule(dialog.get(), FontRule::Smaller); }, FontRule::Smaller, design, 2},
      {[&] { dialog->setProperty(kFontRuleProperty, "WIDTH"); }, FontRule::Width, 2 * design, 3},
      // No property, or one that names no rule: the fonts fit.
      {[&] { dialog->setProperty(kFontRuleProperty, QVariant()); }, FontRule::Fit, design, 4},
  };
  int step = 0;
  for (const auto& k : kSteps) {
    SCOPED_TRACE(step++);
    k.set();
    Settle();
    EXPECT_EQ(adopted->fontRule(), k.now);
    EXPECT_EQ(adopted->property("fontRule").value<FontRule>(), k.now);
    EXPECT_NEAR(Pixels(label->font()), k.pixels, 1);
    ASSERT_EQ(rule.count(), k.told);
    EXPECT_EQ(rule.last().at(0).value<FontRule>(), k.now);
    EXPECT_EQ(scaled.count(), k.told);
    EXPECT_EQ(dialog->size(), QSize(800, 300));
    ExpectWidgetsShowModel(*adopted);
  }
}

// The other options of a window, each through the handle's setter, the handle's property by name
// and the window's own property: read back at once, told once per change (the same value again
// does nothing), and in effect at the window's size now. A change of what the scaler scales by
// lays the window out again in one pass; zoom keys are put on the window or taken off.
TEST_F(AdoptTest, TheWindowsOptionsReadAndWriteAsItsPropertiesAndActAtItsSizeNow) {
  struct Case {
    const char* name;    // the handle's property
    const char* window;  // the window's
    QVariant off, on;
    std::function<void(AdoptedForm&, const QVariant&)> set;  // the handle's setter
    QSize size;                                              // the window stands at
    std::function<int(QDialog&)> effect;
    std::optional<int> effect_off;  // none: as it is before, which is not effect_on
    int effect_on;
    bool passes;  // a change lays the window out again
  };
  auto edit_left = [](QDialog& d) { return d.findChild<QWidget*>("nameEdit")->x(); };
  auto label_pixels = [](QDialog& d) { return Pixels(d.findChild<QLabel*>("nameLabel")->font()); };
  // The width Ctrl++ gives the window, which is then put back.
  auto zoomed_width = [](QDialog& d) {
    const QSize before = d.size();
    QTest::keyClick(&d, Qt::Key_Plus, Qt::ControlModifier);
    Settle();
    const int width = d.width();
    d.resize(before);
    Settle();
    return width;
  };
  // 9 points or more: the floor below is not above the design.
  ASSERT_GE(Pixels(SampleDialog()->findChild<QLabel*>("nameLabel")->font()), 12);
  const Case kCases[] = {
      // Twice as wide: centred, the layout has 200 pixels either side.
      {.name = "keepAspect",
       .window = kKeepAspectProperty,
       .off = false,
       .on = true,
       .set = [](AdoptedForm& a, const QVariant& v) { a.setKeepAspect(v.toBool()); },
       .size = {800, 300},
       .effect = edit_left,
       .effect_off = 200,
       .effect_on = 300,
       .passes = true},
      // Half the size: the fonts shrink, as far as fit takes them, down to the floor.
      {.name = "minimumFontSize",
       .window = kMinFontSizeProperty,
       .off = 0.0,
       .on = 9.0,
       .set = [](AdoptedForm& a, const QVariant& v) { a.setMinimumFontSize(v.toDouble()); },
       .size = {200, 150},
       .effect = label_pixels,
       .effect_off = std::nullopt,
       .effect_on = 12,
       .passes = true},
      {.name = "zoomKeys",
       .window = kZoomKeysProperty,
       .off = false,
       .on = true,
       .set = [](AdoptedForm& a, const QVariant& v) { a.setZoomKeys(v.toBool()); },
       .size = {400, 300},
       .effect = zoomed_width,
       .effect_off = 400,
       .effect_on = 440,
       .passes = false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    modMorvane::ResetRegistry();
    auto dialog = SampleDialog(c.name);
    AdoptedForm* adopted = adopt(dialog.get());
    ShowAndSettle(*dialog);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    dialog->resize(c.size);
    Settle();
    const QMetaProperty p =
        adopted->metaObject()->property(adopted->metaObject()->indexOfProperty(c.name));
    QSignalSpy told(adopted, p.notifySignal());
    QSignalSpy scaled(adopted, &AdoptedForm::scaled);
    EXPECT_EQ(adopted->property(c.name), c.off);
    const int off = c.effect(*dialog);
    if (c.effect_off) {
      EXPECT_NEAR(off, *c.effect_off, 1);
    }
    EXPECT_GT(std::abs(off - c.effect_on), 1);
    const struct {
      std::function<void()> set;
      const QVariant& now;
      int told;
    } kSteps[] = {
        {[&] { c.set(*adopted, c.on); }, c.on, 1},
        {[&] { adopted->setProperty(c.name, c.on); }, c.on, 1},  // the same: nothing
        {[&] { c.set(*adopted, c.on); }, c.on, 1},
        {[&] { dialog->setProperty(c.window, c.off); }, c.off, 2},
        {[&] { adopted->setProperty(c.name, c.on); }, c.on, 3},
    };
    int step = 0;
    for (const auto& k : kSteps) {
      SCOPED_TRACE(step++);
      const qsizetype passes = scaled.count();
      const bool change = k.told > told.count();
      k.set();
      Settle();
      EXPECT_EQ(adopted->property(c.name), k.now);
      EXPECT_EQ(dialog->property(c.window), k.now);
      ASSERT_EQ(told.count(), k.told);
      EXPECT_EQ(told.last().at(0), k.now);
      // One pass for a change, at the size the window has.
      EXPECT_EQ(scaled.count() - passes, c.passes && change ? 1 : 0);
      EXPECT_EQ(dialog->size(), c.size);
      EXPECT_NEAR(c.effect(*dialog), k.now == c.on ? c.effect_on : off, 1);
      ExpectWidgetsShowModel(*adopted);
    }
  }
}

// A smallest font size that is no size is refused with a warning, by the handle and on the
// window (where it counts as none); one given by the options is the window's property, which a
// Designer file may hold too.
TEST_F(AdoptTest, ASmallestFontSizeThatIsNoSizeIsRefusedWithAWarning) {
  auto dialog = SampleDialog();
  dialog->setProperty(kMinFontSizeProperty, 7);
  AdoptedForm* adopted = adopt(dialog.get());
  EXPECT_DOUBLE_EQ(adopted->minimumFontSize(), 7);
  EXPECT_DOUBLE_EQ(FormOf(*adopted).scaling().min_font_points, 7);
  Warnings warnings;
  for (const qreal bad : {-1.0, qQNaN(), qInf()}) adopted->setMinimumFontSize(bad);
  EXPECT_EQ(warnings.all().size(), 3);
  EXPECT_DOUBLE_EQ(adopted->minimumFontSize(), 7);
  dialog->setProperty(kMinFontSizeProperty, "large");
  EXPECT_EQ(warnings.all().size(), 4);
  EXPECT_DOUBLE_EQ(adopted->minimumFontSize(), 0);
  auto other = SampleDialog("OtherDialog");
  other->setProperty(kMinFontSizeProperty, 7);
  AdoptedForm* opted = adopt(other.get(), AdoptOptions().setMinimumFontSize(8.5));
  EXPECT_DOUBLE_EQ(other->property(kMinFontSizeProperty).toDouble(), 8.5);
  EXPECT_DOUBLE_EQ(opted->minimumFontSize(), 8.5);
}

TEST_F(AdoptTest, ZoomSetAfterShowGivesTheWindowThatMultipleThroughOnePass) {
  auto dialog = SampleDialog();
  AdoptedForm* adopted = adopt(dialog.get());
  QPushButton* ok = dialog->findChild<QPushButton*>("ok");
  ShowAndSettle(*dialog);
  dialog->showMaximized();
  Settle();
  QSignalSpy zoom(adopted, &AdoptedForm::zoomChanged);
  QSignalSpy scaled(adopted, &AdoptedForm::scaled);
  adopted->setZoom(1.5);
  Settle();
  // Out of the maximised state, at 1.5 times the recorded size.
  EXPECT_FALSE(dialog->isMaximized());
  const QSize zoomed(600, 450);
  EXPECT_EQ(dialog->size(), zoomed);
  EXPECT_EQ(ok->geometry(), (Ratios{1.5, 1.5}(QRect(300, 262, 90, 30))));
  ASSERT_EQ(zoom.count(), 1);
  EXPECT_DOUBLE_EQ(adopted->zoom(), 1.5);
  EXPECT_EQ(scaled.count(), 1);
  // Refused: no size at all.
  for (const qreal bad : {0.0, -1.0, std::numeric_limits<qreal>::quiet_NaN(),
                          std::numeric_limits<qreal>::infinity()}) {
    adopted->setZoom(bad);
  }
  Settle();
  EXPECT_EQ(zoom.count(), 1);
  EXPECT_EQ(dialog->size(), zoomed);
  // A restore is zoom 1.
  adopted->restoreOriginalSize();
  Settle();
  EXPECT_DOUBLE_EQ(adopted->zoom(), 1.0);
  EXPECT_EQ(zoom.count(), 2);
  EXPECT_EQ(ok->geometry(), QRect(300, 262, 90, 30));
}

// Deleting the handle stops the following at once and leaves the widgets as they stand, whatever
// is on the stack when it goes: a widget's own resizeEvent inside the pass, or a slot of one of
// its signals.
TEST_F(AdoptTest, TheHandleDeletedInsideAPassOrASignalStopsTheFollowingSafely) {
  const std::vector<std::string> cases = {"resizeEvent", "scaled", "restored"};
  for (const std::string& when : cases) {
    SCOPED_TRACE(when);
    modMorvane::ResetRegistry();
    auto dialog = SampleDialog();
    auto* hook = Make<ResizeHook>(dialog.get(), "hook", {10, 262, 90, 30});
    QPointer<AdoptedForm> adopted = adopt(dialog.get());
    ShowAndSettle(*dialog);
    const auto drop = [&] { delete adopted.data(); };
    if (when == "resizeEvent") hook->on_resize = drop;
    if (when == "scaled") QObject::connect(adopted, &AdoptedForm::scaled, drop);
    if (when == "restored") {
      dialog->resize(800, 600);
      Settle();
      QObject::connect(adopted, &AdoptedForm::restored, drop);
      adopted->restoreOriginalSize();
    } else {
      dialog->resize(800, 600);
    }
    Settle();
    EXPECT_TRUE(adopted.isNull());
    EXPECT_EQ(host::Forms().count(), 0);
    const std::map<QString, QRect> stand = Geometries(*dialog);
    dialog->resize(500, 350);
    Settle();
    EXPECT_EQ(Geometries(*dialog), stand);
  }
}

TEST_F(AdoptTest, EveryMessageGoesToTheLibrarysOwnCategory) {
  static std::vector<std::string> categories;
  categories.clear();
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString&) {
        categories.emplace_back(context.category ? context.category : "");
      });
  auto dialog = SampleDialog();
  EXPECT_EQ(adopt(dialog->findChild<QWidget*>("ok")), nullptr);
  EXPECT_EQ(adopt(nullptr), nullptr);
  dialog->setProperty(kResizeAllProperty, "every");
  ASSERT_NE(adopt(dialog.get(), AdoptOptions().setZoom(-2)), nullptr);
  EXPECT_EQ(adopt(dialog.get()), nullptr);
  EXPECT_EQ(categories, std::vector<std::string>(5, "morvane.qt"));
  // Which QT_LOGGING_RULES can silence.
  QLoggingCategory::setFilterRules("morvane.qt.warning=false");
  EXPECT_EQ(adopt(dialog.get()), nullptr);
  QLoggingCategory::setFilterRules("");
  qInstallMessageHandler(previous);
  EXPECT_EQ(categories.size(), 5u);
}

TEST_F(AdoptTest, ATagsNoResizeThatCannotActIsSaidOnceWithTheRemedy) {
  static std::vector<std::string> messages;
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        messages.push_back(m.toStdString());
      });
  struct Case {
    int resize_all;
    const char* ok_tag;
    bool said;
  };
  static constexpr Case kCases[] = {
      {-1, "NoResize", true},      {1, "autoresize noresize", true},
      {0, "NoResize", false},      {0, "AutoResize NoResize", false},
      {-1, "NoFontResize", false}, {-1, "", false},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.ok_tag);
    modMorvane::ResetRegistry();
    messages.clear();
    auto dialog = SampleDialog();
    setResizeAll(dialog.get(), k.resize_all);
    setTag(dialog->findChild<QWidget*>("ok"), k.ok_tag);
    setTag(dialog->findChild<QWidget*>("remember"), k.ok_tag);
    ASSERT_NE(adopt(dialog.get()), nullptr);
    ShowAndSettle(*dialog);
    dialog->resize(600, 450);
    Settle();
    dialog->resize(500, 400);
    Settle();
    ASSERT_EQ(messages.size(), k.said ? 1u : 0u);
    if (k.said) {
      EXPECT_NE(messages[0].find("remember, ok"), std::string::npos) << messages[0];
      EXPECT_NE(messages[0].find("morvaneResizeAll to 0"), std::string::npos) << messages[0];
    }
  }
  // Said when the window's ResizeAll turns nonzero later, too.
  modMorvane::ResetRegistry();
  messages.clear();
  auto dialog = SampleDialog();
  setResizeAll(dialog.get(), 0);
  setTag(dialog->findChild<QWidget*>("ok"), "NoResize");
  ASSERT_NE(adopt(dialog.get()), nullptr);
  ShowAndSettle(*dialog);
  EXPECT_TRUE(messages.empty());
  setResizeAll(dialog.get(), -1);
  EXPECT_EQ(messages.size(), 1u);
  qInstallMessageHandler(previous);
}

TEST_F(AdoptTest, OptionsAreValuesAndTheFreeFunctionsTakeNull) {
  AdoptOptions a;
  a.setZoom(2).setResizeAll(0);
  AdoptOptions b = a;
  b.setZoom(3).unsetResizeAll();
  EXPECT_DOUBLE_EQ(a.zoom(), 2);
  EXPECT_TRUE(a.hasResizeAll());
  EXPECT_EQ(a.resizeAll(), 0);
  EXPECT_DOUBLE_EQ(b.zoom(), 3);
  EXPECT_FALSE(b.hasResizeAll());
  EXPECT_EQ(b.resizeAll(), -1);
  setTag(nullptr, "AutoResize");
  setResizeAll(nullptr, 0);
}

}  // namespace
}  // namespace morvane::qt::testing
