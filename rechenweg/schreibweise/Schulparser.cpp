#include "rechenweg/schreibweise/Schulparser.h"

#include "rechenweg/schreibweise/Schulmeldungen.h"
#include "rechenweg/schreibweise/Utf8.h"

namespace Rechenweg::Schreibweise {

namespace {

constexpr int TiefsteKlammer = 100;

Schulknoten knotenVon(Schulknotenart art, std::int32_t anfang, std::int32_t ende) {
    Schulknoten k;
    k.art = art;
    k.anfang = anfang;
    k.ende = ende;
    return k;
}

bool istRechenzeichen(Zeichenart art) {
    return art == Zeichenart::Plus || art == Zeichenart::Minus || art == Zeichenart::Mal ||
           art == Zeichenart::Geteilt || art == Zeichenart::Strich;
}

class Leser {
public:
    explicit Leser(const std::vector<Zeichenstueck>& stuecke)
        : s_(stuecke), anzahl_(static_cast<std::int32_t>(stuecke.size())) {}

    Gelesen lies() {
        for (const Zeichenstueck& stueck : s_) {
            if (const std::optional<std::string> satz = unlesbar(stueck))
                return {std::nullopt, {*satz, stueck.anfang, false}};
        }
        const std::int32_t wurzel = summe();
        if (wurzel >= 0 && pos_ < anzahl_) {
            if (ist(Zeichenart::Zu))
                fehler(ungeoeffneteKlammer(), stueck().anfang);
            else
                fehlendesRechenzeichen();
        }
        if (fehler_) return {std::nullopt, *fehler_};
        term_.wurzel = wurzel;
        return {std::move(term_), {}};
    }

private:
    static std::optional<std::string> unlesbar(const Zeichenstueck& stueck) {
        switch (stueck.art) {
            case Zeichenart::Kommazahl:
                return kommazahl(stueck.text);
            case Zeichenart::Komma:
                return komma(stueck.text);
            case Zeichenart::Buchstaben:
                return buchstaben(stueck.text);
            case Zeichenart::Unbekannt: {
                const std::vector<Schriftzeichen> zeichen = zerlegeUtf8(stueck.text);
                return unbekanntesZeichen(zeichen.empty() ? KeinZeichen : zeichen.front().code,
                                          stueck.text);
            }
            default:
                return std::nullopt;
        }
    }

    const Zeichenstueck& stueck(std::int32_t weiter = 0) const {
        return s_[static_cast<std::size_t>(pos_ + weiter)];
    }
    bool ist(Zeichenart art, std::int32_t weiter = 0) const {
        return pos_ + weiter < anzahl_ && stueck(weiter).art == art;
    }
    bool amEnde(std::int32_t weiter = 0) const { return pos_ + weiter >= anzahl_; }

    std::int32_t fehler(std::string satz, std::int32_t stelle, bool zuGross = false) {
        if (!fehler_) fehler_ = Lesefehler{std::move(satz), stelle, zuGross};
        return -1;
    }

    void fehlendesRechenzeichen() {
        fehler(fehltRechenzeichen(stueck(-1).text, stueck().text), stueck().anfang);
    }

    const Schulknoten& knoten(std::int32_t i) const {
        return term_.knoten[static_cast<std::size_t>(i)];
    }

    std::int32_t neu(Schulknoten k) {
        term_.knoten.push_back(k);
        return static_cast<std::int32_t>(term_.knoten.size() - 1);
    }

    std::int32_t verbinde(Schulknotenart art, std::int32_t links, std::int32_t rechts) {
        Schulknoten k = knotenVon(art, knoten(links).anfang, knoten(rechts).ende);
        k.links = links;
        k.rechts = rechts;
        return neu(k);
    }

    std::optional<Gross> zahl(const Zeichenstueck& ziffern) {
        Gross wert = 0;
        for (const char c : ziffern.text) {
            if (__builtin_mul_overflow(wert, Gross(10), &wert) ||
                __builtin_add_overflow(wert, Gross(c - '0'), &wert)) {
                fehler(zahlZuGross(ziffern.text), ziffern.anfang, true);
                return std::nullopt;
            }
        }
        return wert;
    }

    std::int32_t summe() {
        std::int32_t links = produkt();
        while (links >= 0 && (ist(Zeichenart::Plus) || ist(Zeichenart::Minus))) {
            const Schulknotenart art =
                ist(Zeichenart::Plus) ? Schulknotenart::Summe : Schulknotenart::Differenz;
            ++pos_;
            const std::int32_t rechts = produkt();
            if (rechts < 0) return -1;
            links = verbinde(art, links, rechts);
        }
        return links;
    }

    std::int32_t produkt() {
        std::int32_t links = vorzeichen();
        while (links >= 0 &&
               (ist(Zeichenart::Mal) || ist(Zeichenart::Geteilt) || ist(Zeichenart::Strich))) {
            const Schulknotenart art = ist(Zeichenart::Mal)       ? Schulknotenart::Produkt
                                       : ist(Zeichenart::Geteilt) ? Schulknotenart::Geteilt
                                                                  : Schulknotenart::Bruchstrich;
            ++pos_;
            const std::int32_t rechts = vorzeichen();
            if (rechts < 0) return -1;
            links = verbinde(art, links, rechts);
        }
        return links;
    }

