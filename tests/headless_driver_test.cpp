// The headless driver's contract: keys on standard input, read as the program needs them,
// the text grid on standard output, the screen as a PNG of its native size in the colours
// shown, printed pages as files, every failed read or write reported, and no output file left
// cut short.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cost_scenario.h"
#include "key_stream.h"
#include "platform/cp437.h"
#include "png_reader.h"
#include "screen_scenario.h"

namespace {

// How the driver is started. "{dir}" in any of these stands for the test's scratch folder.
struct DriverCall {
  std::string keys{};       // standard input, through a file
  std::string arguments{};  // as the shell reads them
  std::string input{};      // standard input from this path instead of `keys`
  std::string output{};     // standard output to this path instead of back to the test
  std::string errors{};     // standard error to this path instead of back to the test
  long fileSizeLimit = 0;   // bytes the driver may write to a file, when not 0
};

struct DriverOutput {
  std::vector<std::string> lines;  // standard output, line by line
  std::string errors;              // standard error
  int status = -1;                 // exit status, or 128 + the signal that ended the driver
};

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A scratch folder of the test's own, as tests run side by side.
class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = std::filesystem::temp_directory_path() / "weldcalc-driver-XXXXXX";
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    dir_ = name;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Expand(std::string text) const {
    for (std::size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, dir_);
    return text;
  }

  DriverOutput Run(const DriverCall& call) const {
    const std::string keysPath = dir_ + "/keys", outputPath = dir_ + "/stdout", errorsPath = dir_ + "/stderr";
    std::ofstream(keysPath, std::ios::binary) << call.keys;
    std::string command = std::string(WELDCALC_HEADLESS_PROGRAM) + " " + Expand(call.arguments);
    if (call.fileSizeLimit > 0) command = "prlimit --fsize=" + std::to_string(call.fileSizeLimit) + " " + command;
    command += " <" + (call.input.empty() ? keysPath : Expand(call.input));
    command += " >" + (call.output.empty() ? outputPath : call.output);
    command += " 2>" + (call.errors.empty() ? errorsPath : call.errors);
    const int status = std::system(command.c_str());

    DriverOutput output;
    output.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    output.errors = ReadFile(errorsPath);
    const std::string text = ReadFile(outputPath);
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      output.lines.push_back(text.substr(start, end - start));
    }
    return output;
  }

  std::string dir_;
};

using HeadlessDriver = DriverTest;

TEST_F(HeadlessDriver, WritesTwentyFiveRowsOfEightyCharacters) {
  DriverOutput output = Run({});
  EXPECT_EQ(output.status, 0);
  EXPECT_EQ(output.errors, "");
  ASSERT_EQ(output.lines.size(), 25u);
  for (std::size_t row = 0; row < output.lines.size(); ++row) {
    EXPECT_EQ(Characters(output.lines[row]), 80u) << "row " << row + 1;
  }
}

TEST_F(HeadlessDriver, WritesTheTextScreenAsALightGreyOnBluePng) {
  DriverOutput output = Run({.arguments = "--png {dir}/screen.png"});
  ASSERT_EQ(output.status, 0);
  RgbImage image = ReadPng(dir_ + "/screen.png");
  ASSERT_TRUE(image.ok);
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 400);
  bool onlyGreyAndBlue = true;
  for (std::size_t i = 0; i < image.rgb.size(); i += 3) {
    bool grey = image.rgb[i] == 170 && image.rgb[i + 1] == 170 && image.rgb[i + 2] == 170;
    bool blue = image.rgb[i] == 0 && image.rgb[i + 1] == 0 && image.rgb[i + 2] == 170;
    onlyGreyAndBlue &= grey || blue;
  }
  EXPECT_TRUE(onlyGreyAndBlue);
  EXPECT_EQ(image.rgb[0], 0);
  EXPECT_EQ(image.rgb[2], 170) << "the top left pixel is blue";
}

// Copies of the cost report sent to the printer, one after another: the third runs onto a
// second sheet, which sends the first while the program runs.
std::string PrintedCopies(int count) {
  const std::string copy = WorkedPass().Typed() + "Y\r";
  return "3\r" + copy + Repeat(count - 1, "Y\r" + copy);
}

// --- keys read from standard input a read at a time give what the same keys given up front give

struct StreamedKeys {
  std::string name;
  std::string keys;
};
void PrintTo(const StreamedKeys& value, std::ostream* out) { *out << value.name; }

// Keys whose first read by the driver ends with `last`: a cost comparison's first text
// prompt, typed at and erased up to there, so that a key split wrongly shows as typed.
std::string FirstReadEndingWith(const std::string& last) {
  const std::string prompt = "3\r24\r";
  const std::size_t fill = KeyStream::kReadSize - prompt.size() - last.size();
  return prompt + Repeat(static_cast<int>(fill / 2), "x\b") + (fill % 2 ? "x" : "") + last;
}

class StreamedInput : public DriverTest, public ::testing::WithParamInterface<StreamedKeys> {};

