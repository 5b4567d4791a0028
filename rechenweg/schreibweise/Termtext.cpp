#include "rechenweg/schreibweise/Termtext.h"

#include "rechenweg/loesung/Zahltext.h"

namespace Rechenweg {

namespace {

// How loosely a piece of engine text binds: a sum, a product or quotient,
// or something that stands on its own (a number, a bracket).
enum class Bindung { Strich, Punkt, Fest };

struct Stueck {
    std::string text;
    Bindung bindung = Bindung::Fest;
};

std::string geklammert(const Stueck& s) { return "(" + s.text + ")"; }

class Uebersetzer {
public:
    explicit Uebersetzer(const Schulterm& term) : term_(term) {}

    std::optional<std::string> text(std::string& fehler) {
        Stueck s = stueck(term_.wurzel);
        if (zuGross_) {
            fehler = "Die Zahl " + zahlAlsText(*zuGross_) +
                     " ist für eine Aufgabe zu groß: erlaubt sind ganze Zahlen " + Zahlenbereich +
                     ".";
            return std::nullopt;
        }
        return std::move(s.text);
    }

private:
    const Schulknoten& knoten(std::int32_t i) const {
        return term_.knoten[static_cast<std::size_t>(i)];
    }

    std::string zahl(Gross wert) {
        if (!passt32(wert) && !zuGross_) zuGross_ = wert;
        return zahlAlsText(wert);
    }

    bool istZahl(std::int32_t i) const { return knoten(i).art == Schulknotenart::Zahl; }

    Stueck stueck(std::int32_t i) {
        const Schulknoten& k = knoten(i);
        switch (k.art) {
            case Schulknotenart::Zahl:
                return {zahl(k.a)};
            case Schulknotenart::Bruch:
                return {zahl(k.a) + "/" + zahl(k.b), Bindung::Punkt};
            case Schulknotenart::Gemischt: {
                const std::string ganz = zahl(k.a < 0 ? -k.a : k.a);
                const std::string summe = "(" + ganz + "+" + zahl(k.b) + "/" + zahl(k.c) + ")";
                return {k.a < 0 ? "-" + summe : summe};
            }
            case Schulknotenart::Klammer:
                return {geklammert(stueck(k.links))};
            case Schulknotenart::Gegenzahl: {
                const Stueck innen = stueck(k.links);
                const bool bleibt =
                    istZahl(k.links) || knoten(k.links).art == Schulknotenart::Klammer ||
                    (knoten(k.links).art == Schulknotenart::Gemischt && knoten(k.links).a >= 0);
                return {"-" + (bleibt ? innen.text : geklammert(innen))};
            }
            case Schulknotenart::Summe:
            case Schulknotenart::Differenz:
                return strich(k);
            default:
                return punkt(k);
        }
    }

    Stueck strich(const Schulknoten& k) {
        const Stueck l = stueck(k.links);
        const Stueck r = stueck(k.rechts);
        const std::string rechts = r.bindung == Bindung::Strich ? geklammert(r) : r.text;
        return {l.text + (k.art == Schulknotenart::Summe ? "+" : "-") + rechts, Bindung::Strich};
    }

    // "·", ":" and a fraction bar between terms. The engine reads a
    // number after ":" that is followed by "/" and a number as one
    // fraction ("3:4/5" is 3/(4/5)), so a quotient with ":" is bracketed
    // before "/", and after ":" stands a fraction, a number or a bracket.
    Stueck punkt(const Schulknoten& k) {
        const Stueck l = stueck(k.links);
        const Stueck r = stueck(k.rechts);
        const Schulknotenart rechtsArt = knoten(k.rechts).art;
        std::string links = l.bindung == Bindung::Strich ? geklammert(l) : l.text;
        std::string zeichen;
        bool rechtsFrei = r.bindung == Bindung::Fest;
        switch (k.art) {
            case Schulknotenart::Produkt:
                zeichen = "*";
                rechtsFrei = r.bindung == Bindung::Fest || rechtsArt == Schulknotenart::Bruch;
                break;
            case Schulknotenart::Geteilt:
                zeichen = ":";
                rechtsFrei =
                    rechtsArt == Schulknotenart::Bruch ||
                    (r.bindung == Bindung::Fest && rechtsArt != Schulknotenart::Gegenzahl) ||
                    (rechtsArt == Schulknotenart::Gegenzahl && !istZahl(knoten(k.rechts).links));
                break;
            default:
                zeichen = "/";
                if (knoten(k.links).art == Schulknotenart::Geteilt) links = geklammert(l);
                break;
        }
        return {links + zeichen + (rechtsFrei ? r.text : geklammert(r)), Bindung::Punkt};
    }

    const Schulterm& term_;
    std::optional<Gross> zuGross_;
};

}  // namespace

Termtext alsTermtext(const Schulterm& term) {
    Termtext ergebnis;
    ergebnis.text = Uebersetzer(term).text(ergebnis.fehler);
    return ergebnis;
}

Termtext termtextAusSchreibweise(std::string_view feldtext) {
    const Schulteil teil = leseSchulterm(feldtext);
    if (!teil.term) {
        constexpr std::string_view Zeile1 = "Zeile 1, ";
        std::string satz = teil.fehler;
        if (satz.starts_with(Zeile1)) satz.erase(0, Zeile1.size());
        return {std::nullopt, std::move(satz)};
    }
    return alsTermtext(*teil.term);
}

}  // namespace Rechenweg
