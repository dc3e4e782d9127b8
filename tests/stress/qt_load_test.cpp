// The front end under load, on the offscreen platform: a thousand resizes of Form1's window in a
// row, and Form2 opened and closed a hundred times, with no error, a window that still shows the
// model, and no growth of the heap once the first rounds have filled Qt's caches.
#include <malloc.h>

#include <QApplication>
#include <QTimer>

#include "tests/qt/demo_fixture.h"

namespace morvane::qt::testing {
namespace {

// Bytes the heap has handed out and not got back. A sanitizer's allocator reports 0 here; under
// it the load still runs, and LeakSanitizer looks for what was never freed instead.
size_t HeapInUse() {
  return mallinfo2().uordblks;
}

void ExpectNoGrowth(size_t before, size_t after, size_t slack) {
  if (before == 0) return;
  ::testing::Test::RecordProperty("heap_growth_bytes",
                                  std::to_string(after > before ? after - before : 0));
  EXPECT_LE(after, before + slack) << "heap grew by " << after - before << " bytes";
}

class QtLoadTest : public DemoTest {
 protected:
  // `n` window resizes, one after another without the event loop in between, through a spread
  // of sizes from a quarter to twice the design's.
  void Resizes(FormWindow& w, int n, QSize design) {
    for (int i = 0; i < n; ++i) {
      const double wide = 0.25 + 1.75 * ((i * 37) % 100) / 100.0;
      const double high = 0.25 + 1.75 * ((i * 61) % 100) / 100.0;
      w.resize(static_cast<int>(design.width() * wide), static_cast<int>(design.height() * high));
    }
    Settle();
  }

  // Clicks "Show Form2", drags Form2's border once in its modal loop, and closes it.
  void OpenAndCloseForm2() {
    bool shown = false;
    QTimer::singleShot(0, [this, &shown] {
      FormWindow& w = window(*demo_->form2());
      shown = w.isVisible() && demo_->form2()->visible();
      w.resize(w.width() * 3 / 2, w.height() * 5 / 4);
      w.close();
    });
    QWidget* button = form1().widget(*demo_->form1().control("Command1"));
    ASSERT_NE(button, nullptr);
    QMetaObject::invokeMethod(button, "click");
    Settle();
    ASSERT_TRUE(shown);
    ASSERT_FALSE(demo_->form2()->loaded());
  }
};

// A leak of one form's worth of widgets per round would be kilobytes; what a heap may move about
// between two measurements is far less than this over a whole run.
constexpr size_t kSlackBytes = 64 * 1024;

TEST_F(QtLoadTest, AThousandRapidResizesOfForm1) {
  const QSize design = form1().size();
  Resizes(form1(), 1000, design);  // Qt's font, style and event caches fill up here
  const size_t before = HeapInUse();
  Resizes(form1(), 1000, design);
  ExpectNoGrowth(before, HeapInUse(), kSlackBytes);
  EXPECT_TRUE(errors_.empty()) << errors_.front();
  ExpectWindowShowsModel(form1());
}

TEST_F(QtLoadTest, Form2OpenedAndClosedAHundredTimes) {
  for (int i = 0; i < 10; ++i) OpenAndCloseForm2();
  const size_t before = HeapInUse();
  for (int i = 0; i < 100; ++i) OpenAndCloseForm2();
  ExpectNoGrowth(before, HeapInUse(), kSlackBytes);
  EXPECT_TRUE(errors_.empty()) << errors_.front();
  EXPECT_TRUE(demo_->form1().accepts_input());
  ExpectWindowShowsModel(form1());
}

}  // namespace
}  // namespace morvane::qt::testing
