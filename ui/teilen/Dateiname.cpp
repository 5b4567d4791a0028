#include "ui/teilen/Dateiname.h"

#include <QStringList>

#include <algorithm>
#include <string>
#include <string_view>

#include "rechenweg/loesung/Klartext.h"

namespace {

using Rechenweg::Panel;

constexpr qsizetype laengsterName = 120;

// A field text as the engine reads it. The operators that a file system
// forbids are spelled out, the euro sign as "Euro"; any other character it
// forbids, and every other byte outside ASCII, stands as "_" so that the
// name still shows where it was.
QString feldtext(std::string_view feld) {
    QString text;
    for (std::size_t i = 0; i < feld.size(); ++i) {
        const char zeichen = feld[i];
        if (feld.substr(i, 3) == "\xE2\x82\xAC") {
            text += QStringLiteral(" Euro");
            i += 2;
            continue;
        }
        switch (zeichen) {
            case '*':
                text += QStringLiteral(" mal ");
                break;
            case '/':
                text += QStringLiteral(" durch ");
                break;
            case '\\':
            case ':':
            case '?':
            case '"':
            case '<':
            case '>':
            case '|':
                text += QLatin1Char('_');
                break;
            default:
                if (zeichen < 0 || zeichen == 127) {
                    text += QLatin1Char('_');
                } else {
                    text += zeichen < ' ' ? QLatin1Char(' ') : QLatin1Char(zeichen);
                }
        }
    }
    text = text.simplified();
    return text.isEmpty() ? QStringLiteral("leer") : text;
}

QString feld(const Rechenweg::Aufgabe& aufgabe, std::size_t index) {
    if (index >= aufgabe.felder.size()) return QStringLiteral("leer");
    return feldtext(aufgabe.felder[index]);
}

bool leer(const Rechenweg::Aufgabe& aufgabe, std::size_t index) {
    return index >= aufgabe.felder.size() ||
           aufgabe.felder[index].find_first_not_of(" \t") == std::string::npos;
}

// A quantity field, its fraction written as the fraction fields: "3-4 h".
QString groesse(const Rechenweg::Aufgabe& aufgabe, std::size_t index) {
    if (index >= aufgabe.felder.size()) return QStringLiteral("leer");
    std::string text = aufgabe.felder[index];
    std::replace(text.begin(), text.end(), '/', '-');
    return feldtext(text);
}

QString bruch(const Rechenweg::Aufgabe& aufgabe, std::size_t z) {
    return feld(aufgabe, z) + QLatin1Char('-') + feld(aufgabe, z + 1);
}

QString zweiBrueche(const Rechenweg::Aufgabe& aufgabe, const QString& name, const QString& wort) {
    return name + QLatin1Char(' ') + bruch(aufgabe, 0) + QLatin1Char(' ') + wort +
           QLatin1Char(' ') + bruch(aufgabe, 2);
}

// A (mixed) fraction of the comparing kinds from its three fields: "-2 3-4".
QString gemischterBruch(const Rechenweg::Aufgabe& a, std::size_t ganz) {
    const QString teil = bruch(a, ganz + 1);
    return leer(a, ganz) ? teil : feld(a, ganz) + QLatin1Char(' ') + teil;
}

QString geordnet(const Rechenweg::Aufgabe& a) {
    QStringList brueche;
    for (std::size_t ganz = 0; ganz < 18; ganz += 3)
        if (!leer(a, ganz) || !leer(a, ganz + 1) || !leer(a, ganz + 2))
            brueche.append(gemischterBruch(a, ganz));
    return brueche.join(QStringLiteral(", "));
}

// The kind's name and its task in words: "Vergleichen 1-3 und 1-4",
// "Bruchteil einer Größe 3-4 von 20 Euro".
QString weitereBeschreibung(const Rechenweg::Aufgabe& a) {
    const QString name = QString::fromStdString(Rechenweg::panelTitel(a.panel)) + QLatin1Char(' ');
    switch (a.panel) {
        case Panel::Vergleichen:
            return name + gemischterBruch(a, 0) + QStringLiteral(" und ") + gemischterBruch(a, 3);
        case Panel::Ordnen:
            return name + geordnet(a);
        case Panel::TeilVonGroesse:
            return name + bruch(a, 0) + QStringLiteral(" von ") + groesse(a, 2);
        case Panel::GanzesAusTeil:
            return name + groesse(a, 0) + QStringLiteral(" sind ") + bruch(a, 1);
        case Panel::AnteilVonGroesse:
            return name + groesse(a, 0) + QStringLiteral(" von ") + groesse(a, 1);
        default:
            return name;
    }
}

QString beschreibung(const Rechenweg::Aufgabe& a) {
    switch (a.panel) {
        case Panel::Kuerzen:
            return QStringLiteral("Kürzen ") + bruch(a, 0);
        case Panel::Erweitern:
            return QStringLiteral("Erweitern ") + bruch(a, 0) + QStringLiteral(" auf ") +
                   feld(a, 2);
        case Panel::GemischtZuBruch:
            return QStringLiteral("Gemischte Zahl ") + feld(a, 0) + QLatin1Char(' ') + bruch(a, 1) +
                   QStringLiteral(" als Bruch");
        case Panel::BruchZuGemischt:
            return QStringLiteral("Bruch ") + bruch(a, 0) + QStringLiteral(" als gemischte Zahl");
        case Panel::Addieren:
            return zweiBrueche(a, QStringLiteral("Addieren"), QStringLiteral("plus"));
        case Panel::Subtrahieren:
            return zweiBrueche(a, QStringLiteral("Subtrahieren"), QStringLiteral("minus"));
        case Panel::Multiplizieren:
            return zweiBrueche(a, QStringLiteral("Multiplizieren"), QStringLiteral("mal"));
        case Panel::Dividieren:
            return zweiBrueche(a, QStringLiteral("Dividieren"), QStringLiteral("durch"));
        case Panel::Term:
            return QStringLiteral("Term ") + feld(a, 0);
        case Panel::Vergleichen:
        case Panel::Ordnen:
        case Panel::TeilVonGroesse:
        case Panel::GanzesAusTeil:
        case Panel::AnteilVonGroesse:
            return weitereBeschreibung(a);
    }
    return {};
}

QString blattname(const std::optional<Blatt::Uebungsvorgabe>& vorgabe, const QDate& datum) {
    if (!vorgabe) return QStringLiteral("Aufgabenblatt ") + datum.toString(Qt::ISODate);
    return QStringLiteral("Übungsblatt %1 Stufe %2").arg(vorgabe->blattnummer).arg(vorgabe->stufe);
}

// At four UTF-8 bytes a character the whole name stays below the 255 bytes
// that file systems allow.
constexpr qsizetype laengsterProfilname = 50;

QString sichererProfilname(const QString& name) {
    static const QString verboten = QStringLiteral("\\/:*?\"<>|");
    QString sicher;
    for (const QChar zeichen : name) {
        const bool steuerzeichen =
            zeichen.category() == QChar::Other_Control || zeichen.category() == QChar::Other_Format;
        sicher += steuerzeichen || verboten.contains(zeichen) ? QLatin1Char('_') : zeichen;
    }
    sicher = sicher.simplified();
    if (sicher.size() > laengsterProfilname) {
        sicher.truncate(laengsterProfilname);
        if (sicher.back().isHighSurrogate()) sicher.chop(1);
    }
    return sicher.trimmed();
}

}  // namespace

