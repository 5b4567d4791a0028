#include "rechenweg/zeilenpruefung/Schrittnotiz.h"

#include "rechenweg/zeilenpruefung/Notizrechnung.h"
#include "rechenweg/zeilenpruefung/Notizterm.h"
#include "rechenweg/zeilenpruefung/Notizwort.h"

namespace Rechenweg {

namespace {

using namespace Randnotiz;

// The comparison goes as deep as a chain of operations is long; a longer
// part, far beyond a line of an exercise book, gets no note.
constexpr std::size_t MeisteKnoten = 2000;

// Where a node stands in the part before: at its top, as an operand of
// "+"/"−" (so that a product there is Punkt vor Strich), or elsewhere.
enum class Umfeld { Oben, InStrichrechnung, Sonst };

class Stellenvergleich {
public:
    Stellenvergleich(const Schulterm& vorher, const Schulterm& nachher)
        : v_(vorher), n_(nachher), werteV_(knotenwerte(vorher)), werteN_(knotenwerte(nachher)) {}

    std::string notiz() {
        if (v_.wurzel < 0 || n_.wurzel < 0) return {};
        vergleiche(ohneKlammer(v_, v_.wurzel), ohneKlammer(n_, n_.wurzel), Umfeld::Oben);
        return passt_ ? notizAus(schritte_) : std::string{};
    }

private:
    const Schulknoten& vk(std::int32_t i) const { return knotenVon(v_, i); }
    const Schulknoten& nk(std::int32_t j) const { return knotenVon(n_, j); }
    void merke(Notizart art, Gross zahl = 0) { schritte_.push_back({art, zahl}); }
    void merke(const std::vector<Teilschritt>& schritte) {
        schritte_.insert(schritte_.end(), schritte.begin(), schritte.end());
    }
    // Nothing when the step fits no operation: then the whole note is empty.
    void merke(const std::optional<std::vector<Teilschritt>>& schritte) {
        if (schritte)
            merke(*schritte);
        else
            passt_ = false;
    }

    bool istBruchstrich(std::int32_t j) const {
        const Schulknoten& b = nk(ohneKlammer(n_, j));
        if (b.art == Schulknotenart::Gegenzahl) return istBruchstrich(b.links);
        return b.art == Schulknotenart::Bruchstrich;
    }

    // A number as written, or a fraction written with its expansion.
    std::optional<Zahlform> zahlNachher(std::int32_t j) const {
        if (std::optional<Zahlform> z = zahlform(n_, j)) return z;
        const std::optional<Erweiterungsform> form = erweiterungsform(n_, j);
        return form ? std::optional<Zahlform>(form->ergebnis) : std::nullopt;
    }

    std::optional<Wert> wertVorher(std::int32_t i) const {
        return werteV_[static_cast<std::size_t>(i)];
    }
    std::optional<Wert> wertNachher(std::int32_t j) const {
        return werteN_[static_cast<std::size_t>(j)];
    }

    bool gleichwertig(std::int32_t i, std::int32_t j) const {
        const std::optional<Wert> a = wertVorher(i);
        const std::optional<Wert> b = wertNachher(j);
        return a && b && *a == *b;
    }

