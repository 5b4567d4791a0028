#include "ui/rechenweg/Fensterplatz.h"

#include <algorithm>

namespace {

// Puts `wert` between `von` and `bis` as far as the room allows.
int eingepasst(int wert, int von, int bis) { return std::max(von, std::min(wert, bis)); }

}  // namespace

QRect platzNeben(const QRect& haupt, QSize groesse, const QRect& bildschirm, QSize mindestens) {
    const int rechts = bildschirm.right() - haupt.right();
    const int links = haupt.left() - bildschirm.left();
    const int unten = bildschirm.bottom() - haupt.bottom();
    const int oben = haupt.top() - bildschirm.top();
    groesse = groesse.expandedTo(mindestens);
    const int breite = std::min(groesse.width(), bildschirm.width());
    const int hoehe = std::min(groesse.height(), bildschirm.height());
    const int y = eingepasst(haupt.top(), bildschirm.top(), bildschirm.bottom() + 1 - hoehe);
    const int x = eingepasst(haupt.left(), bildschirm.left(), bildschirm.right() + 1 - breite);

    if (rechts >= breite) return {haupt.right() + 1, y, breite, hoehe};
    if (links >= breite) return {haupt.left() - breite, y, breite, hoehe};
    if (unten >= hoehe) return {x, haupt.bottom() + 1, breite, hoehe};
    if (oben >= hoehe) return {x, haupt.top() - hoehe, breite, hoehe};

    // The free strip, widened to the minimum, which then covers part of
    // the main window.
    const auto streifen = [](int frei, int minimum, int ganz) {
        return std::min(std::max(frei, minimum), ganz);
    };
    const int seitlich = std::max(rechts, links);
    if (seitlich >= std::max(unten, oben)) {
        const int b = streifen(seitlich, mindestens.width(), bildschirm.width());
        return rechts >= links ? QRect(bildschirm.right() + 1 - b, y, b, hoehe)
                               : QRect(bildschirm.left(), y, b, hoehe);
    }
    const int h = streifen(std::max(unten, oben), mindestens.height(), bildschirm.height());
    return unten >= oben ? QRect(x, bildschirm.bottom() + 1 - h, breite, h)
                         : QRect(x, bildschirm.top(), breite, h);
}

QRect aufBildschirm(const QRect& rahmen, const QRect& bildschirm) {
    const int breite = std::min(rahmen.width(), bildschirm.width());
    const int hoehe = std::min(rahmen.height(), bildschirm.height());
    return {eingepasst(rahmen.left(), bildschirm.left(), bildschirm.right() + 1 - breite),
            eingepasst(rahmen.top(), bildschirm.top(), bildschirm.bottom() + 1 - hoehe), breite,
            hoehe};
}
