#pragma once
// The program's own procedures: start-up, error handler, menu and credits.

// Entry point of the program's logic: started once per run as the program's flow.
void MainModule();
void ErrorHandler(int errorNumber);
void MainMenu();
[[noreturn]] void CreditsScreen();
