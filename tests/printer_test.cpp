// The printed page through a real print server: a cupsd of the test's own with a cups-pdf
// queue as the default printer. The PDF's embedded image must be the headless run's sheet
// bit for bit.
#include <unistd.h>

#include <fstream>

#include "cost_scenario.h"
#include "real_parts.h"

namespace {

using real::RunCommand;
using real::TempDir;

// A print server listening on a socket in a scratch folder, its default queue writing PDFs
// to a folder of its own.
class PrintServer {
 public:
  explicit PrintServer(const TempDir& scratch)
      : root_(scratch / "cups"),
        queue_("weldcalc" + std::to_string(getpid())),
        // cups-pdf reads a queue's own settings from this place only.
        queueConfig_("/etc/cups/cups-pdf-" + queue_ + ".conf") {
    // The server's filters run as another user: every folder on the way must be open to it.
    std::filesystem::permissions(scratch.Path(), std::filesystem::perms(0755));
    for (const char* folder : {"", "/etc", "/spool", "/spool/tmp", "/cache", "/state", "/log", "/pdf"}) {
      std::filesystem::create_directories(root_ + folder);
      std::filesystem::permissions(root_ + folder, std::filesystem::perms(0755));
    }
    std::ofstream(root_ + "/cupsd.conf") << "LogLevel warn\nListen " << Socket() << "\nBrowsing No\n"
                                         << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                         << "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                         << "</Policy>\n";
    std::ofstream(root_ + "/cups-files.conf") << "ServerRoot " << root_ << "/etc\nRequestRoot " << root_
                                              << "/spool\nTempDir " << root_ << "/spool/tmp\nCacheDir " << root_
                                              << "/cache\nStateDir " << root_ << "/state\nAccessLog " << root_
                                              << "/log/access_log\nErrorLog " << root_ << "/log/error_log\nPageLog "
                                              << root_ << "/log/page_log\nSystemGroup root\nSandboxing relaxed\n";
    std::ofstream(queueConfig_) << "Out " << PdfFolder() << "\n";
    server_.emplace(std::vector<std::string>{"/usr/sbin/cupsd", "-f", "-c", root_ + "/cupsd.conf", "-s",
                                             root_ + "/cups-files.conf"},
                    real::EnvironmentChanges{}, root_ + "/cupsd.out");
    for (int tries = 0; tries < 100 && Client("lpstat -r").status != 0; ++tries) real::Pause(0.1);
    // TitlePref names the PDF after the job's title.
    queueMade_ = Client("lpadmin -p " + queue_ + " -v cups-pdf:/" + queue_ +
                        " -E -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -o printer-is-shared=no -o TitlePref=1")
                         .status == 0 &&
                 Client("lpadmin -d " + queue_).status == 0;
  }
  ~PrintServer() { std::filesystem::remove(queueConfig_); }

  bool Ready() const { return queueMade_; }
  std::string Socket() const { return root_ + "/cups.sock"; }
  std::string PdfFolder() const { return root_ + "/pdf"; }
  void Stop() { server_.reset(); }

  real::CommandResult Client(const std::string& command) const {
    return RunCommand("env CUPS_SERVER=" + Socket() + " " + command);
  }

  // The PDFs written once no job is left, within a bounded wait.
  std::vector<std::string> PrintedFiles() const {
    std::vector<std::string> files;
    for (int tries = 0; tries < 300; ++tries) {
      files.clear();
      for (const auto& entry : std::filesystem::directory_iterator(PdfFolder())) files.push_back(entry.path());
      if (!files.empty() && Client("lpstat -o").output.empty()) break;
      real::Pause(0.1);
    }
    return files;
  }

