#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "engine/ByteCode.h"
#include "rechenweg/bewertung/Bewertung.h"
#include "rechenweg/loesung/Loesung.h"
#include "rechenweg/sprache/Sprechtext.h"

namespace Rechenweg {
struct Wegurteil;
}  // namespace Rechenweg

class Antwortfelder;
class MeinRechenwegFeld;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

// "Dein Ergebnis:" at the top of the Rechenweg window: the fields of the
// pupil's own result, stacked as a (mixed) fraction, and the button
// "Prüfen"; the verdict and the option live in urteilsteil(), the group
// "Mein Rechenweg" in wegteil(), which the window places below; the group
// is shown for lines given or when asked for, and its title's check box
// closes it. Enter in a field or on the button, or Ctrl+Enter in the lines,
// checks the lines of the open group and the answer together (the last part counts as the answer
// while the fields are empty), and the verdict sums the lines up; the keyboard focus then moves to
// the verdict, so a screen reader reads it out. The verdict's step is to be highlighted in the
// window. With the remembered option "Rechenweg erst nach dem Prüfen zeigen" the steps are to stay
// covered until an answer to the current task has been checked. What it
// wants of the window it reports by signals, which the window connects.
class Antwortpruefung : public QWidget {
    Q_OBJECT
public:
    static inline const QString VerdeckterHinweis =
        QStringLiteral("Der Rechenweg ist verdeckt: Prüfe zuerst dein Ergebnis.");

    explicit Antwortpruefung(MeinParserXY_Math::TermEngine& engine);

    // Follows the window's solution. Another task clears the verdict, the
    // highlight, the typed answer and the typed lines; another panel also
    // brings its fields.
    void zeige(const Rechenweg::Loesung& loesung);

    // The solution with an answer given and checked elsewhere (a row of the
    // sheet): its fields, its lines, its verdict, the steps covered or not as
    // for an answer checked here.
    void zeigeAntwort(const Rechenweg::Loesung& loesung, const Rechenweg::Antwort& antwort,
                      const std::optional<Rechenweg::Bewertung>& bewertung,
                      const QString& weg = {});

    void pruefe();

    // The verdict shown, as written; empty without one.
    const std::string& urteilText() const { return urteilText_; }
    // The verdict's description for screen readers is spoken German.
    void setzeSprechweise(Rechenweg::Sprechweise weise);

    // The verdict and the option, and the pupil's lines, for the window to
    // place under the answer.
    QWidget& urteilsteil() { return *urteilsteil_; }
    QWidget& wegteil() { return *wegteil_; }
    MeinRechenwegFeld& meinWeg() { return *meinWeg_; }
    // Shows the group "Mein Rechenweg".
    void oeffneWeg();
    bool wegOffen() const;

    // Places the widget at the right end of the answer's row, after
    // "Prüfen" in the Tab order.
    void stelleRechtsDazu(QWidget* widget);

    // The widgets that follow the option in the Tab order.
    void setzeTabfolgeDanach(std::vector<QWidget*> danach);

signals:
    // The verdict was shown, changed or hidden.
    void urteilGeaendert();
    // The pupil checked an answer here and it was read: right, almost right
    // or wrong.
    void geprueft(const Rechenweg::Aufgabe& aufgabe, const Rechenweg::Antwort& antwort,
                  const Rechenweg::Bewertung& bewertung);
    // The step to mark in the steps (-1: none).
    void hervorhebungGewuenscht(int schritt);
    // The lines were checked with the answer.
    void wegGeprueft(const Rechenweg::Aufgabe& aufgabe, const Rechenweg::Wegurteil& urteil);
    // After a wrong answer: the right value beside the pupil's while the
    // verdict's step is marked.
    void vergleichGewuenscht(const Rechenweg::Bruch& richtig, const Rechenweg::Bruch& schueler,
                             int schritt);
    void vergleichVergessen();
    // The steps are to be covered with VerdeckterHinweis.
    void verdeckenGewuenscht();
    // The steps are to show the solution, if they are covered.
    void aufdeckenGewuenscht(const Rechenweg::Loesung& loesung);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void baueFelder();
    void uebernimm(const Rechenweg::Bewertung& bewertung);
    void pruefeMitWeg(const Rechenweg::Antwort& antwort);
    void zeigeEingabefehler(const Rechenweg::Bewertung& bewertung);
    // Typing clears a verdict shown, with its highlight.
    void vergissUrteil();
    void setzeUrteil(const Rechenweg::Bewertung* bewertung);
    void beschreibeUrteil();
    void deckeAuf();
    void ordneTabfolge();
    bool schritteSichtbar() const;

    MeinParserXY_Math::TermEngine& engine_;
    Rechenweg::Loesung loesung_;
    bool hatLoesung_ = false;
    bool geprueft_ = false;
    int schritt_ = -1;

    Antwortfelder* felder_;
    QHBoxLayout* zeile_;
    QWidget* rechts_ = nullptr;
    QPushButton* pruefen_;
    QWidget* urteilsteil_;
    QWidget* wegteil_;
    MeinRechenwegFeld* meinWeg_;
    QLabel* urteil_;
    QCheckBox* erstNachPruefen_;
    std::vector<QWidget*> danach_;
    std::string urteilText_;
    Rechenweg::Sprechweise sprechweise_ = Rechenweg::Sprechweise::Schule;
};
