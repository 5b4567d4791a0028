#include "lernstand/Csv.h"

#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"

namespace Lernstand {

namespace {

std::string feld(std::string_view text) {
    if (text.find_first_of(";\"\r\n") == std::string_view::npos) return std::string(text);
    std::string gequotet = "\"";
    for (const char c : text) {
        if (c == '"') gequotet += '"';
        gequotet += c;
    }
    return gequotet + "\"";
}

std::string zeile(const std::vector<std::string>& felder) {
    std::string text;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        if (i > 0) text += ';';
        text += feld(felder[i]);
    }
    return text + "\r\n";
}

std::string antwortText(Rechenweg::Panel panel, const Rechenweg::Antwort& antwort) {
    const auto an = [&](std::size_t i) {
        return i < antwort.felder.size() ? antwort.felder[i] : std::string();
    };
    // The expand panel asks for the numerator alone.
    if (panel == Rechenweg::Panel::Erweitern) return an(0);
    std::string bruch = an(1);
    if (!an(2).empty()) bruch += "/" + an(2);
    if (an(0).empty()) return bruch;
    return bruch.empty() ? an(0) : an(0) + " " + bruch;
}

std::string urteilText(Rechenweg::Urteil urteil) {
    switch (urteil) {
        case Rechenweg::Urteil::Richtig:
            return "richtig";
        case Rechenweg::Urteil::FastRichtig:
            return "fast richtig";
        default:
            return "falsch";
    }
}

std::string verbunden(const std::vector<std::string>& texte) {
    std::string text;
    for (const std::string& t : texte) text += (text.empty() ? "" : ", ") + t;
    return text;
}

std::string wegfehlerText(const std::vector<Wegfehler>& fehler) {
    std::vector<std::string> texte;
    for (const Wegfehler& f : fehler)
        texte.push_back("Zeile " + std::to_string(f.zeile) + ": " + f.fehlerbild);
    return verbunden(texte);
}

}  // namespace

std::string zeitAlsText(std::int64_t zeit) {
    using namespace std::chrono;
    const sys_seconds punkt{seconds{zeit}};
    const sys_days tag = floor<days>(punkt);
    const year_month_day datum{tag};
    const hh_mm_ss uhrzeit{punkt - tag};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d",
                  static_cast<int>(datum.year()), static_cast<unsigned>(datum.month()),
                  static_cast<unsigned>(datum.day()), static_cast<int>(uhrzeit.hours().count()),
                  static_cast<int>(uhrzeit.minutes().count()),
                  static_cast<int>(uhrzeit.seconds().count()));
    return text;
}

std::string alsCsv(std::span<const Eintrag> eintraege) {
    std::string csv =
        "\xEF\xBB\xBF" + zeile({"Zeit", "Profil", "Aufgabenart", "Stufe", "Aufgabe", "Antwort",
                                "Urteil", "Fehler", "Fehler im Rechenweg"});
    MeinParserXY_Math::TermEngine engine;
    for (const Eintrag& e : eintraege) {
        csv += zeile({zeitAlsText(e.zeit), e.profil, Rechenweg::panelTitel(e.aufgabe.panel),
                      e.stufe == 0 ? "" : std::to_string(e.stufe),
                      Rechenweg::aufgabeAlsText(Rechenweg::loese(e.aufgabe, engine)),
                      antwortText(e.aufgabe.panel, e.antwort), urteilText(e.urteil),
                      verbunden(e.fehlerbilder), wegfehlerText(e.wegfehler)});
    }
    return csv;
}

}  // namespace Lernstand
