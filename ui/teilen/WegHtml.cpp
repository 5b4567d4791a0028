#include "ui/teilen/WegHtml.h"

#include <string>

#include "rechenweg/zeilenpruefung/Schulzeile.h"
#include "rechenweg/zeilenpruefung/Wegtext.h"
#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"
#include "ui/teilen/RechenwegHtml.h"

namespace {

using namespace Rechenweg;

QString text(const std::string& s) { return QString::fromStdString(s).toHtmlEscaped(); }

bool hatHaken(Teilmarke marke) {
    return marke == Teilmarke::Richtig || marke == Teilmarke::Weitergerechnet;
}

// The note without the words the mark already says.
std::string eigeneNotiz(const Teilurteil& urteil) {
    const std::string wort = markenwort(urteil.marke);
    std::string notiz = urteil.notiz;
    if (urteil.marke == Teilmarke::Weitergerechnet && notiz.starts_with(wort)) {
        notiz.erase(0, wort.size());
        if (notiz.starts_with(", ")) notiz.erase(0, 2);
    }
    if (urteil.marke == Teilmarke::Falsch && !urteil.richtigWaere.empty() &&
        notiz.find("richtig wäre") == std::string::npos)
        notiz += (notiz.empty() ? "" : "; ") + std::string("richtig wäre ") + urteil.richtigWaere;
    return notiz;
}

QString zeichenUndWort(const Teilurteil& urteil) {
    const std::string zeichen = markenzeichen(urteil.marke);
    return QString::fromStdString((zeichen.empty() ? "" : zeichen + " ") +
                                  markenwort(urteil.marke));
}

// As a teacher's pen: red for a wrong part, green for a right one, the
// sign and words in bold.
QString randHtml(const Teilurteil& urteil) {
    const std::string notiz = eigeneNotiz(urteil);
    const QString farbe = urteil.marke == Teilmarke::Aufgabe ? QStringLiteral("#000000")
                          : hatHaken(urteil.marke)           ? QStringLiteral("#1a7a1a")
                                                             : QStringLiteral("#c00000");
    return QStringLiteral("<span style=\"color: %1;\"><b>%2</b>%3</span>")
        .arg(farbe, zeichenUndWort(urteil).toHtmlEscaped(),
             notiz.empty() ? QString() : QStringLiteral(": ") + text(notiz));
}

QString teilHtml(const Schulteil& teil) {
    if (!teil.term) return text(teil.text);
    return zeileAlsHtml(alsZeile(*teil.term));
}

}  // namespace

QString randnotiz(const Teilurteil& urteil) {
    const std::string notiz = eigeneNotiz(urteil);
    return zeichenUndWort(urteil) +
           (notiz.empty() ? QString() : QStringLiteral(": ") + QString::fromStdString(notiz));
}

QString korrekturAlsHtml(const Wegurteil& weg) {
    QString html = QStringLiteral(
        "<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\" "
        "style=\"border-collapse: collapse;\">");
    for (std::size_t i = 0; i < weg.teile.size() && i < weg.urteile.size(); ++i) {
        html += QStringLiteral(
                    "<tr><td valign=\"middle\" style=\"padding: 3px 4px 3px 0px;\">%1</td>"
                    "<td valign=\"middle\" style=\"padding: 3px 0px;\">")
                    .arg(i == 0 ? QString() : QStringLiteral("=")) +
                teilHtml(weg.teile[i]) +
                QStringLiteral("</td><td valign=\"middle\" style=\"padding: 3px 0px 3px 24px;\">") +
                randHtml(weg.urteile[i]) + QStringLiteral("</td></tr>");
    }
    return html + QStringLiteral("</table><p style=\"margin-top: 6px; margin-bottom: 2px;\"><b>") +
           text(weg.zusammenfassung) + QStringLiteral("</b></p>");
}

QString meinRechenwegAlsHtml(const Wegurteil& weg) {
    return QStringLiteral(
               "<h3 style=\"margin-top: 18px; margin-bottom: 4px;\">Mein Rechenweg</h3>") +
           korrekturAlsHtml(weg);
}

QString meinRechenwegAlsText(const Wegurteil& weg) {
    QString zeilen = QStringLiteral("Mein Rechenweg\n");
    for (std::size_t i = 0; i < weg.teile.size() && i < weg.urteile.size(); ++i)
        zeilen += (i == 0 ? QString() : QStringLiteral("= ")) +
                  QString::fromStdString(weg.teile[i].text) + QStringLiteral("   ") +
                  randnotiz(weg.urteile[i]) + QLatin1Char('\n');
    return zeilen + QString::fromStdString(weg.zusammenfassung);
}