QString rechenwegDateiname(const Rechenweg::Aufgabe& aufgabe) {
    QString name = QStringLiteral("Rechenweg ") + beschreibung(aufgabe);
    if (name.size() > laengsterName)
        name = name.left(laengsterName).trimmed() + QStringLiteral(" …");
    return name + QStringLiteral(".pdf");
}

QString arbeitsblattDateiname(const QDate& datum) {
    return QStringLiteral("Arbeitsblatt Brüche ") + datum.toString(Qt::ISODate) +
           QStringLiteral(".pdf");
}

QString blattDateiname(const std::optional<Blatt::Uebungsvorgabe>& vorgabe, const QDate& datum) {
    return blattname(vorgabe, datum) + QStringLiteral(".pdf");
}

QString korrigiertesBlattDateiname(const std::optional<Blatt::Uebungsvorgabe>& vorgabe,
                                   const QDate& datum) {
    return blattname(vorgabe, datum) + QStringLiteral(" korrigiert.pdf");
}

QString lernstandDateiname(const QString& profil, const QDate& datum, const QString& endung) {
    const QString name = sichererProfilname(profil);
    return QStringLiteral("Lernstand ") + (name.isEmpty() ? QString() : name + QLatin1Char(' ')) +
           datum.toString(Qt::ISODate) + endung;
}
