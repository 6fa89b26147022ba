// The printed page through real print servers: a cupsd of the test's own with a cups-pdf
// queue as the default printer, and servers that have hung. The PDF's image must be the
// headless run's sheet, stretched over the printable area of the paper chosen; a page that
// cannot be printed gets one line on standard error naming the cause, and a print server
// that never answers holds up neither the screens nor the end.
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>

#include "cost_scenario.h"
#include "platform/printer_page.h"
#include "print_server.h"
#include "real_parts.h"

namespace {

using real::RunCommand;
using real::TempDir;

// The cost comparison of the worked example, answered yes to the printed copy: its 22 lines
// wait on the printer page.
std::string PrintedCopyKeys() { return "3\r" + WorkedPass().Typed() + "y\r"; }

constexpr const char* kNotPrinted = "weldcalc: the page could not be printed: ";

// The lines of a log.
std::vector<std::string> Lines(const std::string& log) {
  std::vector<std::string> lines;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Fields of what pdfinfo says of a PDF, by their names.
using InfoFields = std::map<std::string, std::string>;

// A field of what pdfinfo says of a PDF ("Pages", "Subject"); empty where it has none.
std::string InfoField(const std::string& pdfinfo, const std::string& field) {
  std::istringstream info(pdfinfo);
  for (std::string line; std::getline(info, line);) {
    if (line.rfind(field + ":", 0) != 0) continue;
    std::size_t value = line.find_first_not_of(' ', field.size() + 1);
    return value == std::string::npos ? "" : line.substr(value);
  }
  return "";
}

// Where the marks of a PDF's page lie (its image covers all it shows, white included).
std::optional<PageArea> MarkedArea(const std::string& pdf) {
  std::string output = RunCommand("gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=bbox " + pdf).output;
  std::size_t at = output.find("%%HiResBoundingBox:");
  PageArea area;
  if (at == std::string::npos || std::sscanf(output.c_str() + at, "%%%%HiResBoundingBox: %lf %lf %lf %lf", &area.left,
                                             &area.bottom, &area.right, &area.top) != 4) {
    return std::nullopt;
  }
  return area;
}

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!real::ProgramBuilt()) GTEST_SKIP() << "the window program is not built";
    if (geteuid() != 0) GTEST_SKIP() << "the print queue's settings go to /etc/cups: run as root";
    expected_ = RunHeadless(PrintedCopyKeys());
    ASSERT_FALSE(expected_.sheets.empty()) << "the cost comparison printed nothing";
  }

  // The one PDF printed: one page of the queue's page size `paper`, whose image is the sheet
  // stretched over that page size's printable area (`covers`), or fitted to it unstretched;
  // its document information holds `fields`.
  void ExpectPrintedSheet(const PrintServer& server, const std::string& paper, bool covers = true,
                          const InfoFields& fields = {}) {
    std::optional<PrintServer::PageSize> expected = server.DescribedPageSize(paper);
    ASSERT_TRUE(expected) << "no page size " << paper << " in the queue's description";
    std::vector<std::string> files = server.PrintedFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(std::filesystem::path(files[0]).filename().string().rfind("Document", 0), 0u) << files[0];
    const std::string info = RunCommand("pdfinfo " + files[0]).output;
    EXPECT_EQ(InfoField(info, "Pages"), "1") << info;
    for (const auto& [field, value] : fields) EXPECT_EQ(InfoField(info, field), value) << info;

    // On the paper chosen, upright.
    PageArea page;
    ASSERT_EQ(std::sscanf(InfoField(info, "Page size").c_str(), "%lf x %lf", &page.right, &page.top), 2) << info;
    EXPECT_NEAR(page.right, expected->sheet.right, 1.0) << info;
    EXPECT_NEAR(page.top, expected->sheet.top, 1.0) << info;

    // Covers the printable area, within a point on every side; or, stretched for no paper,
    // lies within it and reaches two opposite sides.
    std::optional<PageArea> marked = MarkedArea(files[0]);
    ASSERT_TRUE(marked);
    const PageArea& printable = expected->printable;
    auto near = [](double a, double b) { return std::abs(a - b) <= 1.0; };
    bool acrossWidth = near(marked->left, printable.left) && near(marked->right, printable.right);
    bool acrossHeight = near(marked->bottom, printable.bottom) && near(marked->top, printable.top);
    if (covers) {
      EXPECT_TRUE(acrossWidth && acrossHeight) << "marked " << *marked << ", printable " << printable;
    } else {
      EXPECT_TRUE(acrossWidth != acrossHeight) << "marked " << *marked << ", printable " << printable;
      EXPECT_TRUE(marked->left > printable.left - 1 && marked->bottom > printable.bottom - 1 &&
                  marked->right < printable.right + 1 && marked->top < printable.top + 1)
          << "marked " << *marked << ", printable " << printable;
    }

    // The image as sent, read back at the centre of each of the sheet's pixels.
    std::string prefix = scratch_ / "image";
    ASSERT_EQ(RunCommand("pdfimages -png " + files[0] + " " + prefix).status, 0);
    EXPECT_FALSE(std::filesystem::exists(prefix + "-001.png")) << "one image only";
    RgbImage image = ReadPng(prefix + "-000.png");
    ASSERT_TRUE(image.ok);
    ASSERT_GE(image.width, PrinterSheet::kWidth);
    ASSERT_GE(image.height, PrinterSheet::kHeight);
    std::vector<std::uint8_t> sheet = expected_.sheets.back().Image();
    int differing = 0;
    for (int y = 0; y < PrinterSheet::kHeight; ++y) {
      auto row = static_cast<std::size_t>((y + 0.5) * image.height / PrinterSheet::kHeight);
      for (int x = 0; x < PrinterSheet::kWidth; ++x) {
        auto column = static_cast<std::size_t>((x + 0.5) * image.width / PrinterSheet::kWidth);
        differing += image.rgb[(row * image.width + column) * 3] != sheet[y * PrinterSheet::kWidth + x];
      }
    }
    EXPECT_EQ(differing, 0) << "of the sheet's pixels, in an image of " << image.width << "x" << image.height;
  }

  TempDir scratch_;
  HeadlessResult expected_;
};

