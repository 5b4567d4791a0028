#include "ui/teilen/RechenwegHtml.h"

#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <variant>

#include "rechenweg/loesung/Eingabefehlertext.h"
#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Zahltext.h"
#include "ui/teilen/Aufgabenform.h"
#include "ui/teilen/BildImDokument.h"

namespace {

using namespace Rechenweg;

// Rows wider than this many characters are continued on the next line, so a
// long term still fits an A4 page.
constexpr std::size_t zeilenBreite = 56;

QString zahlText(Gross wert) { return QString::fromStdString(zahlAlsText(wert)); }

QString zeichenText(Zeichen zeichen) {
    switch (zeichen) {
        case Zeichen::Plus:
            return QStringLiteral("+");
        case Zeichen::Minus:
            return QStringLiteral("-");
        case Zeichen::Mal:
            return QStringLiteral("·");
        case Zeichen::Geteilt:
            return QStringLiteral(":");
        case Zeichen::Gleich:
            return QStringLiteral("=");
        case Zeichen::Kleiner:
            return QStringLiteral("&lt;");
        case Zeichen::Groesser:
            return QStringLiteral("&gt;");
        case Zeichen::KlammerAuf:
            return QStringLiteral("(");
        case Zeichen::KlammerZu:
            return QStringLiteral(")");
        case Zeichen::BetragAuf:
        case Zeichen::BetragZu:
            return QStringLiteral("|");
    }
    return {};
}

QString zelle(const QString& inhalt, const QString& abstand = QStringLiteral("0px 2px")) {
    return QStringLiteral("<td valign=\"middle\" style=\"padding: %1;\">").arg(abstand) + inhalt +
           QStringLiteral("</td>");
}

// A bracket sits close to what it encloses, as written by hand.
QString zelle(const Element& element, const QString& inhalt) {
    if (const Zeichen* zeichen = std::get_if<Zeichen>(&element.inhalt)) {
        if (*zeichen == Zeichen::KlammerAuf)
            return zelle(inhalt, QStringLiteral("0px 0px 0px 2px"));
        if (*zeichen == Zeichen::KlammerZu) return zelle(inhalt, QStringLiteral("0px 2px 0px 0px"));
    }
    return zelle(inhalt);
}

QString tabelle(const QString& zellen) {
    return QStringLiteral(
               "<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\" "
               "style=\"border-collapse: collapse;\"><tr>") +
           zellen + QStringLiteral("</tr></table>");
}

QString gestapelt(const QString& oben, const QString& unten) {
    return QStringLiteral(
               "<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\" "
               "style=\"border-collapse: collapse;\">"
               "<tr><td align=\"center\" style=\"padding: 0px 3px; "
               "border-bottom: 1px solid #000000;\">") +
           oben +
           QStringLiteral("</td></tr><tr><td align=\"center\" style=\"padding: 0px 3px;\">") +
           unten + QStringLiteral("</td></tr></table>");
}

// Quotients of terms nested deeper than this, or wider than a line, are
// written on one line with "/": a stack wider than the page cannot be
// shown, deeper stacks are no longer legible on paper, and text layout time
// grows steeply with every table nested in a table.
constexpr int tiefsteStapelung = 3;

// Characters the element takes in a row, to know where a long row breaks.
std::size_t breite(const Element& element);
QString elementAlsHtml(const Element& element, int tiefe);
QString zeileAlsHtml(const Zeile& zeile, const QString& anhang, int tiefe);

QString zellenVon(Zeile::const_iterator anfang, Zeile::const_iterator ende, int tiefe) {
    QString zellen;
    for (auto it = anfang; it != ende; ++it) zellen += zelle(*it, elementAlsHtml(*it, tiefe));
    return zellen;
}

QString elementAlsHtml(const Element& element, int tiefe) {
    return std::visit(
        [&element, tiefe](const auto& inhalt) -> QString {
            using T = std::decay_t<decltype(inhalt)>;
            if constexpr (std::is_same_v<T, Zahl>) {
                return zahlText(inhalt.wert);
            } else if constexpr (std::is_same_v<T, Bruch>) {
                // A negative fraction has its minus in front of the bar, the
                // minus sign U+2212 that no text extraction takes for a hyphen.
                if (inhalt.z < 0 && inhalt.n > 0)
                    return tabelle(zelle(QStringLiteral("\u2212")) +
                                   zelle(gestapelt(zahlText(-inhalt.z), zahlText(inhalt.n))));
                return gestapelt(zahlText(inhalt.z), zahlText(inhalt.n));
            } else if constexpr (std::is_same_v<T, GemischteZahl>) {
                const QString ganz = inhalt.ganz < 0
                                         ? QStringLiteral("\u2212") + zahlText(-inhalt.ganz)
                                         : zahlText(inhalt.ganz);
                return tabelle(zelle(ganz) +
                               zelle(gestapelt(zahlText(inhalt.z), zahlText(inhalt.n))));
            } else if constexpr (std::is_same_v<T, Zeichen>) {
                return zeichenText(inhalt);
            } else if constexpr (std::is_same_v<T, Text>) {
                return QString::fromStdString(inhalt.text).toHtmlEscaped();
            } else if (tiefe >= tiefsteStapelung || breite(element) > zeilenBreite) {
                return QString::fromStdString(zeileAlsText(Zeile{element})).toHtmlEscaped();
            } else {
                return gestapelt(zeileAlsHtml(inhalt.zaehler, {}, tiefe + 1),
                                 zeileAlsHtml(inhalt.nenner, {}, tiefe + 1));
            }
        },
        element.inhalt);
}

std::size_t breite(const Zeile& zeile) {
    std::size_t summe = 0;
    for (const Element& element : zeile) summe += breite(element) + 1;
    return summe;
}

std::size_t breite(const Element& element) {
    return std::visit(
        [](const auto& inhalt) -> std::size_t {
            using T = std::decay_t<decltype(inhalt)>;
            if constexpr (std::is_same_v<T, Zahl>) {
                return static_cast<std::size_t>(zahlText(inhalt.wert).size());
            } else if constexpr (std::is_same_v<T, Bruch>) {
                return static_cast<std::size_t>(
                    std::max(zahlText(inhalt.z).size(), zahlText(inhalt.n).size()));
            } else if constexpr (std::is_same_v<T, GemischteZahl>) {
                return static_cast<std::size_t>(
                    zahlText(inhalt.ganz).size() + 1 +
                    std::max(zahlText(inhalt.z).size(), zahlText(inhalt.n).size()));
            } else if constexpr (std::is_same_v<T, Zeichen>) {
                return 1;
            } else if constexpr (std::is_same_v<T, Text>) {
                return inhalt.text.size();
            } else {
                return std::max(breite(inhalt.zaehler), breite(inhalt.nenner));
            }
        },
        element.inhalt);
}

bool istRechenzeichen(const Element& element) {
    const Zeichen* zeichen = std::get_if<Zeichen>(&element.inhalt);
    return zeichen != nullptr &&
           (*zeichen == Zeichen::Plus || *zeichen == Zeichen::Minus || *zeichen == Zeichen::Mal ||
            *zeichen == Zeichen::Geteilt || *zeichen == Zeichen::Gleich ||
            *zeichen == Zeichen::Kleiner || *zeichen == Zeichen::Groesser);
}

// After these a sign belongs to the number that follows it.
bool stehtVorn(const Element& element) {
    const Zeichen* zeichen = std::get_if<Zeichen>(&element.inhalt);
    return zeichen != nullptr && (*zeichen == Zeichen::KlammerAuf ||
                                  *zeichen == Zeichen::BetragAuf || istRechenzeichen(element));
}

}  // namespace

