// The headless driver's contract: keys on standard input, read as the program needs them,
// the text grid on standard output, the screen as a PNG of its native size in the colours
// shown, printed pages as files, every failed read or write reported, and no output file left
// cut short, also when a file is replaced or a signal ends the run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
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
#include "platform/png_file.h"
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
  std::string before{};     // shell commands run first, in the shell that starts the driver
  std::string after{};      // shell commands run once the driver has ended
  long fileSizeLimit = 0;   // bytes the driver may write to a file, when not 0
  bool closedOutput = false;  // standard output into a pipe whose reading end is closed
  bool unprivileged = false;  // run as nobody when the test runs as root, which may write in any folder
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

// `text` as one word for the shell.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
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
    if (call.unprivileged && geteuid() == 0) {
      std::filesystem::permissions(dir_, std::filesystem::perms(0755));
      command = "setpriv --reuid=65534 --regid=65534 --clear-groups " + command;
    }
    int pipeEnds[2] = {-1, -1};
    if (call.closedOutput) {
      EXPECT_EQ(pipe(pipeEnds), 0) << std::strerror(errno);
      close(pipeEnds[0]);
    }
    command += " <" + (call.input.empty() ? keysPath : Expand(call.input));
    command += call.closedOutput ? " >&" + std::to_string(pipeEnds[1])
                                 : " >" + (call.output.empty() ? outputPath : call.output);
    command += " 2> " + (call.errors.empty() ? errorsPath : Expand(call.errors));
    // Through bash, for its process substitutions, which it waits for once the driver has ended
    // (on the same line: the pipe to one stays open in bash until the line's end).
    command += "; status=$?; wait; ";
    if (!call.before.empty()) command = Expand(call.before) + "; " + command;
    if (!call.after.empty()) command += Expand(call.after) + "; ";
    command += "exit $status";
    // The driver starts with SIGPIPE's default action, as from a shell, also where this test
    // was started with it ignored.
    const auto pipeSignal = std::signal(SIGPIPE, SIG_DFL);
    const int status = std::system(("bash -c " + Quoted(command)).c_str());
    std::signal(SIGPIPE, pipeSignal);
    if (call.closedOutput) close(pipeEnds[1]);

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

TEST_F(HeadlessDriver, WritesThePngIntoAPipeAsItIs) {
  const std::string fifo = dir_ + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
  // Its reading end open before the driver opens the other; the PNG (about 9 KB) fits in the pipe.
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0) << std::strerror(errno);
  DriverOutput output = Run({.arguments = "--png {dir}/fifo"});
  std::string png;
  char chunk[4096];
  for (ssize_t count; (count = read(reader, chunk, sizeof chunk)) > 0;) {
    png.append(chunk, static_cast<std::size_t>(count));
  }
  close(reader);
  EXPECT_EQ(output.status, 0) << output.errors;
  EXPECT_TRUE(std::filesystem::is_fifo(fifo)) << "still a pipe";
  std::ofstream(dir_ + "/screen.png", std::ios::binary) << png;
  EXPECT_EQ(ReadPng(dir_ + "/screen.png").width, 640);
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

// A file in {dir} before the run: an earlier output of its own (not one the run writes).
struct OldFile {
  std::string path;
  mode_t mode = 0644;
  bool ownedByNobody = false;  // owner and group nobody, when the test runs as root
  std::string sameAs{};        // a second name (hard link) of this earlier file, when not empty
  bool kept = false;           // after the run it holds its bytes still; else the run's, under its mode and owner
};

// A symbolic link in {dir} before the run, still the same link after it.
struct Link {
  std::string path;
  std::string target;
  bool ownedByNobody = false;  // planted by another user, when the test runs as root
};

