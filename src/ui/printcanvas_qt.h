// The print surface on a real QPrinter: a CUPS printer chosen in QPrintDialog or a PDF file
// (QPrinter::PdfFormat). Device units are printer pixels of the printable area.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPoint>

#include "results/printcanvas.h"

class QPrinter;

namespace linkvane {

class QtPrintCanvas : public PrintCanvas {
 public:
  // The printer must outlive the canvas; make the canvas once the print dialog has set the
  // printer up. The font is the printer's: the application's default font at the printer's
  // resolution.
  explicit QtPrintCanvas(QPrinter& printer);

  int PageWidth() const override;
  int PageHeight() const override;
  PageOrientation Orientation() const override;
  void SetOrientation(PageOrientation orientation) override;

  bool BeginDoc() override;
  void NewPage() override;
  bool EndDoc() override;

  int TextWidth(std::string_view text) override;
  int TextHeight(std::string_view text) override;
  void TextOut(int x, int y, std::string_view text) override;

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void FrameRect(int left, int top, int right, int bottom) override;

  void SetBrushColour(CanvasColour colour) override;
  void SetPenColour(CanvasColour colour) override;

 private:
  // Lines and frames fill whole device pixels, so every rule is exactly one unit wide.
  void FrameCells(int left, int top, int right, int bottom, const QColor& colour);

  QPrinter& printer_;
  QFont font_;
  QFontMetrics metrics_;
  QPainter painter_;
  QColor brush_ = Qt::white;
  QColor pen_ = Qt::black;
  QPoint current_;
};

}  // namespace linkvane
