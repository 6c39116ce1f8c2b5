#pragma once
// Fonts of the report pages: measured at one fixed resolution (so the
// layout does not depend on the output device) and sized for the device
// they are painted on.

#include "platform/report/qrpages.h"

#include <QFont>
#include <QFontMetricsF>

class QTextDocument;

namespace qrfonts {
// The font to paint a page font with on a device of that logical dpi under
// a painter that maps report pixels onto the device.
QFont PaintFont(const TQRFontSpec& spec, double deviceDpi);
// The same for the device itself, made once per face and resolution and
// kept (valid until the next call): a painter given it finds the font's
// engine without a search.
const QFont& PaintFont(const TQRFontSpec& spec, const QPaintDevice* device);
// Width of a single line of text in report pixels.
double TextWidth(const TQRFontSpec& spec, const QString& text);
// Line height (ascent + descent + leading) in report pixels.
double LineHeight(const TQRFontSpec& spec);
// Ascent, descent and capital height in report pixels: where the ink of a
// line lies about its baseline.
double Ascent(const TQRFontSpec& spec);
double Descent(const TQRFontSpec& spec);
double CapHeight(const TQRFontSpec& spec);
// The lines of a text broken to fit a width (report pixels); hard line
// breaks kept; a word longer than the width is broken inside (and named
// in `broken`, when given).
QStringList WrapText(const TQRFontSpec& spec, const QString& text, double width,
                     QStringList* broken = nullptr);
// Lays out HTML in a width (report pixels) and returns its texts as page
// text operations relative to (0, 0), and its height.
double LayoutHtml(const QString& html, const TQRFontSpec& base, double width,
                  std::vector<TQRPageOp>* ops);
}  // namespace qrfonts