struct Failure {
  std::string name;
  DriverCall call;
  int status;
  std::string errors;                // all of standard error
  std::size_t gridRows = 0;          // lines on standard output
  std::vector<std::string> files{};  // every file (or link) the run leaves in {dir}, each whole
  std::optional<SmallDisk> disk{};
  std::vector<OldFile> old{};
  std::vector<Link> links{};
  std::vector<std::string> lockedFolders{};  // folders in {dir} that no one but root may write in
  std::vector<std::string> sharedFolders{};  // folders in {dir} that anyone may write in, sticky as /tmp
  bool protectedLinks = false;  // run with fs.protected_symlinks=1, Debian's default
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
    for (const std::string& folder : GetParam().lockedFolders) {
      std::filesystem::permissions(dir_ + "/" + folder, std::filesystem::perms(0755));
    }
    RestoreLinkProtection();
    DriverTest::TearDown();
  }

  void Mount(const SmallDisk& disk) {
    disk_ = dir_ + "/disk";
    std::filesystem::create_directory(disk_);
    ASSERT_EQ(mount("tmpfs", disk_.c_str(), "tmpfs", disk.readOnly ? MS_RDONLY : 0, "size=64k"), 0)
        << std::strerror(errno);
    mounted_ = true;
  }

  // Leaves `disk.freeBytes` free on the mounted disk, with what is on it already.
  void Fill(const SmallDisk& disk) {
    if (disk.readOnly) return;
    std::ofstream(dir_ + "/" + kFiller, std::ios::binary)
        << std::string(std::filesystem::space(disk_).available - disk.freeBytes, 'x');
    ASSERT_EQ(std::filesystem::space(disk_).available, disk.freeBytes);
  }

  // Turns on the kernel's protection of links in sticky world-writable folders (which refuses
  // to follow another user's link there) until RestoreLinkProtection, once the driver has run
  // or at the test's end; skips the test where it cannot. Held under a lock, so that a test
  // run beside this one restores the setting it found, not this one's.
  void ProtectLinks() {
    if (geteuid() != 0) GTEST_SKIP() << "setting " << kLinkProtection << " needs root";
    protectionLock_ = open("/tmp/weldcalc-link-protection.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(protectionLock_, 0) << std::strerror(errno);
    ASSERT_EQ(flock(protectionLock_, LOCK_EX), 0) << std::strerror(errno);
    const std::string old = ReadFile(kLinkProtection);
    std::ofstream protection(kLinkProtection);
    if (old.empty() || !(protection << "1" << std::flush)) {
      GTEST_SKIP() << kLinkProtection << " cannot be read or written (read-only)";
    }
    linkProtection_ = old;
  }

  void RestoreLinkProtection() {
    if (!linkProtection_.empty()) {
      std::ofstream(kLinkProtection) << linkProtection_;
      EXPECT_EQ(ReadFile(kLinkProtection), linkProtection_) << kLinkProtection << " restored";
      linkProtection_.clear();
    }
    if (protectionLock_ >= 0) close(protectionLock_);
    protectionLock_ = -1;
  }

  // Lays out the row's folders, earlier files and links; records each earlier file as it was.
  void Lay(const Failure& failure) {
    namespace fs = std::filesystem;
    for (const std::string& folder : failure.lockedFolders) fs::create_directories(dir_ + "/" + folder);
    for (const std::string& folder : failure.sharedFolders) {
      fs::create_directories(dir_ + "/" + folder);
      fs::permissions(dir_ + "/" + folder, fs::perms(01777));
    }
    for (const OldFile& file : failure.old) {
      const std::string path = dir_ + "/" + file.path;
      fs::create_directories(fs::path(path).parent_path());
      if (!file.sameAs.empty()) {
        ASSERT_EQ(link((dir_ + "/" + file.sameAs).c_str(), path.c_str()), 0) << std::strerror(errno);
      } else {
        std::ofstream(path, std::ios::binary) << OldOutput(path);
        if (file.ownedByNobody && geteuid() == 0) {
          ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0) << std::strerror(errno);
        }
        ASSERT_EQ(chmod(path.c_str(), file.mode), 0);  // after the owner, whose change clears set-id bits
      }
      struct stat info;
      ASSERT_EQ(stat(path.c_str(), &info), 0);
      before_.push_back({ReadFile(path), info});
    }
    for (const Link& link : failure.links) {
      const std::string path = dir_ + "/" + link.path;
      fs::create_directories(fs::path(path).parent_path());
      fs::create_symlink(link.target, path);
      if (link.ownedByNobody && geteuid() == 0) {
        ASSERT_EQ(lchown(path.c_str(), 65534, 65534), 0) << std::strerror(errno);
      }
    }
    for (const std::string& folder : failure.lockedFolders) {
      fs::permissions(dir_ + "/" + folder, fs::perms(0555));
    }
  }

  // An earlier output: a small grey PNG, or a page's text of dots.
  static std::string OldOutput(const std::string& path) {
    if (path.ends_with(".png")) {
      const std::vector<std::uint8_t> png = EncodePngGrey(8, 8, std::vector<std::uint8_t>(64, 0x80));
      return {png.begin(), png.end()};
    }
    std::string text;
    for (int line = 0; line < PrinterSheet::kLines; ++line) text += std::string(80, '.') + '\n';
    return text;
  }

  // Each earlier file holds its bytes still, or else the run's bytes under its mode, owner and
  // group; each link is the same link still.
  void ExpectOldFilesAndLinks(const Failure& failure) const {
    for (std::size_t i = 0; i < failure.old.size(); ++i) {
      const OldFile& file = failure.old[i];
      const std::string path = dir_ + "/" + file.path;
      const auto& [bytes, info] = before_[i];
      if (file.kept) {
        EXPECT_TRUE(ReadFile(path) == bytes) << file.path << " is as it was";
        continue;
      }
      EXPECT_TRUE(ReadFile(path) != bytes) << file.path << " is replaced";
      struct stat now;
      ASSERT_EQ(stat(path.c_str(), &now), 0) << file.path;
      EXPECT_EQ(now.st_mode & 07777, info.st_mode & 07777) << file.path << "'s mode";
      EXPECT_EQ(now.st_uid, info.st_uid) << file.path << "'s owner";
      EXPECT_EQ(now.st_gid, info.st_gid) << file.path << "'s group";
    }
    for (const Link& link : failure.links) {
      const std::string path = dir_ + "/" + link.path;
      EXPECT_TRUE(std::filesystem::is_symlink(path)) << link.path << " is a link still";
      std::error_code error;
      EXPECT_EQ(std::filesystem::read_symlink(path, error), link.target) << link.path;
    }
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

  static constexpr char kLinkProtection[] = "/proc/sys/fs/protected_symlinks";

  std::string disk_;
  bool mounted_ = false;
  std::string linkProtection_;  // its setting before the test, when the test changed it
  int protectionLock_ = -1;
  std::vector<std::pair<std::string, struct stat>> before_;  // each earlier file's bytes and state
};

