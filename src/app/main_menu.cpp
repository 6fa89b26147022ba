#include <array>

#include "app/program.h"
#include "calc/calculation_screens.h"
#include "cost/cost_comparison.h"
#include "platform/number_text.h"
#include "platform/operations.h"
#include "ultrasonic/ultrasonic_simulation.h"

namespace {

struct MenuOption {
  const char* line;
  void (*screen)();
};

// Option n is entry n - 1; the lines stand as the user sees them, from the first column.
constexpr std::array<MenuOption, 13> kOptions{{
    {"  1) CALCULATE CARBON EQUIVELENT.", CarbonEquivalent},
    {"  2) CALCULATE CARBON EQUIVELANT PER ASTM A-20", CarbonEquivalentAstmA20},
    {"  3) COMPARE COST OF TWO DIFFERENT WELDING PROCEDURES", CostComparison},
    {"  4) CALCULATE THE POUNDS PER FOOT OF FILLET WELD", FilletWeld},
    {"  5) CALCULATE THE POUNDS PER FOOT OF SINGLE VEE GROOVE WELD", SingleVeeGroove},
    {"  6) CALCULATE THE POUNDS PER FOOT OF DOUBLE VEE GROOVE WELD", DoubleVeeGroove},
    {"  7) CALCULATE THE POUNDS PER FOOT OF SINGLE BEVEL GROOVE WELD", SingleBevelGroove},
    {"  8) CALCULATE THE POUNDS PER FOOT OF DOUBLE BEVEL GROOVE WELD", DoubleBevelGroove},
    {"  9) CALCULATE THE POUNDS PER A GIVEN AMOUNT OF PLUG WELDS", PlugWelds},
    {" 10) CALCULATE THE POUNDS PER FOOT FOR SQUARE GROOVE WELDS", SquareGroove},
    {" 11) CALCULATE HEAT INPUT IN JOULES PER INCH", HeatInput},
    {" 12) ULTRASONIC SIMULATION", UltrasonicSimulation},
    {" 13) QUIT ", CreditsScreen},
}};

constexpr WholeNumber kQuit = 13;

bool IsOption(WholeNumber choice) { return choice >= 1 && choice <= kQuit; }

}  // namespace

// Every screen leaves for the menu by returning here; a run-time error leaves by unwinding
// to the start-up loop, which enters the menu afresh.
void MainMenu() {
  ClearScreen();
  for (;;) {
    WholeNumber choice = 0;
    ClearScreen();
    SetScreenMode(ScreenMode::Text);
    SetColors(7, 9, 3);
    // A text screen selected after a graphics screen starts black: this clear turns it blue.
    ClearScreen();
    PrintText("                      SELECT AN OPTION");
    PrintText("");
    for (const MenuOption& option : kOptions) PrintText(option.line);
    PrintText("");
    while (!IsOption(choice)) {
      InputField("SELECT AN OPTION ", choice);
      if (choice == kQuit) CreditsScreen();
      if (!IsOption(choice)) {
        PrintText(NumberText(choice), NoLineEnd);
        PrintText("IS NOT A VALID SELECTION");
      }
    }
    kOptions[choice - 1].screen();
  }
}
