#include "rechenweg/bewertung/Bruchvergleich.h"

#include <array>
#include <functional>

#include "rechenweg/bewertung/Urteilsbau.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Vergleichsaufgaben.h"
#include "rechenweg/loesung/Zahltext.h"

namespace Rechenweg {

namespace {

int vorzeichen(Gross wert) { return (wert > 0) - (wert < 0); }

std::string bruchtext(Gross z, Gross n) { return zahlAlsText(z) + "/" + zahlAlsText(n); }

bool alsBruchGeschrieben(const Vergleichsbruch& x) {
    return x.text == bruchtext(x.bruch.z, x.bruch.n);
}

bool echterBruch(const Bruch& b) { return b.z > 0 && b.z < b.n; }

// The sign the mistake puts between x and y; none where it does not apply.
using Irrtum = std::function<std::optional<int>(const Bruch&, const Bruch&)>;

std::optional<int> nachBetrag(const Bruch& x, const Bruch& y) {
    if (x.z >= 0 && y.z >= 0) return std::nullopt;
    return vergleiche({betrag(x.z), x.n}, {betrag(y.z), y.n});
}

// Only the sign decides between a negative number and one that is not.
bool verschiedeneVorzeichen(const Bruch& x, const Bruch& y) { return (x.z < 0) != (y.z < 0); }

std::optional<int> nachZaehlern(const Bruch& x, const Bruch& y) {
    if (x.n == y.n || verschiedeneVorzeichen(x, y)) return std::nullopt;
    return vorzeichen(x.z - y.z);
}

std::optional<int> nachNennern(const Bruch& x, const Bruch& y) {
    if (x.n == y.n || verschiedeneVorzeichen(x, y)) return std::nullopt;
    return vorzeichen(x.n - y.n);
}

// Fewer parts missing to 1 taken as the larger fraction, whatever their size.
std::optional<int> nachRestBisEins(const Bruch& x, const Bruch& y) {
    if (x.n == y.n || !echterBruch(x) || !echterBruch(y)) return std::nullopt;
    return vorzeichen((y.n - y.z) - (x.n - x.z));
}

struct Muster {
    Fehlerart fehler;
    Irrtum irrtum;
};

const std::array<Muster, 4>& muster() {
    static const std::array<Muster, 4> liste{{
        {Fehlerart::NegativeNachBetrag, nachBetrag},
        {Fehlerart::ZaehlerVerglichen, nachZaehlern},
        {Fehlerart::GroessererNennerGroesser, nachNennern},
        {Fehlerart::RestBisEinsVerglichen, nachRestBisEins},
    }};
    return liste;
}

// "Bring beide auf den Hauptnenner 12: 3/4 = 9/12 und 5/12 bleibt so"
std::string hauptnennerSatz(const Vergleichsbruch& x, const Vergleichsbruch& y) {
    const Gross k = x.bruch.n / ggt(x.bruch.n, y.bruch.n) * y.bruch.n;
    auto erweitert = [k](const Vergleichsbruch& b) {
        if (b.bruch.n == k && alsBruchGeschrieben(b)) return b.text + " bleibt so";
        return b.text + " = " + bruchtext(b.bruch.z * (k / b.bruch.n), k);
    };
    return "Bring beide auf den Hauptnenner " + zahlAlsText(k) + ": " + erweitert(x) + " und " +
           erweitert(y);
}

// "Eine negative Zahl ist kleiner als jede positive Zahl", "… als 0".
std::string vorzeichenSatz(const Bruch& x, const Bruch& y) {
    return "Eine negative Zahl ist kleiner als " +
           std::string(x.z == 0 || y.z == 0 ? "0" : "jede positive Zahl");
}

std::string kuerzesterWeg(const Vergleichsbruch& x, const Vergleichsbruch& y) {
    if (verschiedeneVorzeichen(x.bruch, y.bruch)) return vorzeichenSatz(x.bruch, y.bruch);
    if (x.bruch.z == 0 && y.bruch.z == 0) return x.text + " und " + y.text + " sind beide 0";
    const bool beideBrueche = alsBruchGeschrieben(x) && alsBruchGeschrieben(y);
    if (beideBrueche && x.bruch.n == y.bruch.n)
        return "Bei gleichen Nennern vergleichst du die Zähler";
    if (beideBrueche && x.bruch.z == y.bruch.z && x.bruch.z > 0)
        return "Bei gleichen Zählern ist der Bruch mit dem kleineren Nenner größer";
    return hauptnennerSatz(x, y);
}

std::string grund(Fehlerart fehler, const Vergleichsbruch& x, const Vergleichsbruch& y) {
    switch (fehler) {
        case Fehlerart::NegativeNachBetrag: {
            if (x.bruch.z >= 0 || y.bruch.z >= 0) return vorzeichenSatz(x.bruch, y.bruch);
            const bool xWeiter = vergleiche(x.bruch, y.bruch) < 0;
            const Vergleichsbruch& links = xWeiter ? x : y;
            const Vergleichsbruch& rechts = xWeiter ? y : x;
            return "Bei negativen Zahlen ist die mit dem größeren Betrag die kleinere: " +
                   links.text + " liegt auf dem Zahlenstrahl links von " + rechts.text;
        }
        case Fehlerart::ZaehlerVerglichen:
            return "Bei verschiedenen Nennern sagen die Zähler allein nichts. " +
                   hauptnennerSatz(x, y);
        case Fehlerart::GroessererNennerGroesser: {
            if (x.bruch.z != y.bruch.z || x.bruch.z <= 0)
                return "Größerer Nenner heißt kleinere Teile, nicht größerer Bruch. " +
                       kuerzesterWeg(x, y);
            const Vergleichsbruch& feiner = x.bruch.n > y.bruch.n ? x : y;
            const Vergleichsbruch& grober = x.bruch.n > y.bruch.n ? y : x;
            return "Größerer Nenner heißt kleinere Teile: " + feiner.text + " ist kleiner als " +
                   grober.text;
        }
        case Fehlerart::RestBisEinsVerglichen:
            return "Bis 1 fehlt bei " + x.text + " noch " +
                   bruchtext(x.bruch.n - x.bruch.z, x.bruch.n) + ", bei " + y.text + " noch " +
                   bruchtext(y.bruch.n - y.bruch.z, y.bruch.n) +
                   "; je kleiner das fehlende Stück, desto größer der Bruch";
        default:
            return kuerzesterWeg(x, y);
    }
}

std::string feld(const Aufgabe& aufgabe, std::size_t i) {
    return i < aufgabe.felder.size() ? ohneRand(aufgabe.felder[i]) : std::string();
}

// A mixed number as its fields show it, a fraction or whole number with
// the sign in front.
std::string aufgabentext(const Aufgabe& aufgabe, std::size_t platz, const Bruch& bruch) {
    const std::string ganz = feld(aufgabe, 3 * platz);
    const std::string zaehler = feld(aufgabe, 3 * platz + 1);
    const std::string nenner = feld(aufgabe, 3 * platz + 2);
    if ((zaehler.empty() && nenner.empty()) || bruch.n == 1) return zahlAlsText(bruch.z);
    if (ganz.empty() || ganz == "0") return bruchtext(bruch.z, bruch.n);
    return ganz + " " + zaehler + "/" + nenner;
}

}  // namespace

std::vector<std::optional<Vergleichsbruch>> aufgabenbrueche(const Aufgabe& aufgabe,
                                                            MeinParserXY_Math::TermEngine& engine) {
    std::vector<std::optional<Vergleichsbruch>> brueche;
    const std::vector<std::optional<Bruch>> gelesen = vergleichsbrueche(aufgabe, engine);
    for (std::size_t platz = 0; platz < gelesen.size(); ++platz) {
        if (!gelesen[platz]) {
            brueche.emplace_back();
            continue;
        }
        const Bruch bruch = vorzeichenVorn(*gelesen[platz]);
        brueche.push_back(Vergleichsbruch{bruch, aufgabentext(aufgabe, platz, bruch)});
    }
    return brueche;
}

int vergleiche(const Bruch& a, const Bruch& b) { return vorzeichen(a.z * b.n - b.z * a.n); }

const char* zeichenVon(int vergleich) {
    if (vergleich < 0) return "<";
    if (vergleich > 0) return ">";
    return "=";
}

std::optional<Fehlerart> vergleichsfehler(const std::vector<Beziehung>& beziehungen) {
    for (const Muster& m : muster()) {
        bool falsch = false;
        bool erklaert = true;
        for (const Beziehung& b : beziehungen) {
            if (vergleiche(b.links->bruch, b.rechts->bruch) == b.zeichen) continue;
            falsch = true;
            erklaert = erklaert && m.irrtum(b.links->bruch, b.rechts->bruch) == b.zeichen;
        }
        if (falsch && erklaert) return m.fehler;
    }
    return std::nullopt;
}

std::string vergleichserklaerung(std::optional<Fehlerart> fehler, const Vergleichsbruch& x,
                                 const Vergleichsbruch& y) {
    const std::string also =
        ", also " + x.text + " " + zeichenVon(vergleiche(x.bruch, y.bruch)) + " " + y.text + ".";
    return (fehler ? grund(*fehler, x, y) : kuerzesterWeg(x, y)) + also;
}

}  // namespace Rechenweg