TEST_P(FailingDriver, ReportsEachFailureAndLeavesOnlyWholeFiles) {
  const Failure& failure = GetParam();
  if (failure.disk) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
    Mount(*failure.disk);
    if (HasFatalFailure()) return;
  }
  if (failure.protectedLinks) {
    ProtectLinks();
    if (IsSkipped() || HasFatalFailure()) return;
  }
  Lay(failure);
  if (failure.disk) Fill(*failure.disk);
  if (HasFatalFailure()) return;
  DriverOutput output = Run(failure.call);
  RestoreLinkProtection();
  EXPECT_EQ(output.status, failure.status);
  EXPECT_EQ(output.errors, Expand(failure.errors));
  EXPECT_EQ(output.lines.size(), failure.gridRows);
  EXPECT_EQ(Files(), failure.files);
  // A link is checked as a link (below); the file it ends at is among the files, if anywhere.
  for (const std::string& file : failure.files) {
    EXPECT_TRUE(std::filesystem::is_symlink(dir_ + "/" + file) || Whole(dir_ + "/" + file)) << file;
  }
  ExpectOldFilesAndLinks(failure);
}

const std::string kBeep = Answered({"12", ""}) + Answered({"3", "60", ".5", "60", "", "", "1"});
// The longest name a folder takes (255 bytes).
const std::string kLongestPngName = std::string(251, 'n') + ".png";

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
        // A pipe that no one reads is a failed write like any other.
        Failure{"StandardOutputAClosedPipeTheOthersStillWritten",
                {.keys = PrintedCopies(1),
                 .arguments = "--printer-dir {dir} --png {dir}/screen.png",
                 .closedOutput = true},
                1,
                "weldcalc-headless: standard output: Broken pipe\n",
                0,
                {"page-001.png", "page-001.txt", "screen.png"}},
        // --- files that were there before the run
        Failure{.name = "ReplacedPngKeepsItsMode",
                .call = {.arguments = "--png {dir}/screen.png"},
                .status = 0,
                .errors = "",
                .gridRows = 25,
                .files = {"screen.png"},
                .old = {{.path = "screen.png", .mode = 0600}}},
        Failure{.name = "ReplacedPageKeepsItsOwnerGroupAndMode",
                .call = {.keys = PrintedCopies(1), .arguments = "--printer-dir {dir}/pages"},
                .status = 0,
                .errors = "",
                .gridRows = 25,
                .files = {"pages/page-001.png", "pages/page-001.txt"},
                .old = {{.path = "pages/page-001.txt", .mode = 0640, .ownedByNobody = true}}},
        // Replaced whole under the name given; its other name keeps the earlier image, whole.
        Failure{.name = "HardLinkedPngReplacedItsOtherNameKeepsTheEarlierImage",
                .call = {.arguments = "--png {dir}/screen.png"},
                .status = 0,
                .errors = "",
                .gridRows = 25,
                .files = {"other-name.png", "screen.png"},
                .old = {{.path = "screen.png"}, {.path = "other-name.png", .sameAs = "screen.png", .kept = true}}},
        Failure{.name = "PngNamedWithTheLongestNameAFolderTakes",
                .call = {.arguments = "--png {dir}/" + kLongestPngName},
                .status = 0,
                .errors = "",
                .gridRows = 25,
                .files = {kLongestPngName}},
        // The file at the end of the links is replaced (a link's target taken from its folder).
        Failure{.name = "PngThroughSymbolicLinks",
                .call = {.arguments = "--png {dir}/screen.png"},
                .status = 0,
                .errors = "",
                .gridRows = 25,
                .files = {"screen.png", "shots/003.png", "shots/latest.png"},
                .old = {{.path = "shots/003.png", .mode = 0600}},
                .links = {{"screen.png", "shots/latest.png"}, {"shots/latest.png", "003.png"}}},
        Failure{.name = "PngThroughASymbolicLinkToNothing",
                .call = {.arguments = "--png {dir}/screen.png"},
                .status = 0,
                .errors = "",
                .gridRows = 25,
                .files = {"new.png", "screen.png"},
                .links = {{"screen.png", "new.png"}}},
        Failure{.name = "PngThroughASymbolicLinkOnAFullDisk",
                .call = {.arguments = "--png {dir}/screen.png"},
                .status = 1,
                .errors = "weldcalc-headless: {dir}/screen.png: No space left on device\n",
                .gridRows = 25,
                .files = {"disk/screen.png", "screen.png"},
                .disk = SmallDisk{.freeBytes = 4096},
                .old = {{.path = "disk/screen.png", .kept = true}},
                .links = {{"screen.png", "disk/screen.png"}}},
        Failure{.name = "PngToADevice",
                .call = {.arguments = "--png /dev/null"},
                .status = 0,
                .errors = "",
                .gridRows = 25},
        // A file the user may write, in a folder the user may not: written in place, as it
        // cannot be replaced; a new file there is refused.
        Failure{.name = "PngReplacedInAFolderTheUserCannotWrite",
                .call = {.arguments = "--png {dir}/locked/screen.png", .unprivileged = true},
                .status = 0,
                .errors = "",
                .gridRows = 25,
                .files = {"locked/screen.png"},
                .old = {{.path = "locked/screen.png", .ownedByNobody = true}},
                .lockedFolders = {"locked"}},
        Failure{.name = "NewPngInAFolderTheUserCannotWrite",
                .call = {.arguments = "--png {dir}/locked/screen.png", .unprivileged = true},
                .status = 1,
                .errors = "weldcalc-headless: {dir}/locked/screen.png: Permission denied\n",
                .gridRows = 25,
                .lockedFolders = {"locked"}},
        // --- names that the kernel resolves for the shell: what `>` writes to is written, what
        // `>` is refused is refused
        Failure{.name = "PngIntoAProcessSubstitution",
                .call = {.arguments = "--png >(cat >{dir}/screen.png)"},
                .status = 0,
                .errors = "",
                .gridRows = 25,
                .files = {"screen.png"}},
        Failure{.name = "PngToStandardErrorIntoAPipe",
                .call = {.arguments = "--png /dev/stderr", .errors = ">(cat >{dir}/screen.png)"},
                .status = 0,
                .errors = "",
                .gridRows = 25,
                .files = {"screen.png"}},
        // Standard output is closed once the grid is written: the name leads nowhere, as it
        // would for the shell, and not to whatever the driver holds open under that number.
        Failure{.name = "PngToStandardOutputAfterTheGrid",
                .call = {.arguments = "--png /dev/stdout"},
                .status = 1,
                .errors = "weldcalc-headless: /dev/stdout: No such file or directory\n",
                .gridRows = 25},
        // Written into the file open on descriptor 3, which has no name left to be replaced under.
        Failure{.name = "PngToAnOpenFileAlreadyRemoved",
                .call = {.arguments = "--png /dev/fd/3",
                         .before = "exec 3>{dir}/screen.png; rm {dir}/screen.png",
                         .after = "cat /dev/fd/3 >{dir}/read-back.png"},
                .status = 0,
                .errors = "",
                .gridRows = 25,
                .files = {"read-back.png"}},
        // The name that the open file had is gone, its other name is not: written in place.
        Failure{.name = "PngToAnOpenFileWhoseNameWasRemovedItsOtherNameSeesIt",
                .call = {.arguments = "--png /dev/fd/3",
                         .before = "ln {dir}/other-name.png {dir}/screen.png; exec 3>>{dir}/screen.png; "
                                   "rm {dir}/screen.png"},
                .status = 0,
                .errors = "",
                .gridRows = 25,
                .files = {"other-name.png"},
                .old = {{.path = "other-name.png", .mode = 0640}}},
        Failure{.name = "SetUserIdPngReplacedByItsOwnerKeepsItsMode",
                .call = {.arguments = "--png {dir}/shared/screen.png", .unprivileged = true},
                .status = 0,
                .errors = "",
                .gridRows = 25,
                .files = {"shared/screen.png"},
                .old = {{.path = "shared/screen.png", .mode = 04755, .ownedByNobody = true}},
                .sharedFolders = {"shared"}},
        Failure{.name = "SetGroupIdPngReplacedByItsOwnerKeepsItsMode",
                .call = {.arguments = "--png {dir}/shared/screen.png", .unprivileged = true},
                .status = 0,
                .errors = "",
                .gridRows = 25,
                .files = {"shared/screen.png"},
                .old = {{.path = "shared/screen.png", .mode = 02755, .ownedByNobody = true}},
                .sharedFolders = {"shared"}},
        // Another user's file in a sticky folder cannot be renamed over: written in place where
        // the user may write it, else refused as `>` is.
        Failure{.name = "OthersWritablePngInAStickyFolderWrittenInPlace",
                .call = {.arguments = "--png {dir}/shared/screen.png", .unprivileged = true},
                .status = 0,
                .errors = "",
                .gridRows = 25,
                .files = {"shared/screen.png"},
                .old = {{.path = "shared/screen.png", .mode = 0666}},
                .sharedFolders = {"shared"}},
        Failure{.name = "OthersPngInAStickyFolderRefused",
                .call = {.arguments = "--png {dir}/shared/screen.png", .unprivileged = true},
                .status = 1,
                .errors = "weldcalc-headless: {dir}/shared/screen.png: Permission denied\n",
                .gridRows = 25,
                .files = {"shared/screen.png"},
                .old = {{.path = "shared/screen.png", .kept = true}},
                .sharedFolders = {"shared"}},
        // Root refused a link that another user planted in a sticky folder: neither the file it
        // names is replaced, nor the one it names made.
        Failure{.name = "PngThroughALinkPlantedInAStickyFolderRefused",
                .call = {.arguments = "--png {dir}/shared/screen.png"},
                .status = 1,
                .errors = "weldcalc-headless: {dir}/shared/screen.png: Permission denied\n",
                .gridRows = 25,
                .files = {"private.png", "shared/screen.png"},
                .old = {{.path = "private.png", .mode = 0600, .kept = true}},
                .links = {{"shared/screen.png", "../private.png", true}},
                .sharedFolders = {"shared"},
                .protectedLinks = true},
        Failure{.name = "PngThroughALinkToNothingPlantedInAStickyFolderRefused",
                .call = {.arguments = "--png {dir}/shared/screen.png"},
                .status = 1,
                .errors = "weldcalc-headless: {dir}/shared/screen.png: Permission denied\n",
                .gridRows = 25,
                .files = {"shared/screen.png"},
                .links = {{"shared/screen.png", "../new.png", true}},
                .sharedFolders = {"shared"},
                .protectedLinks = true},
        Failure{"EmptyPngPath", {.arguments = "--png ''"}, 2, kUsage},
        Failure{"EmptyPrinterFolder", {.arguments = "--printer-dir ''"}, 2, kUsage},
        Failure{"MissingPngPath", {.arguments = "--png"}, 2, kUsage},
        Failure{"UnknownOption", {.arguments = "--no-such-option"}, 2, kUsage}),
    CaseName());

