/*
 * Finds a place for a window beside another one by measuring the free strips on the four sides.
 * QRect::right() and bottom() name the last pixel inside, hence the + 1 wherever a position
 * follows from them.
 */
#include "ui/Fensterplatz.h"

#include <algorithm>

namespace {

// Puts `wert` between `von` and `bis` as far as the room allows.
int eingepasst(int wert, int von, int bis) { return std::max(von, std::min(wert, bis)); }

}  // namespace

QRect platzNeben(const QRect& haupt, QSize groesse, const QRect& bildschirm) {
    const int rechts = bildschirm.right() - haupt.right();
    const int links = haupt.left() - bildschirm.left();
    const int unten = bildschirm.bottom() - haupt.bottom();
    const int oben = haupt.top() - bildschirm.top();
    const int breite = std::min(groesse.width(), bildschirm.width());
    const int hoehe = std::min(groesse.height(), bildschirm.height());
    // The size is already cut to the screen, so the upper bound cannot fall below the lower one.
    // On a screen of rows 0 to 999, a height of 400 allows y up to 600.
    const int y = eingepasst(haupt.top(), bildschirm.top(), bildschirm.bottom() + 1 - hoehe);
    const int x = eingepasst(haupt.left(), bildschirm.left(), bildschirm.right() + 1 - breite);

    if (rechts >= breite) return {haupt.right() + 1, y, breite, hoehe};
    if (links >= breite) return {haupt.left() - breite, y, breite, hoehe};
    if (unten >= hoehe) return {x, haupt.bottom() + 1, breite, hoehe};
    if (oben >= hoehe) return {x, haupt.top() - hoehe, breite, hoehe};

    const int seitlich = std::max(rechts, links);
    if (seitlich >= std::max(unten, oben)) {
        return rechts >= links ? QRect(haupt.right() + 1, y, rechts, hoehe)
                               : QRect(bildschirm.left(), y, links, hoehe);
    }
    return unten >= oben ? QRect(x, haupt.bottom() + 1, breite, unten)
                         : QRect(x, bildschirm.top(), breite, oben);
}
