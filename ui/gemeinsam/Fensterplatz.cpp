#include "ui/gemeinsam/Fensterplatz.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace {

// Puts `wert` between `von` and `bis` as far as the room allows.
int eingepasst(int wert, int von, int bis) { return std::max(von, std::min(wert, bis)); }

long long flaeche(const QRect& r) {
    return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

long long ueberdeckt(const QRect& r, const std::vector<QRect>& teile) {
    long long summe = 0;
    for (const QRect& teil : teile) summe += flaeche(r.intersected(teil));
    return summe;
}

// Every rectangle of the screen that meets none of `hindernisse` and whose
// edges lie on the edges of the screen or of an obstacle; every largest free
// rectangle is among them.
std::vector<QRect> freieRechtecke(const QRect& bildschirm, const std::vector<QRect>& hindernisse) {
    std::vector<int> xs{bildschirm.left(), bildschirm.right() + 1};
    std::vector<int> ys{bildschirm.top(), bildschirm.bottom() + 1};
    for (const QRect& h : hindernisse) {
        for (const int x : {h.left(), h.right() + 1})
            xs.push_back(eingepasst(x, bildschirm.left(), bildschirm.right() + 1));
        for (const int y : {h.top(), h.bottom() + 1})
            ys.push_back(eingepasst(y, bildschirm.top(), bildschirm.bottom() + 1));
    }
    for (std::vector<int>* kanten : {&xs, &ys}) {
        std::sort(kanten->begin(), kanten->end());
        kanten->erase(std::unique(kanten->begin(), kanten->end()), kanten->end());
    }
    std::vector<QRect> frei;
    for (std::size_t l = 0; l < xs.size(); ++l)
        for (std::size_t r = l + 1; r < xs.size(); ++r)
            for (std::size_t o = 0; o < ys.size(); ++o)
                for (std::size_t u = o + 1; u < ys.size(); ++u) {
                    const QRect rechteck(QPoint(xs[l], ys[o]), QPoint(xs[r] - 1, ys[u] - 1));
                    if (std::none_of(hindernisse.begin(), hindernisse.end(),
                                     [&](const QRect& h) { return h.intersects(rechteck); }))
                        frei.push_back(rechteck);
                }
    return frei;
}

// The order of the sides of the main window a window may stand on.
int seitenrang(const QRect& r, const Fensterlage& lage) {
    const QRect& haupt = lage.hauptfenster;
    if (r.left() > haupt.right()) return lage.linksZuerst ? 1 : 0;
    if (r.right() < haupt.left()) return lage.linksZuerst ? 0 : 1;
    if (r.top() > haupt.bottom()) return 2;
    if (r.bottom() < haupt.top()) return 3;
    const bool rechtsDavon = r.center().x() >= haupt.center().x();
    return rechtsDavon != lage.linksZuerst ? 4 : 5;
}

// The better of two places: over less of what is to be kept free, then over
// less of the main window, then larger, then on the side that comes first,
// then nearer the main window's top left corner.
class Bestenwahl {
public:
    explicit Bestenwahl(const Fensterlage& lage) : lage_(lage) {}

    void pruefe(const QRect& platz) {
        const QPoint ecke = lage_.hauptfenster.topLeft();
        const auto wert = std::make_tuple(
            ueberdeckt(platz, lage_.freihalten), flaeche(platz.intersected(lage_.hauptfenster)),
            -flaeche(platz), seitenrang(platz, lage_),
            std::abs(platz.left() - ecke.x()) + std::abs(platz.top() - ecke.y()));
        if (!gefunden_ || wert < wert_) {
            bester_ = platz;
            wert_ = wert;
            gefunden_ = true;
        }
    }

    // The window of size `groesse` at each place of `raum` that may be best:
    // at its edges or as near the main window's corner as it allows.
    void pruefeIn(const QRect& raum, QSize groesse, const std::vector<int>& xs,
                  const std::vector<int>& ys) {
        const int xBis = raum.right() + 1 - groesse.width();
        const int yBis = raum.bottom() + 1 - groesse.height();
        for (const int x : xs)
            for (const int y : ys)
                pruefe(
                    QRect(QPoint(eingepasst(x, raum.left(), xBis), eingepasst(y, raum.top(), yBis)),
                          groesse));
    }

    bool gefunden() const { return gefunden_; }
    QRect bester() const { return bester_; }

private:
    const Fensterlage& lage_;
    bool gefunden_ = false;
    QRect bester_;
    std::tuple<long long, long long, long long, int, int> wert_{};
};

}  // namespace

QRect fensterplatz(const Fensterlage& lage) {
    const QRect& schirm = lage.bildschirm;
    const QRect& haupt = lage.hauptfenster;
    const QSize mindestens = lage.mindestens.boundedTo(schirm.size());
    const QSize groesse = lage.groesse.expandedTo(mindestens).boundedTo(schirm.size());
    const auto ecken = [](const QRect& raum, QSize g, int x, int y) {
        return std::make_pair(std::vector<int>{raum.left(), raum.right() + 1 - g.width(), x},
                              std::vector<int>{raum.top(), raum.bottom() + 1 - g.height(), y});
    };

    Bestenwahl beiseite(lage);
    for (const QRect& raum : freieRechtecke(schirm, {haupt})) {
        if (raum.width() < mindestens.width() || raum.height() < mindestens.height()) continue;
        const QSize g = groesse.boundedTo(raum.size());
        const auto [xs, ys] = ecken(raum, g, haupt.left(), haupt.top());
        beiseite.pruefeIn(raum, g, xs, ys);
    }
    if (beiseite.gefunden()) return beiseite.bester();

    // Over the main window: at the smallest size, beside each part to keep
    // free or at the screen's edges.
    Bestenwahl wahl(lage);
    auto [xs, ys] = ecken(schirm, mindestens, haupt.left(), haupt.top());
    for (const QRect& teil : lage.freihalten) {
        xs.insert(xs.end(), {teil.left() - mindestens.width(), teil.right() + 1});
        ys.insert(ys.end(), {teil.top() - mindestens.height(), teil.bottom() + 1});
    }
    wahl.pruefeIn(schirm, mindestens, xs, ys);
    return wahl.bester();
}

QRect aufBildschirm(const QRect& rahmen, const QRect& bildschirm) {
    const int breite = std::min(rahmen.width(), bildschirm.width());
    const int hoehe = std::min(rahmen.height(), bildschirm.height());
    return {eingepasst(rahmen.left(), bildschirm.left(), bildschirm.right() + 1 - breite),
            eingepasst(rahmen.top(), bildschirm.top(), bildschirm.bottom() + 1 - hoehe), breite,
            hoehe};
}
