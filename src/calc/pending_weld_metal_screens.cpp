// Placeholders until the weld-metal screens are built.
#include "calc/calculation_screens.h"

void FilletWeld() {}
void SingleVeeGroove() {}
void DoubleVeeGroove() {}
void SingleBevelGroove() {}
void DoubleBevelGroove() {}
void PlugWelds() {}
void SquareGroove() {}
