#pragma once

#include <QMainWindow>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "blatt/Aufgabenblatt.h"
#include "engine/ByteCode.h"
#include "rechenweg/bewertung/Bewertung.h"
#include "rechenweg/loesung/Loesung.h"

class Aufgabeneingabe;
class Blattablage;

namespace Rechenweg {
struct Wegurteil;
}

namespace Ui {
class BlattFenster;
}

// The window "Aufgabenblatt": a sheet of tasks, each with the pupil's answer
// fields and, after "Alle prüfen", its verdict; the summary line under the
// rows. Tasks come from the main window ("Aufgabe aufs Blatt"), are typed
// in below the rows, or make up a generated practice sheet. The sheet is
// kept in files (see Blattablage). Closing the window only hides it; the
// sheet stays until the program ends.
class BlattFenster : public QMainWindow {
    Q_OBJECT
public:
    BlattFenster(QWidget* hauptfenster, MeinParserXY_Math::TermEngine& engine);
    ~BlattFenster() override;

    // Shows the window, or raises it and gives it the keyboard when it is
    // open already. The first time in a run it offers a sheet saved
    // automatically before the program ended unexpectedly.
    void oeffne();
    // Shows the window, if it is not open, without taking the keyboard from
    // the window that has it.
    void zeigeOhneFokus();

    // "Aufgabe aufs Blatt": appends the task as a new row and selects it. A
    // task whose fields do not read, or without a result, is refused with a
    // message.
    void legeAufsBlatt(const Rechenweg::Aufgabe& aufgabe);

    // A practice sheet made elsewhere ("Das üben") takes the sheet's place,
    // after the question about unsaved changes, and the window opens.
    void zeigeUebungsblatt(Blatt::Aufgabenblatt blatt);

    // The program is about to end: asks whether to save unsaved changes.
    // False when the user chose to stay.
    bool darfBeenden();

    const Blatt::Aufgabenblatt& blatt() const { return blatt_; }

    // Reports the selected row through zeileGewaehlt, if there is one.
    void meldeGewaehlteZeile();

    // Puts the choice of who practises beside "Alle prüfen".
    void zeigePersonwahl(QWidget* wahl);

    // The pupil changed the lines of the row (1-based number) in the
    // Rechenweg window's "Mein Rechenweg": the sheet keeps them, and they
    // count as a change of the sheet.
    void setzeRechenweg(int nummer, const QString& rechenweg);

signals:
    // The selected row (1-based number) with its solution, the pupil's
    // answer, its verdict and the pupil's own lines, whenever the row, its
    // answer or its verdict changes (not for lines that came from the
    // Rechenweg window).
    void zeileGewaehlt(int nummer, const Rechenweg::Loesung& loesung,
                       const Rechenweg::Antwort& antwort,
                       const std::optional<Rechenweg::Bewertung>& bewertung,
                       const QString& rechenweg);
    // "Rechenweg" (F2): the Rechenweg window is to show the selected row.
    void rechenwegVerlangt();
    // "Mein Rechenweg" (Alt+M, or the row's button): the Rechenweg window is
    // to show the selected row with the keyboard in its "Mein Rechenweg".
    void meinRechenwegVerlangt();
    // No row is selected any longer (the sheet was replaced, or its last
    // row removed).
    void keineZeileGewaehlt();
    // "Alle prüfen" judged a row answered since the last check, and its
    // answer was read: right, almost right or wrong. The Stufe is that of a
    // generated sheet, else 0.
    void antwortGeprueft(const Rechenweg::Aufgabe& aufgabe, const Rechenweg::Antwort& antwort,
                         const Rechenweg::Bewertung& bewertung, int stufe);
    // "Alle prüfen" checked a row's own lines, changed since the last check.
    void wegGeprueft(const Rechenweg::Aufgabe& aufgabe, const Rechenweg::Wegurteil& urteil);

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void verbinde();
    void richteDateienEin();
    void stelleHin();
    QSize mindestgroesse();
    void merkeOrt();
    void ordneTabfolge();

    void fuegeHinzu(const Rechenweg::Aufgabe& aufgabe);
    void zeigeBlatt();
    void antwortGeaendert(int index);
    void pruefeAlle();
    void meldeGepruefte(const std::vector<bool>& hatteUrteil,
                        const std::vector<bool>& hatteWegurteil);
    void oeffneMeinenRechenweg(int index);
    void verschiebeGewaehlte(int schritt);
    void entferneGewaehlte();
    void blattGeaendert();
    void aktualisiereZusammenfassung();
    void aktualisiereKnoepfe();
    void aktualisiereTitel();
    void neuesUebungsblatt();
    void fuelleZuletztGeoeffnet();
    void zeigeSicherungsfehler();

    std::unique_ptr<Ui::BlattFenster> ui_;
    MeinParserXY_Math::TermEngine& engine_;
    QWidget& hauptfenster_;
    Aufgabeneingabe* eingabe_;
    Blatt::Aufgabenblatt blatt_;
    // The solution of each row's task, in the rows' order.
    std::vector<Rechenweg::Loesung> loesungen_;
    Blattablage* ablage_ = nullptr;
    // The practice settings last chosen in this run, proposed again.
    std::optional<Blatt::Uebungsvorgabe> letzteVorgabe_;
    bool geprueft_ = false;
    bool hingestellt_ = false;
    bool wiederhergestellt_ = false;
};
