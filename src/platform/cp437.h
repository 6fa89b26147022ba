#pragma once
// The UTF-8 form of each code page 437 character.
#include <string_view>

std::string_view Cp437ToUtf8(unsigned char code);