TEST_F(PrinterTest, SendsThePageTenSecondsAfterItsLastLine) {
  PrintServer server(scratch_);
  ASSERT_TRUE(server.Ready()) << server.ErrorLog();
  real::ProgramWindow window(scratch_, server.ClientEnvironment());
  ASSERT_TRUE(window.Ready()) << window.Log();
  // All but the Enter that prints the report: its last line comes after `typed`.
  const std::string keys = PrintedCopyKeys();
  window.TypeText(keys.substr(0, keys.size() - 1));
  ASSERT_EQ(window.WaitUntilShowing(RunHeadless(keys.substr(0, keys.size() - 1)).screen).differing, 0);
  const auto typed = std::chrono::steady_clock::now();
  window.TypeText("\r");

  // No job before ten seconds have passed: a job seen while they had not was made earlier still.
  auto quiet = [&] {
    return std::chrono::steady_clock::now() - typed < std::chrono::duration<double>(PrinterPage::kIdleSeconds);
  };
  EXPECT_FALSE(real::WaitUntil([&] { return !server.Jobs("all").empty() && quiet(); }, PrinterPage::kIdleSeconds))
      << "the page was sent before ten seconds had passed since its last line";
  // Then the page comes out while the program keeps waiting at its continue question.
  ASSERT_TRUE(real::WaitUntil([&] { return !std::filesystem::is_empty(server.PdfFolder()); },
                              3 * PrinterPage::kIdleSeconds));
  EXPECT_TRUE(window.Program().Running());
  ExpectPrintedSheet(server, "A4");
  EXPECT_EQ(window.Log(), "");
}

// The paper a sheet goes on: the one the user chose for the default printer (lpoptions, in
// any spelling the print server takes, with a tray and a media type the printer has), else
// the printer's default, however it was set (the driver's own, its administrator's); the
// sheet covers that paper's printable area.
struct PaperCase {
  const char* name;
  DriverChanges driver;
  const char* administrator;  // lpadmin's option for the queue, or empty
  const char* user;           // the user's lpoptions option for the queue, or empty
  const char* paper;          // the page size of the driver's description that comes out
  bool covers = true;         // false: a paper that only the driver knows, the sheet fitted unstretched
  const char* tray = "Auto";  // on a driver with trays and media types, the ones the sheet came out of and on
  const char* type = "Plain";
};
void PrintTo(const PaperCase& value, std::ostream* out) { *out << value.name; }

