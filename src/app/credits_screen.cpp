#include <array>
#include <string>

#include "app/program.h"
#include "platform/numbers.h"
#include "platform/operations.h"

namespace {

const std::string kBanner = " " + std::string(18, '<') + " WELD CALCULATIONS  VER. 1.3 Rev 2020 " +
                            std::string(21, '>');

// Printed from row 7 down, one line a row. Each line stays short of column 80, so the
// frame's right side shows through; an empty line leaves its row as the frame drew it.
const std::array<std::string, 14> kNoticeBlock{
    "*   CALCULATIONS FOR WELDING SHOP, ENGINEERING AND INSPECTION WORK.",
    "",
    "*   IT GIVES THE CARBON EQUIVALENT OF A STEEL, THE WEIGHT OF WELD METAL",
    "*   PER FOOT OF FILLET, GROOVE AND PLUG WELDS, THE HEAT INPUT OF A WELD,",
    "*   WELDING COSTS PER POUND OF WELD METAL AND AN ULTRASONIC BEAM SKETCH.",
    "*    ",
    "*   ALL QUANTITIES ARE IN INCH-POUND UNITS: INCHES, POUNDS, DOLLARS, DEGREES,",
    "*   AMPS, VOLTS, INCHES PER MINUTE AND CUBIC FEET PER HOUR.",
    "*   ENTER EVERY VALUE IN THESE UNITS; CHEMISTRY IS IN WEIGHT PERCENT.",
    "*",
    "*   RESULTS ARE ESTIMATES: CHECK THEM AGAINST THE GOVERNING CODE OR PROCEDURE.",
    "*" + std::string(65, ' '),
    "*" + std::string(58, ' '),
    "",
};

}  // namespace

void CreditsScreen() {
  ClearScreen();
  PrintText(RepeatChar(80, '*'));
  for (Number sideRow = 2; sideRow <= 20; sideRow += 1) {
    PrintText("*", NoLineEnd);
    TabTo(80);
    PrintText("*");
  }
  PrintText(RepeatChar(80, '*'));

  // The banner does not fit after column 10, so it starts on the next row, from column 1.
  LocateCursor(5, 10);
  PrintText(kBanner);
  for (const std::string& line : kNoticeBlock) PrintText(line);

  LocateCursor(22, 1);
  PrintText("PRESS ANY KEY TO CONTINUE");
  WaitForKey();
  EndProgram();
}
