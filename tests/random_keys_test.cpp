// A million random keys, weighted towards what users type, through the whole program in
// virtual time: nothing crashes, the screen stays in a sane state all along, and at the end a
// few keys that leave any prompt or question bring back the main menu.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "headless_run.h"
#include "screen_scenario.h"

namespace {

constexpr long kKeys = 1'000'000;
constexpr std::size_t kKeysPerCheck = 2000;
constexpr std::uint32_t kSeed = 20240611;

// Keys as users type them: mostly digits, points and Enter, answers and menu choices, some
// editing keys, now and then a letter or a character that the entry rules treat specially.
class UserKeys {
 public:
  // Adds one key, or a short run of keys such as a menu choice with its Enter.
  void AddTo(std::vector<std::string>& keys) {
    switch (kind_(random_)) {
      case 0: keys.push_back(std::string(1, static_cast<char>('0' + Pick(10)))); break;
      case 1: keys.push_back("."); break;
      case 2: keys.push_back("\r"); break;
      case 3: keys.push_back(Pick(2) ? "Y" : "y"); break;
      case 4: keys.push_back(Pick(2) ? "N" : "n"); break;
      case 5: AddChoice(keys, 1 + Pick(12)); break;
      case 6: keys.push_back("\b"); break;
      case 7: {
        // Up, down, left, right, home, end, insert, delete, F1.
        static constexpr char kCodes[] = "HPKMGORS;";
        keys.push_back(std::string{'\0', kCodes[Pick(sizeof kCodes - 1)]});
        break;
      }
      case 8: keys.push_back(std::string(1, static_cast<char>((Pick(2) ? 'A' : 'a') + Pick(26)))); break;
      case 9: keys.push_back("-"); break;
      case 10: keys.push_back(Pick(2) ? "E" : "e"); break;
      case 11: keys.push_back(" "); break;
      case 12: {
        static constexpr char kMarks[] = "&\",+$%#";
        keys.push_back(std::string(1, kMarks[Pick(sizeof kMarks - 1)]));
        break;
      }
      case 13: AddChoice(keys, 13); break;
    }
  }

 private:
  void AddChoice(std::vector<std::string>& keys, int option) {
    for (char digit : std::to_string(option)) keys.push_back(std::string(1, digit));
    keys.push_back("\r");
  }

  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

