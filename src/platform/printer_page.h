#pragma once
// The printer page: 80 columns by 60 lines with a print position of its own. Pure: the
// runtime decides when time has come to send it, and hands finished sheets to a sink.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PrinterSheet {
  static constexpr int kColumns = 80;
  static constexpr int kLines = 60;
  static constexpr int kCellWidth = 8;
  static constexpr int kCellHeight = 16;
  static constexpr int kWidth = kColumns * kCellWidth;   // 640
  static constexpr int kHeight = kLines * kCellHeight;   // 960

  std::array<std::string, kLines> lines;  // each exactly 80 characters, blank padded

  PrinterSheet();
  // Black text on white, one byte a pixel (0 black, 255 white), kWidth x kHeight.
  std::vector<std::uint8_t> Image() const;
};

// Where finished sheets go: the default printer, files, or a test's list.
class PageSink {
 public:
  virtual ~PageSink() = default;
  // Takes the sheet as it stands and returns at once: the runtime calls it while lines wait
  // to be added, so a sink that talks to a device does that apart.
  virtual void Send(const PrinterSheet& sheet) = 0;
};

class PrinterPage {
 public:
  static constexpr double kIdleSeconds = 10.0;

  // Adds text at the print position at time `now`; text past column 80 goes on with the
  // next line. Returns every sheet completed on the way (each when its 60th line ended).
  std::vector<PrinterSheet> Add(std::string_view text, bool endLine, double now);
  // The moment the page is due to be sent for lack of new text, when it holds any.
  std::optional<double> DueAt() const;
  // Takes the page (for sending) and starts a new one; nothing when the page is empty.
  std::optional<PrinterSheet> Take();

 private:
  std::optional<PrinterSheet> NextLine();

  PrinterSheet sheet_;
  int line_ = 0;
  int column_ = 0;
  bool empty_ = true;
  double lastAdded_ = 0;
};
