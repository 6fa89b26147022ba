// What the program says about a page when its connection to the print server breaks, an
// answer comes late or the server asks who the user is: the page came out and nothing is
// said, or it did not, one line names the cause, and no job of it is left on the server to
// print later; or, when the server could not be asked about the job, or refused to cancel
// it, one line says so, and nothing is left there that can print but a page the server
// already had. A proxy between the program and a real cupsd (print_proxy.h) puts the fault
// on the job's connection; the page goes out when the window closes right after the printed
// copy, or during the run, once the printer page has been quiet for ten seconds.
#include <unistd.h>

#include <algorithm>
#include <sstream>

#include "cost_scenario.h"
#include "platform/devices/printer/cups_printer.h"
#include "print_proxy.h"
#include "print_server.h"
#include "real_parts.h"

namespace {

using real::RunCommand;
using Mark = PrintProxy::Mark;

constexpr const char* kNotPrinted = "weldcalc: the page could not be printed: ";
constexpr const char* kMaybeNotPrinted = "weldcalc: the page may not have been printed: ";
constexpr const char* kNotAsked = ", and the print server could not be asked what became of the job";
constexpr const char* kNotCancelled = ", and the print server refused to cancel the job (";
constexpr const char* kPasswordWanted = "the print server wants a password or other credentials, which the program does not give (";
constexpr const char* kLost = "the connection to the print server was lost (";
constexpr const char* kLateAtTheEnd = "the print server did not answer within 3 s of the program's end";
constexpr const char* kLateInTheRun = "the print server did not answer within 30 s";
// Late past the sheet's bound while the program runs, and so past the end's bound too.
constexpr double kLateSeconds = CupsPrinter::kSheetSeconds + 5;

// When the page leaves, and how the program ends.
enum class Sent {
  AtTheEnd,           // the window closed right after the printed copy
  DuringTheRun,       // after the page's quiet time; the window closed once the page is done
  DuringTheRunEnded,  // after the page's quiet time; the window closed while the answer is late
};

enum class Outcome {
  Printed,     // one PDF, no line
  NotPrinted,  // no PDF, one line naming the cause
  Either,      // the server had the document: whichever of the two the program found
  // One line saying that the server could not be asked what became of the job, and
  PrintedUnasked,  // the server had the document and printed it;
  LeftUnasked,     // the job waits on the server without its document, which cannot print.
  // One line saying that the server refused to cancel the job; it waits there without its document.
  LeftUncancelled,
};

// Cancel-Job asks who the user is, as the stock policies ask: the local user is known unasked.
constexpr const char* kCancelAsks = "AuthType Default\nRequire user @OWNER @SYSTEM\nOrder deny,allow";
// Cancel-Job only for a user whose password no client has.
const std::string kCancelWantsAPassword = std::string("AuthType Basic\nRequire user ") + kPasswordUser +
                                          "\nOrder deny,allow";

struct FaultCase {
  const char* name;
  PrintProxy::Fault fault;
  Sent sent;
  Outcome outcome;
  const char* cause = "";    // how the line goes on, when there is one
  bool queuePaused = false;  // jobs wait on the server instead of printing
  ServerAccess access = {};  // with `tcp`, the program reaches the server there, not through the proxy
  bool onATerminal = false;  // the program runs with a terminal, where libcups could ask for a password
};
void PrintTo(const FaultCase& value, std::ostream* out) { *out << value.name; }

// Whether the server holds exactly one job, and that without its document (lpstat's size 0).
bool OneJobWithoutDocument(const PrintServer& server) {
  std::istringstream lines(server.Jobs());
  std::string line, job, user, size, more;
  return std::getline(lines, line) && std::istringstream(line) >> job >> user >> size && size == "0" &&
         !std::getline(lines, more);
}

class PrinterFaultsTest : public ::testing::TestWithParam<FaultCase> {
 protected:
  void SetUp() override {
    if (!real::ProgramBuilt()) GTEST_SKIP() << "the window program is not built";
    if (geteuid() != 0) GTEST_SKIP() << "the print queue's settings go to /etc/cups: run as root";
  }

