#pragma once

#include <string>

// The text with every byte that would break a NAME<TAB>VALUE line or reach
// the terminal as a control written as an escape: "\\" for a backslash,
// "\t", "\n" and "\r", and "\xHH" for any other control character (C0,
// DEL, the C1 range) and for a byte that is not part of valid UTF-8.
std::string escapeForLine(const std::string& text);
