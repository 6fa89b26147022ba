#pragma once
// Print servers for the tests of the real program, each started by its constructor and
// reached through CUPS_SERVER=Socket():
// - PrintServer: a real cupsd of the test's own whose default queue writes PDFs;
// - HungPrintServer: a socket that accepts connections and then never answers (a hung
//   cupsd, a remote server gone quiet), or hangs up on each at once.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "real_parts.h"
#include "socket_listener.h"

// A part of a page in points from its lower left corner, as PPD files and PostScript give it.
struct PageArea {
  double left = 0, bottom = 0, right = 0, top = 0;
};

inline std::ostream& operator<<(std::ostream& out, const PageArea& area) {
  return out << area.left << " " << area.bottom << " " << area.right << " " << area.top;
}

// How the queue's printer driver description differs from cups-pdf's own.
struct DriverChanges {
  std::string defaultPageSize;  // a page size name such as "Letter"; empty keeps the driver's A4
  std::string imageableArea;    // "left bottom right top" in points for the default page size;
                                // empty keeps the driver's (the whole sheet)
  // A suffix such as ".Fullbleed": the default page size is listed again under its name with
  // the suffix, the whole sheet printable; empty lists it once.
  std::string borderlessTwin{};
  // Trays (InputSlot Auto, Tray1, Tray2) and media types (MediaType Plain, Glossy); the PDF's
  // Subject and Keywords name the ones chosen.
  bool traysAndTypes = false;
  // A page size left out of the description, such as "AnsiA" (cups-pdf's US Letter without
  // margins, under another name); empty leaves out none.
  std::string withoutPageSize{};
};

// Who the server asks who the user is, and for what; by default it never asks.
struct ServerAccess {
  // The queue's policy (printer-op-policy) among cupsd's stock ones, copied from its stock
  // configuration with their DefaultAuthType Basic ("authenticated" asks on the job's requests
  // and on its cancel), or kCancelPolicy; empty for a policy that never asks.
  std::string queuePolicy{};
  // kCancelPolicy's limit on Cancel-Job, in cupsd's directives: the rest of it is the stock
  // default policy, which asks for nothing.
  std::string cancelLimit{};
  // Every request but the administrator's asks for kPasswordUser (AuthType Basic), whose
  // password no client has: any other user, such as the program's, is refused. The test's
  // own look at the server's jobs runs as that user.
  bool passwordWanted = false;
  // The server listens on a free TCP port of 127.0.0.1 too (TcpServer()).
  bool tcp = false;
};
constexpr const char* kCancelPolicy = "cancel";
constexpr const char* kPasswordUser = "nobody";

// What a print client of the tests runs with: the print server at `socket`, and settings of
// its own below `folder` (lpoptions and their default printer), with PRINTER and LPDEST
// cleared, so that no printer the machine or its user has chosen reaches it.
inline real::EnvironmentChanges PrintClientEnvironment(const std::string& socket, const std::string& folder) {
  return {{"CUPS_SERVER", socket},
          {"CUPS_SERVERROOT", folder + "/client"},
          {"HOME", folder + "/home"},
          {"PRINTER", std::nullopt},
          {"LPDEST", std::nullopt}};
}

