// Option 7: the cross-sectional area of a single-bevel groove joint and its theoretical
// weight of weld metal per foot.
#include "calc/calculation_screens.h"
#include "calc/continue_prompt.h"
#include "calc/weld_metal_frame.h"
#include "platform/math_library.h"
#include "platform/numbers.h"
#include "platform/operations.h"

void SingleBevelGroove() {
  do {
    Number thickness = 0, rootFace = 0, rootOpening = 0, grooveAngle = 0;
    StartWeldMetalScreen();
    DrawBevelledLeftPlate();
    DrawLine(250, 180, 475, 180);  // right plate, square-edged: bottom face, edge, top face, outer edge
    DrawLine(250, 180, 250, 165);
    DrawLine(250, 165, 475, 165);
    DrawLine(475, 165, 475, 180);
    InputField("ENTER THICKNESS", thickness);
    InputField("ENTER ROOT FACE", rootFace);
    InputField("ENTER ROOT OPENING", rootOpening);
    InputField("ENTER GROOVE ANGLE", grooveAngle);
    PrintText("");
    Number rootOpeningArea = Store(Ext(thickness) * Ext(rootOpening));
    Number bevelDepth = Store(Ext(thickness) - Ext(rootFace));
    // The whole angle lies on the one bevelled plate: it is not halved.
    Number radians = Store(Ext(grooveAngle) * 0.01745);
    Number grooveArea = Store(Tangent(radians) * (Ext(bevelDepth) * Ext(bevelDepth) * 0.5));
    Number totalArea = Store(Ext(rootOpeningArea) + Ext(grooveArea));
    PrintUsing("THE CROSS SECTIONAL AREA OF THIS JOINT IS ###.### SQUARE INCHES", {totalArea});
    Number poundsPerFoot = Store(Ext(totalArea) * 12.0f * 0.2833);
    PrintText("");
    PrintUsing("THIS JOINT REQUIRES ###.### POUNDS OF WELD METAL PER FOOT ", {poundsPerFoot});
    PrintText("");
  } while (ContinuePrompt(false));
}
