// The program's font: Tahoma (the metric-compatible copy from fonts-wine when installed),
// else DejaVu Sans, always at a pixel height so the layout matches the pictures.
#pragma once

#include <QFont>
#include <QString>

namespace linkvane {

// Registers /usr/share/wine/fonts/tahoma.ttf and tahomabd.ttf with the application's font
// database when they are present. Safe to call more than once; needs a QGuiApplication.
void RegisterApplicationFonts();

// "Tahoma" once registered (or installed), else "DejaVu Sans".
QString ProgramFontFamily();

// The program's font at pixelHeight pixels (the window font is 11, the engine label 13).
// Bold text is DejaVu Sans Bold (see fonts.cpp).
QFont ProgramFont(int pixelHeight, bool bold = false);

}  // namespace linkvane
