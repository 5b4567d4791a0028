// Comparing two fractions: the sign between them.
#include "rechenweg/loesung/Aufbau.h"
#include "rechenweg/loesung/Vergleichsaufgaben.h"
#include "rechenweg/loesung/Vergleichsweg.h"
#include "rechenweg/loesung/Vergleichszahl.h"
#include "rechenweg/loesung/Zeilenbau.h"
#include "rechenweg/loesung/Zeilentext.h"

namespace Rechenweg {

void loeseVergleichen(Loesung& loesung, MeinParserXY_Math::TermEngine& engine) {
    const auto zahlen = liesVergleichszahlen(loesung, engine);
    if (!zahlen) return;
    const Vergleichszahl& a = (*zahlen)[0];
    const Vergleichszahl& b = (*zahlen)[1];
    const Zeile aufgabe{a.geschrieben(), text("und"), b.geschrieben()};
    schritt(loesung, Schrittart::Aufgabe, aufgabe, "Die Brüche vergleichen");
    if (a.roh.n == 0 || b.roh.n == 0) {
        scheitert(loesung, aufgabe, "Ein Nenner ist 0, durch 0 kann man nicht teilen",
                  "Nenner ist Null!");
        return;
    }
    const Zahlform x = mitVorzeichenVorn(loesung, a);
    const Zahlform y = mitVorzeichenVorn(loesung, b);
    const int vergleich = entscheideMitSchritten(loesung, x, y);
    Zeile ende{a.geschrieben(), zeichen(vergleichszeichen(vergleich)), b.geschrieben()};
    if (zeileAlsText(loesung.schritte.back().zeile) != zeileAlsText(ende))
        schritt(loesung, Schrittart::Vergleichen, std::move(ende), "Also gilt");
    ergibt(loesung, {vergleich});
}

}  // namespace Rechenweg
