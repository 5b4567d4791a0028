#include "rechenweg/schreibweise/Auswertung.h"
#include "rechenweg/schreibweise/Schulmeldungen.h"
#include "rechenweg/schreibweise/Schulparser.h"
#include "rechenweg/schreibweise/Schulterm.h"
#include "rechenweg/schreibweise/Utf8.h"
#include "rechenweg/schreibweise/Zeichenleser.h"

namespace Rechenweg {

namespace {

using namespace Schreibweise;

// The text of characters [von, bis) of a decoded text.
std::string_view ausschnitt(std::string_view text, const std::vector<Schriftzeichen>& zeichen,
                            std::int32_t von, std::int32_t bis) {
    if (von >= bis) return {};
    const Schriftzeichen& erstes = zeichen[static_cast<std::size_t>(von)];
    const Schriftzeichen& letztes = zeichen[static_cast<std::size_t>(bis - 1)];
    return text.substr(erstes.byte, letztes.byte + letztes.laenge - erstes.byte);
}

// Why the term that reads has no value, said at the node that has none.
void keinWert(Schulteil& teil, const Auswertung& auswertung) {
    const Schulknoten& k = teil.term->knoten[static_cast<std::size_t>(auswertung.knoten)];
    std::string satz;
    std::int32_t stelle = k.anfang;
    if (auswertung.fehler == Auswertungsfehler::DurchNull) {
        if (k.art == Schulknotenart::Bruch || k.art == Schulknotenart::Gemischt) {
            const std::vector<Schriftzeichen> zeichen = zerlegeUtf8(teil.text);
            satz = nennerNull(ausschnitt(teil.text, zeichen, k.anfang, k.ende));
        } else {
            satz = durchNull();
            stelle = teil.term->knoten[static_cast<std::size_t>(k.rechts)].anfang;
        }
    } else {
        teil.zuGross = true;
        satz = ergebnisZuGross();
    }
    teil.fehler = mitOrt(teil.zeile, teil.stelle + stelle, satz);
}

Schulteil neuerTeil(std::string_view text, std::int32_t zeile, std::int32_t stelle) {
    Schulteil teil;
    teil.text = std::string(text);
    teil.zeile = zeile;
    teil.stelle = stelle;
    return teil;
}

// A part that is not empty, its text without outer blanks.
Schulteil leseTeiltext(std::string_view text, std::int32_t zeile, std::int32_t stelle) {
    Schulteil teil = neuerTeil(text, zeile, stelle);
    Gelesen gelesen = leseTeil(zerlegeTeil(text));
    if (!gelesen.term) {
        teil.zuGross = gelesen.fehler.zuGross;
        teil.fehler = mitOrt(zeile, stelle + gelesen.fehler.stelle, gelesen.fehler.satz);
        return teil;
    }
    teil.term = std::move(gelesen.term);
    const Auswertung auswertung = werteAus(*teil.term);
    if (auswertung.wert)
        teil.wert = auswertung.wert;
    else
        keinWert(teil, auswertung);
    return teil;
}

// The characters [von, bis) without blanks at either end.
void ohneRand(const std::vector<Schriftzeichen>& zeichen, std::int32_t& von, std::int32_t& bis) {
    while (von < bis && istLeer(zeichen[static_cast<std::size_t>(von)].code)) ++von;
    while (bis > von && istLeer(zeichen[static_cast<std::size_t>(bis - 1)].code)) --bis;
}

void leseZeile(std::string_view zeile, std::int32_t nummer, std::vector<Schulteil>& teile) {
    const std::vector<Schriftzeichen> zeichen = zerlegeUtf8(zeile);
    const auto anzahl = static_cast<std::int32_t>(zeichen.size());
    std::vector<std::int32_t> gleich;
    for (std::int32_t i = 0; i < anzahl; ++i)
        if (zeichen[static_cast<std::size_t>(i)].code == U'=') gleich.push_back(i);

    for (std::size_t abschnitt = 0; abschnitt <= gleich.size(); ++abschnitt) {
        std::int32_t von = abschnitt == 0 ? 0 : gleich[abschnitt - 1] + 1;
        std::int32_t bis = abschnitt == gleich.size() ? anzahl : gleich[abschnitt];
        ohneRand(zeichen, von, bis);
        if (von < bis) {
            teile.push_back(leseTeiltext(ausschnitt(zeile, zeichen, von, bis), nummer, von + 1));
            continue;
        }
        // Before the first "=" nothing needs to stand: the line goes on from the one above.
        if (abschnitt == 0) continue;
        const std::int32_t vorGleich = gleich[abschnitt - 1] + 1;
        Schulteil leer = neuerTeil({}, nummer, vorGleich + 1);
        leer.fehler = mitOrt(nummer, vorGleich,
                             abschnitt == gleich.size() ? leererTeilNach() : leererTeilZwischen());
        teile.push_back(std::move(leer));
    }
}

}  // namespace

std::vector<Schulteil> leseRechenweg(std::string_view text) {
    std::vector<Schulteil> teile;
    std::int32_t nummer = 0;
    for (std::size_t anfang = 0; anfang <= text.size();) {
        std::size_t ende = text.find('\n', anfang);
        if (ende == std::string_view::npos) ende = text.size();
        std::string_view zeile = text.substr(anfang, ende - anfang);
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        leseZeile(zeile, ++nummer, teile);
        anfang = ende + 1;
    }
    return teile;
}

Schulteil leseSchulterm(std::string_view text) {
    const std::vector<Schriftzeichen> zeichen = zerlegeUtf8(text);
    std::int32_t von = 0;
    auto bis = static_cast<std::int32_t>(zeichen.size());
    ohneRand(zeichen, von, bis);
    if (von == bis) {
        Schulteil leer = neuerTeil({}, 1, 1);
        leer.fehler = mitOrt(1, 1, leererTerm());
        return leer;
    }
    return leseTeiltext(ausschnitt(text, zeichen, von, bis), 1, von + 1);
}

}  // namespace Rechenweg
