/*
 * Every weld-metal screen calls StartWeldMetalScreen first; DrawBevelledLeftPlate draws a closed
 * outline from (10, 180) back to it.
 */
#include "calc/weld_metal_frame.h"

#include "platform/operations.h"

void StartWeldMetalScreen() {
  SetScreenMode(ScreenMode::TwoColour);
  ClearScreen();
}

void DrawBevelledLeftPlate() {
  DrawLine(10, 180, 240, 180);
  DrawLine(240, 180, 240, 175);
  DrawLine(240, 175, 228, 165);
  DrawLine(228, 165, 10, 165);
  DrawLine(10, 165, 10, 180);
}
