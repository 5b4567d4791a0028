#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

#include "engine/ByteCode.h"
#include "rechenweg/bewertung/Bewertung.h"
#include "rechenweg/loesung/Element.h"
#include "rechenweg/loesung/Loesung.h"
#include "rechenweg/sprache/Sprechtext.h"

class Antwortpruefung;
class MeinRechenwegFeld;
class Bildteil;
class QPushButton;
class RechenwegAnsicht;
class RechenwegRolle;
class RechenwegTeilen;
class Vorleseart;
class Vorleseknopf;
class Vorleser;

namespace Rechenweg {
struct Wegurteil;
}  // namespace Rechenweg

// The non-modal window with the worked solution of one panel and, below
// the steps, the picture of the marked step, of the task and its result
// while none is marked, or of the right value beside the pupil's after a
// wrong answer while the verdict's step is marked. It stands beside the main
// window (its parent), off its menu and the panel in use where the screen has
// no room beside it, and remembers in the application's settings whether it
// is open and where it stands. "Vorlesen" (F3) reads the task, the steps and
// the verdict aloud, then the checked lines of "Mein Rechenweg", each step
// highlighted while it is read; Escape or a second press stops it. Alt+M
// puts the keyboard into the lines.
class RechenwegFenster : public QWidget {
    Q_OBJECT
public:
    RechenwegFenster(QWidget* hauptfenster, MeinParserXY_Math::TermEngine& engine,
                     Vorleseart& vorleseart);
    ~RechenwegFenster() override;

    // Shows the solution; the title names its panel.
    void zeige(const Rechenweg::Loesung& loesung);
    // Shows the solution of row `nummer` of the sheet with the pupil's
    // answer there and its verdict, if it was checked, and the row's lines
    // in "Mein Rechenweg"; the lines typed then are reported by
    // zeilenwegGeaendert.
    void zeigeZeile(int nummer, const Rechenweg::Loesung& loesung,
                    const Rechenweg::Antwort& antwort,
                    const std::optional<Rechenweg::Bewertung>& bewertung, const QString& weg = {});

    // Marks the step (-1: none) and scrolls it into view.
    void hebeHervor(int schritt);

    // Shows the window without taking the keyboard focus from the main
    // window; when it is open already, raises it and gives it the focus.
    void oeffne();
    // Opens the window if needed, activates it and puts the keyboard focus
    // into the lines of "Mein Rechenweg" (Alt+M).
    void oeffneMeinenRechenweg();

    // Until forgotten, the picture shows the right value and the pupil's
    // on one scale whenever step `schritt` of the verdict is marked (-1: no
    // step); another step marked shows that step's picture.
    void zeigeVergleich(const Rechenweg::Bruch& richtig, const Rechenweg::Bruch& schueler,
                        int schritt);
    void vergissVergleich();

    // Puts the choice of who practises above the answer.
    void zeigePersonwahl(QWidget* wahl);

    // The window whose task is shown, where F2 gives the keyboard back;
    // none for the main window.
    void setzeHerkunft(QWidget* fenster) { herkunft_ = fenster; }

    // Reads the window out, or stops the reading: the "Vorlesen" button.
    void vorlesenOderAnhalten();

    // Whether the window was open at the end of the last run.
    static bool warOffen();

    RechenwegAnsicht& ansicht() { return *ansicht_; }
    Bildteil& bildteil() { return *bildteil_; }
    Vorleser& vorleser() { return *vorleser_; }
    MeinRechenwegFeld& meinWeg();

signals:
    void geoeffnet();
    // "Aufgabe aufs Blatt" for the panel's task shown.
    void aufgabeAufsBlatt();
    // An answer checked here was read: right, almost right or wrong. The
    // Stufe is that of a generated sheet, else 0.
    void antwortGeprueft(const Rechenweg::Aufgabe& aufgabe, const Rechenweg::Antwort& antwort,
                         const Rechenweg::Bewertung& bewertung, int stufe);
    // The pupil's lines were checked with the answer.
    void wegGeprueft(const Rechenweg::Aufgabe& aufgabe, const Rechenweg::Wegurteil& urteil);
    // The pupil changed the lines of the sheet's row `nummer` shown here.
    void zeilenwegGeaendert(int nummer, const QString& weg);

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void verbindePruefung();
    void stelleHin();
    QSize mindestgroesse();
    void merke(bool offen);
    void merkeOrt();
    void richteTastenEin();
    void aktualisiereBild();
    void richteAufsBlattEin();
    void richteVorlesenEin();
    void lesVor();
    // Stops the reading when what it reads changed; the highlight stays as
    // the change left it.
    void brichVorlesenAb();
    void folgeSprechweise(Rechenweg::Sprechweise weise);

    struct Vergleich {
        Rechenweg::Bruch richtig;
        Rechenweg::Bruch schueler;
        int schritt;
    };

    QWidget& hauptfenster_;
    QPointer<QWidget> herkunft_;
    RechenwegRolle* rolle_;
    RechenwegAnsicht* ansicht_;
    Antwortpruefung* pruefung_;
    RechenwegTeilen* teilen_;
    Bildteil* bildteil_;
    QPushButton* aufsBlatt_;
    Vorleseart& vorleseart_;
    Vorleser* vorleser_;
    Vorleseknopf* vorleseknopf_;
    // The step highlighted before reading began, highlighted again after it
    // unless the reading was broken off.
    int vorVorlesen_ = -1;
    // The sheet's row shown, 0 for the main window's task.
    int zeile_ = 0;
    bool hervorhebungZurueck_ = false;
    std::optional<Vergleich> vergleich_;
    bool hingestellt_ = false;
    // Closed in the current pass of the event loop.
    bool geradeGeschlossen_ = false;
};