  real::TempDir scratch_;
};

TEST_P(PrinterFaultsTest, WhatIsSaidOfThePageIsTrue) {
  const FaultCase& fault = GetParam();
  PrintServer server(scratch_, {}, fault.access);
  ASSERT_TRUE(server.Ready()) << server.ErrorLog();
  if (fault.queuePaused) {
    ASSERT_EQ(server.Client("cupsdisable " + server.Queue()).status, 0);
  }
  PrintProxy proxy(scratch_, server.Socket(), fault.fault);
  std::vector<std::string> command{real::ProgramPath()};
  if (fault.onATerminal) command = {"/usr/bin/script", "-qec", real::ProgramPath(), "/dev/null"};
  real::ProgramWindow window(scratch_, server.ClientEnvironment(fault.access.tcp ? server.TcpServer() : proxy.Socket()),
                             command);
  ASSERT_TRUE(window.Ready()) << window.Log();
  // What the program wrote, without the carriage returns that a terminal adds to line ends.
  auto written = [&] {
    std::string log = window.Log();
    std::erase(log, '\r');
    return log;
  };
  std::string keys = "3\r" + WorkedPass().Typed() + "y\r";
  window.TypeText(keys);
  ASSERT_EQ(window.WaitUntilShowing(RunHeadless(keys).screen).differing, 0);

  if (fault.access.tcp && fault.sent == Sent::DuringTheRun) {
    // No fault is put on the way: the page's line is what shows that it was dealt with.
    ASSERT_TRUE(real::WaitUntil([&] { return written().ends_with('\n'); }, 3 * PrinterPage::kIdleSeconds + kLateSeconds))
        << "no line came while the program ran";
    EXPECT_TRUE(window.Program().Running());
  } else if (fault.sent != Sent::AtTheEnd) {
    ASSERT_TRUE(real::WaitUntil([&] { return proxy.Connections() > 0; }, 3 * PrinterPage::kIdleSeconds))
        << "the page was not sent after its quiet time";
    ASSERT_TRUE(real::WaitUntil([&] { return proxy.Struck(); }, 2 * real::kPatienceSeconds)) << "the fault never came";
    if (fault.sent == Sent::DuringTheRun) {
      ASSERT_TRUE(real::WaitUntil([&] { return proxy.OpenConnections() == 0; }, 2 * kLateSeconds))
          << "the program kept the connection";
      EXPECT_TRUE(window.Program().Running());
    }
  }
  ASSERT_EQ(window.Close().status, 0);
  ASSERT_EQ(window.Program().WaitExit(), std::optional<int>(0)) << window.Log();

  const std::string log = written();
  const std::size_t lines = std::count(log.begin(), log.end(), '\n');
  SCOPED_TRACE("standard error:\n" + log + "the server's jobs:\n" + server.Jobs("all"));
  if (fault.outcome == Outcome::LeftUnasked || fault.outcome == Outcome::LeftUncancelled ||
      fault.outcome == Outcome::PrintedUnasked) {
    ASSERT_EQ(lines, 1u);
    EXPECT_TRUE(log.starts_with(kMaybeNotPrinted + std::string(fault.cause)));
    if (fault.outcome == Outcome::LeftUncancelled) {
      EXPECT_NE(log.find(kNotCancelled), std::string::npos);
    } else {
      EXPECT_TRUE(log.ends_with(kNotAsked + std::string("\n")));
    }
    if (fault.outcome == Outcome::PrintedUnasked) {
      EXPECT_EQ(server.PrintedFiles().size(), 1u);
    } else {
      EXPECT_TRUE(OneJobWithoutDocument(server)) << "not one job without its document on the server";
      EXPECT_TRUE(server.PdfFiles().empty());
    }
    return;
  }

  // A job left waiting would print once the queue goes on.
  if (fault.queuePaused) {
    ASSERT_EQ(server.Client("cupsenable " + server.Queue()).status, 0);
  }
  bool jobsDone = real::WaitUntil([&] { return server.Jobs().empty(); }, 3 * real::kPatienceSeconds);
  std::vector<std::string> pdfs = server.PdfFiles();
  EXPECT_TRUE(jobsDone) << "a job of the program's is left on the server";
  EXPECT_EQ(log.find("Password"), std::string::npos) << "a password was asked for";
  if (lines == 0) {
    EXPECT_NE(fault.outcome, Outcome::NotPrinted) << "nothing said, yet the page did not print";
    ASSERT_EQ(pdfs.size(), 1u) << "nothing said, yet the page did not print";
    EXPECT_NE(RunCommand("pdfinfo " + pdfs[0]).output.find("Pages:           1\n"), std::string::npos);
  } else {
    EXPECT_NE(fault.outcome, Outcome::Printed) << "the page was said not to print";
    ASSERT_EQ(lines, 1u);
    EXPECT_TRUE(log.starts_with(kNotPrinted + std::string(fault.cause)));
    EXPECT_TRUE(pdfs.empty()) << "the page printed, yet the program said it did not";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PrinterFaultsTest,
    ::testing::Values(
        // Cut on the way: in finding the default printer (the head of its first request),
        // in the request that creates the job, when its document starts, in it, after it.
        // In finding the printer, libcups may send a cut request again on a new connection,
        // so the server stays out of reach: else the page comes out, nothing said, as it should.
        FaultCase{"CutInTheDefaultPrinterLookup_AtTheEnd", {.cutAfter = 100, .laterConnectionsClosed = true},
                  Sent::AtTheEnd, Outcome::NotPrinted, kLost},
        FaultCase{"CutInTheDefaultPrinterLookup_DuringTheRun", {.cutAfter = 100, .laterConnectionsClosed = true},
                  Sent::DuringTheRun, Outcome::NotPrinted, kLost},
        FaultCase{"CutInTheJobsCreation_AtTheEnd", {.cutAfter = 100, .cutFrom = Mark::JobCreation}, Sent::AtTheEnd,
                  Outcome::NotPrinted, kLost},
        FaultCase{"CutInTheJobsCreation_DuringTheRun", {.cutAfter = 100, .cutFrom = Mark::JobCreation},
                  Sent::DuringTheRun, Outcome::NotPrinted, kLost},
        FaultCase{"CutAtTheDocumentsStart_AtTheEnd", {.cutAfter = 0, .cutFrom = Mark::DocumentStart}, Sent::AtTheEnd,
                  Outcome::NotPrinted, kLost},
        FaultCase{"CutAtTheDocumentsStart_DuringTheRun", {.cutAfter = 0, .cutFrom = Mark::DocumentStart},
                  Sent::DuringTheRun, Outcome::NotPrinted, kLost},
        FaultCase{"CutInTheDocument_AtTheEnd", {.cutAfter = 4000, .cutFrom = Mark::DocumentStart}, Sent::AtTheEnd,
                  Outcome::NotPrinted, kLost},
        FaultCase{"CutInTheDocument_DuringTheRun", {.cutAfter = 4000, .cutFrom = Mark::DocumentStart},
                  Sent::DuringTheRun, Outcome::NotPrinted, kLost},
        FaultCase{"CutAfterTheDocument_AtTheEnd", {.cutAfter = 0, .cutFrom = Mark::DocumentEnd}, Sent::AtTheEnd,
                  Outcome::Either, kLost},
        FaultCase{"CutAfterTheDocument_DuringTheRun", {.cutAfter = 0, .cutFrom = Mark::DocumentEnd},
                  Sent::DuringTheRun, Outcome::Either, kLost},
        // The answer to the job's creation late: the server has made the job, without its
        // document, and the program never learns the job's number.
        FaultCase{"LateJobCreation_AtTheEnd", {.holdSeconds = kLateSeconds, .holdFrom = Mark::JobCreation},
                  Sent::AtTheEnd, Outcome::NotPrinted, kLateAtTheEnd},
        FaultCase{"LateJobCreation_EndedWhileLate", {.holdSeconds = kLateSeconds, .holdFrom = Mark::JobCreation},
                  Sent::DuringTheRunEnded, Outcome::NotPrinted, kLateAtTheEnd},
        FaultCase{"LateJobCreation_DuringTheRun", {.holdSeconds = kLateSeconds, .holdFrom = Mark::JobCreation},
                  Sent::DuringTheRun, Outcome::NotPrinted, kLateInTheRun},
        // The answer to the upload late: the server has the document and prints it, unless
        // its queue is paused.
        FaultCase{"LateAnswer_AtTheEnd", {.holdSeconds = kLateSeconds}, Sent::AtTheEnd, Outcome::Printed},
        FaultCase{"LateAnswer_EndedWhileLate", {.holdSeconds = kLateSeconds}, Sent::DuringTheRunEnded,
                  Outcome::Printed},
        FaultCase{"LateAnswer_DuringTheRun", {.holdSeconds = kLateSeconds}, Sent::DuringTheRun, Outcome::Printed},
        FaultCase{"LateAnswerQueuePaused_AtTheEnd", {.holdSeconds = kLateSeconds}, Sent::AtTheEnd,
                  Outcome::NotPrinted, kLateAtTheEnd, true},
        FaultCase{"LateAnswerQueuePaused_DuringTheRun", {.holdSeconds = kLateSeconds}, Sent::DuringTheRun,
                  Outcome::NotPrinted, kLateInTheRun, true},
        // The server out of reach for the question about the job.
        FaultCase{"CutInTheDocumentNotAsked_AtTheEnd",
                  {.cutAfter = 4000, .cutFrom = Mark::DocumentStart, .laterConnectionsClosed = true},
                  Sent::AtTheEnd, Outcome::LeftUnasked, kLost},
        FaultCase{"LateAnswerNotAsked_AtTheEnd", {.holdSeconds = kLateSeconds, .laterConnectionsClosed = true},
                  Sent::AtTheEnd, Outcome::PrintedUnasked, kLateAtTheEnd},
        FaultCase{"LateJobCreationNotAsked_AtTheEnd",
                  {.holdSeconds = kLateSeconds, .holdFrom = Mark::JobCreation, .laterConnectionsClosed = true},
                  Sent::AtTheEnd, Outcome::LeftUnasked, kLateAtTheEnd},
        // Every answer a second late: at the end too little time is left to create the job
        // and settle it, so none is made; during the run the page prints.
        FaultCase{"SlowServer_AtTheEnd", {.slowSeconds = 1}, Sent::AtTheEnd, Outcome::NotPrinted, kLateAtTheEnd},
        FaultCase{"SlowServer_DuringTheRun", {.slowSeconds = 1}, Sent::DuringTheRun, Outcome::Printed},
        // The server asks who the user is. On cupsd's stock "authenticated" policy it asks
        // for the job's requests, and knows the local user without a password.
        FaultCase{"AuthenticatedQueue_AtTheEnd", {}, Sent::AtTheEnd, Outcome::Printed, "", false,
                  {.queuePolicy = "authenticated"}},
        // Only Cancel-Job asks: the job whose creation went unanswered is still cancelled.
        FaultCase{"LateJobCreationCancelAsks_AtTheEnd", {.holdSeconds = kLateSeconds, .holdFrom = Mark::JobCreation},
                  Sent::AtTheEnd, Outcome::NotPrinted, kLateAtTheEnd, false,
                  {.queuePolicy = kCancelPolicy, .cancelLimit = kCancelAsks}},
        FaultCase{"LateJobCreationCancelAsks_DuringTheRun",
                  {.holdSeconds = kLateSeconds, .holdFrom = Mark::JobCreation}, Sent::DuringTheRun,
                  Outcome::NotPrinted, kLateInTheRun, false, {.queuePolicy = kCancelPolicy, .cancelLimit = kCancelAsks}},
        // Cancel-Job wants a password: the job is left, and the line says that the server refused.
        FaultCase{"LateJobCreationCancelWantsAPassword_AtTheEnd",
                  {.holdSeconds = kLateSeconds, .holdFrom = Mark::JobCreation}, Sent::AtTheEnd,
                  Outcome::LeftUncancelled, kLateAtTheEnd, false,
                  {.queuePolicy = kCancelPolicy, .cancelLimit = kCancelWantsAPassword}},
        // Every request wants another user's password. Over the local socket the server knows
        // the user unasked, and refuses them; elsewhere none is asked for, even with a terminal
        // to ask on, and the line says so within the sheet's bound, or the end's.
        FaultCase{"PasswordWantedOverTheSocket_AtTheEnd", {}, Sent::AtTheEnd, Outcome::NotPrinted,
                  "the print server refused the job (Forbidden)", false, {.passwordWanted = true}},
        FaultCase{"PasswordWantedOverTcpOnATerminal_DuringTheRun", {}, Sent::DuringTheRun, Outcome::NotPrinted,
                  kPasswordWanted, false, {.passwordWanted = true, .tcp = true}, true},
        FaultCase{"PasswordWantedOverTcpOnATerminal_AtTheEnd", {}, Sent::AtTheEnd, Outcome::NotPrinted,
                  kPasswordWanted, false, {.passwordWanted = true, .tcp = true}, true}),
    CaseName());

}  // namespace
