// Ordering up to six fractions, the smallest first.
#include <algorithm>
#include <numeric>
#include <string>

#include "rechenweg/loesung/Aufbau.h"
#include "rechenweg/loesung/Gleichnamig.h"
#include "rechenweg/loesung/Vergleichsaufgaben.h"
#include "rechenweg/loesung/Vergleichsweg.h"
#include "rechenweg/loesung/Vergleichszahl.h"
#include "rechenweg/loesung/Zeilenbau.h"
#include "rechenweg/loesung/Zeilentext.h"

namespace Rechenweg {

namespace {

// Up to this Hauptnenner the fractions are expanded and written; beyond it
// neighbours are compared by multiplying crosswise.
constexpr Gross GroessterHauptnenner = 10000;

const char* const ZuWenige = "Gib mindestens zwei Brüche ein.";

// The elements in the given order with "<" or "=" between neighbours.
Zeile kette(const std::vector<Element>& elemente, const std::vector<Zahlform>& formen,
            const std::vector<std::size_t>& folge) {
    Zeile zeile;
    for (std::size_t i = 0; i < folge.size(); ++i) {
        if (i > 0)
            zeile.push_back(zeichen(
                vergleichszeichen(vergleicheWerte(formen[folge[i - 1]], formen[folge[i]]))));
        zeile.push_back(elemente[folge[i]]);
    }
    return zeile;
}

void ueberKreuz(Loesung& loesung, Bruch x, Bruch y, int vergleich) {
    Zeile zeile = rechnung(zahl(x.z), Zeichen::Mal, zahl(y.n));
    zeile.push_back(zeichen(vergleichszeichen(vergleich)));
    anhaengen(zeile, rechnung(zahl(y.z), Zeichen::Mal, zahl(x.n)));
    schritt(loesung, Schrittart::Vergleichen, std::move(zeile),
            zeileAlsText({bruch(x)}) + " und " + zeileAlsText({bruch(y)}) +
                " über Kreuz vergleichen: jeder Zähler mal den anderen Nenner");
}

}  // namespace

void loeseOrdnen(Loesung& loesung, MeinParserXY_Math::TermEngine& engine) {
    const auto zahlen = liesVergleichszahlen(loesung, engine);
    if (!zahlen) return;
    Zeile aufgabe;
    for (const Vergleichszahl& zahl : *zahlen) {
        if (!aufgabe.empty()) aufgabe.push_back(text(";"));
        aufgabe.push_back(zahl.geschrieben());
    }
    if (zahlen->size() < 2) {
        scheitert(loesung, aufgabe, "Gib mindestens zwei Brüche ein", ZuWenige);
        return;
    }
    schritt(loesung, Schrittart::Aufgabe, aufgabe,
            "Die Brüche der Größe nach ordnen, den kleinsten zuerst");
    for (const Vergleichszahl& zahl : *zahlen) {
        if (zahl.roh.n != 0) continue;
        scheitert(loesung, aufgabe, "Ein Nenner ist 0, durch 0 kann man nicht teilen",
                  "Nenner ist Null!");
        return;
    }
    std::vector<Zahlform> formen;
    std::vector<Element> geschrieben;
    for (const Vergleichszahl& zahl : *zahlen) {
        formen.push_back(mitVorzeichenVorn(loesung, zahl));
        geschrieben.push_back(zahl.geschrieben());
    }
    std::vector<std::size_t> folge(formen.size());
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    std::stable_sort(folge.begin(), folge.end(), [&](std::size_t i, std::size_t j) {
        return vergleicheWerte(formen[i], formen[j]) < 0;
    });
    if (formen.size() == 2) {
        entscheideMitSchritten(loesung, formen[0], formen[1]);
    } else {
        std::vector<Bruch> brueche;
        std::vector<Gross> nenner;
        for (const Zahlform& form : formen) {
            brueche.push_back(alsBruchGeschrieben(loesung, form));
            nenner.push_back(brueche.back().n);
        }
        if (hauptnennerBis(nenner, GroessterHauptnenner)) {
            const Gross hauptnenner = hauptnennerAllerSchritte(loesung, nenner);
            const std::vector<Bruch> erweitert =
                erweitereAufHauptnenner(loesung, brueche, hauptnenner);
            std::vector<Element> elemente;
            for (const Bruch& b : erweitert) elemente.push_back(bruch(b));
            schritt(loesung, Schrittart::Ordnen, kette(elemente, formen, folge),
                    "Gleiche Nenner: nach den Zählern ordnen");
        } else {
            for (std::size_t i = 1; i < folge.size(); ++i)
                ueberKreuz(loesung, brueche[folge[i - 1]], brueche[folge[i]],
                           vergleicheWerte(formen[folge[i - 1]], formen[folge[i]]));
        }
    }
    Zeile ende = kette(geschrieben, formen, folge);
    if (zeileAlsText(loesung.schritte.back().zeile) != zeileAlsText(ende))
        schritt(loesung, Schrittart::Ordnen, std::move(ende),
                "Der Größe nach geordnet, der kleinste zuerst");
    std::vector<std::int32_t> plaetze;
    for (const std::size_t i : folge)
        plaetze.push_back(static_cast<std::int32_t>((*zahlen)[i].platz));
    ergibt(loesung, std::move(plaetze));
}

}  // namespace Rechenweg
