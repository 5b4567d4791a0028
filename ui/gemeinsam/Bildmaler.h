#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

#include "rechenweg/bild/Bild.h"
#include "ui/gemeinsam/Bildfarben.h"

class QPainter;
class QPaintDevice;

// Draws the picture of a step with a QPainter, as vector lines, areas and
// text, the same for the window, the printer and PDF. Every size is a
// multiple of the height of a line of `schrift` on the painter's device, so
// a picture keeps its proportions on screen, at any scaling, and on paper.
// Each colour is told apart in greyscale by a hatching of its own. On a
// printer or PDF a strip whose part lines would lie closer than twice their
// width is drawn without them, with the note "zu viele Teile zum Zeichnen:
// 1 Teil = 1/57", as the screen draws a strip past maxTeileBalken.
// The entry point: it lays the picture out (Bildplan) and hands each of its
// parts to the painter of its form; the colours are in Bildfarben.h.
namespace Bildmaler {

// The height the picture needs at the width `breite`, in the device's
// units for `schrift` on `geraet`.
qreal hoehe(const Rechenweg::Bild& bild, qreal breite, const QFont& schrift,
            const QPaintDevice* geraet);

// The width at which the picture reads well: 24 lines of text.
qreal bevorzugteBreite(const QFont& schrift, const QPaintDevice* geraet);

// The numbers and labels inside a picture: as text on screen; in a
// printed document as the outlines of their letters, so that the text taken
// from the document is the worked solution alone, not the scales beside it.
// The note below a picture is text in both.
enum class Beschriftung { AlsText, AlsLinien };

void zeichne(QPainter& maler, const QRectF& rechteck, const Rechenweg::Bild& bild,
             const QFont& schrift, const Farben& farben,
             Beschriftung beschriftung = Beschriftung::AlsText);

// What the picture shows in words, with its note: for screen readers.
QString beschreibung(const Rechenweg::Bild& bild);

}  // namespace Bildmaler
