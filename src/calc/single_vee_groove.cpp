// Option 5: the cross-sectional area of a single-vee groove joint and its weight of weld
// metal per foot, theoretical and with a 15 % allowance.
#include "calc/calculation_screens.h"
#include "calc/continue_prompt.h"
#include "calc/weld_metal_frame.h"
#include "platform/math_library.h"
#include "platform/numbers.h"
#include "platform/operations.h"

void SingleVeeGroove() {
  do {
    Number thickness = 0, rootFace = 0, grooveAngle = 0, rootOpening = 0;
    StartWeldMetalScreen();
    DrawBevelledLeftPlate();
    // Mirrors the bevelled left plate, a 5-pixel root face and then the bevel 12 across and 10 up;
    // the 10 pixels between the two root faces show the root opening.
    DrawLine(250, 180, 475, 180);  // right plate: bottom face, root face, bevel, top face, outer edge
    DrawLine(250, 180, 250, 175);
    DrawLine(250, 175, 262, 165);
    DrawLine(262, 165, 475, 165);
    DrawLine(475, 165, 475, 180);
    InputField("ENTER THE MATERIAL THICKNESS", thickness);
    InputField("ENTER THE ROOT FACE", rootFace);
    InputField("ENTER THE GROOVE ANGLE", grooveAngle);
    // Each bevel takes half the angle; 0.01745 turns degrees into radians.
    Number halfAngle = Store(Ext(grooveAngle) / 2.0f);
    Number radians = Store(Ext(halfAngle) * 0.01745);
    InputField("ENTER THE ROOT OPENING", rootOpening);
    PrintText("");
    Number rootOpeningArea = Store(Ext(thickness) * Ext(rootOpening));
    // The vee's depth below the root face; the vee is two triangles of depth d and width
    // d·tan(half angle), together d² tan.
    Number depthSquared = Store((Ext(thickness) - Ext(rootFace)) * (Ext(thickness) - Ext(rootFace)));
    Number grooveArea = Store(Tangent(radians) * Ext(depthSquared));
    // Thickness 0.5, root face 0.0625, 60 degrees and opening 0.0625 give 0.1914 × 0.577 = 0.110,
    // plus 0.031, so 0.142.
    Number totalArea = Store(Ext(rootOpeningArea) + Ext(grooveArea));
    PrintUsing("THE CROSS SECTIONAL AREA IS ###.### SQUARE INCHES.", {totalArea});
    PrintText("");
    PrintUsing("THE THEORETICAL WEIGHT PER LINEAR FOOT IS ###.### POUNDS PER FOOT.",
               {Store(Ext(totalArea) * 12.0f * 0.2833)});
    PrintText("");
    PrintUsing("THE ESTIMATED WEIGHT PER LINEAR FOOT IS ###.### POUNDS PER FOOT",
               {Store(Ext(totalArea) * 12.0f * 0.2833 * 1.15)});
    PrintText("");
    PrintText("");
  } while (ContinuePrompt(false));
}