// A print server listening on a socket in a scratch folder, its default queue writing PDFs
// to a folder of its own. Its clients keep their settings (lpoptions) in the scratch folder
// too, never in the machine's: run them with ClientEnvironment().
class PrintServer {
 public:
  explicit PrintServer(const real::TempDir& scratch, const DriverChanges& changes = {},
                       const ServerAccess& access = {})
      : root_(scratch / "cups"),
        queue_("weldcalc" + std::to_string(getpid())),
        // cups-pdf reads a queue's own settings from this place only.
        queueConfig_("/etc/cups/cups-pdf-" + queue_ + ".conf") {
    // The server's filters run as another user: every folder on the way must be open to it.
    std::filesystem::permissions(scratch.Path(), std::filesystem::perms(0755));
    for (const char* folder : {"", "/etc", "/spool", "/spool/tmp", "/cache", "/state", "/log", "/pdf", "/client",
                               "/home"}) {
      std::filesystem::create_directories(root_ + folder);
      std::filesystem::permissions(root_ + folder, std::filesystem::perms(0755));
    }
    if (access.tcp) tcpServer_ = "127.0.0.1:" + std::to_string(FreePort());
    if (access.passwordWanted) jobsReader_ = std::string("setpriv --reuid=") + kPasswordUser + " --regid=nogroup --clear-groups ";
    std::ofstream(root_ + "/cupsd.conf") << "LogLevel warn\nListen " << Socket() << "\n"
                                         << (access.tcp ? "Listen " + tcpServer_ + "\n" : "") << "Browsing No\n"
                                         << Locations(access) << Policies(access);
    std::ofstream(root_ + "/cups-files.conf") << "ServerRoot " << root_ << "/etc\nRequestRoot " << root_
                                              << "/spool\nTempDir " << root_ << "/spool/tmp\nCacheDir " << root_
                                              << "/cache\nStateDir " << root_ << "/state\nAccessLog " << root_
                                              << "/log/access_log\nErrorLog " << root_ << "/log/error_log\nPageLog "
                                              << root_ << "/log/page_log\nSystemGroup root\nSandboxing relaxed\n";
    std::ofstream(queueConfig_) << "Out " << PdfFolder() << "\n";
    std::string driver = root_ + "/driver.ppd";
    std::ofstream(driver) << DriverDescription(changes);
    server_.emplace(std::vector<std::string>{"/usr/sbin/cupsd", "-f", "-c", root_ + "/cupsd.conf", "-s",
                                             root_ + "/cups-files.conf"},
                    real::EnvironmentChanges{}, root_ + "/cupsd.out");
    // lpstat -r ends with 0 also while the scheduler is not running yet: read what it says.
    bool running = real::WaitUntil([this] { return Client("lpstat -r").output == "scheduler is running\n"; });
    // TitlePref names the PDF after the job's title.
    queueMade_ = running &&
                 Client("lpadmin -p " + queue_ + " -v cups-pdf:/" + queue_ + " -E -P " + driver +
                        " -o printer-is-shared=no -o TitlePref=1")
                         .status == 0 &&
                 Client("lpadmin -d " + queue_).status == 0 &&
                 (access.queuePolicy.empty() ||
                  Client("lpadmin -p " + queue_ + " -o printer-op-policy=" + access.queuePolicy).status == 0);
  }
  ~PrintServer() { std::filesystem::remove(queueConfig_); }

  bool Ready() const { return queueMade_; }
  std::string Socket() const { return root_ + "/cups.sock"; }
  // "127.0.0.1:PORT" when the server listens there too, else empty.
  const std::string& TcpServer() const { return tcpServer_; }
  const std::string& Queue() const { return queue_; }
  std::string PdfFolder() const { return root_ + "/pdf"; }
  std::string ErrorLog() const { return real::ReadFile(root_ + "/log/error_log"); }
  void Stop() { server_.reset(); }

  // What a client of this server runs with; `through`: a socket that leads to the server.
  real::EnvironmentChanges ClientEnvironment(const std::string& through = "") const {
    return PrintClientEnvironment(through.empty() ? Socket() : through, root_);
  }

  real::CommandResult Client(const std::string& command) const {
    std::string unset, set;  // env takes its options before the variables it sets
    for (const auto& [name, value] : ClientEnvironment()) {
      if (value) {
        set += name + "=" + *value + " ";
      } else {
        unset += "-u " + name + " ";
      }
    }
    return real::RunCommand("env " + unset + set + command);
  }

  // The server's jobs in lpstat's list `which` (not-completed, completed or all), a line each.
  std::string Jobs(const std::string& which = "not-completed") const {
    return Client(jobsReader_ + "lpstat -W " + which + " -o").output;
  }