TEST_P(StreamedInput, GivesTheScreenAndPagesOfTheKeysGivenUpFront) {
  const std::string& keys = GetParam().keys;
  const HeadlessResult expected = RunHeadless(keys);
  DriverOutput output = Run({.keys = keys, .arguments = "--printer-dir {dir}"});
  ASSERT_EQ(output.status, 0) << output.errors;
  EXPECT_EQ(output.lines, TextGrid(expected.screen));

  for (std::size_t page = 1; page <= expected.sheets.size() + 1; ++page) {
    char name[32];
    std::snprintf(name, sizeof name, "/page-%03zu.", page);
    const std::string path = dir_ + name;
    if (page > expected.sheets.size()) {
      EXPECT_FALSE(std::filesystem::exists(path + "txt")) << "one page too many";
      break;
    }
    const PrinterSheet& sheet = expected.sheets[page - 1];
    std::string text;
    for (const std::string& line : sheet.lines) text += Cp437ToUtf8(line) + '\n';
    EXPECT_EQ(ReadFile(path + "txt"), text) << "page " << page;
    RgbImage image = ReadPng(path + "png");
    ASSERT_TRUE(image.ok) << "page " << page;
    ASSERT_EQ(image.width * image.height, PrinterSheet::kWidth * PrinterSheet::kHeight);
    const std::vector<std::uint8_t> grey = sheet.Image();
    std::size_t differing = 0;
    for (std::size_t i = 0; i < grey.size(); ++i) differing += image.rgb[3 * i] != grey[i];
    EXPECT_EQ(differing, 0u) << "page " << page;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, StreamedInput,
    ::testing::Values(
        StreamedKeys{"KeyWithoutCodeAcrossTwoReads", FirstReadEndingWith(std::string(1, '\0')) + "H"},
        StreamedKeys{"KeyWithoutCodeEndingARead", FirstReadEndingWith(std::string(2, '\0')) + "H"},
        StreamedKeys{"ZeroByteEndingTheLastRead", FirstReadEndingWith(std::string(1, '\0'))},
        StreamedKeys{"ZeroByteAtTheEnd", std::string("3\r24\rAB\0", 8)},
        StreamedKeys{"ManyReads", "4\r" + Repeat(3000, "0.375\r0.5\rY\r")},
        StreamedKeys{"PagesSentWhileTheProgramRuns", PrintedCopies(3)},
        StreamedKeys{"EndOfTheProgramBeforeTheEndOfTheKeys", "13\r\rmore keys"}),
    CaseName());

// --- every failed read or write, and every call the driver refuses

// A 64 KB tmpfs mounted at {dir}/disk for the run (which needs root).
struct SmallDisk {
  std::size_t freeBytes = 0;  // left free by a filler file
  bool readOnly = false;
};

struct Failure {
  std::string name;
  DriverCall call;
  int status;
  std::string errors;                // all of standard error
  std::size_t gridRows = 0;          // lines on standard output
  std::vector<std::string> files{};  // every file the run leaves in {dir}, each whole
  std::optional<SmallDisk> disk{};
};
void PrintTo(const Failure& value, std::ostream* out) { *out << value.name; }

const char kUsage[] = "usage: weldcalc-headless [--png FILE] [--printer-dir DIR] [--beeps] < keys\n";
const char kFiller[] = "disk/filler";

// Whole: a PNG decodes to the end; a page's text has all its lines, each 80 characters wide.
bool Whole(const std::string& path) {
  if (path.ends_with(".png")) return ReadPng(path).ok;
  const std::string text = ReadFile(path);
  std::size_t lines = 0, start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1, ++lines) {
    if (Characters(std::string_view(text).substr(start, end - start)) != 80) return false;
  }
  return start == text.size() && lines == static_cast<std::size_t>(PrinterSheet::kLines);
}

class FailingDriver : public DriverTest, public ::testing::WithParamInterface<Failure> {
 protected:
  void TearDown() override {
    if (mounted_) {
      EXPECT_EQ(umount2(disk_.c_str(), MNT_DETACH), 0) << std::strerror(errno);
    }
    DriverTest::TearDown();
  }

  void Mount(const SmallDisk& disk) {
    disk_ = dir_ + "/disk";
    std::filesystem::create_directory(disk_);
    ASSERT_EQ(mount("tmpfs", disk_.c_str(), "tmpfs", disk.readOnly ? MS_RDONLY : 0, "size=64k"), 0)
        << std::strerror(errno);
    mounted_ = true;
    if (disk.readOnly) return;
    std::ofstream(dir_ + "/" + kFiller, std::ios::binary) << std::string(64 * 1024 - disk.freeBytes, 'x');
    ASSERT_EQ(std::filesystem::space(disk_).available, disk.freeBytes);
  }

