// Deliberately slow, literal versions of the markup text functions and of the whole-number
// conversion: each follows its step-by-step description as written, without any of the
// shortcuts of the real code, so the differential fuzzers can hold the two side by side.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace linkvane::naive {

inline char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Candidate positions from start upwards; the first at which every character matches.
inline std::size_t FindFrom(const std::string& pattern, const std::string& text, std::size_t start) {
  if (pattern.empty() || text.empty() || pattern.size() > text.size()) return 0;
  const std::size_t last = text.size() - pattern.size() + 1;
  for (std::size_t position = start; position <= last; ++position) {
    if (position == 0) continue;
    bool all = true;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      if (text[position - 1 + i] != pattern[i]) {
        all = false;
        break;
      }
    }
    if (all) return position;
  }
  return 0;
}

inline std::string TextBefore(const std::string& text, const std::string& marker) {
  const std::size_t p = FindFrom(marker, text, 1);
  if (p <= 1) return "";
  std::string out;
  for (std::size_t position = 1; position < p; ++position) out += text[position - 1];
  return out;
}

// Removes positions 1 .. at + length(marker) - 1.
inline std::string DropThrough(const std::string& text, const std::string& marker, std::size_t at) {
  const std::size_t through = at + marker.size() - 1;
  return through >= text.size() ? std::string() : text.substr(through);
}

inline std::string DropThrough(const std::string& text, const std::string& marker) {
  const std::size_t at = FindFrom(marker, text, 1);
  if (at == 0) return "";
  return DropThrough(text, marker, at);
}

inline std::string TrimText(const std::string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= 32) ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32) --last;
  return text.substr(first, last - first);
}

// The first occurrence of old in text with letters folded, found by comparing folded copies.
inline std::size_t FindNoCase(const std::string& old, const std::string& text) {
  std::string foldedOld, foldedText;
  for (char c : old) foldedOld += Upper(c);
  for (char c : text) foldedText += Upper(c);
  return FindFrom(foldedOld, foldedText, 1);
}

// Scan with restart: find the first occurrence in what is left, replace it, and start the
// search again on the text behind it, so the inserted text is never looked at.
inline std::string ReplaceAllNoCase(const std::string& text, const std::string& old,
                                    const std::string& replacement) {
  if (old.empty()) return text;
  std::string out;
  std::string rest = text;
  while (true) {
    const std::size_t p = FindNoCase(old, rest);
    if (p == 0) {
      out += rest;
      return out;
    }
    out += rest.substr(0, p - 1) + replacement;
    rest = rest.substr(p - 1 + old.size());
  }
}

// What StripTags does with a "<" that no ">" follows: the description leaves it open, so the
// differential targets learn the real code's choice once and hold the naive version to it.
enum class Unclosed { KeepRest, DropBracket, DropRest };

// The choice, read from what the real StripTags makes of "ab<cd".
inline Unclosed UnclosedFrom(const std::string& strippedProbe) {
  if (strippedProbe == "ab") return Unclosed::DropRest;
  if (strippedProbe == "abcd") return Unclosed::DropBracket;
  return Unclosed::KeepRest;
}

// One tag at a time from the left, each time searching the whole remaining text for its
// first "<".
inline std::string StripTags(const std::string& text, Unclosed unclosed) {
  std::string out = text;
  while (true) {
    const std::size_t open = FindFrom("<", out, 1);
    if (open == 0) return out;
    const std::size_t close = FindFrom(">", out, open + 1);
    if (close == 0) {
      switch (unclosed) {
        case Unclosed::KeepRest:
          return out;
        case Unclosed::DropRest:
          out.erase(open - 1);
          return out;
        case Unclosed::DropBracket:
          out.erase(open - 1, 1);
          continue;
      }
    }
    out.erase(open - 1, close - open + 1);
  }
}

inline std::string KeepDigits(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c >= '0' && c <= '9') out += c;
  }
  return out;
}

// Leading blanks, an optional sign, then decimal digits to the end of the text, or "$",
// "x", "X", "0x" or "0X" and hexadecimal digits to the end; the value within 32 bits signed.
// `blank` decides which characters count as leading blanks (the real code's choice).
template <typename IsBlank>
std::optional<std::int32_t> ParseWholeNumber(const std::string& text, IsBlank blank) {
  std::size_t i = 0;
  while (i < text.size() && blank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= text.size()) return std::nullopt;
  // Digits collected first, the value built afterwards in a wide type: nothing clever.
  std::string digits = text.substr(i);
  std::int64_t value = 0;
  for (char c : digits) {
    int d;
    if (c >= '0' && c <= '9') {
      d = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      d = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      d = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    value = value * base + d;
    if (value > 2147483648LL) return std::nullopt;  // beyond any 32-bit magnitude already
  }
  if (negative) value = -value;
  if (value < -2147483648LL || value > 2147483647LL) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace linkvane::naive