    // Walks down the left operands in a loop (a long chain leans left), the
    // right ones by recursion.
    void vergleiche(std::int32_t i, std::int32_t j, Umfeld umfeld) {
        for (;;) {
            if (gleichGeschrieben(v_, i, n_, j)) return;
            if (!gleichwertig(i, j)) {
                passt_ = false;
                return;
            }
            const Schulknoten& a = vk(i);
            const Schulknoten& b = nk(j);
            if (a.art == Schulknotenart::Klammer) {
                const Schulknotenart innen = vk(ohneKlammer(v_, i)).art;
                if (umfeld != Umfeld::Oben && zahlform(n_, j) &&
                    (istStrichrechnung(innen) || istPunktrechnung(innen)))
                    return merke(Notizart::Klammer);
                i = a.links;
                if (b.art == Schulknotenart::Klammer) j = b.links;
                umfeld = Umfeld::Sonst;
                continue;
            }
            if (b.art == Schulknotenart::Klammer) {
                j = b.links;
                continue;
            }
            const std::optional<Zahlform> za = zahlform(v_, i);
            const std::optional<Zahlform> zb = zahlform(n_, j);
            if (za && zb) return merke(zahlZuZahl(*za, *zb));
            if (za) {
                if (const std::optional<Erweiterungsform> form = erweiterungsform(n_, j)) {
                    if (form->bruch.zaehler == za->zaehler && form->bruch.nenner == za->nenner)
                        return merke(form->geteilt ? Notizart::Gekuerzt : Notizart::Erweitert,
                                     form->zahl);
                }
                if (za->art == Schulknotenart::Gemischt && istBruchstrich(j))
                    return merke(Notizart::InBruch);
            }
            if (a.art == b.art && a.links >= 0) {
                if (a.rechts < 0) {
                    i = a.links;
                    j = b.links;
                    umfeld = Umfeld::Sonst;
                    continue;
                }
                if (istStrichrechnung(a.art) && gleicherNenner(i, j)) return;
                if (gleichwertig(a.links, b.links) && gleichwertig(a.rechts, b.rechts)) {
                    // A product within a product of a sum is still Punkt vor Strich.
                    const bool strich =
                        istStrichrechnung(a.art) ||
                        (istPunktrechnung(a.art) && umfeld == Umfeld::InStrichrechnung);
                    umfeld = strich ? Umfeld::InStrichrechnung : Umfeld::Sonst;
                    vergleiche(a.rechts, b.rechts, umfeld);
                    i = a.links;
                    j = b.links;
                    continue;
                }
            }
            return vergleicheUngleich(i, j, umfeld, zb);
        }
    }

    // Two nodes of equal value whose operations or operands differ in value.
    void vergleicheUngleich(std::int32_t i, std::int32_t j, Umfeld umfeld,
                            const std::optional<Zahlform>& zb) {
        const Schulknoten& a = vk(i);
        const Schulknoten& b = nk(j);
        if (ohneVorzeichenform(v_, i) == ohneVorzeichenform(n_, j)) {
            const bool umgestellt = !istStrichrechnung(a.art) && !istStrichrechnung(b.art);
            return merke(umgestellt ? Notizart::Vorzeichen : Notizart::Vorzeichenregel);
        }
        if (verkuerzteKette(i, j)) return;
        if (a.art == Schulknotenart::Geteilt && b.art == Schulknotenart::Produkt)
            return kehrwertGenommen(i, j);
        if (a.art == Schulknotenart::Produkt && b.art == Schulknotenart::Produkt)
            return merke(gekuerztesProdukt(zahlform(v_, a.links), zahlform(v_, a.rechts),
                                           zahlform(n_, b.links), zahlform(n_, b.rechts)));
        if (ausmultipliziert(i, j)) return merke(Notizart::Ausmultipliziert);
        if (zb) return ausgerechnet(i, *zb, umfeld);
        if (b.art == Schulknotenart::Bruchstrich && istStrichrechnung(a.art))
            return merke(Notizart::EinBruchstrich);
        if (b.art == Schulknotenart::Bruchstrich && a.art == Schulknotenart::Produkt)
            return merke(Notizart::BruecheMultipliziert);
        passt_ = false;
    }

    std::optional<std::vector<Rechenglied>> zahlglieder(const std::vector<Glied>& glieder,
                                                        std::size_t von, std::size_t bis) const {
        std::vector<Rechenglied> zahlen;
        for (std::size_t k = von; k < bis; ++k) {
            const std::optional<Zahlform> z = zahlform(v_, glieder[k].knoten);
            if (!z) return std::nullopt;
            zahlen.push_back({*z, glieder[k].gegen});
        }
        return zahlen;
    }

