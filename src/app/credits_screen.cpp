#include <array>
#include <string>

#include "app/program.h"
#include "platform/numbers.h"
#include "platform/operations.h"

namespace {

const std::string kBanner = " " + std::string(18, '<') + " WELD CALCULATIONS  VER. 1.3 Rev 2020 " +
                            std::string(21, '>');

// Each stays within its row, short of column 80, so the frame's right side shows through.
constexpr std::array<const char*, 8> kNotices{
    "*   THIS PROGRAM WORKS OUT THE CARBON EQUIVALENT OF A STEEL FROM ITS CHEMISTRY,",
    "*   THE POUNDS OF WELD METAL PER FOOT OF FILLET, GROOVE AND PLUG WELDS,",
    "*   THE HEAT INPUT OF A WELD AND THE MINIMUM TRAVEL SPEED FOR A GIVEN LIMIT,",
    "*   THE COST PER POUND OF WELD METAL OF TWO WELDING PROCEDURES",
    "*   AND THE DEPTH OF AN ANGLE-BEAM ULTRASONIC INDICATION.",
    "*   ALL QUANTITIES ARE IN INCH-POUND UNITS: INCHES, POUNDS, DOLLARS, DEGREES,",
    "*   AMPS, VOLTS, INCHES PER MINUTE AND CUBIC FEET PER HOUR.",
    "*   RESULTS ARE ESTIMATES: CHECK THEM AGAINST THE GOVERNING CODE OR PROCEDURE.",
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

  PrintText(kNotices[0]);
  PrintText("");
  PrintText(kNotices[1]);
  PrintText(kNotices[2]);
  PrintText(kNotices[3]);
  PrintText("*    ");
  PrintText(kNotices[4]);
  PrintText(kNotices[5]);
  PrintText(kNotices[6]);
  PrintText("*");
  PrintText(kNotices[7]);
  PrintText("*" + std::string(65, ' '));
  PrintText("*" + std::string(58, ' '));
  PrintText("");

  LocateCursor(22, 1);
  PrintText("PRESS ANY KEY TO CONTINUE");
  WaitForKey();
  EndProgram();
}
