// The markup text functions. Each is one left-to-right pass (memmem for the searches), so a
// page of many megabytes is cut in time proportional to its size.
#include "search/markup.h"

#include <string.h>

#include <vector>

namespace linkvane {

namespace {

inline char FoldAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

// Zero-based offset of the first occurrence of pattern at or after from, or npos.
std::size_t Search(std::string_view text, std::string_view pattern, std::size_t from) {
  if (pattern.empty() || from > text.size() || text.size() - from < pattern.size()) {
    return std::string_view::npos;
  }
  const void* hit = memmem(text.data() + from, text.size() - from, pattern.data(), pattern.size());
  return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) : std::string_view::npos;
}

}  // namespace

std::size_t FindFrom(std::string_view pattern, std::string_view text, std::size_t start) {
  if (start < 1) start = 1;
  const std::size_t at = Search(text, pattern, start - 1);
  return at == std::string_view::npos ? 0 : at + 1;
}

std::string_view TextBeforeView(std::string_view text, std::string_view marker) {
  const std::size_t p = FindFrom(marker, text, 1);
  return p > 1 ? text.substr(0, p - 1) : std::string_view{};
}

std::string TextBefore(std::string_view text, std::string_view marker) {
  return std::string(TextBeforeView(text, marker));
}

std::string_view DropThroughView(std::string_view text, std::string_view marker, std::size_t at) {
  if (at == 0) return {};  // no occurrence: nothing stands after it
  const std::size_t removed = at - 1 + marker.size();
  return removed >= text.size() ? std::string_view{} : text.substr(removed);
}

std::string DropThrough(std::string_view text, std::string_view marker, std::size_t at) {
  return std::string(DropThroughView(text, marker, at));
}

std::string_view DropThroughView(std::string_view text, std::string_view marker) {
  return DropThroughView(text, marker, FindFrom(marker, text, 1));
}

std::string DropThrough(std::string_view text, std::string_view marker) {
  return std::string(DropThroughView(text, marker));
}

std::string_view TrimTextView(std::string_view text) {
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string TrimText(std::string_view text) {
  return std::string(TrimTextView(text));
}

std::string ReplaceAllNoCase(std::string_view text, std::string_view old, std::string_view replacement) {
  if (old.empty() || text.size() < old.size()) return std::string(text);
  const std::size_t m = old.size();
  std::string pattern(old);
  for (char& c : pattern) c = FoldAscii(c);
  // Knuth-Morris-Pratt over case-folded bytes: after a mismatch the scan falls back within
  // the pattern instead of re-reading text, so a page of near-misses of a long pattern still
  // costs one look per byte.
  std::vector<std::size_t> border(m, 0);
  for (std::size_t k = 1, b = 0; k < m; ++k) {
    while (b > 0 && pattern[k] != pattern[b]) b = border[b - 1];
    if (pattern[k] == pattern[b]) ++b;
    border[k] = b;
  }
  const char first = pattern[0];
  const char firstUpper = (first >= 'a' && first <= 'z') ? static_cast<char>(first - 32) : first;

  // One pass from the left; after a replacement the scan goes on behind the occurrence, so
  // occurrences never overlap and the inserted text is never searched.
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;
  std::size_t matched = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (matched == 0) {
      // Between candidates only the first character matters: skip to the next one quickly.
      while (i < text.size() && text[i] != first && text[i] != firstUpper) ++i;
      if (i == text.size()) break;
    }
    const char c = FoldAscii(text[i]);
    while (matched > 0 && c != pattern[matched]) matched = border[matched - 1];
    if (c == pattern[matched]) ++matched;
    if (matched == m) {
      out.append(text.substr(copied, i + 1 - m - copied));
      out.append(replacement);
      copied = i + 1;
      matched = 0;
    }
  }
  out.append(text.substr(copied));
  return out;
}

std::string StripTags(std::string_view text) {
  // Removing the first tag never creates a "<" before the next one, so one pass from the left
  // gives what removing tags one at a time gives. A "<" that no ">" follows opens a tag that
  // never ends: it and the rest of the text are dropped.
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t open = text.find('<', from);
    if (open == std::string_view::npos) {
      out.append(text.substr(from));
      break;
    }
    out.append(text.substr(from, open - from));
    const std::size_t close = text.find('>', open + 1);
    if (close == std::string_view::npos) break;
    from = close + 1;
  }
  return out;
}

std::string KeepDigits(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c >= '0' && c <= '9') out.push_back(c);
  }
  return out;
}

}  // namespace linkvane
