#pragma once
// SIGTERM, SIGINT and SIGHUP end the program as closing its window does: the waiting page
// still printed, the sound device released. They are blocked in every thread and read from
// a descriptor by the window's event loop; once the program has ended, the signal is raised
// again, so that whoever sent it sees the program ended by it.

// Blocks the signals and returns the descriptor they are read from. Call before any thread
// starts, so that every thread inherits the blocked set.
int BlockEndSignals();
// Reads the signal that made the descriptor readable (0 when none was waiting).
int TakeEndSignal(int descriptor);
// Ends the process by `signal` with its default action.
[[noreturn]] void RaiseAgain(int signal);