  std::mt19937 random_{kSeed};
  // Weights of the kinds of key above, in the order of the cases. Choosing to quit (the last)
  // is rare, so that most checks find the program deep in a run rather than just started.
  std::discrete_distribution<int> kind_{30, 6, 18, 4, 4, 6, 5, 3, 2, 2, 2, 2, 2, 0.02};
};

// Mode, grid, pixel buffer, rows in use and cursor agree with each other.
::testing::AssertionResult SaneScreen(const ScreenModel& screen) {
  int rows = 0, height = 0;
  switch (screen.Mode()) {
    case ScreenMode::Text: rows = 25, height = 400; break;
    case ScreenMode::TwoColour: rows = 25, height = 200; break;
    case ScreenMode::SixteenColour: rows = 30, height = 480; break;
    default: return ::testing::AssertionFailure() << "unknown mode " << static_cast<int>(screen.Mode());
  }
  if (screen.Rows() != rows || screen.Height() != height || screen.Width() != 640 ||
      screen.Pixels().size() != static_cast<std::size_t>(640 * height)) {
    return ::testing::AssertionFailure() << "grid of " << screen.Rows() << " rows, " << screen.Width() << "x"
                                         << screen.Height() << " pixels, " << screen.Pixels().size() << " in the buffer";
  }
  if (screen.ViewTop() < 1 || screen.ViewTop() > screen.ViewBottom() || screen.ViewBottom() > rows) {
    return ::testing::AssertionFailure() << "rows in use " << screen.ViewTop() << " to " << screen.ViewBottom();
  }
  // A key wait follows a prompt or message, which printing keeps within the rows in use.
  if (screen.CursorRow() < screen.ViewTop() || screen.CursorRow() > screen.ViewBottom() || screen.CursorColumn() < 1 ||
      screen.CursorColumn() > ScreenModel::kColumns + 1) {
    return ::testing::AssertionFailure() << "cursor at row " << screen.CursorRow() << ", column "
                                         << screen.CursorColumn();
  }
  return ::testing::AssertionSuccess();
}

// Enter leaves any prompt (an empty entry is always valid), N and Enter answer any yes/no
// question with no, and either key ends the error handler's wait. The cost comparison asks
// the most prompts before its questions, under thirty.
const std::string kRecoveryKeys = Repeat(40, "\rN\r");

// Heat input on all-empty entries, then no: the menu is drawn afresh.
constexpr std::string_view kFreshMenuKeys = "11\r\r\r\r\rN\r";

// Runs the program on the random keys, a fresh start each time it ends, and after the last
// random key on the recovery keys.
class RandomKeyRun {
 public:
  // Runs the program from start-up until it ends, or until it waits for a key once every key
  // given has been taken; returns whether it ended.
  bool RunProgram() {
    HeadlessRuntime headless;
    Runtime& runtime = headless.Get();
    std::size_t given = 0;  // random keys given since the last check
    bool recovering = false;
    // Called at a key wait once every key given before it has been taken.
    runtime.Keys().OnPause([&](double seconds) {
      used_ += static_cast<long>(given);
      given = 0;
      headless.Pass(seconds);
      ++checks_;
      ::testing::AssertionResult sane = SaneScreen(runtime.Screen());
      if (!sane) {
        ADD_FAILURE() << "after " << used_ << " keys: " << sane.message();
        insane_ = true;
        return;  // no more keys: the run stops here
      }
      if (used_ < kKeys) {
        given = GiveKeys(runtime.Keys());
        // Longer than the printer page's quiet time, so pending copies are sent now and then.
        runtime.Keys().PushPause(PrinterPage::kIdleSeconds + 1);
      } else {
        recovering = true;
        runtime.Keys().PushBytes(kRecoveryKeys + std::string(kFreshMenuKeys));
      }
    });
    runtime.Keys().PushPause(0);
    const bool ended = runtime.RunFlow(MainModule) == Runtime::FlowEnd::Ended;
    if (ended) {
      ++programEnds_;
      // The random keys after the one that ended the program go to the next start.
      runtime.Keys().OnPause({});
      std::vector<std::string> left;
      for (std::string key = runtime.Keys().TryTake(); !key.empty(); key = runtime.Keys().TryTake()) {
        left.push_back(std::move(key));
      }
      if (!recovering) {
        used_ += static_cast<long>(given - left.size());
        carried_ = std::move(left);
      }
    }
    screen_ = runtime.Screen();
    return ended;
  }

  long Used() const { return used_; }
  int Checks() const { return checks_; }
  int ProgramEnds() const { return programEnds_; }
  bool Insane() const { return insane_; }
  const ScreenModel& LastScreen() const { return screen_; }

 private:
  // The keys carried over first, then new ones, up to the next check or the last key.
  std::size_t GiveKeys(KeyBuffer& buffer) {
    std::vector<std::string> keys = std::move(carried_);
    carried_.clear();
    while (keys.size() < kKeysPerCheck && used_ + static_cast<long>(keys.size()) < kKeys) userKeys_.AddTo(keys);
    for (std::string& key : keys) buffer.Push(std::move(key));
    return keys.size();
  }

  UserKeys userKeys_;
  std::vector<std::string> carried_;
  long used_ = 0;
  int checks_ = 0;
  int programEnds_ = 0;
  bool insane_ = false;
  ScreenModel screen_;
};

TEST(RandomKeys, MillionKeysKeepTheProgramSaneAndTheMenuReachable) {
  RandomKeyRun run;
  // Each start runs until the program ends (a fresh start follows) or the keys stop coming.
  while (run.RunProgram()) {
  }
  ASSERT_FALSE(run.Insane());
  // A menu choice with its Enter may run past the last key.
  EXPECT_GE(run.Used(), kKeys);
  EXPECT_LE(run.Used(), kKeys + 3);
  EXPECT_GE(run.Checks(), static_cast<int>(kKeys / kKeysPerCheck));
  RecordProperty("checks", run.Checks());
  RecordProperty("program_ends", run.ProgramEnds());

  const ScreenModel& screen = run.LastScreen();
  EXPECT_TRUE(ShowsFreshMenu({screen, TextGrid(screen), false}));
}

}  // namespace
