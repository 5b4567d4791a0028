#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>

// The automatic copies of the sheet in the application's data folder. Each
// running program writes its own copy "Sicherung-<Prozessnummer>.quotano"
// and holds the lock "….quotano.lock" beside it while it runs; the file the
// sheet is kept in is noted in "….quotano.herkunft". A copy whose lock no
// running program holds was left by one that ended unexpectedly, as was the
// one "Sicherung.quotano" of earlier versions (its file noted in the
// settings). Such a copy is offered by the program that claims it first:
// claiming takes its lock.
class Sicherungsdatei {
public:
    // A copy left by a program that ended unexpectedly.
    struct Zurueckgelassen {
        QString pfad;
        QString herkunft;  // the file the sheet was kept in; empty for none
        QDateTime gesichert;
    };

    Sicherungsdatei();
    // The locks go, the copy stays, as after a crash.
    ~Sicherungsdatei();
    Sicherungsdatei(const Sicherungsdatei&) = delete;
    Sicherungsdatei& operator=(const Sicherungsdatei&) = delete;

    static QString ordner();
    // Writes this program's copy of a sheet kept in `herkunft` (empty for a
    // sheet without a file). Empty on success, else a German message. A copy
    // taken over goes once this one is written.
    QString schreibe(const QByteArray& inhalt, const QString& herkunft);
    // This program's copy goes, and a copy taken over.
    void entferne();

    // Whether a copy lies there that no running program holds.
    static bool zurueckgelasseneLiegtVor();
    // The newest such copy, claimed until it is dropped, set aside or taken
    // over, or until this object ends.
    std::optional<Zurueckgelassen> beanspruche();
    // The claimed copy is removed.
    void verwirf();
    // The claimed copy is renamed to `neuerName` in the same folder; false
    // when it keeps its name.
    bool legeBeiseite(const QString& neuerName);
    // The claimed copy is kept until this program's own copy holds its
    // sheet, or the sheet was saved or dropped.
    void uebernimm();

private:
    bool reserviere();
    QString schreibeHerkunft(const QString& herkunft);
    void entferneBeansprucht();

    QString pfad_;  // this program's copy; empty until it is first written
    std::unique_ptr<QLockFile> sperre_;
    // The herkunft file as written last; none when it may differ.
    std::optional<QString> herkunft_;
    std::optional<Zurueckgelassen> beansprucht_;
    std::unique_ptr<QLockFile> beanspruchtSperre_;
    bool uebernommen_ = false;
};
