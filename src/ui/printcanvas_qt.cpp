// QPainter on a QPrinter as the report's print surface.
#include "ui/printcanvas_qt.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPen>
#include <QPrinter>
#include <QString>
#include <algorithm>
#include <cstdlib>

namespace linkvane {

namespace {

// Result texts are 8-bit and stored as found: one byte, one character.
QString ToQString(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QColor ToQColor(CanvasColour colour) {
  return QColor(colour.red, colour.green, colour.blue);
}

const QColor TextColour(Qt::black);

}  // namespace

QtPrintCanvas::QtPrintCanvas(QPrinter& printer)
    : printer_(printer), font_(QFont(), &printer), metrics_(font_, &printer) {}

int QtPrintCanvas::PageWidth() const {
  return printer_.pageLayout().paintRectPixels(printer_.resolution()).width();
}

int QtPrintCanvas::PageHeight() const {
  return printer_.pageLayout().paintRectPixels(printer_.resolution()).height();
}

PageOrientation QtPrintCanvas::Orientation() const {
  return printer_.pageLayout().orientation() == QPageLayout::Landscape ? PageOrientation::Landscape
                                                                       : PageOrientation::Portrait;
}

void QtPrintCanvas::SetOrientation(PageOrientation orientation) {
  if (painter_.isActive()) return;  // a document's pages keep the orientation it began with
  printer_.setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
}

bool QtPrintCanvas::BeginDoc() {
  if (painter_.isActive() || !painter_.begin(&printer_)) return false;
  painter_.setFont(font_);
  // Text is drawn on its background in the brush colour, as on a printer's canvas.
  painter_.setBackgroundMode(Qt::OpaqueMode);
  painter_.setBrush(Qt::NoBrush);
  return true;
}

void QtPrintCanvas::NewPage() {
  if (painter_.isActive()) printer_.newPage();
}

bool QtPrintCanvas::EndDoc() {
  if (!painter_.isActive()) return false;
  return painter_.end();
}

int QtPrintCanvas::TextWidth(std::string_view text) {
  return metrics_.horizontalAdvance(ToQString(text));
}

int QtPrintCanvas::TextHeight(std::string_view) {
  return metrics_.height();
}

void QtPrintCanvas::TextOut(int x, int y, std::string_view text) {
  if (!painter_.isActive()) return;
  // QPainter writes text in the pen colour; the report's text is the font's black, and
  // the pen keeps its own colour for the lines.
  painter_.setPen(QPen(TextColour));
  painter_.setBackground(brush_);
  painter_.drawText(QPoint(x, y + metrics_.ascent()), ToQString(text));
}

void QtPrintCanvas::MoveTo(int x, int y) {
  current_ = QPoint(x, y);
}

void QtPrintCanvas::LineTo(int x, int y) {
  const QPoint to(x, y);
  if (painter_.isActive() && to != current_) {
    // A one-unit line that stops short of its end point: fill the cells it covers.
    const int dx = to.x() - current_.x();
    const int dy = to.y() - current_.y();
    if (dy == 0)
      painter_.fillRect(std::min(current_.x(), to.x() + 1), y, std::abs(dx), 1, pen_);
    else if (dx == 0)
      painter_.fillRect(x, std::min(current_.y(), to.y() + 1), 1, std::abs(dy), pen_);
    else {
      painter_.setPen(QPen(pen_, 1));
      painter_.drawLine(current_, to);
    }
  }
  current_ = to;
}

void QtPrintCanvas::Rectangle(int left, int top, int right, int bottom) {
  if (!painter_.isActive() || right <= left || bottom <= top) return;
  painter_.fillRect(left, top, right - left, bottom - top, brush_);
  FrameCells(left, top, right, bottom, pen_);
}

void QtPrintCanvas::FrameRect(int left, int top, int right, int bottom) {
  if (!painter_.isActive() || right <= left || bottom <= top) return;
  FrameCells(left, top, right, bottom, brush_);
}

void QtPrintCanvas::SetBrushColour(CanvasColour colour) {
  brush_ = ToQColor(colour);
}

void QtPrintCanvas::SetPenColour(CanvasColour colour) {
  pen_ = ToQColor(colour);
}

void QtPrintCanvas::FrameCells(int left, int top, int right, int bottom, const QColor& colour) {
  const int width = right - left;
  const int height = bottom - top;
  painter_.fillRect(left, top, width, 1, colour);
  painter_.fillRect(left, bottom - 1, width, 1, colour);
  painter_.fillRect(left, top, 1, height, colour);
  painter_.fillRect(right - 1, top, 1, height, colour);
}

}  // namespace linkvane
