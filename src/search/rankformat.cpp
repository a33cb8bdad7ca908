// SE Rank formatting with the locale's thousands separator.
#include "search/rankformat.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>

namespace linkvane {

// Turns a row number into text with a separator between groups of three digits. For the process
// environment, a locale name is chosen first, its separator is looked up once, and the resulting
// callable keeps its own copy, so a later change of the environment does not affect a formatter
// already made.
std::string FormatRank(std::int32_t number, std::string_view separator) {
  // Widened to 64 bits before negating, because -2147483648 has no positive 32-bit counterpart.
  const std::string digits = std::to_string(number < 0 ? -static_cast<std::int64_t>(number) : number);
  std::string text;
  if (number < 0) text += '-';
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // Tests how many digits remain: for 1234567 that is 6 at i = 1 and 3 at i = 4, giving
    // 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
    text += digits[i];
  }
  return text;
}

std::string NumericLocaleName(const char* lcAll, const char* lcNumeric, const char* lang) {
  for (const char* name : {lcAll, lcNumeric, lang}) {
    if (name && *name) return name;
  }
  return "C";
}

std::string ThousandsSeparatorOf(const std::string& localeName) {
  // newlocale fails (and we fall back to no separator) when the locale is not installed.
  locale_t locale = newlocale(LC_NUMERIC_MASK, localeName.c_str(), static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return {};
  const char* separator = nl_langinfo_l(THOUSEP, locale);
  // Copied before freelocale, since the text belongs to the locale object.
  std::string result = separator ? separator : "";
  freelocale(locale);
  return result;
}

RankFormatter MakeRankFormatter(std::string separator) {
  return [separator = std::move(separator)](std::int32_t number) { return FormatRank(number, separator); };
}

RankFormatter EnvironmentRankFormatter() {
  return MakeRankFormatter(ThousandsSeparatorOf(
      NumericLocaleName(std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"), std::getenv("LANG"))));
}

}  // namespace linkvane
