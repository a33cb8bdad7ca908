/*
 * Defines the program's version text as one shared compile-time constant.
 */
#pragma once

namespace linkvane {
inline constexpr const char* Version = "1.0.0";
}
