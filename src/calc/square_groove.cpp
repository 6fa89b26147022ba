// Option 10: the cross-sectional area of a square-groove joint and the pounds of weld metal
// per foot at 0.2833 pound per cubic inch, with a caution for plates above 1/4 inch.
#include "calc/calculation_screens.h"
#include "calc/continue_prompt.h"
#include "calc/weld_metal_frame.h"
#include "platform/numbers.h"
#include "platform/operations.h"

void SquareGroove() {
  do {
    Number thickness = 0, rootOpening = 0;
    StartWeldMetalScreen();
    PlotPoint(10, 180);
    DrawCommands("R200U15L200D15");  // left plate
    PlotPoint(225, 180);
    DrawCommands("R200U15L200D15");  // right plate, across the root opening
    InputField("MATERIAL THICKNESS", thickness);
    InputField("ROOT OPENING", rootOpening);
    Number area = Store(Ext(rootOpening) * Ext(thickness));
    Number poundsPerFoot = Store(Ext(area) * 12.0f * 0.2833);
    TextValue caution = " USE CAUTION WITH SQUARE GROOVE JOINTS GREATER THAN 1/4";
    PrintText("");
    if (thickness > 0.25f) PrintText(caution);
    PrintText("");
    PrintUsing("THE CROSS SECTIONAL AREA OF THIS WELD IS ###.### SQUARE INCHES ", {area});
    PrintUsing("AND WILL REQUIRE ###.### POUNDS OF WELD METAL PER FOOT.", {poundsPerFoot});
    PrintText("");
  } while (ContinuePrompt(false));
}
