#pragma once
// What the seven weld-metal screens share: the two-colour screen they draw and print on,
// and the single-groove screens' bevelled plate.

// Selects the two-colour graphics screen and clears it; the cursor at row 1, column 1.
void StartWeldMetalScreen();

// The left plate of the single-vee and single-bevel sketches: 15 pixels thick, its right
// edge a 5-pixel root face under a bevel 12 pixels across and 10 up.
void DrawBevelledLeftPlate();