 private:
  std::string root_;
  std::string queue_;
  std::string queueConfig_;
  std::optional<real::Process> server_;
  bool queueMade_ = false;
};

// The cost comparison of the worked example, answered yes to the printed copy: its 22 lines
// wait on the printer page.
std::string PrintedCopyKeys() { return "3\r" + WorkedPass().Typed() + "y\r"; }

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!real::ProgramBuilt()) GTEST_SKIP() << "the window program is not built";
    if (geteuid() != 0) GTEST_SKIP() << "the print queue's settings go to /etc/cups: run as root";
    expected_ = RunHeadless(PrintedCopyKeys());
    ASSERT_FALSE(expected_.sheets.empty()) << "the cost comparison printed nothing";
  }

  // The one PDF printed: one page whose image is the sheet.
  void ExpectPrintedSheet(const PrintServer& server) {
    std::vector<std::string> files = server.PrintedFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(std::filesystem::path(files[0]).filename().string().rfind("Document", 0), 0u) << files[0];
    real::CommandResult info = RunCommand("pdfinfo " + files[0]);
    EXPECT_NE(info.output.find("Pages:           1\n"), std::string::npos) << info.output;
    std::string prefix = scratch_ / "image";
    ASSERT_EQ(RunCommand("pdfimages -png " + files[0] + " " + prefix).status, 0);
    RgbImage image = ReadPng(prefix + "-000.png");
    ASSERT_TRUE(image.ok);
    ASSERT_EQ(image.width, PrinterSheet::kWidth);
    ASSERT_EQ(image.height, PrinterSheet::kHeight);
    std::vector<std::uint8_t> sheet = expected_.sheets.back().Image();
    int differing = 0;
    for (std::size_t i = 0; i < sheet.size(); ++i) differing += image.rgb[i * 3] != sheet[i];
    EXPECT_EQ(differing, 0);
    EXPECT_FALSE(std::filesystem::exists(prefix + "-001.png")) << "one image only";
  }

  TempDir scratch_;
  HeadlessResult expected_;
};

TEST_F(PrinterTest, SendsThePageTenSecondsAfterItsLastLine) {
  PrintServer server(scratch_);
  ASSERT_TRUE(server.Ready()) << real::ReadFile(server.PdfFolder() + "/../log/error_log");
  real::ProgramWindow window(scratch_, {{"CUPS_SERVER", server.Socket()}});
  ASSERT_TRUE(window.Ready()) << window.Log();
  window.TypeText(PrintedCopyKeys());
  ASSERT_EQ(window.WaitUntilShowing(expected_.screen).differing, 0);

  // The program keeps waiting at its continue question while the page comes out.
  for (int tries = 0; tries < 300 && std::filesystem::is_empty(server.PdfFolder()); ++tries) real::Pause(0.1);
  EXPECT_TRUE(window.Program().Running());
  ExpectPrintedSheet(server);
  EXPECT_EQ(window.Log(), "");
}

TEST_F(PrinterTest, SendsThePendingPageWhenTheWindowIsClosed) {
  PrintServer server(scratch_);
  ASSERT_TRUE(server.Ready());
  real::ProgramWindow window(scratch_, {{"CUPS_SERVER", server.Socket()}});
  ASSERT_TRUE(window.Ready()) << window.Log();
  window.TypeText(PrintedCopyKeys());
  ASSERT_EQ(window.WaitUntilShowing(expected_.screen).differing, 0);
  ASSERT_EQ(window.Close().status, 0);
  EXPECT_EQ(window.Program().WaitExit(), std::optional<int>(0)) << window.Log();
  ExpectPrintedSheet(server);
}

TEST_F(PrinterTest, WithoutAPrintServerTheFlowGoesOnAndOneLineSaysSo) {
  PrintServer server(scratch_);
  ASSERT_TRUE(server.Ready());
  server.Stop();
  real::ProgramWindow window(scratch_, {{"CUPS_SERVER", server.Socket()}});
  ASSERT_TRUE(window.Ready()) << window.Log();
  std::string keys = PrintedCopyKeys() + "n\r1\r";
  window.TypeText(keys);
  EXPECT_EQ(window.WaitUntilShowing(RunHeadless(keys).screen).differing, 0);
  ASSERT_EQ(window.Close().status, 0);
  EXPECT_EQ(window.Program().WaitExit(), std::optional<int>(0));
  std::string log = window.Log();
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(log.find("the page could not be printed"), std::string::npos) << log;
}

}  // namespace
