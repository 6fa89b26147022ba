// Option 6: the cross-sectional area of a double-vee groove joint, its vees of unequal depth
// allowed, and its weight of weld metal per foot, theoretical and with a 25 % allowance.
#include "calc/calculation_screens.h"
#include "calc/continue_prompt.h"
#include "calc/weld_metal_frame.h"
#include "platform/math_library.h"
#include "platform/numbers.h"
#include "platform/operations.h"

void DoubleVeeGroove() {
  do {
    Number thickness = 0, rootFace = 0, firstSideDepth = 0, rootOpening = 0, grooveAngle = 0;
    StartWeldMetalScreen();
    PlotPoint(10, 180);
    // The left plate from its bottom-left corner: bottom face, lower bevel up and right, root
    // face, upper bevel up and left, top face, then down the outer edge in two moves.
    TextValue leftPlate = "R230 E20 U10 H20 L230 D25 D25";
    DrawCommands(leftPlate);
    PlotPoint(300, 180);
    TextValue rightPlate = "R230 U50 L230 G20 D10 F20";
    DrawCommands(rightPlate);
    InputField("ENTER THICKNESS", thickness);
    InputField("ENTER ROOT FACE", rootFace);
    InputField("ENTER DEPTH OF GROOVE FROM 1ST SIDE", firstSideDepth);
    InputField("ENTER ROOT OPENING", rootOpening);
    InputField("ENTER GROOVE ANGLE ", grooveAngle);
    // What the second side's vee must fill: thickness 1, root face 0.125 and first depth 0.5 leave
    // 0.375.
    Number secondSideDepth = Store(Ext(thickness) - Ext(firstSideDepth) - Ext(rootFace));
    // Each vee spreads the groove angle evenly about the centre line, so its tangent uses half;
    // 0.01745 turns degrees into radians, 60 giving 30 and then 0.5235.
    Number halfAngle = Store(Ext(grooveAngle) / 2.0f);
    Number radians = Store(Ext(halfAngle) * 0.01745);
    Number rootOpeningArea = Store(Ext(thickness) * Ext(rootOpening));
    Number firstSideDepthSquared = Store(Ext(firstSideDepth) * Ext(firstSideDepth));
    // A vee of depth d is two right triangles of d by d·tan(half angle), together d² tan: 0.5 deep
    // at 60 degrees gives 0.25 × 0.577 = 0.144.
    Number firstSideGrooveArea = Store(Tangent(radians) * Ext(firstSideDepthSquared));
    Number secondSideDepthSquared = Store(Ext(secondSideDepth) * Ext(secondSideDepth));
    Number secondSideGrooveArea = Store(Tangent(radians) * Ext(secondSideDepthSquared));
    Number totalArea = Store(Ext(rootOpeningArea) + Ext(firstSideGrooveArea) + Ext(secondSideGrooveArea));
    // The results stand alone on a cleared screen, from the top.
    ClearScreen();
    PrintText("");
    PrintText("");
    PrintUsing("THE CROSS SECTIONAL AREA IS ###.### SQUARE INCHES.", {totalArea});
    PrintText("");
    // 0.2833 pound per cubic inch over 12 inches: an area of 0.288 square inch weighs 0.979 pound
    // per foot.
    PrintUsing("THE THEORETICAL WEIGHT PER LINEAR FOOT IS ###.### POUNDS. ",
               {Store(Ext(totalArea) * 0.2833 * 12.0)});
    PrintText("");
    PrintUsing("THE ESTIMATED WEIGHT PER LINEAR FOOT IS ###.### POUNDS. ",
               {Store(Ext(totalArea) * 0.2833 * 12.0 * 1.25)});
    PrintText("");
  } while (ContinuePrompt(false));
}
