#pragma once
// Text for the catalogue's PDF fonts, which are declared with the Mac OS Roman encoding of the
// PDF standard fonts: one byte a character, ASCII below 128 and Mac Roman's own order above.

#include <string>
#include <string_view>

/// UTF-8 text as Mac Roman bytes. A character that Mac Roman lacks becomes its nearest
/// spelling in letters it has ("x" for the multiplication sign, "Ohm" for the ohm sign), else
/// "?"; so do control characters and bytes that are not UTF-8. Tabs become blanks.
std::string Utf8ToMacRoman(std::string_view utf8);