class PaperTest : public PrinterTest, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(PaperTest, SendsThePendingPageWhenTheWindowIsClosed) {
  const PaperCase& row = GetParam();
  PrintServer server(scratch_, row.driver);
  ASSERT_TRUE(server.Ready()) << server.ErrorLog();
  if (*row.administrator) {
    ASSERT_EQ(server.Client("lpadmin -p " + server.Queue() + " -o " + row.administrator).status, 0);
  }
  if (*row.user) {
    ASSERT_EQ(server.Client("lpoptions -p " + server.Queue() + " -o " + row.user).status, 0);
  }
  real::ProgramWindow window(scratch_, server.ClientEnvironment());
  ASSERT_TRUE(window.Ready()) << window.Log();
  window.TypeText(PrintedCopyKeys());
  ASSERT_EQ(window.WaitUntilShowing(expected_.screen).differing, 0);
  ASSERT_EQ(window.Close().status, 0);
  EXPECT_EQ(window.Program().WaitExit(), std::optional<int>(0)) << window.Log();
  // The driver's trays and media types write the ones chosen into the PDF.
  ExpectPrintedSheet(server, row.paper, row.covers,
                     row.driver.traysAndTypes ? InfoFields{{"Subject", row.tray}, {"Keywords", row.type}} : InfoFields{});
  EXPECT_EQ(window.Log(), "");
}

// Margins of 18, 30, 24 and 42 points on A4, all different; 18 points round US Letter.
const DriverChanges kA4WithMargins{"", "18 30 571 800"};
const DriverChanges kLetterWithMargins{"Letter", "18 18 594 774"};
// That Letter as the only paper of its size: the driver's AnsiA, a Letter without margins, left out.
const DriverChanges kOnlyLetterWithMargins{"Letter", "18 18 594 774", "", false, "AnsiA"};
// That Letter beside a borderless one, Letter.Fullbleed, with trays and media types.
const DriverChanges kLetterBothWays{"Letter", "18 18 594 774", ".Fullbleed", true};

INSTANTIATE_TEST_SUITE_P(
    Papers, PaperTest,
    ::testing::Values(PaperCase{"DriversA4", {}, "", "", "A4"},
                      PaperCase{"A4WithinMargins", kA4WithMargins, "", "", "A4"},
                      PaperCase{"LetterSetByTheAdministrator", {}, "PageSize=Letter", "", "Letter"},
                      PaperCase{"LetterDriverWithMargins", kLetterWithMargins, "", "", "Letter"},
                      PaperCase{"UsersLetter", {}, "", "media=Letter", "Letter"},
                      PaperCase{"UsersLetterInSmallLetters", {}, "", "media=letter", "Letter"},
                      PaperCase{"UsersLetterByItsStandardName", {}, "", "media=na_letter_8.5x11in", "Letter"},
                      PaperCase{"UsersA4OnALetterDriverWithMargins", kLetterWithMargins, "", "media=A4", "A4"},
                      PaperCase{"UsersA4WithinMargins", kA4WithMargins, "PageSize=Letter", "media=a4", "A4"},
                      PaperCase{"UsersLetterOnADriverWithMargins", kLetterWithMargins, "", "media=Letter", "Letter"},
                      PaperCase{"UsersPaperKnownOnlyToTheDriver", {}, "", "media=AnsiA", "AnsiA", false},
                      PaperCase{"UsersLetterBesideABorderlessOne", kLetterBothWays, "", "media=Letter", "Letter"},
                      PaperCase{"UsersBorderlessLetter", kLetterBothWays, "", "media=Letter.Fullbleed",
                                "Letter.Fullbleed"},
                      PaperCase{"UsersBorderlessLetterAsLibcupsListsIt", kLetterBothWays, "",
                                "media=na_letter_8.5x11in_borderless", "Letter.Fullbleed"},
                      PaperCase{"UsersLetterFromATray", kLetterBothWays, "", "media=Letter,Tray1", "Letter", true,
                                "Tray1"},
                      PaperCase{"UsersTrayBeforeABorderlessLetter", kLetterBothWays, "",
                                "media=tray-2,letter.fullbleed", "Letter.Fullbleed", true, "Tray2"},
                      PaperCase{"UsersLetterTrayAndType", kLetterBothWays, "", "media=Letter,Tray1,Glossy", "Letter",
                                true, "Tray1", "Glossy"},
                      PaperCase{"UsersTrayOnTheDefaultPaper", kLetterBothWays, "", "media=Tray2", "Letter", true,
                                "Tray2"},
                      PaperCase{"UsersLetterFromATrayThePrinterLacks", kLetterBothWays, "", "media=Letter,Tray9",
                                "Letter"},
                      // The administrator's default paper, and the user's over it.
                      PaperCase{"LegalByTheAdministratorsDefault", {}, "media-default=Legal", "", "Legal"},
                      PaperCase{"UsersLetterOverTheAdministratorsLegal", {}, "media-default=Legal", "media=Letter",
                                "Letter"},
                      PaperCase{"UsersStandardLetterOverTheAdministratorsA4", {}, "media-default=A4",
                                "media=na_letter_8.5x11in", "Letter"},
                      PaperCase{"UsersTrayOnTheAdministratorsLegal", kLetterBothWays, "media-default=Legal",
                                "media=Tray2", "Legal", true, "Tray2"},
                      // A borderless name for a paper the printer has only with margins.
                      PaperCase{"UsersBorderlessLetterWhereItHasMargins", kOnlyLetterWithMargins, "",
                                "media=Letter.Fullbleed", "Letter"},
                      PaperCase{"UsersBorderlessA4WhereItHasMargins", kA4WithMargins, "", "media=A4.Fullbleed", "A4"},
                      // Trays the printer lacks are left out; a type beside them is kept.
                      PaperCase{"UsersTrayThePrinterLacks", kLetterBothWays, "", "media=Tray9", "Letter"},
                      PaperCase{"UsersTrayThePrinterLacksBesideAType", kLetterBothWays, "", "media=Tray9,Glossy",
                                "Letter", true, "Auto", "Glossy"},
                      PaperCase{"UsersTrayOnAPrinterWithoutTrays", {}, "", "media=Tray1", "A4"}),
    CaseName());

