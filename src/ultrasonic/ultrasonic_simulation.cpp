// Option 12: a rough sketch of an angle-beam inspection of a single-vee butt weld (the plate,
// the weld, the transducer and the sound beam) with the depth of the indication it finds.
#include "ultrasonic/ultrasonic_simulation.h"

#include <initializer_list>
#include <string>

#include "platform/math_library.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/operations.h"
#include "ultrasonic/thousandths.h"

namespace {

// Degrees to radians, with pi taken to five decimals.
constexpr double kRadiansPerDegree = 3.14159 / 180;

constexpr int kSpeckleDark = 16;  // the screen keeps four bits: plots the background colour 0
constexpr int kWeldFill = 9;
constexpr int kBeam = 10;
constexpr int kWeldOutline = 12;
constexpr int kTransducer = 14;
constexpr char kDegreeSign[] = "\xF8";

// The beam of the second and third legs: down to the lower surface, then reflected up.
// The sideways run below the surface stays extended; only the sums are rounded.
void DrawReflectedBeam(Number beamAngle, Number thickness, Number depth, Number surfaceDistance) {
  Number bottomX = Store(Sine(beamAngle) * (Ext(thickness) - Ext(depth)) + Ext(surfaceDistance));
  DrawLine(0, thickness, bottomX, 0, kBeam);
  DrawLine(bottomX, 0,
           Store(Ext(surfaceDistance) - Sine(beamAngle) * (Ext(thickness) - Ext(depth))),
           Store(-(Ext(thickness) - Ext(depth))), kBeam);
}

// One result row: each item printed on its own, so an item that does not fit in the rest of
// the row starts the next one; the last item ends the line.
void PrintRow(std::initializer_list<std::string> items) {
  std::size_t left = items.size();
  for (const std::string& item : items) PrintText(item, --left == 0 ? EndLine : NoLineEnd);
}

void Introduction() {
  TextValue answer;
  ClearScreen();
  SetScreenMode(ScreenMode::Text);
  SetColors(7, 9, 0);
  SetTextView(10, 25);
  PrintText(" This program provides a rough graphic representation of the Ultrasonic");
  PrintText("Inpection process. Now so much more is built into a machine.");
  PrintText("Use it to picture where the beam travels and how deep an indication lies.");
  PrintText("");
  InputField("Press Enter to continue", answer);
}

void InspectionPass() {
  SetScreenMode(ScreenMode::Text);
  SetColors(7, 9, 0);
  ClearScreen();
  SetTextView(10, 25);
  ClearScreen();

  Number soundPath = 0, angle = 0, thickness = 0, grooveAngle = 0, rootFace = 0, rootOpening = 0,
         weldDistance = 0;
  InputField("Enter sound path", soundPath);
  InputField("Enter Angle", angle);
  InputField("Enter the material thickness", thickness);
  InputField("Enter the Groove Angle", grooveAngle);
  InputField("Enter the root face", rootFace);
  InputField("Enter the root opening", rootOpening);
  InputField("Enter the Distance From 1st edge of weld to transducer", weldDistance);

  ClearScreen();
  SetScreenMode(ScreenMode::SixteenColour);
  SetPaletteEntry(0, 4);  // a very dark red background

  Number beamAngle = Store(Ext(angle) * kRadiansPerDegree);
  Number halfGroove = Store(Ext(grooveAngle) * kRadiansPerDegree / 2.0);
  // The first leg is decided on the depth before it is rounded.
  Extended exactDepth = Cosine(beamAngle) * Ext(soundPath);
  Number depth = Store(exactDepth);
  Number surfaceDistance = Store(Sine(beamAngle) * Ext(soundPath));
  Number grooveDepth = Store(Ext(thickness) - Ext(rootFace));
  Number faceWidth = Store(Tangent(halfGroove) * Ext(grooveDepth));
  Number bothFaces = Store(Ext(faceWidth) + Ext(faceWidth));

  // x from -3 to 12, y from -2 to 7: the upper surface at y = thickness, the lower at 0,
  // the beam entering at (0, thickness).
  SetWorldWindow(-3.0f, 7.0f, 12.0f, -2.0f);
  DrawLine(-3.0f, thickness, 12.0f, thickness);
  DrawLine(-3.0f, 0, 12.0f, 0);
  // The weld's outline: weld face, groove faces, root faces and root (drawn both ways).
  // Extreme entries can put a corner beyond the Number range; the drawing skips such lines.
  DrawLine(weldDistance, thickness, Store(Ext(weldDistance) + Ext(faceWidth)),
           Store(Ext(thickness) - Ext(grooveDepth)), kWeldOutline);
  DrawLine(Store(Ext(weldDistance) + Ext(faceWidth)), Store(Ext(thickness) - Ext(grooveDepth)),
           Store(Ext(weldDistance) + Ext(faceWidth)), 0, kWeldOutline);
  DrawLine(weldDistance, thickness, Store(Ext(weldDistance) + Ext(bothFaces) + Ext(rootOpening)),
           thickness, kWeldOutline);
  DrawLine(Store(Ext(weldDistance) + Ext(bothFaces) + Ext(rootOpening)), thickness,
           Store(Ext(weldDistance) + Ext(bothFaces) + Ext(rootOpening) - Ext(faceWidth)),
           Store(Ext(thickness) - Ext(grooveDepth)), kWeldOutline);
  DrawLine(Store(Ext(weldDistance) + Ext(bothFaces) - Ext(faceWidth) + Ext(rootOpening)),
           Store(Ext(thickness) - Ext(grooveDepth)),
           Store(Ext(weldDistance) + Ext(bothFaces) - Ext(faceWidth) + Ext(rootOpening)), 0,
           kWeldOutline);
  DrawLine(Store(Ext(weldDistance) + Ext(bothFaces) - Ext(faceWidth) + Ext(rootOpening)), 0,
           Store(Ext(weldDistance) + Ext(faceWidth)), 0, kWeldOutline);
  DrawLine(Store(Ext(weldDistance) + Ext(faceWidth)), 0,
           Store(Ext(weldDistance) + Ext(faceWidth) + Ext(rootOpening)), 0, kWeldOutline);
  // The fill point sits on the left root face's vertical, at half the thickness: nothing is
  // filled when that lands on the outline (a high root face, or no groove angle).
  FloodFill(Store(Ext(weldDistance) + Ext(bothFaces) / 2.0f), Store(Ext(thickness) / 2.0f),
            kWeldFill, kWeldOutline);
  Number boxTop = Store(Ext(thickness) + 0.2);
  DrawLine(-0.25f, thickness, 0.375f, thickness, kTransducer);
  DrawLine(-0.25f, boxTop, 0.375f, boxTop, kTransducer);
  DrawLine(-0.25f, thickness, -0.25f, boxTop, kTransducer);
  DrawLine(0.375f, thickness, 0.375f, boxTop, kTransducer);

  // Stays 0 when no leg below holds, so a depth from an earlier pass is never shown.
  Number indicationDepth = 0;
  if (Ext(thickness) - exactDepth >= 0) {
    // First leg: the path ends before the lower surface.
    Number endHeight = Store(Ext(thickness) - Ext(depth));
    DrawLine(0, thickness, surfaceDistance, endHeight, kBeam);
    // Speckle about the end of the beam, darkening what it falls on.
    Number speckle = 0;
    while (speckle < 0.08f) {
      Number above = RandomNumber();
      PlotPoint(Store(Ext(surfaceDistance) + Ext(speckle)),
                Store(Ext(above) * Ext(speckle) + Ext(endHeight)), kSpeckleDark);
      Number below = RandomNumber();
      PlotPoint(Store(Ext(surfaceDistance) - Ext(speckle)),
                Store(Ext(endHeight) - Ext(below) * Ext(speckle)), kSpeckleDark);
      Number step = RandomNumber();
      speckle = Store(Ext(step) * 0.0033 + Ext(speckle));
    }
    indicationDepth = Store(CutToThousandths(depth));
  } else if (depth > thickness && 2 * Ext(thickness) >= Ext(depth)) {
    // Second leg: reflected once from the lower surface.
    DrawReflectedBeam(beamAngle, thickness, depth, surfaceDistance);
    indicationDepth = Store(-((CutToThousandths(depth) - Ext(thickness)) - Ext(thickness)));
    // A short upright stroke rising from the end of the reflected beam.
    Number speckle = 0;
    while (speckle < 0.08f) {
      PlotPoint(Store(Ext(surfaceDistance) - Sine(beamAngle) * (Ext(thickness) - Ext(depth))),
                Store(Ext(speckle) - (Ext(thickness) - Ext(depth))));
      Number step = RandomNumber();
      speckle = Store(Ext(step) * 0.0033 + Ext(speckle));
    }
  } else if (4.0f * Ext(thickness) >= Ext(depth)) {
    // Third leg: drawn as the second, without marks.
    Beep();
    PrintText("The Graphics for the Third Leg are not programmed");
    DrawReflectedBeam(beamAngle, thickness, depth, surfaceDistance);
    indicationDepth = Store((CutToThousandths(depth) - Ext(thickness) * 3.0f) + Ext(thickness));
  }

  SetTextView(25, 30);
  PrintRow({"Transducer Angle", NumberText(angle), kDegreeSign, "   Material Thickness",
            NumberText(thickness), "in.", "   Sound Path", NumberText(soundPath), "in"});
  PrintRow({"Depth of Indication", NumberText(Store(CutToThousandths(indicationDepth))), "in",
            "  Distance from Trans.", NumberText(Store(CutToThousandths(surfaceDistance))), "in"});
  PrintRow({"Groove Angle", NumberText(grooveAngle), kDegreeSign, "     Root Opening",
            NumberText(Store(CutToThousandths(rootOpening))), "    Root Face",
            NumberText(Store(CutToThousandths(rootFace)))});
}

bool AnotherWanted() {
  TextValue answer;
  PrintText("");
  InputField("Would you like to do another", answer);
  answer = UpperCase(answer);
  return answer == "YES" || answer == "Y";
}

}  // namespace

void UltrasonicSimulation() {
  Introduction();
  do {
    InspectionPass();
  } while (AnotherWanted());
  SetScreenMode(ScreenMode::Text);
}
