// Random tasks of the three kinds with quantities: every "=" of a row joins
// equal quantities (both sides changed exactly to the kind's smallest
// unit), the result line holds as well, and the result gives the task's
// quantity back (the part times the denominator over the numerator is the
// whole; the whole by the fraction is the part; the fraction of the whole
// is the part).
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "rechenweg/loesung/Eingabefehlertext.h"
#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/loesung/Groesse.h"
#include "rechenweg/loesung/Groessenaufgaben.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"
#include "tests/rechenweg/loesung/Zeilenwert.h"

namespace {

using namespace Rechenweg;
using Pruefhilfe::Rational;

constexpr Einheit Einheiten[] = {Einheit::Euro,   Einheit::Cent,       Einheit::Kilometer,
                                 Einheit::Meter,  Einheit::Zentimeter, Einheit::Millimeter,
                                 Einheit::Tonne,  Einheit::Kilogramm,  Einheit::Gramm,
                                 Einheit::Stunde, Einheit::Minute,     Einheit::Sekunde,
                                 Einheit::Liter,  Einheit::Milliliter};

Gross ggt(Gross a, Gross b) {
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    while (b != 0) {
        const Gross r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// Exact arithmetic that says when it would need more than 128 bits.
struct Rechnung {
    bool zuGross = false;

    Gross mal(Gross a, Gross b) {
        Gross r = 0;
        if (__builtin_mul_overflow(a, b, &r)) zuGross = true;
        return r;
    }
    Rational bruch(Gross z, Gross n) {
        if (n < 0) {
            z = -z;
            n = -n;
        }
        const Gross g = ggt(z, n);
        return g > 1 ? Rational{z / g, n / g} : Rational{z, n};
    }
    Rational mal(Rational a, Rational b) {
        const Gross g1 = std::max<Gross>(ggt(a.z, b.n), 1);
        const Gross g2 = std::max<Gross>(ggt(b.z, a.n), 1);
        return bruch(mal(a.z / g1, b.z / g2), mal(a.n / g2, b.n / g1));
    }
    Rational durch(Rational a, Rational b) { return mal(a, bruch(b.n, b.z)); }
};

// A side of a row: a quantity (its value in the kind's smallest unit and
// its kind) or a plain number.
struct Seite {
    Rational wert;
    std::optional<Groessenart> art;
};

bool gleich(const Seite& a, const Seite& b) {
    return a.art == b.art && a.wert.z == b.wert.z && a.wert.n == b.wert.n;
}

std::optional<Einheit> einheitAus(const Element& e) {
    const auto* t = std::get_if<Text>(&e.inhalt);
    if (t == nullptr) return std::nullopt;
    for (const Einheit einheit : Einheiten)
        if (t->text == einheitenzeichen(einheit)) return einheit;
    return std::nullopt;
}

bool istWort(const Element& e, const char* wort) {
    const auto* t = std::get_if<Text>(&e.inhalt);
    return t != nullptr && t->text == wort;
}

// A number item: a number, a fraction, a mixed number, a decimal as typed.
std::optional<Rational> zahlAus(const Element& e, Rechnung& r) {
    if (const auto* z = std::get_if<Zahl>(&e.inhalt)) return Rational{z->wert, 1};
    if (const auto* b = std::get_if<Bruch>(&e.inhalt)) {
        if (b->n == 0) return std::nullopt;
        return r.bruch(b->z, b->n);
    }
    if (const auto* g = std::get_if<GemischteZahl>(&e.inhalt))
        return r.bruch(g->ganz * g->n + g->z, g->n);
    if (const auto* t = std::get_if<Text>(&e.inhalt)) {
        Gross z = 0;
        Gross n = 1;
        bool komma = false;
        for (const char c : t->text) {
            if (c == ',' || c == '.') {
                if (komma) return std::nullopt;
                komma = true;
            } else if (c >= '0' && c <= '9') {
                z = z * 10 + (c - '0');
                if (komma) n *= 10;
            } else {
                return std::nullopt;
            }
        }
        if (t->text.empty()) return std::nullopt;
        return r.bruch(z, n);
    }
    if (const auto* b = std::get_if<Bruchterm>(&e.inhalt)) {
        const auto z = Pruefhilfe::zeilenwert(b->zaehler);
        const auto n = Pruefhilfe::zeilenwert(b->nenner);
        if (!z || !n || n->z == 0) return std::nullopt;
        return r.durch(*z, *n);
    }
    return std::nullopt;
}

// The forms a side takes: "20 €", "20 € : 4", "5 € · 3", "3/4 von 20 €",
// "15 € von 20 €", a plain number or fraction.
std::optional<Seite> seite(const Zeile& teil, Rechnung& r) {
    struct Stueck {
        std::optional<Seite> wert;  // a number or a quantity
        const Element* anderes = nullptr;
    };
    std::vector<Stueck> stuecke;
    for (std::size_t i = 0; i < teil.size(); ++i) {
        const auto zahl = zahlAus(teil[i], r);
        if (!zahl) {
            stuecke.push_back({std::nullopt, &teil[i]});
            continue;
        }
        if (i + 1 < teil.size()) {
            if (const auto einheit = einheitAus(teil[i + 1])) {
                stuecke.push_back({Seite{r.mal(*zahl, {inKleinsterEinheit(*einheit), 1}),
                                         groessenart(*einheit)}});
                ++i;
                continue;
            }
        }
        stuecke.push_back({Seite{*zahl, std::nullopt}});
    }
    const auto istZeichen = [](const Stueck& s, Zeichen z) {
        const auto* zeichen = s.anderes ? std::get_if<Zeichen>(&s.anderes->inhalt) : nullptr;
        return zeichen != nullptr && *zeichen == z;
    };
    if (stuecke.size() == 1 && stuecke[0].wert) return stuecke[0].wert;
    if (stuecke.size() != 3 || !stuecke[0].wert || !stuecke[2].wert) return std::nullopt;
    const Seite a = *stuecke[0].wert;
    const Seite b = *stuecke[2].wert;
    if (a.art && !b.art && istZeichen(stuecke[1], Zeichen::Geteilt) && b.wert.z != 0)
        return Seite{r.durch(a.wert, b.wert), a.art};
    if (a.art && !b.art && istZeichen(stuecke[1], Zeichen::Mal))
        return Seite{r.mal(a.wert, b.wert), a.art};
    if (stuecke[1].anderes && istWort(*stuecke[1].anderes, "von")) {
        if (!a.art && b.art) return Seite{r.mal(a.wert, b.wert), b.art};
        if (a.art && a.art == b.art && b.wert.z != 0)
            return Seite{r.durch(a.wert, b.wert), std::nullopt};
    }
    return std::nullopt;
}

// The row's sides between "=" (and "sind" of the result of the whole).
std::vector<Zeile> seiten(const Zeile& zeile) {
    std::vector<Zeile> teile(1);
    for (const Element& e : zeile) {
        const auto* z = std::get_if<Zeichen>(&e.inhalt);
        if ((z != nullptr && *z == Zeichen::Gleich) || istWort(e, "sind"))
            teile.emplace_back();
        else
            teile.back().push_back(e);
    }
    return teile;
}

// Every side of the row has one value; a description of the first that has
// none or differs, else empty.
std::string pruefeZeile(const Zeile& zeile) {
    const std::vector<Zeile> teile = seiten(zeile);
    if (teile.size() < 2) return {};
    Rechnung r;
    std::optional<Seite> erste;
    for (const Zeile& teil : teile) {
        const std::optional<Seite> wert = seite(teil, r);
        if (r.zuGross) return {};
        if (!wert) return "ohne Wert: " + zeileAlsText(teil);
        if (!erste)
            erste = wert;
        else if (!gleich(*erste, *wert))
            return "ungleich: " + zeileAlsText(zeile);
    }
    return {};
}

class Zufall {
public:
    explicit Zufall(unsigned seed) : gen_(seed) {}

    int bis(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }

    std::string zahlfeld() {
        switch (bis(12)) {
            case 0:
                return "0";
            case 1:
                return std::to_string(-1 - bis(9));
            case 2:
                return "2*" + std::to_string(1 + bis(6));
            case 3:
                return std::to_string(1 + bis(1000));
            default:
                return std::to_string(1 + bis(12));
        }
    }

    std::string groesse(Einheit einheit) {
        const std::string zeichen = einheitenzeichen(einheit);
        const std::string leer = bis(4) == 0 ? "" : " ";
        switch (bis(9)) {
            case 0:
                return std::to_string(1 + bis(12)) + "/" + std::to_string(1 + bis(12)) + leer +
                       zeichen;
            case 1:
                return std::to_string(1 + bis(5)) + " " + std::to_string(1 + bis(5)) + "/" +
                       std::to_string(2 + bis(10)) + leer + zeichen;
            case 2: {
                const std::string stellen[] = {"5", "25", "05", "125", "50", "001"};
                return std::to_string(bis(20)) + (bis(2) ? "," : ".") + stellen[bis(6)] + leer +
                       zeichen;
            }
            case 3:
                return std::to_string(bis(3) == 0 ? 2147483647 : bis(1000000)) + leer + zeichen;
            case 4:
                return "0" + leer + zeichen;
            default:
                return std::to_string(1 + bis(100)) + leer + zeichen;
        }
    }

    Einheit einheit() { return Einheiten[bis(14)]; }

    // Mostly a unit of the same kind as the one given.
    Einheit verwandt(Einheit zu) {
        for (int versuch = 0; versuch < 20; ++versuch) {
            const Einheit e = einheit();
            if (groessenart(e) == groessenart(zu) || bis(10) == 0) return e;
        }
        return zu;
    }

private:
    std::mt19937 gen_;
};

Rational wertIn(const Groesse& g) {
    Rechnung r;
    return r.mal(r.bruch(g.wert.z, g.wert.n), {inKleinsterEinheit(g.einheit), 1});
}

// The result taken back to the quantity the task gives.
void pruefeRueckweg(const Loesung& loesung, MeinParserXY_Math::TermEngine& engine) {
    const auto werte = groessenwerte(loesung.aufgabe, engine);
    ASSERT_TRUE(werte) << aufgabeAlsText(loesung);
    const auto& e = loesung.ergebnis;
    Rechnung r;
    const std::string text = aufgabeAlsText(loesung);
    switch (loesung.aufgabe.panel) {
        case Panel::TeilVonGroesse: {
            ASSERT_EQ(e.size(), 3u);
            const Einheit einheit = static_cast<Einheit>(e[2]);
            EXPECT_EQ(groessenart(einheit), groessenart(werte->ganzes->einheit)) << text;
            const Rational teil = wertIn({{e[0], e[1]}, einheit});
            const Rational ganzes = wertIn(*werte->ganzes);
            if (werte->anteil->z == 0) {
                EXPECT_EQ(teil.z, 0) << text;
            } else {
                const Rational zurueck =
                    r.durch(r.mal(teil, {werte->anteil->n, 1}), {werte->anteil->z, 1});
                EXPECT_TRUE(zurueck.z == ganzes.z && zurueck.n == ganzes.n) << text;
            }
            break;
        }
        case Panel::GanzesAusTeil: {
            ASSERT_EQ(e.size(), 3u);
            const Rational ganzes = wertIn({{e[0], e[1]}, static_cast<Einheit>(e[2])});
            const Rational teil = wertIn(*werte->teil);
            const Rational zurueck = r.mal(ganzes, r.bruch(werte->anteil->z, werte->anteil->n));
            EXPECT_TRUE(zurueck.z == teil.z && zurueck.n == teil.n) << text;
            break;
        }
        default: {
            ASSERT_EQ(e.size(), 2u);
            const Rational zurueck = r.mal(wertIn(*werte->ganzes), {e[0], e[1]});
            const Rational teil = wertIn(*werte->teil);
            EXPECT_TRUE(zurueck.z == teil.z && zurueck.n == teil.n) << text;
            break;
        }
    }
    EXPECT_FALSE(r.zuGross) << text;
    EXPECT_GT(e[1], 0) << text;
    EXPECT_EQ(ggt(e[0], e[1]), e[0] == 0 ? e[1] : 1) << text;
}

TEST(Groesseneigenschaften, JedesGleichVerbindetGleicheGroessenUndDasErgebnisFuehrtZurueck) {
    Zufall zufall(20270102);
    MeinParserXY_Math::TermEngine engine;
    int mitErgebnis = 0;
    for (int i = 0; i < 4000; ++i) {
        Aufgabe aufgabe;
        const Einheit einheit = zufall.einheit();
        switch (i % 3) {
            case 0:
                aufgabe = {Panel::TeilVonGroesse,
                           {zufall.zahlfeld(), zufall.zahlfeld(), zufall.groesse(einheit)}};
                break;
            case 1:
                aufgabe = {Panel::GanzesAusTeil,
                           {zufall.groesse(einheit), zufall.zahlfeld(), zufall.zahlfeld()}};
                break;
            default:
                aufgabe = {Panel::AnteilVonGroesse,
                           {zufall.groesse(einheit), zufall.groesse(zufall.verwandt(einheit))}};
                break;
        }
        const Loesung loesung = loese(aufgabe, engine);
        const std::string text = aufgabeAlsText(loesung);
        for (const Schritt& s : loesung.schritte) {
            if (s.art == Schrittart::Aufgabe || s.art == Schrittart::Fehler ||
                s.art == Schrittart::Ggt || s.art == Schrittart::Feldwert)
                continue;
            const std::string falsch = pruefeZeile(s.zeile);
            EXPECT_EQ(falsch, "") << text << "\n" << schrittAlsText(s);
        }
        if (!loesung.hatErgebnis) {
            ASSERT_FALSE(loesung.schritte.empty()) << text;
            EXPECT_EQ(loesung.schritte.back().art, Schrittart::Fehler) << text;
            EXPECT_FALSE(keinErgebnisSatz(loesung).empty()) << text;
            EXPECT_TRUE(ergebnisZeile(loesung).empty()) << text;
            continue;
        }
        ++mitErgebnis;
        const Zeile ergebnis = ergebnisZeile(loesung);
        EXPECT_EQ(pruefeZeile(ergebnis), "") << text << "\n" << zeileAlsText(ergebnis);
        EXPECT_EQ(seiten(ergebnis).size(), 2u) << zeileAlsText(ergebnis);
        pruefeRueckweg(loesung, engine);
    }
    // The tasks are mostly workable, so the properties above are tested.
    EXPECT_GT(mitErgebnis, 2000);
}

}  // namespace
