// SE Rank texts: a row number written with the thousands separator of the user's numeric
// locale (LC_ALL, else LC_NUMERIC, else LANG, as POSIX resolves them).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace linkvane {

// Writes a row number as its SE Rank text.
using RankFormatter = std::function<std::string(std::int32_t)>;

// Decimal digits with separator between groups of three ("1,234" for ","); no separator for "".
std::string FormatRank(std::int32_t number, std::string_view separator);

// The locale name that decides numbers: the first non-empty of LC_ALL, LC_NUMERIC, LANG; "C" when none is.
std::string NumericLocaleName(const char* lcAll, const char* lcNumeric, const char* lang);
// That locale's thousands separator: empty for C/POSIX and for a locale that is not installed.
std::string ThousandsSeparatorOf(const std::string& localeName);

RankFormatter MakeRankFormatter(std::string separator);
// The formatter for the environment of this process.
RankFormatter EnvironmentRankFormatter();

}  // namespace linkvane
