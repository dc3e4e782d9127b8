// An MDI parent's resize resizes the other loaded forms in proportion.
#include "morvane/host/err_object.h"
#include "tests/scaler/scaler_fixture.h"

namespace morvane::scaler_test {
namespace {

using modMorvane::RestoreOriginalSize;
using modMorvane::StoreOriginalLayout;

// The parent is recorded at 8010 x 6000 twips (534 x 400 pixels); 1.5 times that is whole pixels.
constexpr double kParentW = 8010;
constexpr double kParentH = 6000;

class ScaleMDITest : public ScalerTest {
 protected:
  // The MDI parent, shown, so that its first Resize records it.
  FormRef Parent(int32_t resize_all, std::string_view name = "MDIForm1") {
    FormRef f = Taking(Design(name, kParentW, kParentH, {}, FormKind::kMDIParent), resize_all);
    EXPECT_TRUE(f->Show(0).ok());
    EXPECT_EQ(modMorvane::TheModule().MDIWidth, kParentW);
    return f;
  }
  // A loaded form recorded by a direct capture, with no Resize handler of its own, so that only
  // what the parent's pass sets is seen. Its font takes any size and remembers what it is given.
  host::Ref<OddForm> Child(std::string_view name, double w, double h, std::string_view tag,
                           FormKind kind = FormKind::kMDIChild) {
    FormDesign d = Design(name, w, h, {}, kind);
    d.tag = host::Text(tag);
    auto f = host::MakeRef<OddForm>(std::move(d));
    f->reads[Member::kFont] = Value(NewFakeFont(8.25));
    EXPECT_TRUE(f->Load().ok());
    StoreOriginalLayout(*f);
    return f;
  }
  static std::vector<double> FontSets(OddForm& f) {
    return static_cast<FakeFont*>(host::GetMember(&f, Member::kFont)->object())->sets;
  }
  static std::pair<double, double> SizeOf(host::Form& f) {
    return {Num(&f, "Width"), Num(&f, "Height")};
  }
};

using Size = std::pair<double, double>;

TEST_F(ScaleMDITest, TaggedChildrenFollowTheParentsRatios) {
  FormRef parent = Parent(0);
  auto one = Child("Child1", 4020, 3000, "AutoResize");
  auto two = Child("Child2", 3600, 2400, "autoresize");
  ASSERT_TRUE(parent->UserResize(kParentW * 1.5, kParentH * 1.5));
  EXPECT_EQ(SizeOf(*one), (Size{6030, 4500}));
  EXPECT_EQ(SizeOf(*two), (Size{5400, 3600}));
  EXPECT_EQ(FontSets(*one), std::vector<double>{8.25 * 1.5});
}

TEST_F(ScaleMDITest, HeightFirstAndTheFontByTheHeightRatio) {
  FormRef parent = Parent(0);
  auto child = Child("Child1", 4020, 3000, "AutoResize");
  ASSERT_TRUE(parent->UserResize(kParentW * 1.5, kParentH));
  EXPECT_EQ(SizeOf(*child), (Size{6030, 3000}));
  EXPECT_EQ(FontSets(*child), std::vector<double>{8.25});
  EXPECT_EQ(child->set_order, (std::vector<Member>{Member::kHeight, Member::kWidth}));
}

TEST_F(ScaleMDITest, SelectionByTagUnlessEveryFormIsAsked) {
  for (const int32_t resize_all : {0, -1}) {
    modMorvane::ResetRegistry();
    host::App().Reset();
    FormRef parent = Parent(resize_all);
    auto tagged = Child("A", 4020, 3000, "AUTORESIZE");
    auto cancelled = Child("B", 4020, 3000, "AutoResize NoResize");
    auto untagged = Child("C", 4020, 3000, "");
    auto plain = Child("D", 4020, 3000, "AutoResize", FormKind::kPlain);
    ASSERT_TRUE(parent->UserResize(kParentW * 1.5, kParentH * 1.5));
    const Size grown{6030, 4500};
    const Size kept{4020, 3000};
    EXPECT_EQ(SizeOf(*tagged), grown) << resize_all;
    EXPECT_EQ(SizeOf(*cancelled), resize_all ? grown : kept) << resize_all;
    EXPECT_EQ(SizeOf(*untagged), resize_all ? grown : kept) << resize_all;
    EXPECT_EQ(SizeOf(*plain), grown) << resize_all;
  }
}

TEST_F(ScaleMDITest, ASelectedFormNotInTheNormalStateEndsThePass) {
  FormRef parent = Parent(0);
  auto before = Child("A", 4020, 3000, "AutoResize");
  auto minimised_unselected = Child("M", 4020, 3000, "");
  ASSERT_TRUE(minimised_unselected->SetWindowState(host::kMinimized).ok());
  auto maximised = Child("X", 4020, 3000, "AutoResize");
  ASSERT_TRUE(maximised->SetWindowState(host::kMaximized).ok());
  auto after = Child("C", 4020, 3000, "AutoResize");
  ASSERT_TRUE(parent->UserResize(kParentW * 1.5, kParentH * 1.5));
  EXPECT_EQ(SizeOf(*before), (Size{6030, 4500}));
  EXPECT_EQ(maximised->window_state(), host::kMaximized);
  EXPECT_TRUE(FontSets(*maximised).empty());
  EXPECT_EQ(SizeOf(*after), (Size{4020, 3000}));
}

TEST_F(ScaleMDITest, NoFontResizeKeepsTheChildsFontButNotItsSize) {
  FormRef parent = Parent(-1);
  auto child = Child("Child1", 4020, 3000, "NoFontResize");
  ASSERT_TRUE(parent->UserResize(kParentW * 1.5, kParentH * 1.5));
  EXPECT_EQ(SizeOf(*child), (Size{6030, 4500}));
  EXPECT_TRUE(FontSets(*child).empty());
}

TEST_F(ScaleMDITest, RestoreOnAMaximisedParentPutsEveryFormBackToItsRecordedSize) {
  FormRef parent = Parent(0);
  auto tagged = Child("A", 4020, 3000, "AutoResize");
  auto untagged = Child("B", 3600, 2400, "");
  ASSERT_TRUE(untagged->SetWidth(6000).ok());
  ASSERT_TRUE(parent->UserResize(kParentW * 1.5, kParentH * 1.5));
  ASSERT_TRUE(parent->UserSetWindowState(host::kMaximized));
  ASSERT_NE(SizeOf(*tagged), (Size{4020, 3000}));
  RestoreOriginalSize(*parent);
  EXPECT_EQ(parent->window_state(), host::kNormal);
  EXPECT_EQ(SizeOf(*parent), (Size{kParentW, kParentH}));
  EXPECT_EQ(SizeOf(*tagged), (Size{4020, 3000}));
  EXPECT_EQ(SizeOf(*untagged), (Size{3600, 2400}));
}

TEST_F(ScaleMDITest, ChildrenScaleTheirOwnControlsThroughTheirResizeEvents) {
  FormRef parent = Parent(0);
  FormDesign d =
      Design("Child1", 4020, 3000, {Ctl(ControlKind::kLabel, "Label1", 240, 540, 960, 480)},
             FormKind::kMDIChild);
  d.tag = "AutoResize";
  FormRef child = Taking(std::move(d), -1);
  ASSERT_TRUE(child->Show(0).ok());
  ASSERT_TRUE(parent->UserResize(kParentW * 1.5, kParentH * 1.5));
  EXPECT_EQ(SizeOf(*child), (Size{6030, 4500}));
  EXPECT_EQ(BoxOf(child->control("Label1")), (Box{360, 810, 1440, 720}));
}

// Each form's own recorded values, wherever it sits in Forms: here a form unloaded and loaded
// again comes after one captured later, so positions and slots differ.
TEST_F(ScaleMDITest, EachFormIsScaledFromItsOwnSlotWhateverItsPosition) {
  FormRef parent = Parent(0);
  auto a = Child("A", 4020, 3000, "AutoResize");
  auto b = Child("B", 3600, 2400, "AutoResize");
  ASSERT_TRUE(a->Unload().ok());
  ASSERT_TRUE(a->Load().ok());
  ASSERT_EQ(host::Forms().at(2), a.get());
  FormDesign n = Design("N", 4200, 3150);
  n.tag = "AutoResize";
  auto never_recorded = host::MakeRef<host::Form>(std::move(n));
  ASSERT_TRUE(never_recorded->Load().ok());
  ASSERT_TRUE(parent->UserResize(kParentW * 1.5, kParentH * 1.5));
  EXPECT_EQ(SizeOf(*a), (Size{6030, 4500}));
  EXPECT_EQ(SizeOf(*b), (Size{5400, 3600}));
  // A form with no slot has nothing to be scaled from: it stays as it is.
  EXPECT_EQ(SizeOf(*never_recorded), (Size{4200, 3150}));
}

TEST_F(ScaleMDITest, TheParentIsFoundPastTheThirteenthPosition) {
  std::vector<FormRef> others;
  for (int i = 0; i < 13; ++i) {
    others.push_back(host::MakeRef<host::Form>(Design("F" + std::to_string(i), 4200, 3150)));
    ASSERT_TRUE(others.back()->Load().ok());
  }
  FormRef parent = Parent(-1);
  auto child = Child("Child1", 4020, 3000, "");
  ASSERT_EQ(host::Forms().at(13), parent.get());
  ASSERT_TRUE(parent->UserResize(kParentW * 1.5, kParentH * 1.5));
  EXPECT_EQ(SizeOf(*child), (Size{6030, 4500}));
  for (const FormRef& f : others) EXPECT_EQ(SizeOf(*f), (Size{4200, 3150}));
}

TEST_F(ScaleMDITest, AParentNeverRecordedOrNotLoadedLeavesEveryFormAsItIs) {
  // No Resize handler: the parent is never captured.
  FormRef parent =
      host::MakeRef<host::Form>(Design("MDIForm1", kParentW, kParentH, {}, FormKind::kMDIParent));
  ASSERT_TRUE(parent->Show(0).ok());
  ASSERT_TRUE(parent->UserSetWindowState(host::kMaximized));
  auto child = Child("Child1", 4020, 3000, "AutoResize");
  EXPECT_NO_THROW(RestoreOriginalSize(*parent));
  EXPECT_EQ(parent->window_state(), host::kMaximized);
  EXPECT_EQ(SizeOf(*child), (Size{4020, 3000}));
  EXPECT_TRUE(FontSets(*child).empty());

  // Recorded once, but no longer loaded: there is nothing to measure.
  ASSERT_TRUE(parent->Unload().ok());
  FormRef recorded = Parent(-1, "MDIForm2");
  ASSERT_TRUE(recorded->Unload().ok());
  EXPECT_NO_THROW(RestoreOriginalSize(*recorded));
  EXPECT_EQ(SizeOf(*child), (Size{4020, 3000}));
}

// A form's Resize handler may unload forms, its own or others, while the parent's pass is going
// through them, and load new ones: every form loaded when the pass began and still loaded at its
// turn is resized, whatever that did to the positions, and nothing fails.
TEST_F(ScaleMDITest, FormsUnloadedOrLoadedDuringThePassAreLeftAndTheOthersStillTaken) {
  const struct {
    const char* what;
    int by;       // the form (0, 1, 2: A, B, C) whose handler acts
    int unloads;  // the form it unloads, or -1 to load a new one
  } cases[] = {
      {"a form unloads itself", 0, 0},         {"a form unloads a later one", 0, 2},
      {"a form unloads an earlier one", 1, 0}, {"the last form unloads itself", 2, 2},
      {"a form loads a new one", 0, -1},
  };
  for (const auto& c : cases) {
    modMorvane::ResetRegistry();
    host::App().Reset();
    std::vector<std::string> errors;
    host::App().set_error_sink([&](const std::string& text) { errors.push_back(text); });
    FormRef parent = Parent(0);
    std::vector<host::Ref<OddForm>> forms;
    for (const char* name : {"A", "B", "C"}) forms.push_back(Child(name, 4020, 3000, "AutoResize"));
    FormDesign late_design = Design("Late", 4200, 3150);
    late_design.tag = "AutoResize";
    FormRef late = host::MakeRef<host::Form>(std::move(late_design));
    forms[static_cast<size_t>(c.by)]->set_on_resize([&](host::Form&) {
      if (c.unloads < 0) {
        late->Load().IgnoreError();
      } else {
        forms[static_cast<size_t>(c.unloads)]->Unload().IgnoreError();
      }
    });
    ASSERT_TRUE(parent->UserResize(kParentW * 1.5, kParentH * 1.5)) << c.what;
    EXPECT_EQ(errors, std::vector<std::string>{}) << c.what;
    for (size_t k = 0; k < forms.size(); ++k) {
      if (!forms[k]->loaded()) continue;
      EXPECT_EQ(SizeOf(*forms[k]), (Size{6030, 4500})) << c.what << ", form " << k;
    }
    if (c.unloads >= 0) {
      EXPECT_FALSE(forms[static_cast<size_t>(c.unloads)]->loaded()) << c.what;
    }
    EXPECT_EQ(SizeOf(*late), (Size{4200, 3150})) << c.what;
  }
}

}  // namespace
}  // namespace morvane::scaler_test
