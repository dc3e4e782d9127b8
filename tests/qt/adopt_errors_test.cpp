// Where an error that no procedure handled goes when it comes from a pass over an adopted window:
// to the library's logging category, never straight to standard error.
#include <fcntl.h>
#include <unistd.h>

#include <QLoggingCategory>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

#include "tests/qt/adopt_fixture.h"

namespace morvane::qt::testing {
namespace {

// Every message Qt's log is given while one lives, with its category.
class Messages {
 public:
  Messages() : previous_(qInstallMessageHandler(&Messages::Take)) { Taken().clear(); }
  ~Messages() { qInstallMessageHandler(previous_); }
  Messages(const Messages&) = delete;
  Messages& operator=(const Messages&) = delete;
  // The messages of category `category`.
  std::vector<std::string> of(std::string_view category) const {
    std::vector<std::string> texts;
    for (const auto& [c, text] : Taken())
      if (c == category) texts.push_back(text);
    return texts;
  }

 private:
  static std::vector<std::pair<std::string, std::string>>& Taken() {
    static std::vector<std::pair<std::string, std::string>> taken;
    return taken;
  }
  static void Take(QtMsgType, const QMessageLogContext& context, const QString& text) {
    Taken().emplace_back(context.category ? context.category : "", text.toStdString());
  }
  QtMessageHandler previous_;
};

// What is written to file descriptor 2 while one lives.
class StandardErrorCapture {
 public:
  StandardErrorCapture() {
    std::fflush(stderr);
    saved_ = dup(2);
    const int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 2);
    close(fd);
  }
  ~StandardErrorCapture() { Stop(); }
  StandardErrorCapture(const StandardErrorCapture&) = delete;
  StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;
  std::string Stop() {
    if (saved_ >= 0) {
      std::fflush(stderr);
      std::cerr.flush();
      dup2(saved_, 2);
      close(saved_);
      saved_ = -1;
    }
    std::ifstream in(path_);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::string path_ = ::testing::TempDir() + "adopt_errors_stderr.txt";
  int saved_ = -1;
};

// No test's sink: the library decides where the errors go, as in a program.
class AdoptErrorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::App().Reset();
    modMorvane::ResetRegistry();
  }
  void TearDown() override {
    QLoggingCategory::setFilterRules(QString());
    host::App().Reset();
    modMorvane::ResetRegistry();
    Settle();
  }
};

TEST_F(AdoptErrorsTest, AnUncaughtErrorOfAPassIsAWarningOfTheCategoryUnlessTheProgramGaveASink) {
  const struct {
    const char* rules;
    bool own_sink;  // the program said where they go before it adopted
    bool logged;
  } cases[] = {{"", false, true}, {"morvane.qt.warning=false", false, false}, {"", true, false}};
  std::vector<std::string> own;
  for (const auto& c : cases) {
    own.clear();
    host::App().Reset();
    modMorvane::ResetRegistry();
    QLoggingCategory::setFilterRules(c.rules);
    if (c.own_sink) host::App().set_error_sink([&](const std::string& s) { own.push_back(s); });
    auto dialog = SampleDialog();
    AdoptedForm* adopted = adopt(dialog.get());
    ASSERT_NE(adopted, nullptr);
    dialog->show();
    Settle();
    ASSERT_EQ(adopted->status(), AdoptedForm::Status::Following) << c.rules;
    dialog->resize(600, 450);
    Settle();
    // A recorded width of 0: the restore divides by it, and nothing in the pass handles that.
    modMorvane::Module& m = modMorvane::TheModule();
    const int32_t slot = m.FindSlot(FormOf(*adopted).name().view());
    ASSERT_LE(slot, m.FormSlots) << c.rules;
    m.FormWidths[slot] = 0;

    Messages messages;
    StandardErrorCapture capture;
    const int32_t before = host::App().uncaught_errors();
    adopted->restoreOriginalSize();
    Settle();
    const std::string written = capture.Stop();

    EXPECT_GT(host::App().uncaught_errors(), before) << c.rules;
    EXPECT_EQ(written, "") << c.rules;
    const auto logged = messages.of("morvane.qt");
    EXPECT_EQ(own.empty(), !c.own_sink) << c.rules;
    if (c.logged) {
      ASSERT_FALSE(logged.empty());
      EXPECT_EQ(logged.front(), "Run-time error '11': Division by zero");
    } else {
      EXPECT_EQ(logged, std::vector<std::string>{}) << c.rules;
    }
  }
}

}  // namespace
}  // namespace morvane::qt::testing
