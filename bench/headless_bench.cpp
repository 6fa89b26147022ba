// Speed and memory of the program run headless: time per fillet-weld run and per cost
// comparison with its report, the time to print 110 pages to files as the driver does
// (--printer-dir), and the resident memory after many screen runs and errors.
// Prints one line per figure, "name: value unit"; exits 1 when a key script did not lead
// where it should (then the figures measure something else and are not printed).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <stdlib.h>
#include <time.h>

#include <filesystem>

#include "app/program.h"
#include "headless_run.h"
#include "output_failures.h"
#include "page_files.h"

namespace {

constexpr int kRuns = 10000;

// One fillet weld: both legs, then Y at the continue question, which starts the screen again.
const std::string kFilletRun = "0.375\r0.5\rY\r";
// Legs whose area is beyond a Number: the area line raises an illegal function call.
const std::string kFilletError = "1E20\r1E20\r";
// One cost comparison up to its continue question: the labour cost, procedure one with a
// gas, procedure two without one, the report, and N to the printed copy.
const std::string kCostComparison =
    "24\r"
    "WPS-1\rGMAW\rER70S-6\r.035\rBRIGHTWIRE\rCO2\r8\r.5\r3\r.75\r30\r.1\r"
    "WPS-2\rSMAW\rE7018\r1/8\rHARDWELD\r\r4\r.3\r2.5\r.9\r"
    "N\r";

bool RowStartsWith(const ScreenModel& screen, int row, std::string_view text) {
  return TextGrid(screen).at(static_cast<std::size_t>(row - 1)).starts_with(text);
}

// Time per screen run, in microseconds: wall time, and the CPU time of this thread, which
// other work on a busy machine disturbs less.
struct RunTime {
  double wall = 0;
  double cpu = 0;
};

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Runs `keys` headless and gives the time per screen run, the median of three runs. Each run
// must end waiting at the row that `row` and `text` name, or the script went astray.
RunTime TimePerRun(std::string_view keys, int runs, int row, std::string_view text) {
  std::vector<RunTime> times;
  for (int repeat = 0; repeat < 3; ++repeat) {
    auto start = std::chrono::steady_clock::now();
    double cpuStart = ThreadCpuSeconds();
    HeadlessResult result = RunHeadless(keys);
    double cpu = ThreadCpuSeconds() - cpuStart;
    std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    if (result.ended || !RowStartsWith(result.screen, row, text)) {
      std::cerr << "the key script did not end at \"" << text << "\" on row " << row << "; the screen reads:\n";
      for (const std::string& line : TextGrid(result.screen)) std::cerr << line << '\n';
      std::exit(1);
    }
    times.push_back({wall.count() * 1e6 / runs, cpu * 1e6 / runs});
  }
  std::sort(times.begin(), times.end(), [](const RunTime& a, const RunTime& b) { return a.wall < b.wall; });
  return times[1];
}

// The process's peak and current resident memory, in KiB.
struct Resident {
  long peak = 0;
  long now = 0;
};

Resident ResidentMemory() {
  Resident resident;
  std::ifstream status("/proc/self/status");
  std::string field;
  while (status >> field) {
    if (field == "VmHWM:") status >> resident.peak;
    if (field == "VmRSS:") status >> resident.now;
  }
  return resident;
}

// Ten screen runs and one error, from the menu back to the menu: five fillet welds and an
// error on the sixth, then five cost comparisons.
std::string RoundOfRunsAndError() {
  return "4\r" + Repeat(5, kFilletRun) + kFilletError + " " + "3\r" + Repeat(4, kCostComparison + "Y\r") +
         kCostComparison + "N\r";
}

// Resident memory after 100 screen runs with 10 errors, and after 10,000 with 1,000, in one
// run of the program. The keys go in one round at a time, as each round is used up, so the
// key buffer stays small and what is measured is the program's own memory.
std::pair<Resident, Resident> MemoryAfterRuns() {
  constexpr int kRounds = kRuns / 10;
  constexpr int kEarlyRounds = 10;
  const std::string round = RoundOfRunsAndError();
  HeadlessRuntime headless;
  Runtime& runtime = headless.Get();
  Resident early, late;
  int roundsGiven = 0;
  runtime.Keys().OnPause([&](double) {
    if (roundsGiven == kEarlyRounds) early = ResidentMemory();
    if (roundsGiven == kRounds) {
      late = ResidentMemory();
      return;
    }
    ++roundsGiven;
    runtime.Keys().PushBytes(round);
    runtime.Keys().PushPause(1);
  });
  runtime.Keys().PushPause(1);
  runtime.RunFlow(MainModule);
  if (roundsGiven != kRounds || !RowStartsWith(runtime.Screen(), 1, "                      SELECT AN OPTION")) {
    std::cerr << "the rounds of screen runs did not end at the menu\n";
    std::exit(1);
  }
  return {early, late};
}

// Wall time, in milliseconds, of cost comparisons printed one after another until `pages`
// sheets have been written to a scratch folder as the driver writes them (each sheet's text and
// PNG file), the median of three runs. The run must write exactly `pages` sheets, none failing.
double PrintedPagesMs(int pages) {
  // 30 copies fill 11 sheets (the count of sheets written is checked below).
  const std::string copy = kCostComparison.substr(0, kCostComparison.size() - 2) + "Y\r";
  const std::string keys = "3\r" + copy + Repeat(pages * 30 / 11 - 1, "Y\r" + copy);
  struct CountedPages final : PageSink {
    PageFiles& files;
    int sent = 0;
    explicit CountedPages(PageFiles& f) : files(f) {}
    void Send(const PrinterSheet& sheet) override {
      ++sent;
      files.Send(sheet);
    }
  };
  std::vector<double> times;
  for (int repeat = 0; repeat < 3; ++repeat) {
    std::string dir = std::filesystem::temp_directory_path() / "weldcalc-bench-XXXXXX";
    if (!mkdtemp(dir.data())) {
      std::perror("mkdtemp");
      std::exit(1);
    }
    OutputFailures failures;
    PageFiles files(dir, failures);
    CountedPages counted(files);
    auto start = std::chrono::steady_clock::now();
    HeadlessRuntime headless(&counted);
    headless.Get().Keys().PushBytes(keys);
    headless.Get().RunFlow(MainModule);
    std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    std::filesystem::remove_all(dir);
    if (failures.Any() || counted.sent != pages) {
      std::cerr << "the printed copies wrote " << counted.sent << " pages, not " << pages
                << (failures.Any() ? ", and some failed" : "") << '\n';
      std::exit(1);
    }
    times.push_back(wall.count() * 1e3);
  }
  std::sort(times.begin(), times.end());
  return times[1];
}

void Report(std::string_view name, double value, std::string_view unit) {
  std::printf("%.*s: %.2f %.*s\n", static_cast<int>(name.size()), name.data(), value, static_cast<int>(unit.size()),
              unit.data());
}

void Report(std::string_view name, long value, std::string_view unit) {
  std::printf("%.*s: %ld %.*s\n", static_cast<int>(name.size()), name.data(), value, static_cast<int>(unit.size()),
              unit.data());
}

}  // namespace

int main() {
  // Memory first, so that the peak is not the key scripts of the timed runs below.
  auto [early, late] = MemoryAfterRuns();
  Report("peak_rss_after_100_runs_10_errors", early.peak, "KiB");
  Report("rss_after_100_runs_10_errors", early.now, "KiB");
  Report("peak_rss_after_10000_runs_1000_errors", late.peak, "KiB");
  Report("rss_after_10000_runs_1000_errors", late.now, "KiB");
  Report("peak_rss_growth", late.peak - early.peak, "KiB");

  RunTime fillet = TimePerRun("4\r" + Repeat(kRuns, kFilletRun), kRuns, 1, "ENTER 1st LEG SIZE? ");
  Report("fillet_weld_run", fillet.wall, "us");
  Report("fillet_weld_run_cpu", fillet.cpu, "us");
  RunTime cost = TimePerRun("3\r" + Repeat(kRuns, kCostComparison + "Y\r"), kRuns, 3, "ENTER THE LABOR COST PER HOUR? ");
  Report("cost_comparison_with_report_run", cost.wall, "us");
  Report("cost_comparison_with_report_run_cpu", cost.cpu, "us");
  Report("printed_pages_110_written", PrintedPagesMs(110), "ms");
  return 0;
}
