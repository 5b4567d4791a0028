#include "ui/teilen/Dateiname.h"

#include <QStringList>

#include "rechenweg/loesung/Klartext.h"

namespace {

using Rechenweg::Panel;

constexpr qsizetype laengsterName = 120;

// A field text as the engine reads it. The operators that a file system
// forbids are spelled out; any other character it forbids, and every byte
// outside ASCII, stands as "_" so that the name still shows where it was.
QString feld(const Rechenweg::Aufgabe& aufgabe, std::size_t index) {
    if (index >= aufgabe.felder.size()) return QStringLiteral("leer");
    QString text;
    for (const char zeichen : aufgabe.felder[index]) {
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

QString bruch(const Rechenweg::Aufgabe& aufgabe, std::size_t z) {
    return feld(aufgabe, z) + QLatin1Char('-') + feld(aufgabe, z + 1);
}

QString zweiBrueche(const Rechenweg::Aufgabe& aufgabe, const QString& name, const QString& wort) {
    return name + QLatin1Char(' ') + bruch(aufgabe, 0) + QLatin1Char(' ') + wort +
           QLatin1Char(' ') + bruch(aufgabe, 2);
}

// The kind's name and its fields that are filled in, in their order.
QString weitereBeschreibung(const Rechenweg::Aufgabe& a) {
    QStringList teile{QString::fromStdString(Rechenweg::panelTitel(a.panel))};
    for (std::size_t i = 0; i < a.felder.size(); ++i)
        if (!QString::fromStdString(a.felder[i]).trimmed().isEmpty()) teile.append(feld(a, i));
    return teile.join(QLatin1Char(' '));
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