    // "1/2 + 1/3" → "3/6 + 2/6": every operand kept in value, all over one denominator.
    bool gleicherNenner(std::int32_t i, std::int32_t j) {
        const std::vector<Glied> ga = kette(v_, i);
        const std::vector<Glied> gb = kette(n_, j);
        if (ga.size() != gb.size()) return false;
        std::vector<Zahlform> vorher;
        std::vector<Zahlform> nachher;
        for (std::size_t k = 0; k < ga.size(); ++k) {
            const std::optional<Zahlform> za = zahlform(v_, ga[k].knoten);
            const std::optional<Zahlform> zb = zahlNachher(gb[k].knoten);
            if (!za || !zb ||
                gliedwert({*za, ga[k].gegen}, true) != gliedwert({*zb, gb[k].gegen}, true))
                return false;
            vorher.push_back(*za);
            nachher.push_back(*zb);
        }
        const std::optional<std::vector<Teilschritt>> schritte = aufGleichenNenner(vorher, nachher);
        if (!schritte) return false;
        for (std::size_t k = 0; k < ga.size(); ++k)
            if (ga[k].gegen != gb[k].gegen) merke(Notizart::Vorzeichenregel);
        merke(*schritte);
        return true;
    }

    // "a + b + c" → "a + d": a run of operands of one chain computed.
    bool verkuerzteKette(std::int32_t i, std::int32_t j) {
        const Schulknotenart art = vk(i).art;
        const Schulknotenart artNachher = nk(j).art;
        if (!(istStrichrechnung(art) && istStrichrechnung(artNachher)) &&
            !(istPunktrechnung(art) && istPunktrechnung(artNachher)))
            return false;
        const std::vector<Glied> ga = kette(v_, i);
        const std::vector<Glied> gb = kette(n_, j);
        if (gb.size() >= ga.size()) return false;
        const auto gleich = [&](const Glied& x, const Glied& y) {
            return x.gegen == y.gegen && gleichGeschrieben(v_, x.knoten, n_, y.knoten);
        };
        std::size_t vorn = 0;
        while (vorn < gb.size() && gleich(ga[vorn], gb[vorn])) ++vorn;
        std::size_t hinten = 0;
        while (hinten + vorn < gb.size() &&
               gleich(ga[ga.size() - 1 - hinten], gb[gb.size() - 1 - hinten]))
            ++hinten;
        if (vorn + hinten + 1 != gb.size()) return false;
        const Glied& neu = gb[vorn];
        const std::optional<Zahlform> ergebnis = zahlform(n_, neu.knoten);
        const std::optional<std::vector<Rechenglied>> zahlen =
            zahlglieder(ga, vorn, ga.size() - hinten);
        if (!ergebnis || !zahlen ||
            !passtZurKette(*zahlen, istStrichrechnung(art), neu.gegen, *ergebnis))
            return false;
        if (istStrichrechnung(art))
            merke(summeAusgerechnet(*zahlen, *ergebnis));
        else if (zahlen->size() == 2 && !zahlen->front().gegen)
            merke(punktAusgerechnet(zahlen->front().zahl, (*zahlen)[1].zahl, (*zahlen)[1].gegen,
                                    *ergebnis));
        else
            merke(Notizart::Ausgerechnet);
        return true;
    }

    // "3 · (1/2 + 1/4)" → "3/2 + 3/4": every operand of the bracket times the
    // factor, in the order and with the signs of the bracket.
    bool ausmultipliziert(std::int32_t i, std::int32_t j) const {
        const Schulknoten& a = vk(i);
        if (a.art != Schulknotenart::Produkt || !istStrichrechnung(nk(j).art)) return false;
        const bool klammerRechts = vk(a.rechts).art == Schulknotenart::Klammer;
        const std::int32_t klammer = klammerRechts ? a.rechts : a.links;
        const std::int32_t summe = ohneKlammer(v_, klammer);
        const std::optional<Wert> faktor = wertVorher(klammerRechts ? a.links : a.rechts);
        if (vk(klammer).art != Schulknotenart::Klammer || !istStrichrechnung(vk(summe).art) ||
            !faktor)
            return false;
        const std::vector<Glied> ga = kette(v_, summe);
        const std::vector<Glied> gb = kette(n_, j);
        if (ga.size() != gb.size()) return false;
        for (std::size_t k = 0; k < ga.size(); ++k) {
            const std::optional<Wert> vorher = wertVorher(ga[k].knoten);
            const std::optional<Wert> mit = vorher ? mal(*vorher, *faktor) : std::nullopt;
            if (ga[k].gegen != gb[k].gegen || !mit || mit != wertNachher(gb[k].knoten))
                return false;
        }
        return true;
    }

