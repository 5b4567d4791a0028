#include "rechenweg/sprache/Einheitwort.h"

#include <array>
#include <variant>

#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/sprache/Zahlwort.h"

namespace Rechenweg {
namespace {

enum class Geschlecht { Maennlich, Weiblich, Saechlich };

struct Einheitangabe {
    Einheit einheit;
    const char* einzahl;
    const char* mehrzahl;
    Geschlecht geschlecht;
};

constexpr std::array<Einheitangabe, 14> Einheiten{{
    {Einheit::Euro, "Euro", "Euro", Geschlecht::Maennlich},
    {Einheit::Cent, "Cent", "Cent", Geschlecht::Maennlich},
    {Einheit::Kilometer, "Kilometer", "Kilometer", Geschlecht::Maennlich},
    {Einheit::Meter, "Meter", "Meter", Geschlecht::Maennlich},
    {Einheit::Zentimeter, "Zentimeter", "Zentimeter", Geschlecht::Maennlich},
    {Einheit::Millimeter, "Millimeter", "Millimeter", Geschlecht::Maennlich},
    {Einheit::Tonne, "Tonne", "Tonnen", Geschlecht::Weiblich},
    {Einheit::Kilogramm, "Kilogramm", "Kilogramm", Geschlecht::Saechlich},
    {Einheit::Gramm, "Gramm", "Gramm", Geschlecht::Saechlich},
    {Einheit::Stunde, "Stunde", "Stunden", Geschlecht::Weiblich},
    {Einheit::Minute, "Minute", "Minuten", Geschlecht::Weiblich},
    {Einheit::Sekunde, "Sekunde", "Sekunden", Geschlecht::Weiblich},
    {Einheit::Liter, "Liter", "Liter", Geschlecht::Maennlich},
    {Einheit::Milliliter, "Milliliter", "Milliliter", Geschlecht::Maennlich},
}};

const Einheitangabe& angabe(Einheit einheit) {
    for (const Einheitangabe& a : Einheiten)
        if (a.einheit == einheit) return a;
    return Einheiten.front();
}

// "ein Euro", "eine Stunde"; after "von" "einem Euro", "einer Stunde".
std::string ein(Geschlecht geschlecht, bool dativ) {
    if (dativ) return geschlecht == Geschlecht::Weiblich ? "einer" : "einem";
    return geschlecht == Geschlecht::Weiblich ? "eine" : "ein";
}

std::string halb(Geschlecht geschlecht, bool dativ) {
    if (dativ) return ein(geschlecht, true) + " halben";
    switch (geschlecht) {
        case Geschlecht::Maennlich:
            return "ein halber";
        case Geschlecht::Weiblich:
            return "eine halbe";
        case Geschlecht::Saechlich:
            return "ein halbes";
    }
    return {};
}

// Before a unit the class says "hundert Milliliter", "tausend Meter".
std::string anzahlwort(Gross n) {
    std::string wort = zahlwortVorNomen(betrag(n));
    for (const char* vorne : {"einhundert", "eintausend"})
        if (wort.starts_with(vorne)) wort.erase(0, 3);
    return (n < 0 ? "minus " : "") + wort;
}

// A whole number of the unit: "ein Euro", "eine Stunde", "zwanzig Euro".
std::string ganzeAnzahl(Gross n, const Einheitangabe& e, Sprechweise weise, bool dativ) {
    const std::string minus = n < 0 ? "minus " : "";
    if (betrag(n) == 1) return minus + ein(e.geschlecht, dativ) + " " + e.einzahl;
    const std::string zahl = weise == Sprechweise::Ziffern ? ziffernwort(n) : anzahlwort(n);
    return zahl + " " + e.mehrzahl;
}

// The unit's word after a fraction of it: up to one whole the singular,
// "drei Viertel Stunde", beyond it the plural, "fünf Viertel Stunden".
const char* nachBruch(const Bruch& b, const Einheitangabe& e) {
    return b.n > 0 && b.z != 0 && betrag(b.z) <= b.n ? e.einzahl : e.mehrzahl;
}

std::string bruchteil(const Bruch& b, const Einheitangabe& e, Sprechweise weise, bool dativ) {
    if (b.n == 1) return ganzeAnzahl(b.z, e, weise, dativ);
    const std::string trenner = weise == Sprechweise::Ziffern ? ", " : " ";
    if (weise == Sprechweise::Schule && b.n == 2 && betrag(b.z) == 1)
        return (b.z < 0 ? "minus " : "") + halb(e.geschlecht, dativ) + " " + e.einzahl;
    return sprichBruch(b, weise) + trenner + nachBruch(b, e);
}

std::string gemischt(const GemischteZahl& g, const Einheitangabe& e, Sprechweise weise,
                     bool dativ) {
    if (g.ganz == 0) return bruchteil({g.z, g.n}, e, weise, dativ);
    if (g.z == 0) return ganzeAnzahl(g.ganz, e, weise, dativ);
    if (weise != Sprechweise::Schule)
        return sprichGemischt(g, weise) + (weise == Sprechweise::Ziffern ? ", " : " ") + e.mehrzahl;
    // "eineinhalb Kilogramm", and without "und" before a unit:
    // "sechsundsechzig zwei Drittel Cent".
    if (g.z == 1 && g.n == 2) {
        const std::string einhalb = sprichGemischt(g, weise);
        if (einhalb.ends_with("einhalb")) return einhalb + " " + e.mehrzahl;
    }
    return anzahlwort(g.ganz) + " " + sprichBruch({g.z, g.n}, weise) + " " + e.mehrzahl;
}

}  // namespace

std::optional<Einheit> einheitMitZeichen(std::string_view zeichen) {
    for (const Einheitangabe& a : Einheiten)
        if (einheitenzeichen(a.einheit) == zeichen) return a.einheit;
    return std::nullopt;
}

std::string einheitwort(Einheit einheit, bool mehrzahl) {
    return mehrzahl ? angabe(einheit).mehrzahl : angabe(einheit).einzahl;
}

std::string sprichGroesse(const Element& wert, Einheit einheit, Sprechweise weise, bool dativ) {
    const Einheitangabe& e = angabe(einheit);
    if (const auto* zahl = std::get_if<Zahl>(&wert.inhalt))
        return ganzeAnzahl(zahl->wert, e, weise, dativ);
    if (const auto* bruch = std::get_if<Bruch>(&wert.inhalt))
        return bruchteil(*bruch, e, weise, dativ);
    if (const auto* g = std::get_if<GemischteZahl>(&wert.inhalt))
        return gemischt(*g, e, weise, dativ);
    return sprichZeile({wert}, weise) + " " + e.mehrzahl;
}

std::string kommaziffern(std::string_view nachkomma) {
    std::string text = "Komma";
    for (const char ziffer : nachkomma) text += " " + ziffernwort(ziffer - '0');
    return text;
}

std::string sprichDezimalgroesse(Gross ganz, bool negativ, std::string_view nachkomma,
                                 Einheit einheit, Sprechweise weise, bool dativ) {
    const Einheitangabe& e = angabe(einheit);
    const std::string minus = negativ ? "minus " : "";
    const std::string zahl = weise == Sprechweise::Ziffern ? ziffernwort(ganz) : zahlwort(ganz);
    // Money as it is said: "zwei Euro fünfzig".
    if (einheit == Einheit::Euro && nachkomma.size() == 2 && weise != Sprechweise::Ziffern) {
        const int cent = (nachkomma[0] - '0') * 10 + (nachkomma[1] - '0');
        const std::string euro = minus + (ganz == 1 ? ein(e.geschlecht, dativ) : zahl) + " Euro";
        return cent == 0 ? euro : euro + " " + zahlwort(cent);
    }
    return minus + zahl + " " + kommaziffern(nachkomma) + " " + e.mehrzahl;
}

}  // namespace Rechenweg
