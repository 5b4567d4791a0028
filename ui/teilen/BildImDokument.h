#pragma once

#include <QObject>
#include <QString>
#include <QTextObjectInterface>
#include <vector>

#include "rechenweg/bild/Bild.h"
#include "rechenweg/loesung/Loesung.h"

class QTextDocument;

// The pictures of the steps inside a printed document: each image of the
// document named bildname(i) is drawn by Bildmaler as picture i of the
// list, in the document's font and as vector lines and areas, so that a
// PDF holds no pixels of them.
class BildImDokument : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    static QString bildname(std::size_t index);

    // The picture of each step, as bars, in the order of the steps.
    static std::vector<Rechenweg::Bild> bilderDerSchritte(const Rechenweg::Loesung& loesung);

    // Lets the document draw its pictures from `bilder`, for as long as it
    // lives.
    static void richteEin(QTextDocument& dokument, std::vector<Rechenweg::Bild> bilder);

    QSizeF intrinsicSize(QTextDocument* dokument, int position, const QTextFormat& format) override;
    void drawObject(QPainter* maler, const QRectF& rechteck, QTextDocument* dokument, int position,
                    const QTextFormat& format) override;

private:
    BildImDokument(QTextDocument& dokument, std::vector<Rechenweg::Bild> bilder);
    const Rechenweg::Bild* bildZu(const QTextFormat& format) const;

    std::vector<Rechenweg::Bild> bilder_;
};