  // The files in the scratch folder and below, but the test's own.
  std::vector<std::string> Files() const {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_)) {
      const std::string name = entry.path().lexically_relative(dir_);
      if (entry.is_directory() || name == "keys" || name == "stdout" || name == "stderr" || name == kFiller) continue;
      files.push_back(name);
    }
    std::sort(files.begin(), files.end());
    return files;
  }

  std::string disk_;
  bool mounted_ = false;
};

TEST_P(FailingDriver, ReportsEachFailureAndLeavesOnlyWholeFiles) {
  const Failure& failure = GetParam();
  if (failure.disk) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
    Mount(*failure.disk);
    if (HasFatalFailure()) return;
  }
  DriverOutput output = Run(failure.call);
  EXPECT_EQ(output.status, failure.status);
  EXPECT_EQ(output.errors, Expand(failure.errors));
  EXPECT_EQ(output.lines.size(), failure.gridRows);
  EXPECT_EQ(Files(), failure.files);
  for (const std::string& file : failure.files) EXPECT_TRUE(Whole(dir_ + "/" + file)) << file;
}

const std::string kBeep = Answered({"12", ""}) + Answered({"3", "60", ".5", "60", "", "", "1"});

INSTANTIATE_TEST_SUITE_P(
    Outputs, FailingDriver,
    ::testing::Values(
        Failure{"StandardOutputFull", {.keys = "1\r", .output = "/dev/full"}, 1,
                "weldcalc-headless: standard output: No space left on device\n"},
        Failure{"StandardOutputFullThePngStillWritten",
                {.arguments = "--png {dir}/screen.png", .output = "/dev/full"},
                1,
                "weldcalc-headless: standard output: No space left on device\n",
                0,
                {"screen.png"}},
        Failure{"StandardErrorFullTheOthersStillWritten",
                {.keys = kBeep, .arguments = "--beeps --png {dir}/screen.png", .errors = "/dev/full"},
                1,
                "",
                30,
                {"screen.png"}},
        // The two-colour screen's PNG (about 1 KB) is still buffered when the limit is met:
        // only its flush at the close can tell. The text screen's (about 9 KB) fails while written.
        Failure{"PngCutAtItsClose",
                {.keys = "4\r", .arguments = "--png {dir}/screen.png", .output = "/dev/null", .fileSizeLimit = 512},
                1, "weldcalc-headless: {dir}/screen.png: File too large\n"},
        Failure{"PngCutWhileWritten",
                {.arguments = "--png {dir}/screen.png", .output = "/dev/null", .fileSizeLimit = 512}, 1,
                "weldcalc-headless: {dir}/screen.png: File too large\n"},
        // The first sheet's image (about 18 KB) is over the limit, the second's (about 4 KB)
        // and every page's text (about 5 KB) under it.
        Failure{"PageCutTheNextStillWritten",
                {.keys = PrintedCopies(3), .arguments = "--printer-dir {dir}", .fileSizeLimit = 10000},
                1,
                "weldcalc-headless: {dir}/page-001.png: File too large\n",
                25,
                {"page-001.txt", "page-002.png", "page-002.txt"}},
        // Room for the first page's text only.
        Failure{"PagesOnAFullDisk",
                {.keys = PrintedCopies(3), .arguments = "--printer-dir {dir}/disk --png {dir}/screen.png"},
                1,
                "weldcalc-headless: {dir}/disk/page-001.png: No space left on device\n"
                "weldcalc-headless: {dir}/disk/page-002.txt: No space left on device\n"
                "weldcalc-headless: {dir}/disk/page-002.png: No space left on device\n",
                25,
                {"disk/page-001.txt", "screen.png"},
                SmallDisk{.freeBytes = 8192}},
        Failure{"PageFolderMissing", {.keys = PrintedCopies(1), .arguments = "--printer-dir {dir}/missing"}, 1,
                "weldcalc-headless: {dir}/missing: No such file or directory\n"},
        Failure{"PageFolderMissingNothingPrinted", {.arguments = "--printer-dir {dir}/missing"}, 1,
                "weldcalc-headless: {dir}/missing: No such file or directory\n"},
        Failure{"PageFolderAFile", {.arguments = "--printer-dir /dev/null"}, 1,
                "weldcalc-headless: /dev/null: Not a directory\n"},
        Failure{"PageFolderReadOnly",
                {.arguments = "--printer-dir {dir}/disk"},
                1,
                "weldcalc-headless: {dir}/disk: Read-only file system\n",
                0,
                {},
                SmallDisk{.readOnly = true}},
        Failure{"StandardInputAFolder", {.input = "{dir}"}, 1, "weldcalc-headless: standard input: Is a directory\n"},
        Failure{"EmptyPngPath", {.arguments = "--png ''"}, 2, kUsage},
        Failure{"EmptyPrinterFolder", {.arguments = "--printer-dir ''"}, 2, kUsage},
        Failure{"MissingPngPath", {.arguments = "--png"}, 2, kUsage},
        Failure{"UnknownOption", {.arguments = "--no-such-option"}, 2, kUsage}),
    CaseName());

}  // namespace
