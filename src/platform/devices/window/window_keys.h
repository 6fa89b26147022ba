#pragma once
// Keys as freeglut reports them, turned into keyboard-buffer keys: one character with its
// code, or a 0 and the PC scan code for a key without a character code.
#include <string>

// A key from the keyboard callback (a character code, Latin-1).
std::string KeyFromCharacter(unsigned char code);
// A key from the special callback; empty for keys that add nothing (modifiers pressed alone).
std::string KeyFromSpecial(int glutKey);
