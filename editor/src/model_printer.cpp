// The printer is used as a text device: one line after another from the top of the printable
// area, a new page when the next line would not fit.
#include "model_printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace {

// The painter would put a tab at its own stops, counted from the page's edge and not from the
// model line: a tab becomes the blanks up to the next stop of the editor's (every TabColumns).
QString expandTabs(const QString& line) {
  if (!line.contains('\t'))
    return line;
  QString expanded;
  for (const QChar c : line) {
    if (c == '\t')
      expanded += QString(TabColumns - expanded.size() % TabColumns, ' ');
    else
      expanded += c;
  }
  return expanded;
}

}  // namespace

QStringList printedLines(const QStringList& modelLines) {
  QStringList lines;
  for (int i = 0; i < 6; ++i)
    lines << QString();
  for (const QString& line : modelLines)
    lines << "         " + expandTabs(line);
  return lines;
}

bool printModel(QPrinter& printer, const QStringList& modelLines, const QFont& font) {
  QPainter painter;
  if (!painter.begin(&printer))
    return false;
  // The editor's font is sized in screen pixels; on paper the same size is taken in points.
  QFont paperFont(font);
  if (font.pixelSize() > 0)
    paperFont.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
  painter.setFont(QFont(paperFont, painter.device()));
  painter.setPen(Qt::black);
  const QFontMetricsF metrics(painter.font(), painter.device());
  const qreal pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
  // The pages are laid out from the first; those outside a chosen range are not printed.
  const bool ranged = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
  int page = 1;
  int lastPrinted = 0;  // the page the printer is on, 0 before the first printed line
  qreal top = 0;
  for (const QString& line : printedLines(modelLines)) {
    if (top + metrics.height() > pageHeight && top > 0) {
      ++page;
      top = 0;
    }
    if (!ranged || (page >= printer.fromPage() && page <= printer.toPage())) {
      if (lastPrinted != 0 && lastPrinted != page)
        printer.newPage();
      lastPrinted = page;
      painter.drawText(QPointF(0, top + metrics.ascent()), line);
    }
    top += metrics.lineSpacing();
  }
  return true;
}