    std::int32_t vorzeichen() {
        if (!ist(Zeichenart::Minus)) return faktor();
        const Zeichenstueck& minus = stueck();
        ++pos_;
        if (ist(Zeichenart::Minus))
            return fehler(zweiZeichen(minus.text, stueck().text), stueck().anfang);
        const bool gemischt = gemischtVoraus();
        const std::int32_t operand = gemischt ? gemischteZahl() : faktor();
        if (operand >= 0 && gemischt && knoten(operand).a != 0) {
            Schulknoten& k = term_.knoten[static_cast<std::size_t>(operand)];
            k.a = -k.a;
            k.anfang = minus.anfang;
            return operand;
        }
        if (operand < 0) return -1;
        Schulknoten k = knotenVon(Schulknotenart::Gegenzahl, minus.anfang, knoten(operand).ende);
        k.links = operand;
        return neu(k);
    }

    bool gemischtVoraus() const {
        return ist(Zeichenart::Zahl) && ist(Zeichenart::Zahl, 1) && ist(Zeichenart::Strich, 2) &&
               ist(Zeichenart::Zahl, 3);
    }

    // The mixed number is the last node when it is one.
    std::int32_t gemischteZahl() {
        const Zeichenstueck& ganz = stueck();
        const Zeichenstueck& nenner = stueck(3);
        const std::optional<Gross> a = zahl(ganz);
        const std::optional<Gross> b = a ? zahl(stueck(1)) : std::nullopt;
        const std::optional<Gross> c = b ? zahl(nenner) : std::nullopt;
        if (!c) return -1;
        pos_ += 4;
        Schulknoten k = knotenVon(Schulknotenart::Gemischt, ganz.anfang, nenner.ende);
        k.a = *a;
        k.b = *b;
        k.c = *c;
        return neu(k);
    }

    std::int32_t faktor() {
        if (amEnde()) return fehlerAmEnde();
        const Zeichenstueck& jetzt = stueck();
        switch (jetzt.art) {
            case Zeichenart::Zahl:
                return zahlOderBruch();
            case Zeichenart::Auf:
                return klammer();
            case Zeichenart::Zu:
                if (pos_ == 0) return fehler(ungeoeffneteKlammer(), jetzt.anfang);
                return fehler(fehltZahlNach(stueck(-1).text), stueck(-1).anfang);
            default:
                if (pos_ == 0 || stueck(-1).art == Zeichenart::Auf)
                    return fehler(fehltZahlVor(jetzt.text), jetzt.anfang);
                return fehler(zweiZeichen(stueck(-1).text, jetzt.text), jetzt.anfang);
        }
    }

    std::int32_t fehlerAmEnde() {
        const Zeichenstueck& letztes = stueck(-1);
        if (letztes.art == Zeichenart::Strich)
            return fehler(fehltNenner(letztes.text), letztes.anfang);
        if (letztes.art == Zeichenart::Auf) return fehler(offeneKlammer(), letztes.anfang);
        return fehler(fehltZahlNach(letztes.text), letztes.anfang);
    }

    std::int32_t zahlOderBruch() {
        if (gemischtVoraus()) return gemischteZahl();
        const Zeichenstueck& zaehler = stueck();
        const std::optional<Gross> a = zahl(zaehler);
        if (!a) return -1;
        if (ist(Zeichenart::Strich, 1) && ist(Zeichenart::Zahl, 2)) {
            const Zeichenstueck& nenner = stueck(2);
            const std::optional<Gross> b = zahl(nenner);
            if (!b) return -1;
            pos_ += 3;
            Schulknoten k = knotenVon(Schulknotenart::Bruch, zaehler.anfang, nenner.ende);
            k.a = *a;
            k.b = *b;
            return neu(k);
        }
        if (ist(Zeichenart::Strich, 1) &&
            (amEnde(2) || ist(Zeichenart::Zu, 2) ||
             (istRechenzeichen(stueck(2).art) && stueck(2).art != Zeichenart::Minus)))
            return fehler(fehltNenner(zaehler.text + stueck(1).text), zaehler.anfang);
        ++pos_;
        Schulknoten k = knotenVon(Schulknotenart::Zahl, zaehler.anfang, zaehler.ende);
        k.a = *a;
        return neu(k);
    }

    std::int32_t klammer() {
        const Zeichenstueck& auf = stueck();
        if (++tiefe_ > TiefsteKlammer) return fehler(zuTief(), auf.anfang);
        ++pos_;
        if (ist(Zeichenart::Zu)) return fehler(leereKlammer(), auf.anfang);
        const std::int32_t innen = summe();
        if (innen < 0) return -1;
        if (amEnde()) return fehler(offeneKlammer(), auf.anfang);
        if (!ist(Zeichenart::Zu)) {
            fehlendesRechenzeichen();
            return -1;
        }
        --tiefe_;
        Schulknoten k = knotenVon(Schulknotenart::Klammer, auf.anfang, stueck().ende);
        k.links = innen;
        ++pos_;
        return neu(k);
    }

    const std::vector<Zeichenstueck>& s_;
    std::int32_t anzahl_;
    std::int32_t pos_ = 0;
    int tiefe_ = 0;
    Schulterm term_;
    std::optional<Lesefehler> fehler_;
};

}  // namespace

Gelesen leseTeil(const std::vector<Zeichenstueck>& stuecke) { return Leser(stuecke).lies(); }

}  // namespace Rechenweg::Schreibweise
