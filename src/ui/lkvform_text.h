// The Qt boundary of the program's 8-bit text: cells, labels and history entries are bytes as
// found; they become QStrings only to be shown and go back to bytes when typed in.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace linkvane {

// Bytes that are valid UTF-8 are read as UTF-8 (the system's code page here); anything else
// is read byte for byte as Latin-1, so no byte is ever dropped from view.
QString DisplayText(std::string_view text);

// Typed text as bytes in the system's code page (UTF-8).
std::string EightBitText(const QString& text);

// A file name as the operating system wants it.
std::string FilePathText(const QString& fileName);

}  // namespace linkvane
