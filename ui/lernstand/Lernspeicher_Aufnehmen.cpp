#include "ui/lernstand/Lernspeicher.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <array>
#include <optional>
#include <span>
#include <utility>

#include "blatt/Panelnamen.h"
#include "ui/lernstand/Lernstandschema.h"

namespace {

using Lernstandschema::Liste;
using Lernstandschema::Urteilsnamen;

template <typename Wert, std::size_t N>
std::optional<QString> nameVon(const std::array<std::pair<Wert, const char*>, N>& namen,
                               Wert wert) {
    for (const auto& [w, name] : namen)
        if (w == wert) return QString::fromLatin1(name);
    return std::nullopt;
}

QByteArray bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

bool Lernspeicher::nimmAuf(const Lernstand::Eintrag& aufzeichnung) {
    return nimmAuf(std::span(&aufzeichnung, 1));
}

bool Lernspeicher::nimmAuf(std::span<const Lernstand::Eintrag> aufzeichnungen) {
    for (const Lernstand::Eintrag& a : aufzeichnungen)
        if (!nameVon(Blatt::Panelnamen, a.aufgabe.panel) || !nameVon(Urteilsnamen, a.urteil) ||
            a.profil.empty())
            return false;
    if (!oeffne()) return false;
    return schreibe([&](QSqlQuery& q) {
        for (const Lernstand::Eintrag& a : aufzeichnungen)
            if (!fuegeEin(q, a)) return false;
        return true;
    });
}

bool Lernspeicher::fuegeEin(QSqlQuery& q, const Lernstand::Eintrag& aufzeichnung) {
    const QString profil = QString::fromStdString(aufzeichnung.profil);
    // A statement SQLite refuses (a table gone) leaves its error with the
    // query; the execution after it would only report the missing values.
    if (!q.prepare(QStringLiteral("INSERT INTO profiles (name) VALUES (?) ON CONFLICT DO NOTHING")))
        return false;
    q.addBindValue(profil);
    if (!q.exec()) return false;
    if (!q.prepare(QStringLiteral("INSERT INTO answers (profile, time, panel, stufe, verdict) "
                                  "VALUES ((SELECT id FROM profiles WHERE name = ?), ?, ?, ?, ?)")))
        return false;
    q.addBindValue(profil);
    q.addBindValue(static_cast<qlonglong>(aufzeichnung.zeit));
    q.addBindValue(*nameVon(Blatt::Panelnamen, aufzeichnung.aufgabe.panel));
    q.addBindValue(aufzeichnung.stufe);
    q.addBindValue(*nameVon(Urteilsnamen, aufzeichnung.urteil));
    if (!q.exec()) return false;
    const QVariant antwort = q.lastInsertId();
    if (!q.prepare(QStringLiteral(
            "INSERT INTO answer_texts (answer, list, position, text) VALUES (?, ?, ?, ?)")))
        return false;
    const std::pair<Liste, const std::vector<std::string>*> listen[] = {
        {Liste::Aufgabe, &aufzeichnung.aufgabe.felder},
        {Liste::Antwort, &aufzeichnung.antwort.felder},
        {Liste::Fehlerbild, &aufzeichnung.fehlerbilder},
    };
    for (const auto& [liste, texte] : listen)
        for (std::size_t i = 0; i < texte->size(); ++i) {
            q.addBindValue(antwort);
            q.addBindValue(static_cast<int>(liste));
            q.addBindValue(static_cast<int>(i));
            q.addBindValue(bytes((*texte)[i]));
            if (!q.exec()) return false;
        }
    return true;
}

bool Lernspeicher::legeProfilAn(const QString& profil) {
    if (profil.isEmpty() || !oeffne()) return false;
    return schreibe([&](QSqlQuery& q) {
        if (!q.prepare(
                QStringLiteral("INSERT INTO profiles (name) VALUES (?) ON CONFLICT DO NOTHING")))
            return false;
        q.addBindValue(profil);
        return q.exec();
    });
}

bool Lernspeicher::loescheVerlauf(const QString& profil) {
    if (!oeffne()) return false;
    return schreibe([&](QSqlQuery& q) {
        if (!q.prepare(QStringLiteral(
                "DELETE FROM answers WHERE profile = (SELECT id FROM profiles WHERE name = ?)")))
            return false;
        q.addBindValue(profil);
        return q.exec();
    });
}
