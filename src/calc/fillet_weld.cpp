// Option 4: the cross-sectional area of a fillet weld from its two legs, and the pounds of
// weld metal per foot at 0.283 pound per cubic inch.
#include "calc/calculation_screens.h"
#include "calc/continue_prompt.h"
#include "calc/weld_metal_frame.h"
#include "platform/numbers.h"
#include "platform/operations.h"

void FilletWeld() {
  do {
    Number firstLeg = 0, secondLeg = 0;
    StartWeldMetalScreen();
    PlotPoint(200, 180);
    DrawCommands("R300 U20 L300 D20");  // base plate
    PlotPoint(350, 160);
    DrawCommands("U70 R35 D70 L35");  // upright plate
    DrawLine(350, 160, 350, 138);     // the fillet: vertical leg, face, horizontal leg
    DrawLine(350, 138, 300, 160);
    DrawLine(300, 160, 350, 160);
    InputField("ENTER 1st LEG SIZE", firstLeg);
    InputField("ENTER 2nd LEG SIZE", secondLeg);
    Number area = Store(Ext(firstLeg) * Ext(secondLeg) / 2.0f);
    Number poundsPerFoot = Store(Ext(area) * 0.283 * 12.0);
    PrintText("");
    PrintUsing("THE CROSS SECTIONAL AREA OF THIS WELD IS ###.### SQUARE INCHES", {area});
    PrintText("");
    PrintUsing("THIS WELD WILL REQUIRE ####.### POUNDS PER FOOT", {poundsPerFoot});
    PrintText("");
  } while (ContinuePrompt(false));
}
