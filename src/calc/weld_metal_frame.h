#pragma once
// What the seven weld-metal screens share: the two-colour screen they draw and print on,
// the tangent of their groove screens, and the single-groove screens' bevelled plate.
#include "platform/numbers.h"

// Selects the two-colour graphics screen and clears it; the cursor at row 1, column 1.
void StartWeldMetalScreen();

// The tangent of a stored angle in radians, taken in double precision and carried on in
// extended precision.
Extended Tangent(Number radians);

// The left plate of the single-vee and single-bevel sketches: 15 pixels thick, its right
// edge a 5-pixel root face under a bevel 12 pixels across and 10 up.
void DrawBevelledLeftPlate();
