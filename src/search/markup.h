// The seven markup text functions that every cut out of a web page is made with.
// Text is 8-bit; positions count from 1 and 0 means "not found".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace linkvane {

// Position of the first occurrence of pattern that begins at start or later; 0 if none.
std::size_t FindFrom(std::string_view pattern, std::string_view text, std::size_t start);

// The characters before the first occurrence of marker; empty when it is absent or at 1.
std::string TextBefore(std::string_view text, std::string_view marker);
std::string_view TextBeforeView(std::string_view text, std::string_view marker);

// text without everything through the occurrence of marker that begins at `at`.
std::string DropThrough(std::string_view text, std::string_view marker, std::size_t at);
std::string_view DropThroughView(std::string_view text, std::string_view marker, std::size_t at);
// The same at the first occurrence; empty text when marker does not occur.
std::string DropThrough(std::string_view text, std::string_view marker);
std::string_view DropThroughView(std::string_view text, std::string_view marker);

// text without leading and trailing characters of code 32 or less.
std::string TrimText(std::string_view text);
std::string_view TrimTextView(std::string_view text);

// Every occurrence of old replaced by replacement, letters compared without case.
std::string ReplaceAllNoCase(std::string_view text, std::string_view old, std::string_view replacement);

// text with every "<...>" tag removed, taken from the left.
std::string StripTags(std::string_view text);

// The decimal digits of text, in order.
std::string KeepDigits(std::string_view text);

}  // namespace linkvane
