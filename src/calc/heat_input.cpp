// Option 11: the heat input of a weld, and the slowest travel speed within a given maximum.
#include "calc/calculation_screens.h"
#include "calc/continue_prompt.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/operations.h"

void HeatInput() {
  do {
    Number maximumHeatInput = 0, amps = 0, volts = 0, travelSpeed = 0;
    ClearScreen();
    InputField("ENTER THE MAXIMUM JOULES PER INCH ALLOWED", maximumHeatInput);
    InputField("ENTER AMPS", amps);
    InputField("ENTER VOLTS", volts);
    InputField("ENTER A POSSIBLE TRAVEL SPEED ", travelSpeed);
    // No speed given: a foot per minute is assumed.
    if (travelSpeed == 0) travelSpeed = 12;
    Number heatInput = Store(Ext(amps) * Ext(volts) * 60 / Ext(travelSpeed));
    PrintText("");
    PrintText("YOUR ACTUAL HEAT INPUT WOULD BE", NoLineEnd);
    PrintText(NumberText(heatInput), NoLineEnd);
    PrintText("JOULES PER INCH.");
    // A maximum of 0 gives an infinite or undefined speed, which prints without error.
    Number minimumTravelSpeed = Store(Ext(amps) * Ext(volts) * 60 / Ext(maximumHeatInput));
    PrintText("");
    PrintText("YOUR MINIMUM TRAVEL SPEED IS", NoLineEnd);
    PrintText(NumberText(minimumTravelSpeed), NoLineEnd);
    PrintText("INCHES PER MINUTE");
    PrintText("");
  } while (ContinuePrompt(false));
}
