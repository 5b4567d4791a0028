#include "ui/lernstand/Lernspeicher.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <array>
#include <optional>
#include <unordered_map>
#include <utility>

#include "blatt/Panelnamen.h"
#include "ui/lernstand/Lernstandschema.h"

namespace {

using Lernstandschema::Liste;
using Lernstandschema::Urteilsnamen;
using Rechenweg::Panel;
using Rechenweg::Urteil;

template <typename Wert, std::size_t N>
std::optional<Wert> wertVon(const std::array<std::pair<Wert, const char*>, N>& namen,
                            const QString& text) {
    for (const auto& [wert, name] : namen)
        if (text == QLatin1String(name)) return wert;
    return std::nullopt;
}

std::string text(const QVariant& wert) {
    const QByteArray b = wert.toByteArray();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

}  // namespace

std::vector<Lernstand::Eintrag> Lernspeicher::aufzeichnungen(const QString& profil) {
    return liesAufzeichnungen(profil).value_or(std::vector<Lernstand::Eintrag>{});
}

std::optional<std::vector<Lernstand::Eintrag>> Lernspeicher::liesAufzeichnungen(
    const QString& profil) {
    if (!oeffne()) return std::nullopt;
    const QString auswahl = QStringLiteral(
        " FROM answers a JOIN profiles p ON p.id = a.profile WHERE ifnull(?, '') = '' OR p.name = "
        "?");
    std::vector<Lernstand::Eintrag> ergebnis;
    std::unordered_map<qlonglong, std::size_t> stelle;
    const auto abfrage = [&](QSqlQuery& q, const QString& anfang, const QString& ende) {
        if (!q.prepare(anfang + auswahl + ende)) return false;
        q.addBindValue(profil);
        q.addBindValue(profil);
        return q.exec();
    };
    // A transaction gives both queries the same state of the file, even
    // while another Quotano writes to it.
    const bool gelesen = transaktion(QStringLiteral("BEGIN"), [&](QSqlQuery& q) {
        if (!abfrage(q, QStringLiteral("SELECT a.id, p.name, a.time, a.panel, a.stufe, a.verdict"),
                     QStringLiteral(" ORDER BY a.time, a.id")))
            return false;
        while (q.next()) {
            const std::optional<Panel> panel = wertVon(Blatt::Panelnamen, q.value(3).toString());
            const std::optional<Urteil> urteil = wertVon(Urteilsnamen, q.value(5).toString());
            if (!panel || !urteil) continue;
            stelle[q.value(0).toLongLong()] = ergebnis.size();
            ergebnis.push_back({q.value(2).toLongLong(),
                                q.value(1).toString().toStdString(),
                                Rechenweg::Aufgabe{*panel, {}},
                                q.value(4).toInt(),
                                Rechenweg::Antwort{},
                                *urteil,
                                {}});
        }
        if (q.lastError().isValid() ||
            !abfrage(q,
                     QStringLiteral("SELECT t.answer, t.list, t.text FROM answer_texts t "
                                    "WHERE t.answer IN (SELECT a.id"),
                     QStringLiteral(") ORDER BY t.answer, t.list, t.position")))
            return false;
        while (q.next()) {
            const auto zu = stelle.find(q.value(0).toLongLong());
            if (zu == stelle.end()) continue;
            Lernstand::Eintrag& a = ergebnis[zu->second];
            switch (static_cast<Liste>(q.value(1).toInt())) {
                case Liste::Aufgabe:
                    a.aufgabe.felder.push_back(text(q.value(2)));
                    break;
                case Liste::Antwort:
                    a.antwort.felder.push_back(text(q.value(2)));
                    break;
                case Liste::Fehlerbild:
                    a.fehlerbilder.push_back(text(q.value(2)));
                    break;
            }
        }
        return !q.lastError().isValid();
    });
    if (!gelesen) return std::nullopt;
    return ergebnis;
}

QStringList Lernspeicher::profile() {
    if (!oeffne()) return {};
    QStringList namen;
    const bool gelesen = transaktion(QStringLiteral("BEGIN"), [&](QSqlQuery& q) {
        if (!q.exec(QStringLiteral("SELECT name FROM profiles ORDER BY id"))) return false;
        while (q.next()) namen << q.value(0).toString();
        return !q.lastError().isValid();
    });
    return gelesen ? namen : QStringList{};
}
