// Options 1 and 2: the carbon equivalent of a steel from its chemistry, in weight percent.
#include "calc/calculation_screens.h"
#include "calc/continue_prompt.h"
#include "platform/numbers.h"
#include "platform/operations.h"

// Repeats the screen: each pass clears it, asks for six percentages and prints the equivalent, and
// it loops again while ContinuePrompt(false) returns true.
void CarbonEquivalent() {
  do {
    // Set to zero on each pass, so no value carries over from the run before.
    Number carbon = 0, manganese = 0, nickel = 0, chromium = 0, molybdenum = 0, copper = 0;
    ClearScreen();
    PrintText("");
    PrintText("**************** CARBON EQUIVELENT PROGRAM **************");
    PrintText("");
    InputField("ENTER PERCENTAGE OF CARBON", carbon);
    InputField("ENTER PERCENTAGE OF MANGANESE", manganese);
    InputField("ENTER PERCENTAGE OF NICKEL", nickel);
    InputField("ENTER PERCENTAGE OF CHROMIUM", chromium);
    InputField("ENTER PERCENTAGE OF MOLYBDENUM", molybdenum);
    InputField("ENTER PERCENTAGE OF COPPER", copper);
    // Each input goes through Ext before the arithmetic, and the sum goes through Store once, at
    // the end. Example: carbon 0.20, manganese 1.20 and the rest 0 give 0.20 + 1.20/6 = 0.40,
    // printed as 0.400.
    Number carbonEquivalent = Store(Ext(carbon) + Ext(manganese) / 6 + Ext(nickel) / 20 +
                                    (Ext(chromium) + Ext(molybdenum)) / 10 + Ext(copper) / 40);
    PrintText("");
    PrintUsing("THE CARBON EQUIVELANT IS  #.### %", {carbonEquivalent});
    PrintText("");
  } while (ContinuePrompt(false));
}

// Silicon and boron are asked for but do not enter this formula.
void CarbonEquivalentAstmA20() {
  // The same loop as CarbonEquivalent, here with nine inputs.
  do {
    Number carbon = 0, manganese = 0, silicon = 0, copper = 0, nickel = 0, chromium = 0,
           molybdenum = 0, vanadium = 0, boron = 0;
    ClearScreen();
    PrintText("");
    PrintText("");
    PrintText("This Program Calculates The Carbon Equivelent Using The Formulas Given in");
    PrintText("ASTM A-20.");
    PrintText("");
    PrintText("");
    InputField("ENTER CARBON", carbon);
    InputField("ENTER MANGANESE", manganese);
    InputField("ENTER SILICON", silicon);
    InputField("ENTER COPPER", copper);
    InputField("ENTER NICKEL", nickel);
    InputField("ENTER CHROMIUM", chromium);
    InputField("ENTER MOLYBDENUM", molybdenum);
    InputField("ENTER VANADIUM", vanadium);
    InputField("ENTER BORON", boron);
    // Chromium, molybdenum and vanadium share the divisor 5; nickel and copper share 15. Example:
    // carbon 0.18, manganese 1.20, chromium 0.50 and the rest 0 give 0.18 + 0.20 + 0.10 = 0.48.
    Number carbonEquivalent = Store(Ext(carbon) + Ext(manganese) / 6 +
                                    (Ext(chromium) + Ext(molybdenum) + Ext(vanadium)) / 5 +
                                    (Ext(nickel) + Ext(copper)) / 15);
    PrintText("");
    // This picture has two digit places before the point, where option 1's has one.
    PrintUsing("THE CARBON EQUIVALENT FOR THIS MATERIAL IS ##.### % ", {carbonEquivalent});
    PrintText("");
  } while (ContinuePrompt(false));
}