  // The PDFs written so far.
  std::vector<std::string> PdfFiles() const {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(PdfFolder())) files.push_back(entry.path());
    return files;
  }

  // The PDFs written once no job is left, within a bounded wait; a wait that ends with none,
  // or with jobs still there, fails the test.
  std::vector<std::string> PrintedFiles() const {
    std::vector<std::string> files;
    const bool done = real::WaitUntil(
        [&] {
          files = PdfFiles();
          return !files.empty() && Jobs().empty();
        },
        3 * real::kPatienceSeconds);
    EXPECT_TRUE(done) << files.size() << " PDF(s) came out; jobs left on the server:\n" << Jobs();
    return files;
  }

  // A page size of the queue as the server's copy of its driver description gives it: the
  // sheet (from its lower left corner) and the printable area, in points.
  struct PageSize {
    PageArea sheet, printable;
  };
  std::optional<PageSize> DescribedPageSize(const std::string& name) const {
    std::ifstream description(root_ + "/etc/ppd/" + queue_ + ".ppd");
    PageSize size;
    int found = 0;
    auto quoted = [](const std::string& line) { return std::istringstream(line.substr(line.find('"') + 1)); };
    for (std::string line; std::getline(description, line);) {
      if (line.rfind("*ImageableArea " + name + "/", 0) == 0) {
        quoted(line) >> size.printable.left >> size.printable.bottom >> size.printable.right >> size.printable.top;
        ++found;
      } else if (line.rfind("*PaperDimension " + name + "/", 0) == 0) {
        quoted(line) >> size.sheet.right >> size.sheet.top;
        ++found;
      }
    }
    if (found != 2) return std::nullopt;
    return size;
  }

 private:
  static int FreePort() {
    int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = bind(probe, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                       getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0
                   ? ntohs(address.sin_port)
                   : 0;
    close(probe);
    return port;
  }

  // The administrator's requests (lpadmin, cupsenable) are never asked for a password.
  static std::string Locations(const ServerAccess& access) {
    constexpr const char* kOpen = "  Order allow,deny\n  Allow all\n";
    if (!access.passwordWanted) return std::string("<Location />\n") + kOpen + "</Location>\n";
    return std::string("<Location />\n  AuthType Basic\n  Require user ") + kPasswordUser + "\n" + kOpen +
           "</Location>\n<Location /admin>\n" + kOpen + "</Location>\n";
  }

  // One policy that never asks, or cupsd's stock ones and kCancelPolicy: the stock default
  // policy with the access's cancelLimit as its Cancel-Job limit.
  static std::string Policies(const ServerAccess& access) {
    if (access.queuePolicy.empty()) {
      return "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
    }
    std::ifstream stock("/usr/share/cups/cupsd.conf.default");
    std::string policies = "DefaultAuthType Basic\n", cancel;
    bool inPolicy = false, inDefault = false, inCancelLimit = false;
    for (std::string line; std::getline(stock, line);) {
      inPolicy = inPolicy || line.starts_with("<Policy ");
      if (!inPolicy) continue;
      policies += line + "\n";
      if (line == "<Policy default>") {
        inDefault = true;
        line = std::string("<Policy ") + kCancelPolicy + ">";
      }
      if (inCancelLimit && line.find("</Limit>") != std::string::npos) inCancelLimit = false;
      if (inDefault && !inCancelLimit) cancel += line + "\n";
      if (inDefault && line.find("<Limit Cancel-Job ") != std::string::npos) {
        inCancelLimit = true;
        cancel += access.cancelLimit + "\n";
      }
      if (line == "</Policy>") inPolicy = inDefault = false;
    }
    return policies + cancel;
  }

  // cups-pdf's driver description with the changes made (its defaults come before its sizes).
  static std::string DriverDescription(const DriverChanges& changes) {
    std::ifstream stock("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
    std::string text, pageSize;
    for (std::string line; std::getline(stock, line);) {
      for (const char* key : {"*DefaultPageSize: ", "*DefaultPageRegion: ", "*DefaultImageableArea: ",
                              "*DefaultPaperDimension: "}) {
        if (!changes.defaultPageSize.empty() && line.rfind(key, 0) == 0) line = key + changes.defaultPageSize;
      }
      if (line.rfind("*DefaultPageSize: ", 0) == 0) pageSize = line.substr(18);
      bool leftOut = false;
      // The twin takes the stock entries, whose printable area is the whole sheet.
      for (std::string key : {"*PageSize ", "*PageRegion ", "*ImageableArea ", "*PaperDimension "}) {
        if (!changes.borderlessTwin.empty() && !pageSize.empty() && line.rfind(key + pageSize + "/", 0) == 0) {
          text += key + pageSize + changes.borderlessTwin + line.substr(key.size() + pageSize.size()) + "\n";
        }
        const std::string& without = changes.withoutPageSize;
        leftOut = leftOut || (!without.empty() && line.rfind(key + without + "/", 0) == 0);
      }
      if (leftOut) continue;
      if (!changes.imageableArea.empty() && !pageSize.empty() && line.rfind("*ImageableArea " + pageSize + "/", 0) == 0) {
        line = line.substr(0, line.find('"')) + '"' + changes.imageableArea + '"';
      }
      text += line + "\n";
      if (changes.traysAndTypes && line == "*CloseUI: *PageSize") text += TraysAndTypes();
    }
    return text;
  }

  // Each choice's code writes its name into the PDF's document information.
  static std::string TraysAndTypes() {
    std::string text;
    auto option = [&](const std::string& name, const char* field, std::initializer_list<const char*> choices) {
      text += "*OpenUI *" + name + ": PickOne\n*OrderDependency: 20 AnySetup *" + name + "\n*Default" + name +
              ": " + *choices.begin() + "\n";
      for (const char* choice : choices) {
        text += "*" + name + " " + choice + "/" + choice + ": \"[ /" + field + " (" + choice + ") /DOCINFO pdfmark\"\n";
      }
      text += "*CloseUI: *" + name + "\n";
    };
    option("InputSlot", "Subject", {"Auto", "Tray1", "Tray2"});
    option("MediaType", "Keywords", {"Plain", "Glossy"});
    return text;
  }

  std::string root_;
  std::string queue_;
  std::string queueConfig_;
  std::string tcpServer_;
  std::string jobsReader_;  // what runs the look at the server's jobs as kPasswordUser, or empty
  std::optional<real::Process> server_;
  bool queueMade_ = false;
};

// A print server that has hung: the system accepts each connection, and then nothing comes
// back, or (HangsUp) the connection is closed at once.
class HungPrintServer {
 public:
  enum class Manner { NeverAnswers, HangsUp };

  explicit HungPrintServer(const real::TempDir& scratch, Manner manner = Manner::NeverAnswers)
      : manner_(manner),
        listener_(std::in_place, scratch / "hung-cups.sock", [this](int connection) { Accept(connection); }) {}
  ~HungPrintServer() {
    listener_.reset();
    for (int connection : held_) close(connection);
  }
  HungPrintServer(const HungPrintServer&) = delete;
  HungPrintServer& operator=(const HungPrintServer&) = delete;

  const std::string& Socket() const { return listener_->Path(); }
  // The connections accepted so far.
  int Connections() const { return connections_; }

 private:
  void Accept(int connection) {
    ++connections_;
    if (manner_ == Manner::HangsUp) {
      close(connection);
    } else {
      held_.push_back(connection);
    }
  }

  Manner manner_;
  std::atomic<int> connections_ = 0;
  std::vector<int> held_;
  std::optional<SocketListener> listener_;  // last: its thread uses the members above
};
