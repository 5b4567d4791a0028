#include "rechenweg/zeilenpruefung/Notizrechnung.h"

#include <utility>

#include "rechenweg/loesung/Bruchrechnung.h"

namespace Rechenweg::Randnotiz {

namespace {

std::optional<Wert> wertDer(const Zahlform& z) {
    return wertVon(z.negativ ? -z.zaehler : z.zaehler, z.nenner);
}

// The least common multiple of the denominators; nothing beyond the range.
std::optional<Gross> kgvDerNenner(const std::vector<Gross>& nenner) {
    Gross kgv = 1;
    for (const Gross n : nenner) {
        if (n <= 0) return std::nullopt;
        if (__builtin_mul_overflow(kgv / ggt(kgv, n), n, &kgv)) return std::nullopt;
    }
    return kgv;
}

bool gemischt(const Zahlform& z) { return z.art == Schulknotenart::Gemischt; }

// A mixed number turned into a fraction on the way, or the result written as one.
void umwandlungen(const std::vector<Zahlform>& vorher, const Zahlform& ergebnis,
                  std::vector<Teilschritt>& schritte) {
    bool einGemischter = false;
    for (const Zahlform& z : vorher) {
        einGemischter = einGemischter || gemischt(z);
        if (gemischt(z) && !gemischt(ergebnis)) schritte.push_back({Notizart::InBruch});
    }
    if (!einGemischter && gemischt(ergebnis)) schritte.push_back({Notizart::InGemischt});
}

// 6/8 → 9/12: reduced to the fraction of the common divisor of the
// denominators (3/4) and expanded from there; the divisor and the factor.
std::optional<std::pair<Gross, Gross>> ueberGekuerzt(Gross a, Gross b, Gross c, Gross d) {
    if (b <= 0 || d <= 0) return std::nullopt;
    const Gross g = ggt(b, d);
    const Gross durch = b / g;
    const Gross mit = d / g;
    Gross produkt = 0;
    if (durch == 1 || mit == 1 || a % durch != 0 ||
        __builtin_mul_overflow(a / durch, mit, &produkt) || produkt != c)
        return std::nullopt;
    return std::pair{durch, mit};
}

// 6/8 : 2/4 = 3/2: numerator by numerator and denominator by denominator,
// which goes where both divide without a remainder.
bool durchZaehlerUndNenner(const Zahlform& links, const Zahlform& rechts,
                           const Zahlform& ergebnis) {
    if (gemischt(links) || gemischt(rechts) || gemischt(ergebnis) || rechts.nenner == 1 ||
        rechts.zaehler == 0 || rechts.nenner == 0)
        return false;
    return links.zaehler % rechts.zaehler == 0 && links.nenner % rechts.nenner == 0 &&
           ergebnis.zaehler == links.zaehler / rechts.zaehler &&
           ergebnis.nenner == links.nenner / rechts.nenner;
}

}  // namespace

std::optional<Wert> gliedwert(const Rechenglied& glied, bool strich) {
    const std::optional<Wert> w = wertDer(glied.zahl);
    if (!w || !glied.gegen) return w;
    return strich ? negativ(*w) : kehrwert(*w);
}

std::optional<std::vector<Teilschritt>> zahlZuZahl(const Zahlform& vorher,
                                                   const Zahlform& nachher) {
    std::vector<Teilschritt> schritte;
    // Two minus signs inside give plus; one goes in front.
    if (vorher.minusInnen && !nachher.minusInnen)
        schritte.push_back({vorher.negativ ? Notizart::Vorzeichen : Notizart::Vorzeichenregel});
    else if (vorher.minusZeichen >= nachher.minusZeichen + 2 && vorher.zaehler != 0)
        schritte.push_back({Notizart::Vorzeichenregel});
    if (gemischt(vorher) && !gemischt(nachher)) schritte.push_back({Notizart::InBruch});
    if (!gemischt(vorher) && gemischt(nachher)) schritte.push_back({Notizart::InGemischt});
    const Gross a = vorher.zaehler;
    const Gross b = vorher.nenner;
    const Gross c = nachher.zaehler;
    const Gross d = nachher.nenner;
    if (vorher.art == Schulknotenart::Bruch && nachher.art == Schulknotenart::Zahl && b == 1)
        schritte.push_back({Notizart::GanzeZahl});
    if (a == c && b == d) return schritte;
    Gross produkt = 0;
    if (d % b == 0 && d / b > 1 && !__builtin_mul_overflow(a, d / b, &produkt) && produkt == c)
        schritte.push_back({Notizart::Erweitert, d / b});
    else if (b % d == 0 && b / d > 1 && !__builtin_mul_overflow(c, b / d, &produkt) && produkt == a)
        schritte.push_back({Notizart::Gekuerzt, b / d});
    else if (const std::optional<std::pair<Gross, Gross>> ueber = ueberGekuerzt(a, b, c, d)) {
        schritte.push_back({Notizart::Gekuerzt, ueber->first});
        schritte.push_back({Notizart::Erweitert, ueber->second});
    } else
        return std::nullopt;
    return schritte;
}

std::optional<std::vector<Teilschritt>> aufGleichenNenner(const std::vector<Zahlform>& vorher,
                                                          const std::vector<Zahlform>& nachher) {
    if (nachher.empty()) return std::nullopt;
    const Gross nenner = nachher.front().nenner;
    bool vorherGleich = true;
    std::vector<Gross> nennerVorher;
    std::vector<Teilschritt> schritte;
    for (std::size_t k = 0; k < nachher.size(); ++k) {
        if (nachher[k].nenner != nenner || nachher[k].nenner % vorher[k].nenner != 0)
            return std::nullopt;
        vorherGleich = vorherGleich && vorher[k].nenner == vorher.front().nenner;
        nennerVorher.push_back(vorher[k].nenner);
        if (gemischt(vorher[k]) && !gemischt(nachher[k])) schritte.push_back({Notizart::InBruch});
        if (vorher[k].minusInnen && !nachher[k].minusInnen)
            schritte.push_back({Notizart::Vorzeichen});
    }
    if (vorherGleich || nenner == 1) return std::nullopt;
    const std::optional<Gross> kgv = kgvDerNenner(nennerVorher);
    schritte.push_back(
        {kgv && *kgv == nenner ? Notizart::Hauptnenner : Notizart::GemeinsamerNenner, nenner});
    return schritte;
}

bool passtZurKette(const std::vector<Rechenglied>& glieder, bool strich, bool gegen,
                   const Zahlform& ergebnis) {
    std::optional<Wert> wert = Wert{strich ? 0 : 1, 1};
    for (const Rechenglied& g : glieder) {
        const std::optional<Wert> w = gliedwert(g, strich);
        if (!w) return false;
        wert = strich ? plus(*wert, *w) : mal(*wert, *w);
        if (!wert) return false;
    }
    return wert == gliedwert({ergebnis, gegen}, strich);
}

std::vector<Teilschritt> summeAusgerechnet(const std::vector<Rechenglied>& glieder,
                                           const Zahlform& ergebnis) {
    std::vector<Teilschritt> schritte;
    std::vector<Zahlform> zahlen;
    std::vector<Gross> nenner;
    for (const Rechenglied& g : glieder) {
        zahlen.push_back(g.zahl);
        nenner.push_back(g.zahl.nenner);
    }
    umwandlungen(zahlen, ergebnis, schritte);
    // The operation as written between the operands: −8/4 − 3/4 is a
    // subtraction, −3/6 + 2/6 an addition.
    int plusZeichen = 0;
    int minusZeichen = 0;
    bool ganz = true;
    bool gleicherNenner = true;
    for (std::size_t k = 0; k < glieder.size(); ++k) {
        ganz = ganz && nenner[k] == 1;
        gleicherNenner = gleicherNenner && nenner[k] == nenner.front();
        if (k > 0) ++(glieder[k].gegen ? minusZeichen : plusZeichen);
    }
    if (!gleicherNenner) schritte.push_back({Notizart::Erweitert});
    if (minusZeichen == 0)
        schritte.push_back({ganz ? Notizart::Addiert : Notizart::ZaehlerAddiert});
    else if (plusZeichen == 0)
        schritte.push_back({ganz ? Notizart::Subtrahiert : Notizart::ZaehlerSubtrahiert});
    else
        schritte.push_back({Notizart::Zusammengefasst});
    const std::optional<Gross> kgv = kgvDerNenner(nenner);
    if (kgv && ergebnis.nenner < *kgv) schritte.push_back({Notizart::Gekuerzt});
    return schritte;
}

std::vector<Teilschritt> punktAusgerechnet(const Zahlform& links, const Zahlform& rechts,
                                           bool geteilt, const Zahlform& ergebnis) {
    std::vector<Teilschritt> schritte;
    if (geteilt && durchZaehlerUndNenner(links, rechts, ergebnis))
        return {{Notizart::ZaehlerDurchZaehler}};
    umwandlungen({links, rechts}, ergebnis, schritte);
    const bool ganz = links.nenner == 1 && rechts.nenner == 1;
    if (ganz) {
        schritte.push_back({geteilt ? Notizart::Dividiert : Notizart::Multipliziert});
        return schritte;
    }
    schritte.push_back({geteilt ? Notizart::MitKehrwert : Notizart::BruecheMultipliziert});
    Gross nenner = 0;
    if (!__builtin_mul_overflow(links.nenner, geteilt ? rechts.zaehler : rechts.nenner, &nenner) &&
        ergebnis.nenner < nenner)
        schritte.push_back({Notizart::Gekuerzt});
    return schritte;
}

std::optional<std::vector<Teilschritt>> gekuerztesProdukt(
    const std::optional<Zahlform>& links, const std::optional<Zahlform>& rechts,
    const std::optional<Zahlform>& linksNeu, const std::optional<Zahlform>& rechtsNeu) {
    if (!links || !rechts || !linksNeu || !rechtsNeu) return std::nullopt;
    Gross vorher = 0;
    Gross nachher = 0;
    if (__builtin_mul_overflow(links->zaehler, rechts->zaehler, &vorher) ||
        __builtin_mul_overflow(linksNeu->zaehler, rechtsNeu->zaehler, &nachher) ||
        nachher >= vorher)
        return std::nullopt;
    std::vector<Teilschritt> schritte;
    if ((gemischt(*links) && !gemischt(*linksNeu)) || (gemischt(*rechts) && !gemischt(*rechtsNeu)))
        schritte.push_back({Notizart::InBruch});
    schritte.push_back(
        {wertDer(*links) == wertDer(*linksNeu) ? Notizart::Gekuerzt : Notizart::Kreuzgekuerzt});
    return schritte;
}

}  // namespace Rechenweg::Randnotiz