    void kehrwertGenommen(std::int32_t i, std::int32_t j) {
        const Schulknoten& a = vk(i);
        const Schulknoten& b = nk(j);
        const std::optional<Wert> divisor = wertVorher(a.rechts);
        const std::optional<Wert> kehr = divisor ? kehrwert(*divisor) : std::nullopt;
        const std::optional<Wert> faktor = wertNachher(b.rechts);
        merke(Notizart::Kehrwert);
        if (kehr && faktor && *kehr == *faktor) {
            const std::optional<Zahlform> d = zahlform(v_, a.rechts);
            if (d && d->art == Schulknotenart::Gemischt) merke(Notizart::InBruch);
            return vergleiche(a.links, b.links, Umfeld::Sonst);
        }
        std::optional<Zahlform> umgedreht = zahlform(v_, a.rechts);
        if (umgedreht) std::swap(umgedreht->zaehler, umgedreht->nenner);
        merke(gekuerztesProdukt(zahlform(v_, a.links), umgedreht, zahlform(n_, b.links),
                                zahlform(n_, b.rechts)));
    }

    void ausgerechnet(std::int32_t i, const Zahlform& ergebnis, Umfeld umfeld) {
        const Schulknoten& a = vk(i);
        if (umfeld == Umfeld::InStrichrechnung && istPunktrechnung(a.art))
            return merke(Notizart::PunktVorStrich);
        if (istStrichrechnung(a.art) || istPunktrechnung(a.art)) {
            const std::vector<Glied> glieder = kette(v_, i);
            const std::optional<std::vector<Rechenglied>> zahlen =
                zahlglieder(glieder, 0, glieder.size());
            if (!zahlen) {
                for (const Glied& g : glieder)
                    if (istStrichrechnung(a.art) && istPunktrechnung(vk(g.knoten).art))
                        merke(Notizart::PunktVorStrich);
                return merke(Notizart::Ausgerechnet);
            }
            if (istStrichrechnung(a.art)) return merke(summeAusgerechnet(*zahlen, ergebnis));
            if (zahlen->size() == 2)
                return merke(punktAusgerechnet(zahlen->front().zahl, (*zahlen)[1].zahl,
                                               (*zahlen)[1].gegen, ergebnis));
            return merke(Notizart::Ausgerechnet);
        }
        if (a.art == Schulknotenart::Bruchstrich) {
            const std::int32_t zaehler = ohneKlammer(v_, a.links);
            const Schulknotenart oben = vk(zaehler).art;
            const std::vector<Glied> glieder = kette(v_, zaehler);
            const bool zahlen = zahlglieder(glieder, 0, glieder.size()).has_value();
            merke(erweiterungsform(v_, i) || !zahlen  ? Notizart::Ausgerechnet
                  : oben == Schulknotenart::Summe     ? Notizart::ZaehlerAddiert
                  : oben == Schulknotenart::Differenz ? Notizart::ZaehlerSubtrahiert
                  : oben == Schulknotenart::Produkt   ? Notizart::BruecheMultipliziert
                                                      : Notizart::Ausgerechnet);
            const std::optional<Wert> nenner = wertVorher(a.rechts);
            if (nenner && (nenner->z < 0 ? -nenner->z : nenner->z) > ergebnis.nenner)
                merke(Notizart::Gekuerzt);
            return;
        }
        merke(Notizart::Ausgerechnet);
    }

    const Schulterm& v_;
    const Schulterm& n_;
    std::vector<std::optional<Wert>> werteV_;
    std::vector<std::optional<Wert>> werteN_;
    std::vector<Teilschritt> schritte_;
    bool passt_ = true;
};

}  // namespace

std::string schrittnotiz(const Schulterm& vorher, const Schulterm& nachher) {
    if (vorher.knoten.size() > MeisteKnoten || nachher.knoten.size() > MeisteKnoten) return {};
    return Stellenvergleich(vorher, nachher).notiz();
}

}  // namespace Rechenweg
