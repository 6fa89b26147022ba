// Option 9: the pounds of weld metal that fill a number of plug holes of one diameter
// through a plate of one thickness, at 0.2833 pound per cubic inch.
#include "calc/calculation_screens.h"
#include "calc/continue_prompt.h"
#include "calc/weld_metal_frame.h"
#include "platform/numbers.h"
#include "platform/operations.h"

void PlugWelds() {
  do {
    Number diameter = 0, thickness = 0;
    WholeNumber holes = 0;
    StartWeldMetalScreen();
    DrawCircle(360, 115, 40);  // the hole seen from above
    PlotPoint(240, 160);
    DrawCommands("U90 R240 D90 L240");  // the plate seen from above
    PlotPoint(240, 168);
    DrawCommands("R80 D15 L80 U15");  // the holed plate in section, left of the hole
    PlotPoint(400, 168);
    DrawCommands("R80D15L80U15");  // and right of it
    PlotPoint(240, 185);
    DrawCommands("R240 D10 L240 U10");  // the plate underneath
    InputField("DIAMETER PLUG HOLES", diameter);
    InputField("MATERIAL THICKNESS", thickness);
    InputField("NUMBER OF HOLES", holes);
    Number radiusSquared = Store((Ext(diameter) / 2.0f) * (Ext(diameter) / 2.0f));
    Number holeVolume = Store(Ext(radiusSquared) * 3.14159 * Ext(thickness));
    Number weight = Store(Ext(holeVolume) * holes * 0.2833);
    PrintUsing("THESE ### WILL REQUIRE ###.### POUNDS OF WELD METAL", {holes, weight});
  } while (ContinuePrompt(false));
}
