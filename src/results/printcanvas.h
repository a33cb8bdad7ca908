// The print surface the report layout draws on: page size, orientation, pages, text
// extents, text, lines, rectangles and the two colours. A printer (or PDF writer) in the
// ui layer implements it for real; tests record the calls.
#pragma once

#include <cstdint>
#include <string_view>

namespace linkvane {

enum class PageOrientation { Portrait, Landscape };

struct CanvasColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const CanvasColour&, const CanvasColour&) = default;
};

inline constexpr CanvasColour White{255, 255, 255};
inline constexpr CanvasColour Black{0, 0, 0};
inline constexpr CanvasColour Silver{192, 192, 192};

// All positions and sizes are device units within the printable area, x to the right and
// y downwards from its top-left corner. Rectangles and lines follow the usual raster
// convention: the right and bottom edges (and a line's end point) are not drawn.
class PrintCanvas {
 public:
  virtual ~PrintCanvas() = default;

  // The printable area of one page in the current orientation.
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
  virtual PageOrientation Orientation() const = 0;
  // Only between documents.
  virtual void SetOrientation(PageOrientation orientation) = 0;

  // False when the document cannot be started (no printer, an unwritable file).
  virtual bool BeginDoc() = 0;
  virtual void NewPage() = 0;
  // False when the document could not be finished.
  virtual bool EndDoc() = 0;

  // Extent of a text in the current font.
  virtual int TextWidth(std::string_view text) = 0;
  virtual int TextHeight(std::string_view text) = 0;
  // The text with its top-left corner at (x, y), on a background of the brush colour.
  virtual void TextOut(int x, int y, std::string_view text) = 0;

  // A one-unit line in the pen colour from the current point to (x, y).
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  // Filled with the brush colour, outlined one unit wide in the pen colour.
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  // Only a one-unit border, in the brush colour.
  virtual void FrameRect(int left, int top, int right, int bottom) = 0;

  virtual void SetBrushColour(CanvasColour colour) = 0;
  virtual void SetPenColour(CanvasColour colour) = 0;
};

}  // namespace linkvane
