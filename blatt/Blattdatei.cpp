#include "blatt/Blattdatei.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "blatt/Feldpruefung.h"
#include "blatt/Panelnamen.h"
#include "blatt/Pruefung.h"
#include "rechenweg/bewertung/Bewertung.h"
#include "rechenweg/bewertung/Fehlerart.h"
#include "rechenweg/loesung/Felder.h"

namespace Blatt {

namespace {

using Json = nlohmann::ordered_json;
using Rechenweg::Panel;

constexpr const char* Kennung = "Quotano-Aufgabenblatt";
// A sheet nests four levels deep: the sheet, its list of tasks, a task,
// its fields. Deeper files are refused while they are parsed, and so are
// files with many more values than the largest sheet has.
constexpr int GroessteTiefe = 4;
constexpr std::size_t GroessteWertezahl = 32 * GroessteZeilenzahl + 64;

const char* panelname(Panel panel) {
    for (const auto& [p, name] : Panelnamen)
        if (p == panel) return name;
    return "";
}

std::optional<Panel> panelVon(const Json& wert) {
    if (!wert.is_string()) return std::nullopt;
    for (const auto& [p, name] : Panelnamen)
        if (wert.get_ref<const std::string&>() == name) return p;
    return std::nullopt;
}

// What keeps a file from being read, thrown inside this file only.
struct Dateifehler {
    std::string meldung;
};

// The length in UTF-16 units, as a line edit counts it, of valid UTF-8.
std::size_t einheiten(const std::string& utf8) {
    std::size_t anzahl = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) ++anzahl;
        if (byte >= 0xF0) ++anzahl;
    }
    return anzahl;
}

// Typed text as the panels pass it to the engine (one byte per UTF-16
// unit: ASCII, "·" and "×" as their Latin-1 bytes, every other unit a byte
// the engine rejects), from valid UTF-8.
std::string engineText(const std::string& utf8) {
    std::string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const std::size_t laenge = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        char32_t zeichen = laenge == 1 ? byte : byte & (0x7F >> laenge);
        for (std::size_t j = 1; j < laenge && i + j < utf8.size(); ++j)
            zeichen = (zeichen << 6) | (static_cast<unsigned char>(utf8[i + j]) & 0x3F);
        if (zeichen < 0x80 || zeichen == 0xB7 || zeichen == 0xD7)
            text += static_cast<char>(zeichen);
        else
            text.append(zeichen > 0xFFFF ? 2 : 1, static_cast<char>(0x80));
        i += laenge;
    }
    return text;
}

