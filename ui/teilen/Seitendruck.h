#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QTextDocument;

// A document of the given HTML in the print font.
std::unique_ptr<QTextDocument> druckDokument(const QString& html);

// Lays the document out on the device's pages and paints them; below each
// page "Seite n von m" when there is more than one. The document is laid out
// for the device from then on. False when the device cannot be painted on.
bool zeichneSeiten(QTextDocument& dokument, QPagedPaintDevice& geraet);

// The document as an A4 PDF with real, searchable text; empty when it could
// not be made.
QByteArray alsPdf(QTextDocument& dokument, const QString& titel);