namespace {

// A long row is cut into several tables, each starting at an operator where
// one is near; a single element wider than a line stays whole. `anhang` is
// one more cell at the end of the last table.
QString zeileAlsHtml(const Zeile& zeile, const QString& anhang, int tiefe) {
    QString html;
    auto anfang = zeile.begin();
    std::size_t genutzt = 0;
    auto letzterSchnitt = zeile.end();
    for (auto it = zeile.begin(); it != zeile.end(); ++it) {
        if (it != anfang && istRechenzeichen(*it) && !stehtVorn(*std::prev(it)))
            letzterSchnitt = it;
        genutzt += breite(*it) + 1;
        if (genutzt > zeilenBreite && letzterSchnitt != zeile.end()) {
            html += tabelle(zellenVon(anfang, letzterSchnitt, tiefe));
            anfang = letzterSchnitt;
            letzterSchnitt = zeile.end();
            genutzt = 0;
            for (auto rest = anfang; rest != std::next(it); ++rest) genutzt += breite(*rest) + 1;
        }
    }
    if (anfang != zeile.end() || html.isEmpty() || !anhang.isEmpty())
        html += tabelle(zellenVon(anfang, zeile.end(), tiefe) + anhang);
    return html;
}

}  // namespace

QString zeileAlsHtml(const Zeile& zeile) { return zeileAlsHtml(zeile, {}, 0); }

