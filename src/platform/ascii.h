#pragma once
// Character tests on plain ASCII, the same whatever locale the program runs in.

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A lower-case letter's capital; any other character as it is.
constexpr char Capital(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
