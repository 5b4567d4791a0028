#include "rechenweg/bewertung/Ordnungsbewertung.h"

#include <string>

#include "rechenweg/bewertung/Abzweig.h"
#include "rechenweg/bewertung/Reihenfolge.h"
#include "rechenweg/bewertung/Urteilsbau.h"
#include "rechenweg/loesung/Bruchrechnung.h"

namespace Rechenweg {

namespace {

using Brueche = std::vector<std::optional<Vergleichsbruch>>;

bool gleichGeschrieben(const Bruch& a, const Bruch& b) { return a.z == b.z && a.n == b.n; }

bool vollstaendigGekuerzt(const Reihenfolgeglied& glied) {
    return glied.bruch.n == 1 || (glied.bruch.z != 0 && ggt(glied.bruch.z, glied.bruch.n) == 1);
}

bool gleicherWert(const Reihenfolgeglied& glied, const Vergleichsbruch& bruch) {
    return wertVon(bruch.bruch) == glied.wert;
}

// The place of each number written: first every number as the task writes
// it, then the rest in lowest terms to a place of the same value; -1 where
// none is left.
std::vector<int> plaetze(const Reihenfolge& reihe, const Brueche& brueche) {
    std::vector<int> platz(reihe.glieder.size(), -1);
    std::vector<bool> vergeben(brueche.size(), false);
    auto vergib = [&](std::size_t i, auto passt) {
        for (std::size_t p = 0; p < brueche.size(); ++p) {
            if (vergeben[p] || !brueche[p] || !passt(reihe.glieder[i], *brueche[p])) continue;
            vergeben[p] = true;
            platz[i] = static_cast<int>(p);
            return;
        }
    };
    for (std::size_t i = 0; i < platz.size(); ++i)
        vergib(i, [](const Reihenfolgeglied& g, const Vergleichsbruch& b) {
            return gleichGeschrieben(g.bruch, b.bruch);
        });
    for (std::size_t i = 0; i < platz.size(); ++i)
        if (platz[i] < 0 && vollstaendigGekuerzt(reihe.glieder[i])) vergib(i, gleicherWert);
    return platz;
}

// Why a number written has no place of its own.
std::string ohnePlatz(const Reihenfolgeglied& glied, const Brueche& brueche) {
    for (const auto& bruch : brueche) {
        if (!bruch) continue;
        if (gleichGeschrieben(glied.bruch, bruch->bruch) ||
            (vollstaendigGekuerzt(glied) && gleicherWert(glied, *bruch)))
            return glied.text + " steht öfter da als in der Aufgabe.";
    }
    return glied.text + " steht nicht in der Aufgabe.";
}

std::string fehlende(const Brueche& brueche, const std::vector<int>& platz) {
    std::vector<std::string> texte;
    for (std::size_t p = 0; p < brueche.size(); ++p) {
        if (!brueche[p]) continue;
        bool da = false;
        for (const int q : platz) da = da || q == static_cast<int>(p);
        if (!da) texte.push_back(brueche[p]->text);
    }
    std::string text;
    for (std::size_t i = 0; i < texte.size(); ++i)
        text += (i == 0 ? "" : i + 1 == texte.size() ? " und " : ", ") + texte[i];
    if (texte.empty()) return {};
    return text + (texte.size() == 1 ? " fehlt." : " fehlen.");
}

std::string zeile(const Reihenfolge& reihe) {
    std::string text = reihe.glieder.front().text;
    for (std::size_t i = 0; i < reihe.zeichen.size(); ++i)
        text += std::string(" ") + zeichenVon(reihe.zeichen[i]) + " " + reihe.glieder[i + 1].text;
    return text;
}

Bewertung falsch(std::string text, int schritt = -1) {
    return urteilMit(Urteil::Falsch, {}, "Leider falsch. " + std::move(text), schritt);
}

}  // namespace

Bewertung bewerteOrdnen(const Loesung& loesung, const Brueche& brueche, std::string_view text) {
    if (brueche.empty()) return nichtPruefbar(loesung);
    const Reihenfolge reihe = leseReihenfolge(text);
    if (!reihe.fehler.empty()) return eingabefehlerIm(0, reihe.fehler, reihe.position);

    const std::vector<int> platz = plaetze(reihe, brueche);
    for (std::size_t i = 0; i < platz.size(); ++i)
        if (platz[i] < 0) return falsch(ohnePlatz(reihe.glieder[i], brueche));
    const std::string fehlt = fehlende(brueche, platz);
    if (!fehlt.empty()) return falsch(fehlt);
    for (const int zeichen : reihe.zeichen)
        if (zeichen > 0)
            return falsch("Ordne vom kleinsten zum größten Bruch.",
                          ersterSchritt(loesung, {Schrittart::Ordnen}));

    std::vector<Vergleichsbruch> geschrieben;
    for (const Reihenfolgeglied& glied : reihe.glieder)
        geschrieben.push_back({glied.bruch, glied.text});
    std::vector<Beziehung> beziehungen;
    for (std::size_t i = 0; i < reihe.zeichen.size(); ++i)
        beziehungen.push_back({&geschrieben[i], &geschrieben[i + 1], reihe.zeichen[i]});
    for (const Beziehung& b : beziehungen) {
        if (vergleiche(b.links->bruch, b.rechts->bruch) == b.zeichen) continue;
        const std::optional<Fehlerart> fehler = vergleichsfehler(beziehungen);
        const std::string nicht = "„" + b.links->text + " " + zeichenVon(b.zeichen) + " " +
                                  b.rechts->text + "“ stimmt nicht. ";
        const std::string text =
            "Leider falsch. " + nicht + vergleichserklaerung(fehler, *b.links, *b.rechts);
        // The pair stands side by side where the worked solution orders
        // the values; the steps before expand each fraction on its own.
        const std::vector<Fehlerart> fehlerbilder =
            fehler ? std::vector{*fehler} : std::vector<Fehlerart>{};
        return urteilMit(Urteil::Falsch, fehlerbilder, text,
                         ersterSchritt(loesung, {Schrittart::Ordnen}));
    }
    return urteilMit(Urteil::Richtig, {}, "Richtig! " + zeile(reihe) + ".", -1);
}

}  // namespace Rechenweg
