// Option 8: the cross-sectional area of a double-bevel groove joint, its bevels of unequal
// depth allowed, and its weight of weld metal per foot, theoretical and with a 13 % allowance.
#include "calc/calculation_screens.h"
#include "calc/continue_prompt.h"
#include "calc/weld_metal_frame.h"
#include "platform/math_library.h"
#include "platform/numbers.h"
#include "platform/operations.h"

void DoubleBevelGroove() {
  do {
    Number thickness = 0, grooveDepth = 0, rootFace = 0, rootOpening = 0, grooveAngle = 0;
    StartWeldMetalScreen();
    // Left plate: bottom face, lower bevel, root face, upper bevel, top face, outer edge.
    PlotPoint(10, 180);
    DrawLine(10, 180, 240, 180);
    DrawLine(240, 180, 265, 165);
    DrawLine(265, 165, 265, 160);
    DrawLine(265, 160, 240, 145);
    DrawLine(240, 145, 10, 145);
    DrawLine(10, 145, 10, 180);
    PlotPoint(280, 180);
    DrawCommands("R200 U35 L200 D35");  // right plate
    InputField("THICKNESS", thickness);
    InputField("DEPTH OF GROOVE FROM EITHER SIDE", grooveDepth);
    InputField("ROOT FACE", rootFace);
    InputField("ROOT OPENING", rootOpening);
    InputField("GROOVE ANGLE", grooveAngle);
    Number rootOpeningArea = Store(Ext(thickness) * Ext(rootOpening));
    Number secondSideDepth = Store(Ext(thickness) - Ext(grooveDepth) - Ext(rootFace));
    // Each bevel takes the whole angle: it is not halved.
    Number radians = Store(Ext(grooveAngle) * 0.01745);
    Number firstSideGrooveArea = Store(Tangent(radians) * (Ext(grooveDepth) * Ext(grooveDepth) * 0.5));
    Number secondSideGrooveArea = Store(Tangent(radians) * (Ext(secondSideDepth) * Ext(secondSideDepth) * 0.5));
    Number totalArea = Store(Ext(firstSideGrooveArea) + Ext(rootOpeningArea) + Ext(secondSideGrooveArea));
    PrintText("");
    PrintUsing("THE CROSS SECTIONAL AREA OF THIS JOINT IS ###.### SQUARE INCHES", {totalArea});
    PrintText("");
    Number poundsPerFoot = Store(Ext(totalArea) * 12.0f * 0.2833);
    PrintUsing("THIS WELD WILL REQUIRE ###.### POUNDS OF WELD METAL PER FOOT. (THEORETICAL) ", {poundsPerFoot});
    PrintText("");
    Number estimatedPoundsPerFoot = Store(Ext(poundsPerFoot) * 1.13);
    PrintUsing("THE ESTIMATED POUNDS PER FOOT REQUIRED IS ###.###", {estimatedPoundsPerFoot});
    PrintText("");
  } while (ContinuePrompt(false));
}
