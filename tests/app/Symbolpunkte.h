#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

// Pixels that tell the program icon apart: the black frame, the green field,
// the stem of the red "1", the red fraction bar and the red tops of "3" and
// "7". Returns the first pixel that differs, or an empty text.
inline QString abweichungVomProgrammsymbol(const QImage& bild) {
    if (bild.size() != QSize(32, 32)) {
        return QStringLiteral("Größe %1 × %2").arg(bild.width()).arg(bild.height());
    }
    const QRgb schwarz = qRgb(0, 0, 0);
    const QRgb gruen = qRgb(0, 255, 0);
    const QRgb rot = qRgb(255, 0, 0);
    const QList<QPair<QPoint, QRgb>> punkte{
        {{0, 0}, schwarz},   {{31, 0}, schwarz}, {{0, 31}, schwarz}, {{31, 31}, schwarz},
        {{16, 31}, schwarz}, {{1, 1}, gruen},    {{30, 30}, gruen},  {{20, 20}, gruen},
        {{5, 12}, rot},      {{6, 16}, rot},     {{11, 10}, rot},    {{16, 11}, rot},
        {{13, 3}, rot},      {{12, 13}, rot},    {{8, 12}, gruen},   {{13, 9}, gruen},
    };
    for (const auto& [ort, farbe] : punkte) {
        const QRgb gezeigt = bild.pixel(ort) & RGB_MASK;
        if (gezeigt != (farbe & RGB_MASK)) {
            return QStringLiteral("Punkt %1,%2: %3 statt %4")
                .arg(ort.x())
                .arg(ort.y())
                .arg(gezeigt, 6, 16, QLatin1Char('0'))
                .arg(farbe & RGB_MASK, 6, 16, QLatin1Char('0'));
        }
    }
    return {};
}
