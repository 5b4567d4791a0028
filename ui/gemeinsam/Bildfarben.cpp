#include "ui/gemeinsam/Bildfarben.h"

#include <QPalette>

namespace Bildmaler {

using Rechenweg::Bildfarbe;

Farben farbenVon(const QPalette& palette) {
    return {palette.color(QPalette::Text), palette.color(QPalette::Base)};
}

QColor fuellung(Bildfarbe farbe) {
    switch (farbe) {
        case Bildfarbe::Erster:
            return QColor(0xE6, 0x9F, 0x00);
        case Bildfarbe::Zweiter:
            return QColor(0x56, 0xB4, 0xE9);
        case Bildfarbe::Ergebnis:
            return QColor(0x00, 0x9E, 0x73);
        case Bildfarbe::Schueler:
            return QColor(0xD5, 0x5E, 0x00);
    }
    return {};
}

}  // namespace Bildmaler
