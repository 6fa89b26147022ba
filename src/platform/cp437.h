#pragma once
// The UTF-8 form of a code page 437 text.
#include <string>
#include <string_view>

std::string Cp437ToUtf8(std::string_view text);
