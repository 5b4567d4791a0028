#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "lernstand/Eintrag.h"
#include "lernstand/LetzteAntworten.h"
#include "rechenweg/bewertung/Bewertung.h"

class Lernspeicher;
class QWidget;

namespace Rechenweg {
struct Wegurteil;
}

// The checked answers of the profile practising now ("Wer übt?"), kept in
// the store, which is opened with the first answer or the first look at the
// Lernstand. Each answer counts once: one that is the same as the last one
// recorded for the profile and task, in this run or an earlier one, is not
// recorded again. When the store cannot record, a German message says so once in
// a run, without waiting for an answer, and the program goes on: without
// recording for the rest of the run when the store is off for it, else
// trying again with every answer.
class Lernprotokoll : public QObject {
    Q_OBJECT
public:
    static inline const QString OhneNamen = QStringLiteral("Ohne Namen");
    // The profile as the windows name it: "(ohne Namen)" for OhneNamen.
    static QString anzeigename(const QString& profil);

    // `fenster` is the parent of the message.
    explicit Lernprotokoll(QWidget& fenster);
    ~Lernprotokoll() override;

    // Right, almost right and wrong answers only, and only when the answer
    // differs from the last one recorded for the task; `stufe` is 0 unless
    // the task comes from a generated sheet.
    void nimmAuf(const Rechenweg::Aufgabe& aufgabe, const Rechenweg::Antwort& antwort,
                 const Rechenweg::Bewertung& bewertung, int stufe);

    // The pupil's lines for the task were checked. Their named step
    // mistakes, with their lines, go with the answer nimmAuf records next
    // for the task, which the windows report right after the lines. A path
    // without an answer to record (one that stops before the result) that
    // shows a named mistake is recorded on its own as wrong, with an empty
    // answer, once the windows' reports of this check are done.
    void nimmWegAuf(const Rechenweg::Aufgabe& aufgabe, const Rechenweg::Wegurteil& weg);

    // The last profile chosen, remembered in the settings.
    QString profil() const;
    void waehleProfil(const QString& name);
    // The stored profiles and the current one.
    QStringList profile();

    // The current profile's entries, or those of all profiles, oldest first.
    std::vector<Lernstand::Eintrag> eintraege(bool alleProfile);
    bool loescheVerlauf();
    // Why the store does not record; empty while it does.
    QString meldung() const;

signals:
    // The answer is in the store now.
    void aufgezeichnet(const Lernstand::Eintrag& eintrag);
    // A profile was chosen or a history deleted.
    void geaendert();

private:
    struct OffenerWeg {
        Rechenweg::Aufgabe aufgabe;
        std::vector<Lernstand::Wegfehler> wegfehler;
    };

    void zeichneAuf(const Lernstand::Eintrag& eintrag);
    void nimmOffeneWegeAuf();
    Lernspeicher& speicher();
    void meldeEinmal();
    // The last answers of the current profile, read from the store once;
    // nothing while the store cannot be read.
    Lernstand::LetzteAntworten* letzteAntworten();

    QWidget& fenster_;
    std::unique_ptr<Lernspeicher> speicher_;
    bool gemeldet_ = false;
    std::optional<Lernstand::LetzteAntworten> letzte_;
    // The profile whose answers letzte_ holds.
    QString letzteVon_;
    // Checked paths whose answer has not been reported yet, oldest first.
    std::vector<OffenerWeg> offeneWege_;
};
