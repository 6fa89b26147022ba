#pragma once
// The continue question that ends every calculation screen and the cost comparison.
// Returns true when the screen is to run again (Y or YES), false for the menu (N, NO, or
// the third invalid answer). With `blankLineFirst`, a blank line precedes every asking.
bool ContinuePrompt(bool blankLineFirst);