// --- a signal that ends the run while a page is being written

struct EndingSignal {
  std::string name;
  int signal;
};
void PrintTo(const EndingSignal& value, std::ostream* out) { *out << value.name; }

class SignalledDriver : public DriverTest, public ::testing::WithParamInterface<EndingSignal> {};

// Whether `folder` holds a hidden file with bytes in it: a page being written.
bool PageBeingWritten(const std::string& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::error_code error;
    if (entry.path().filename().string().starts_with(".") && entry.file_size(error) > 0 && !error) return true;
  }
  return false;
}

// The driver runs traced, stopped after each system call: after the first that leaves the second
// page's bytes in a temporary file, the signal is sent and the driver let go, so that the signal
// comes while that page is being written.
TEST_P(SignalledDriver, RemovesThePageBeingWrittenAndEndsByTheSignal) {
  const int signal = GetParam().signal;
  const std::string keysPath = dir_ + "/keys", pages = dir_ + "/pages", outputPath = dir_ + "/stdout";
  std::ofstream(keysPath, std::ios::binary) << PrintedCopies(9);
  std::filesystem::create_directory(pages);
  const char* program = WELDCALC_HEADLESS_PROGRAM;

  const pid_t driver = fork();
  ASSERT_GE(driver, 0) << std::strerror(errno);
  if (driver == 0) {
    const int keys = open(keysPath.c_str(), O_RDONLY), output = open(outputPath.c_str(), O_WRONLY | O_CREAT, 0644);
    if (keys < 0 || output < 0 || dup2(keys, 0) < 0 || dup2(output, 1) < 0) _exit(127);
    // The signal's default action, as from a shell, whatever this test was started with.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    std::signal(signal, SIG_DFL);
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(126);
    raise(SIGSTOP);
    execl(program, program, "--printer-dir", pages.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(driver, &status, 0), driver);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 126) GTEST_SKIP() << "processes cannot be traced here";
  ASSERT_TRUE(WIFSTOPPED(status));
  ptrace(PTRACE_SETOPTIONS, driver, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACEEXEC | PTRACE_O_EXITKILL);
  bool signalled = false;
  long deliver = 0;  // a signal of the driver's own, passed on
  while (ptrace(PTRACE_SYSCALL, driver, nullptr, deliver) == 0 && waitpid(driver, &status, 0) == driver &&
         WIFSTOPPED(status)) {
    deliver = 0;
    if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
      __ptrace_syscall_info info{};
      if (ptrace(PTRACE_GET_SYSCALL_INFO, driver, sizeof info, &info) <= 0) {  // before Linux 5.3
        kill(driver, SIGKILL);
        waitpid(driver, &status, 0);
        GTEST_SKIP() << "a traced process's system calls cannot be told from each other here";
      }
      if (info.op == PTRACE_SYSCALL_INFO_EXIT && std::filesystem::exists(pages + "/page-001.png") &&
          PageBeingWritten(pages)) {
        kill(driver, signal);
        ptrace(PTRACE_DETACH, driver, nullptr, 0);
        signalled = true;
        waitpid(driver, &status, 0);
        break;
      }
    } else if (status >> 8 != (SIGTRAP | (PTRACE_EVENT_EXEC << 8))) {
      deliver = WSTOPSIG(status);
    }
  }
  ASSERT_TRUE(signalled) << "the run ended before a page was written";
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(pages)) {
    const std::string name = entry.path().filename();
    left.push_back(name);
    EXPECT_FALSE(name.starts_with(".")) << name << " is left";
    EXPECT_TRUE(Whole(entry.path())) << name;
  }
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"page-001.png", "page-001.txt"}));
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalledDriver,
                         ::testing::Values(EndingSignal{"Term", SIGTERM}, EndingSignal{"Interrupt", SIGINT},
                                           EndingSignal{"HangUp", SIGHUP}),
                         CaseName());

}  // namespace