namespace {

// A box as wide as `breite` and `zeilen` lines high.
QString antwortkasten(int breite, int zeilen) {
    QStringList leer;
    for (int i = 0; i < zeilen; ++i) leer << QStringLiteral("&nbsp;");
    return QStringLiteral("<td width=\"%1\" style=\"border: 1px solid #000000; padding: 2px;\">")
               .arg(breite) +
           leer.join(QStringLiteral("<br>")) + QStringLiteral("</td>");
}

}  // namespace

QString zeileMitAntwortfeldAlsHtml(const Zeile& aufgabe) {
    return zeileAlsHtml(aufgabe, zelle(zeichenText(Zeichen::Gleich)) + antwortkasten(110, 3), 0);
}

QString aufgabenformAlsHtml(const Aufgabenform& form) {
    const QString aufgabe = zellenVon(form.vorher.begin(), form.vorher.end(), 0);
    if (form.zeileDarunter)
        return tabelle(aufgabe) +
               tabelle(zelle(QStringLiteral("Reihenfolge:"), QStringLiteral("14px 6px 0px 0px")) +
                       QStringLiteral("<td width=\"420\" style=\"border-bottom: 1px solid "
                                      "#000000;\">&nbsp;</td>"));
    return tabelle(aufgabe + (form.zeichen ? antwortkasten(30, 2) : antwortkasten(110, 3)) +
                   zellenVon(form.nachher.begin(), form.nachher.end(), 0));
}

QString ergebnisAlsHtml(const Loesung& loesung) {
    if (!loesung.hatErgebnis) {
        return tabelle(zelle(QStringLiteral("<b>Kein Ergebnis:</b> ") +
                             QString::fromStdString(keinErgebnisSatz(loesung)).toHtmlEscaped()));
    }
    QString html = tabelle(zelle(QStringLiteral("<b>Ergebnis:</b>")) +
                           zelle(zeileAlsHtml(ergebnisZeile(loesung), {}, 0)));
    const std::string hinweis = hauptfensterSatz(loesung);
    if (!hinweis.empty())
        html += QStringLiteral("<p style=\"margin-top: 4px; margin-bottom: 2px;\">") +
                QString::fromStdString(hinweis).toHtmlEscaped() + QStringLiteral("</p>");
    return html;
}

QString schritteAlsHtml(const Loesung& loesung, int erstesBild) {
    QString html;
    for (std::size_t i = 0; i < loesung.schritte.size(); ++i) {
        const Schritt& schritt = loesung.schritte[i];
        html += QStringLiteral("<p style=\"margin-top: 10px; margin-bottom: 2px;\"><i>") +
                QString::fromStdString(schritt.satz).toHtmlEscaped() + QStringLiteral("</i></p>");
        const QString bild =
            erstesBild < 0
                ? QString()
                : zelle(
                      QStringLiteral("<img src=\"%1\">")
                          .arg(BildImDokument::bildname(static_cast<std::size_t>(erstesBild) + i)),
                      QStringLiteral("2px 0px 2px 24px"));
        html += zeileAlsHtml(schritt.zeile, bild, 0);
    }
    html += QStringLiteral("<p style=\"margin-top: 14px; margin-bottom: 2px;\"></p>");
    html += ergebnisAlsHtml(loesung);
    return html;
}