// What stands between the page and the paper, and how its line on standard error names it.
enum class Obstacle { NoPrintServer, NoDefaultPrinter, JobsRefused, ServerHangsUp, ServerNeverAnswers };
struct CauseCase {
  const char* name;
  Obstacle obstacle;
  const char* cause;  // how the line goes on after kNotPrinted
};
void PrintTo(const CauseCase& value, std::ostream* out) { *out << value.name; }

class NotPrintedTest : public PrinterTest, public ::testing::WithParamInterface<CauseCase> {};

TEST_P(NotPrintedTest, TheWindowClosedTheLineNamesTheCause) {
  std::optional<PrintServer> server;
  std::optional<HungPrintServer> hung;
  std::string socket = scratch_ / "no-server.sock";
  std::string cause = GetParam().cause;
  switch (GetParam().obstacle) {
    case Obstacle::NoPrintServer:
      cause += socket;
      break;
    case Obstacle::NoDefaultPrinter:
    case Obstacle::JobsRefused:
      server.emplace(scratch_);
      ASSERT_TRUE(server->Ready()) << server->ErrorLog();
      socket = server->Socket();
      ASSERT_EQ(server->Client(GetParam().obstacle == Obstacle::JobsRefused ? "cupsreject " + server->Queue()
                                                                             : "lpadmin -x " + server->Queue())
                    .status,
                0);
      break;
    case Obstacle::ServerHangsUp:
    case Obstacle::ServerNeverAnswers:
      hung.emplace(scratch_, GetParam().obstacle == Obstacle::ServerHangsUp ? HungPrintServer::Manner::HangsUp
                                                                            : HungPrintServer::Manner::NeverAnswers);
      socket = hung->Socket();
      break;
  }
  real::ProgramWindow window(scratch_, PrintClientEnvironment(socket, scratch_ / "client"));
  ASSERT_TRUE(window.Ready()) << window.Log();
  window.TypeText(PrintedCopyKeys());
  ASSERT_EQ(window.WaitUntilShowing(expected_.screen).differing, 0);
  ASSERT_EQ(window.Close().status, 0);
  EXPECT_EQ(window.Program().WaitExit(), std::optional<int>(0));
  std::vector<std::string> lines = Lines(window.Log());
  ASSERT_EQ(lines.size(), 1u) << window.Log();
  EXPECT_EQ(lines[0].rfind(kNotPrinted + cause, 0), 0u) << lines[0];
  if (server) {
    EXPECT_TRUE(std::filesystem::is_empty(server->PdfFolder()));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Causes, NotPrintedTest,
    ::testing::Values(CauseCase{"NoPrintServer", Obstacle::NoPrintServer, "cannot reach the print server at "},
                      CauseCase{"NoDefaultPrinter", Obstacle::NoDefaultPrinter, "no default printer ("},
                      CauseCase{"JobsRefused", Obstacle::JobsRefused, "the print server refused the job ("},
                      CauseCase{"ServerHangsUp", Obstacle::ServerHangsUp,
                                "the connection to the print server was lost ("},
                      CauseCase{"ServerNeverAnswers", Obstacle::ServerNeverAnswers,
                                "the print server did not answer within "}),
    CaseName());

// With a print server that never answers, screens change as ever while the page waits, and
// option 13 and a key close the window at once; the process then gives the page a bounded
// time and ends with code 0 and one line per page saying the server did not answer. No
// figure is asserted on: the server never answers, so a screen that changes at all, and a
// window that goes within the tests' patience, show that nothing waited for it.
class HungServerTest : public PrinterTest {
 protected:
  void SetUp() override {
    PrinterTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    window_.emplace(scratch_, PrintClientEnvironment(server_.Socket(), scratch_ / "client"));
    ASSERT_TRUE(window_->Ready()) << window_->Log();
  }

  // Types `keys` after the keys `before` and waits until the window shows their screen.
  void Type(const std::string& keys, const std::string& before = "") {
    window_->TypeText(keys);
    ASSERT_EQ(window_->WaitUntilShowing(RunHeadless(before + keys).screen).differing, 0)
        << "the flow waited for the print server";
  }

  // After `keys`, option 13 from the continue question; the credits must show, and a key
  // must close the window and end the program with code 0 and a line for each of at least
  // `pages` pages.
  void ExpectFlowAndEndUnheld(const std::string& keys, std::size_t pages) {
    ASSERT_GE(RunHeadless(keys).sheets.size(), pages) << "the keys do not print that many pages";
    Type("n\r13\r", keys);
    window_->TypeText("x");
    bool gone = real::WaitUntil([&] { return window_->Xdotool("search --name '^Untitled$'").status != 0; });
    EXPECT_TRUE(gone) << "the window stayed while the page waited for the print server";
    EXPECT_EQ(window_->Program().WaitExit(), std::optional<int>(0));
    lines_ = Lines(window_->Log());
    EXPECT_GE(lines_.size(), pages) << window_->Log();
    for (const std::string& line : lines_) {
      EXPECT_EQ(line.rfind(std::string(kNotPrinted) + "the print server did not answer within ", 0), 0u) << line;
    }
    EXPECT_GE(server_.Connections(), 1) << "the program never asked the server";
  }

  HungPrintServer server_{scratch_};
  std::optional<real::ProgramWindow> window_;
  std::vector<std::string> lines_;  // standard error's, once the program has ended
};

// Where the printed copy's page is when the program ends: on the printer page still (unless
// ten quiet seconds pass on a slow machine), or sent after its quiet time and held by the
// server.
struct EndCase {
  const char* name;
  bool onItsWay;
};
void PrintTo(const EndCase& value, std::ostream* out) { *out << value.name; }

class HungServerEndTest : public HungServerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(HungServerEndTest, OneLineForThePage) {
  Type(PrintedCopyKeys());
  if (GetParam().onItsWay) {
    ASSERT_TRUE(real::WaitUntil([&] { return server_.Connections() > 0; }, 3 * PrinterPage::kIdleSeconds))
        << "the page was not sent after its quiet time";
  }
  ExpectFlowAndEndUnheld(PrintedCopyKeys(), 1);
  EXPECT_EQ(lines_.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Pages, HungServerEndTest,
                         ::testing::Values(EndCase{"PagePendingAtTheEnd", false},
                                           EndCase{"PageOnItsWayAtTheEnd", true}),
                         CaseName());

// Three copies in a row fill a sheet at the 60th line, sent while the flow goes on, and
// leave the rest on the next.
TEST_F(HungServerTest, SheetFilledByItsSixtiethLine) {
  std::string copy = WorkedPass().Typed() + "y\r";
  std::string keys = "3\r" + copy + "y\r" + copy + "y\r" + copy;
  Type(keys);
  ExpectFlowAndEndUnheld(keys, 2);
}

}  // namespace
