#include "app/program.h"
#include "platform/operations.h"
#include "platform/runtime_error.h"

// Prints the error's message at the cursor of whatever screen is active, in its colours,
// and waits for one key. Returning lets the start-up loop show the main menu afresh.
void ErrorHandler(int errorNumber) {
  if (errorNumber == error_number::kOverflow) {
    PrintText("The Numbers You Have Entered Are To Large.");
  } else if (errorNumber == error_number::kIllegalFunctionCall) {
    PrintText("An illegal function call has been made.");
  } else if (errorNumber == error_number::kDivisionByZero) {
    PrintText("The Numbers You Have Entered Caused Division By ZERO.");
  } else {
    PrintText("THIS PROGRAM REQUIRES GRAPHICS CAPABILITY");
    PrintText("");
    PrintText("");
  }
  PrintText("PRESS ANY KEY TO CONTINUE");
  WaitForKey();
}