std::optional<std::int64_t> ganzzahl(const Json& wert) {
    if (wert.is_number_unsigned()) {
        const auto zahl = wert.get<std::uint64_t>();
        if (zahl > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<std::int64_t>(zahl);
    }
    if (wert.is_number_integer()) return wert.get<std::int64_t>();
    return std::nullopt;
}

const Json* eintrag(const Json& objekt, const char* schluessel) {
    const auto stelle = objekt.find(schluessel);
    return stelle == objekt.end() ? nullptr : &*stelle;
}

std::vector<std::string> texte(const Json* liste, const std::string& was) {
    if (!liste || !liste->is_array()) throw Dateifehler{was + " fehlen"};
    std::vector<std::string> ergebnis;
    for (const Json& wert : *liste) {
        if (!wert.is_string()) throw Dateifehler{was + " sind keine Texte"};
        const auto& text = wert.get_ref<const std::string&>();
        if (einheiten(text) > GroessteFeldlaenge)
            throw Dateifehler{was + ": ein Feld ist länger als " +
                              std::to_string(GroessteFeldlaenge) + " Zeichen"};
        ergebnis.push_back(text);
    }
    return ergebnis;
}

// The mistake of the label Rechenweg::bezeichnung gives.
std::optional<Rechenweg::Fehlerart> fehlerartVon(const Json& bild) {
    if (!bild.is_string()) return std::nullopt;
    for (int i = 0; i < Rechenweg::AnzahlFehlerarten; ++i) {
        const auto art = static_cast<Rechenweg::Fehlerart>(i);
        if (bild.get_ref<const std::string&>() == Rechenweg::bezeichnung(art)) return art;
    }
    return std::nullopt;
}

// Whether a file of the format can hold the kind: the kinds of the window
// "Weitere Aufgaben" and their mistakes came with format 3.
constexpr std::int64_t FormatDerWeiterenAufgaben = 3;

bool kannEnthalten(std::int64_t format, Panel panel) {
    return format >= FormatDerWeiterenAufgaben || !Rechenweg::istWeitereAufgabe(panel);
}

bool kannEnthalten(std::int64_t format, Rechenweg::Fehlerart art) {
    return format >= FormatDerWeiterenAufgaben ||
           art < Rechenweg::Fehlerart::GroessererNennerGroesser;
}

Uebungsvorgabe liesVorgabe(const Json& objekt, std::int64_t format) {
    const Dateifehler fehler{"Die Angaben zum Übungsblatt sind ungültig"};
    if (!objekt.is_object()) throw fehler;
    const auto zahl = [&](const char* schluessel) {
        const Json* wert = eintrag(objekt, schluessel);
        const auto gelesen = wert ? ganzzahl(*wert) : std::nullopt;
        if (!gelesen || *gelesen < 0 || *gelesen > GroessteBlattnummer) throw fehler;
        return *gelesen;
    };
    Uebungsvorgabe vorgabe;
    vorgabe.blattnummer = static_cast<std::uint32_t>(zahl("blattnummer"));
    vorgabe.stufe = static_cast<int>(zahl("stufe"));
    vorgabe.anzahl = static_cast<int>(zahl("anzahl"));
    const Json* arten = eintrag(objekt, "arten");
    if (!arten || !arten->is_array()) throw fehler;
    for (const Json& art : *arten) {
        const auto panel = panelVon(art);
        if (!panel || !kannEnthalten(format, *panel)) throw fehler;
        vorgabe.arten.push_back(*panel);
    }
    if (const Json* schwerpunkte = eintrag(objekt, "schwerpunkte")) {
        if (!schwerpunkte->is_array()) throw fehler;
        for (const Json& bild : *schwerpunkte) {
            const auto art = fehlerartVon(bild);
            if (!art || !kannEnthalten(format, *art)) throw fehler;
            vorgabe.schwerpunkte.push_back(*art);
        }
    }
    if (!istGueltig(vorgabe)) throw fehler;
    return vorgabe;
}

std::string liesRechenweg(const Json& wert, const std::string& aufgabe) {
    if (!wert.is_string()) throw Dateifehler{aufgabe + ": Der Rechenweg ist kein Text"};
    const auto& text = wert.get_ref<const std::string&>();
    if (einheiten(text) > GroessteWeglaenge)
        throw Dateifehler{aufgabe + ": Der Rechenweg ist länger als " +
                          std::to_string(GroessteWeglaenge) + " Zeichen"};
    return text;
}

void liesAufgabe(Aufgabenblatt& blatt, const Json& objekt, std::size_t nummer, std::int64_t format,
                 MeinParserXY_Math::TermEngine& engine) {
    const std::string aufgabe = "Aufgabe " + std::to_string(nummer);
    if (!objekt.is_object()) throw Dateifehler{aufgabe + " ist kein Eintrag mit Feldern"};
    const Json* art = eintrag(objekt, "panel");
    const auto panel = art ? panelVon(*art) : std::nullopt;
    if (!panel) throw Dateifehler{aufgabe + ": Die Aufgabenart ist unbekannt"};
    if (!kannEnthalten(format, *panel))
        throw Dateifehler{aufgabe + ": Die Aufgabenart \xE2\x80\x9E" + panelname(*panel) +
                          "\xE2\x80\x9C gibt es erst ab Format " +
                          std::to_string(FormatDerWeiterenAufgaben) + ", die Datei ist beschädigt"};

    std::vector<std::string> felder = texte(eintrag(objekt, "felder"), aufgabe + ": Die Felder");
    const std::size_t soll = Rechenweg::feldanzahl(*panel);
    if (felder.size() != soll)
        throw Dateifehler{aufgabe + ": " + std::to_string(felder.size()) +
                          (felder.size() == 1 ? " Feld statt " : " Felder statt ") +
                          std::to_string(soll)};
    for (std::size_t i = 0; i < felder.size(); ++i)
        if (!istGroessenfeld(*panel, i)) felder[i] = engineText(felder[i]);
    Rechenweg::Aufgabe gelesen{*panel, std::move(felder)};
    if (const auto fehler = feldfehler(gelesen, engine))
        throw Dateifehler{aufgabe + ": " + *fehler};

    Rechenweg::Antwort antwort;
    if (const Json* liste = eintrag(objekt, "antwort"))
        antwort.felder = texte(liste, aufgabe + ": Die Antworten");
    if (antwort.felder.size() > Rechenweg::antwortfelder(*panel).size())
        throw Dateifehler{aufgabe + ": mehr Antworten als Antwortfelder"};

    std::string rechenweg;
    if (const Json* weg = eintrag(objekt, "rechenweg"); weg && format >= 2)
        rechenweg = liesRechenweg(*weg, aufgabe);

    blatt.fuegeHinzu(std::move(gelesen));
    blatt.setzeAntwort(blatt.zeilen().size() - 1, std::move(antwort));
    blatt.setzeRechenweg(blatt.zeilen().size() - 1, std::move(rechenweg));
}

Aufgabenblatt liesInhalt(const Json& wurzel, std::int64_t format,
                         MeinParserXY_Math::TermEngine& engine) {
    Aufgabenblatt blatt;
    if (const Json* vorgabe = eintrag(wurzel, "vorgabe"); vorgabe && !vorgabe->is_null())
        blatt.setzeVorgabe(liesVorgabe(*vorgabe, format));
    const Json* aufgaben = eintrag(wurzel, "aufgaben");
    if (!aufgaben || !aufgaben->is_array()) throw Dateifehler{"Die Liste der Aufgaben fehlt"};
    if (aufgaben->size() > GroessteZeilenzahl)
        throw Dateifehler{"Das Blatt hat mehr als " + std::to_string(GroessteZeilenzahl) +
                          " Aufgaben"};
    for (std::size_t i = 0; i < aufgaben->size(); ++i)
        liesAufgabe(blatt, (*aufgaben)[i], i + 1, format, engine);
    markiereOhneErgebnis(blatt, engine);
    return blatt;
}

// Parses with limits on depth and size, so that a hostile file is refused
// before it takes much memory.
std::optional<Json> parse(std::string_view text) {
    std::size_t werte = 0;
    const Json::parser_callback_t begrenzt = [&werte](int tiefe, Json::parse_event_t, Json&) {
        if (tiefe > GroessteTiefe || ++werte > GroessteWertezahl)
            throw Dateifehler{"zu tief verschachtelt oder zu groß"};
        return true;
    };
    try {
        return Json::parse(text, begrenzt);
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

bool hatKennung(const Json& wurzel) {
    const Json* kennung = wurzel.is_object() ? eintrag(wurzel, "art") : nullptr;
    return kennung && *kennung == Kennung;
}

// The format number of a file with the sheet's Kennung, none when it is
// missing or not a number from 1.
std::optional<std::int64_t> formatangabe(const Json& wurzel) {
    const Json* angabe = eintrag(wurzel, "format");
    const auto format = angabe ? ganzzahl(*angabe) : std::nullopt;
    if (!format || *format < 1) return std::nullopt;
    return format;
}

// Reads "art" and "format" of the outermost object and passes over the
// rest, however a newer format nests it.
struct Formatleser {
    int tiefe = 0;
    bool gueltig = true;
    bool kennung = false;
    std::optional<std::int64_t> format;
    std::string schluessel;  // the last key of the outermost object

    bool oben() const { return tiefe == 1; }
    bool wert(std::optional<std::int64_t> zahl) {
        if (oben() && schluessel == "format") format = zahl && *zahl >= 1 ? zahl : std::nullopt;
        return true;
    }
    bool null() { return wert(std::nullopt); }
    bool boolean(bool) { return wert(std::nullopt); }
    bool number_integer(std::int64_t zahl) { return wert(zahl); }
    bool number_unsigned(std::uint64_t zahl) {
        return wert(zahl > static_cast<std::uint64_t>(INT64_MAX)
                        ? std::nullopt
                        : std::optional<std::int64_t>(static_cast<std::int64_t>(zahl)));
    }
    bool number_float(double, const std::string&) { return wert(std::nullopt); }
    bool string(std::string& text) {
        if (oben() && schluessel == "art") kennung = text == Kennung;
        return wert(std::nullopt);
    }
    bool binary(std::vector<std::uint8_t>&) { return wert(std::nullopt); }
    bool start_object(std::size_t) {
        wert(std::nullopt);
        ++tiefe;
        return true;
    }
    bool key(std::string& name) {
        if (oben()) schluessel = name;
        return true;
    }
    bool end_object() {
        --tiefe;
        return true;
    }
    bool start_array(std::size_t) {
        if (tiefe == 0) gueltig = false;
        wert(std::nullopt);
        ++tiefe;
        return true;
    }
    bool end_array() {
        --tiefe;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        gueltig = false;
        return false;
    }
};

}  // namespace

std::string alsJson(const Aufgabenblatt& blatt) {
    Json wurzel = {{"art", Kennung}, {"format", Dateiformat}};
    if (const auto& v = blatt.vorgabe()) {
        Json arten = Json::array();
        for (const Panel panel : v->arten) arten.push_back(panelname(panel));
        wurzel["vorgabe"] = {{"blattnummer", v->blattnummer},
                             {"arten", std::move(arten)},
                             {"stufe", v->stufe},
                             {"anzahl", v->anzahl}};
        if (!v->schwerpunkte.empty()) {
            Json schwerpunkte = Json::array();
            for (const Rechenweg::Fehlerart art : v->schwerpunkte)
                schwerpunkte.push_back(Rechenweg::bezeichnung(art));
            wurzel["vorgabe"]["schwerpunkte"] = std::move(schwerpunkte);
        }
    }
    Json aufgaben = Json::array();
    for (const Aufgabenzeile& zeile : blatt.zeilen()) {
        Json felder = Json::array();
        const auto& texte = zeile.aufgabe.felder;
        for (std::size_t i = 0; i < texte.size(); ++i)
            felder.push_back(istGroessenfeld(zeile.aufgabe.panel, i)
                                 ? texte[i]
                                 : Rechenweg::anzeigetext(texte[i]));
        Json aufgabe = {{"panel", panelname(zeile.aufgabe.panel)},
                        {"felder", std::move(felder)},
                        {"antwort", zeile.antwort.felder}};
        if (!zeile.rechenweg.empty()) aufgabe["rechenweg"] = zeile.rechenweg;
        aufgaben.push_back(std::move(aufgabe));
    }
    wurzel["aufgaben"] = std::move(aufgaben);
    return wurzel.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

Leseergebnis liesBlatt(std::string_view text, const std::string& dateiname,
                       MeinParserXY_Math::TermEngine& engine) {
    const std::string name = "\xE2\x80\x9E" + dateiname + "\xE2\x80\x9C";
    const auto keineDatei = [&](const std::string& grund) {
        return Leseergebnis{std::nullopt, name + " ist keine Aufgabenblatt-Datei (" + grund + ")."};
    };
    if (text.size() > GroessteDateigroesse)
        return {std::nullopt, name + " ist zu groß für ein Aufgabenblatt (mehr als " +
                                  std::to_string(GroessteDateigroesse / (1024 * 1024)) + " MB)."};
    std::optional<Json> wurzel;
    try {
        wurzel = parse(text);
    } catch (const Dateifehler& fehler) {
        return keineDatei(fehler.meldung);
    }
    if (!wurzel) return keineDatei("kein gültiges JSON");
    if (!hatKennung(*wurzel))
        return keineDatei(std::string("die Kennung \xE2\x80\x9E") + Kennung + "\xE2\x80\x9C fehlt");
    const auto format = formatangabe(*wurzel);
    if (!format) return keineDatei("die Formatangabe fehlt oder ist ungültig");
    if (*format > Dateiformat)
        return {std::nullopt, name +
                                  " wurde mit einer neueren Version von Quotano gespeichert "
                                  "(Format " +
                                  std::to_string(*format) + ", dieses Programm liest bis Format " +
                                  std::to_string(Dateiformat) + ")."};
    try {
        return {liesInhalt(*wurzel, *format, engine), {}};
    } catch (const Dateifehler& fehler) {
        return {std::nullopt, name + " lässt sich nicht öffnen: " + fehler.meldung + "."};
    } catch (const Json::exception&) {
        return {std::nullopt, name + " lässt sich nicht öffnen: Der Inhalt ist beschädigt."};
    }
}

std::optional<std::int64_t> formatVon(std::string_view text) {
    if (text.size() > GroessteDateigroesse) return std::nullopt;
    Formatleser leser;
    Json::sax_parse(text, &leser);
    if (!leser.gueltig || !leser.kennung) return std::nullopt;
    return leser.format;
}

}  // namespace Blatt
