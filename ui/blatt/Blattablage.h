#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <optional>

#include "blatt/Aufgabenblatt.h"
#include "engine/ByteCode.h"
#include "ui/blatt/Dateistand.h"
#include "ui/blatt/Sicherungsdatei.h"

class QWidget;

// Keeps the sheet of the "Aufgabenblatt" window in ".quotano" files: saving, opening,
// the recent files, the automatic copy in the application's data folder, the
// question before unsaved changes are dropped, and the one before a file that changed
// on disk since it was read or written is written over (never one of a newer format).
//
// The automatic copy (see Sicherungsdatei) is written at most a second after the
// first change it does not hold, however the typing goes on, and removed once the
// changes are saved or dropped. A copy left by a program that ended unexpectedly is
// neither overwritten nor removed before bieteWiederherstellungAn() has offered it;
// the copy of another running program is never touched.
class Blattablage : public QObject {
    Q_OBJECT
public:
    // `fenster` is the parent of every dialog and message; `blatt` is the window's sheet,
    // which this object replaces on opening or recovering.
    Blattablage(QWidget& fenster, Blatt::Aufgabenblatt& blatt,
                MeinParserXY_Math::TermEngine& engine);

    QString pfad() const;    // the file the sheet is kept in; empty for a sheet never saved
    bool geaendert() const;  // changes since the last save, open or replace
    void blattGeaendert();   // called by the window after every change of the sheet
    // "Speichern"; as "Speichern unter…" when there is no file yet; true when saved.
    bool speichere();
    bool speichereUnter();             // "Speichern unter…"
    void oeffneMitDialog();            // "Öffnen…": asks about unsaved changes first
    bool oeffne(const QString& pfad);  // a recent file; asks about unsaved changes first
    // Asks about unsaved changes, then the sheet becomes `neu`, without a file, not changed.
    bool ersetze(Blatt::Aufgabenblatt neu);
    // Asks "Änderungen speichern?" when the sheet has changes; true when the caller may
    // go on (close, replace): saved or dropped.
    bool frageNachAenderungen();
    QStringList zuletztGeoeffnet() const;  // most recent first, at most 8, missing files left out
    // Offers the newest automatic copy left by a program that ended unexpectedly;
    // called when the window is first shown in a run.
    void bieteWiederherstellungAn();
    // Whether an automatic copy lies in the data folder, left by a program that
    // ended unexpectedly and not claimed by a running one.
    static bool sicherungLiegtVor();
    // Why the automatic copy cannot be written, as a German message; empty while
    // it can. Tried again every second until it works.
    QString sicherungsfehler() const;
    // The program ends with changes saved or dropped: the automatic copy is removed.
    void schliesse();

signals:
    void blattErsetzt();      // opened, recovered or replaced: the window shows the rows anew
    void zustandGeaendert();  // pfad() or geaendert() may have changed
    void zuletztGeoeffnetGeaendert();
    void sicherungsfehlerGeaendert();

private:
    enum class Ueberschreiben { Ja, AndererName, Nein };

    bool schreibe(const QString& ziel);
    Ueberschreiben darfUeberschreiben(const QString& ziel);
    Ueberschreiben frageNachAenderung(const QString& ziel);
    Ueberschreiben frageNachNeueremFormat(const QString& ziel, std::int64_t format);
    // What the file pfad_ was when it was last read or written, here or, for
    // a recovered sheet, in the run that ended.
    std::optional<Dateistand> bekannterStand() const;
    void merkeStand(const QString& datei, const Dateistand& stand);
    bool erlaubeErsetzen(const QString& ziel);
    bool liesEin(const QString& datei);
    void uebernimm(Blatt::Aufgabenblatt neu, const QString& datei);
    void merkeZuletzt(const QString& datei);
    void vergiss(const QString& datei);
    void sichere();
    void entferneSicherung();
    void legeSicherungBeiseite(const Sicherungsdatei::Zurueckgelassen& kopie,
                               const QString& meldung);
    void setzeSicherungsfehler(const QString& meldung);
    QString vorschlag() const;
    void warne(const QString& titel, const QString& meldung);

    QWidget& fenster_;
    Blatt::Aufgabenblatt& blatt_;
    MeinParserXY_Math::TermEngine& engine_;
    QString pfad_;
    // The stand at the last save, open or replace; none for a recovered sheet.
    std::optional<std::uint64_t> gespeicherterStand_;
    QTimer sicherungsuhr_{this};
    Sicherungsdatei sicherung_;
    QString sicherungsfehler_;
    // What the file standVon_ was when this run last read or wrote it.
    std::optional<Dateistand> stand_;
    QString standVon_;
};
