#pragma once
// The calculation screens of the menu's options 1, 2 and 4 to 11. Each runs until its
// continue question sends the user back to the menu.
void CarbonEquivalent();
void CarbonEquivalentAstmA20();
void FilletWeld();
void SingleVeeGroove();
void DoubleVeeGroove();
void SingleBevelGroove();
void DoubleBevelGroove();
void PlugWelds();
void SquareGroove();
void HeatInput();
