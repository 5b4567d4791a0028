#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "blatt/Aufgabenblatt.h"
#include "engine/ByteCode.h"
#include "lernstand/Auswertung.h"
#include "lernstand/Eintrag.h"

class Lernprotokoll;

namespace Ui {
class LernstandFenster;
}

// The window "Lernstand" of the profile practising now ("Wer übt?"): per
// mistake how often it came in the last 7 and 30 days and in all, with a
// small chart of the last weeks and whether it is getting rarer; per kind
// of task how many were right at the first try, almost right or wrong.
// "Das üben" makes a practice sheet of the mistakes still to be practised;
// the history can be saved as CSV (one profile or all) and as a PDF
// overview, and deleted after a question. It opens where it stood last, or
// beside the main window, off its menu and panel in use.
class LernstandFenster : public QWidget {
    Q_OBJECT
public:
    LernstandFenster(QWidget* hauptfenster, Lernprotokoll& protokoll,
                     MeinParserXY_Math::TermEngine& engine);
    ~LernstandFenster() override;

    // Shows the window with what is recorded now, or raises it.
    void oeffne();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

signals:
    // "Das üben" made this sheet; it is to be shown on the Aufgabenblatt.
    void uebungsblattErstellt(const Blatt::Aufgabenblatt& blatt);
    // The window shows a new state: read anew from the store, or with the
    // answers of one check added.
    void gezeigt();

private:
    void stelleHin();
    QSize mindestgroesse();
    void merkeOrt();
    // Reads everything anew from the store.
    void aktualisiere();
    void nimmHinzu(const Lernstand::Eintrag& eintrag);
    void zeigeAuswertung();
    void fuelleProfile();
    void zeigeFehler();
    void zeigeArten();
    void waehleProfil(int index);
    void dasUeben();
    void speichereCsv(bool alleProfile);
    void speicherePdf();
    void loescheVerlauf();

    std::unique_ptr<Ui::LernstandFenster> ui_;
    QWidget& hauptfenster_;
    Lernprotokoll& protokoll_;
    MeinParserXY_Math::TermEngine& engine_;
    std::vector<Lernstand::Eintrag> eintraege_;
    Lernstand::Auswertung auswertung_;
    // The answers of one check ("Alle prüfen" records each row on its own)
    // are recorded in one go: the window shows them together afterwards.
    QTimer neueAntworten_;
    bool hingestellt_ = false;
};
