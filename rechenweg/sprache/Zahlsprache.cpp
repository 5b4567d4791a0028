#include "rechenweg/sprache/Sprechteile.h"

#include <string>

#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/sprache/Sprechtext.h"
#include "rechenweg/sprache/Zahlwort.h"

namespace Rechenweg {
namespace {

// Longer denominator words are hard to follow by ear: "eins durch zwei
// Milliarden …" instead.
constexpr std::size_t LaengstesNennerwort = 30;

// Letters, not bytes: an umlaut or ß counts once.
std::size_t buchstaben(const std::string& wort) {
    std::size_t anzahl = 0;
    for (const char c : wort)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++anzahl;
    return anzahl;
}

}  // namespace

std::string durch(const Bruch& bruch, Sprechweise weise) {
    return (bruch.z < 0 ? "minus " : "") + sprichZahl(betrag(bruch.z), weise) + " durch " +
           sprichZahl(bruch.n, weise);
}

std::string sprichZahl(Gross wert, Sprechweise weise) {
    return weise == Sprechweise::Ziffern ? ziffernwort(wert) : zahlwort(wert);
}

std::string sprichBruch(const Bruch& bruch, Sprechweise weise) {
    const std::string minus = bruch.z < 0 ? "minus " : "";
    const Gross z = betrag(bruch.z);
    if (weise == Sprechweise::Ziffern)
        return (bruch.z < 0 ? "minus, " : "") + std::string("Zähler ") + ziffernwort(z) +
               ", Nenner " + ziffernwort(bruch.n);
    if (weise == Sprechweise::Durch || bruch.n <= 0 || !alsWortLesbar(z) || !alsWortLesbar(bruch.n))
        return durch(bruch, weise);
    if (bruch.n == 1) return minus + zahlwort(z);
    if (bruch.n == 2) return minus + (z == 1 ? "ein halb" : zahlwortVorNomen(z) + " Halbe");
    const std::string nenner = nennerwort(bruch.n);
    if (buchstaben(nenner) > LaengstesNennerwort) return durch(bruch, weise);
    return minus + zahlwortVorNomen(z) + " " + nenner;
}

std::string sprichGemischt(const GemischteZahl& zahl, Sprechweise weise) {
    if (zahl.ganz == 0) return sprichBruch({zahl.z, zahl.n}, weise);
    const std::string minus = zahl.ganz < 0 ? "minus " : "";
    const Gross ganz = betrag(zahl.ganz);
    if (weise == Sprechweise::Ziffern)
        return minus + "Ganze " + ziffernwort(ganz) + ", " + sprichBruch({zahl.z, zahl.n}, weise);
    if (zahl.z == 0) return minus + zahlwort(ganz);
    if (weise == Sprechweise::Schule && zahl.z == 1 && zahl.n == 2 && ganz < 1'000'000)
        return minus + zahlwortVorNomen(ganz) + "einhalb";
    // The whole part drops the "s" of "eins", as in "eineinhalb": "ein und
    // ein Viertel".
    return minus + zahlwortVorNomen(ganz) + " und " + sprichBruch({zahl.z, zahl.n}, weise);
}

}  // namespace Rechenweg
