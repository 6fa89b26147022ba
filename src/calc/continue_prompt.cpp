/*
 * Asks until Y, YES, N or NO comes, in any case; each other answer gets a hint, and the third such
 * answer counts as no.
 */
#include "calc/continue_prompt.h"

#include "platform/operations.h"

bool ContinuePrompt(bool blankLineFirst) {
  TextValue answer;
  Number invalidAnswers = 0;
  for (;;) {
    if (blankLineFirst) PrintText("");
    InputField("WOULD YOU LIKE TO CONTINUE ", answer);
    answer = UpperCase(answer);
    if (answer == "Y" || answer == "YES") return true;
    if (answer == "N" || answer == "NO") return false;
    PrintText("PLEASE ENTER (Y)es OR (N)o");
    invalidAnswers = Store(Ext(invalidAnswers) + 1);
    if (invalidAnswers == 3) return false;
  }
}
