#pragma once

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ByteCode.h"
#include "engine/Fraction.h"
#include "engine/Outcome.h"
#include "rechenweg/loesung/Aufgabe.h"
#include "rechenweg/bewertung/Bewertung.h"
#include "rechenweg/loesung/Loesung.h"
#include "ui/hauptfenster/StatusLeiste.h"

class QDialog;
class QLineEdit;
class Zahlenfeld;
class BlattFenster;
class LernstandFenster;
class Lernprotokoll;
class Personwahl;
class RechenwegFenster;
class Vorleseart;
class WeitereAufgabenFenster;

namespace Ui {
class TForm1;
}

namespace Rechenweg {
struct Wegurteil;
}

// The main window: seven calculation panels over a background picture, the
// "Ende" button, a menu bar and a three-panel status bar.
// Every panel is computed once while the window is being built.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    using Warnton = std::function<void()>;

    explicit TForm1(MeinParserXY_Math::TermEngine& engine, QWidget* parent = nullptr);
    // As above, with the term panel's warning beep going to `warnton`
    // (an empty one means the platform's beep).
    TForm1(MeinParserXY_Math::TermEngine& engine, Warnton warnton, QWidget* parent = nullptr);
    ~TForm1() override;

    // The windows that "Kurzanleitung" and "Info" show modally, each
    // fetched when its command is first given.
    using Nebenfenster = std::function<QDialog&()>;
    void setzeNebenfenster(Nebenfenster kurzanleitung, Nebenfenster aboutBox);

    // The panel's task from its fields as they stand now, also of a kind of
    // the window "Weitere Aufgaben".
    Rechenweg::Aufgabe aufgabe(Rechenweg::Panel panel) const;
    // The panel the "Rechenweg" window follows: the one whose field has or
    // last had the focus, here or in "Weitere Aufgaben", or the last button
    // pressed in "Gemischte Zahlen".
    Rechenweg::Panel rechenwegPanel() const { return rechenwegPanel_; }
    // Built when first asked for.
    RechenwegFenster& rechenwegFenster();
    BlattFenster& blattFenster();
    LernstandFenster& lernstandFenster();
    WeitereAufgabenFenster& weitereAufgaben();

protected:
    bool event(QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    // The four fields and two result fields of a two-fraction panel.
    struct ZweiBruchFelder {
        Zahlenfeld* z1;
        Zahlenfeld* n1;
        Zahlenfeld* z2;
        Zahlenfeld* n2;
        Zahlenfeld* z3;
        Zahlenfeld* n3;
    };
    using BruchOperation = MeinParserXY_Math::Outcome (*)(MeinParserXY_Math::TBruch,
                                                          MeinParserXY_Math::TBruch,
                                                          MeinParserXY_Math::TBruch&);

    void setzeSchriften();
    void verbinde();

    void FormCreate();
    void Beenden1Click();
    void Kurzanleitung1Click();
    void Info1Click();

    void eZ1Change();
    void eN4Change();
    void eAZ1Change();
    void eSZ1Change();
    void eMZ1Change();
    void eDZ1Change();
    void rechneZweiBrueche(const ZweiBruchFelder& felder, BruchOperation operation,
                           bool divisorPruefen);
    // Each computation returns whether its result fields now show the
    // result of the panel's inputs.
    bool berechneKuerzen();
    bool berechneErweitern();
    bool berechneZweiBrueche(const ZweiBruchFelder& felder, BruchOperation operation,
                             bool divisorPruefen);

    void richteArbeitsblattEin();
    void Arbeitsblatt1Click();

    void richteRechenwegEin();
    bool rechenwegOffen() const;
    std::vector<QLineEdit*> eingaben(Rechenweg::Panel panel) const;
    void folgeFokus(QWidget* jetzt);
    void waehleRechenwegPanel(Rechenweg::Panel panel);
    void aktualisiereRechenweg();

    void richteWeitereEin();

    void richteBlattEin();
    void legeAufgabeAufsBlatt();
    void oeffneBlattNachAbsturz();

    void richteLernstandEin();
    Lernprotokoll& lernprotokoll();
    // The button "Es übt: …" for the window, following and changing the
    // profile practising now.
    Personwahl* neuePersonwahl(QWidget* fenster);
    void nimmAntwortAuf(const Rechenweg::Aufgabe& aufgabe, const Rechenweg::Antwort& antwort,
                        const Rechenweg::Bewertung& bewertung, int stufe);
    void zeigeBlattzeile(int nummer, const Rechenweg::Loesung& loesung,
                         const Rechenweg::Antwort& antwort,
                         const std::optional<Rechenweg::Bewertung>& bewertung,
                         const QString& rechenweg,
                         const std::shared_ptr<const Rechenweg::Wegurteil>& wegurteil);

    void bNachRechtsClick();
    void bNachLinksClick();
    bool berechneNachRechts();
    bool berechneNachLinks();
    void markiereGemischteZahlen(std::initializer_list<Zahlenfeld*> ergebnis, bool gerechnet);

    void richteVorlesenEin();
    void beschreibeErgebnisse();
    void beschreibeErgebnis(Rechenweg::Panel panel);

    void eTermChange();
    bool berechneTerm();
    void SetzePfeil(std::int32_t n);
    void rueckePfeil();

    bool LiesFeld(const QLineEdit& feld, std::int32_t& wert);
    void setzeStatus(StatusLeiste::Panel panel, const QString& text);
    static void zeigeBruch(MeinParserXY_Math::TBruch bruch, QLineEdit& zaehler, QLineEdit& nenner);

    std::unique_ptr<Ui::TForm1> ui;
    MeinParserXY_Math::TermEngine& engine_;
    Warnton warnton_;
    Nebenfenster kurzanleitung_;
    Nebenfenster aboutBox_;
    RechenwegFenster* rechenweg_ = nullptr;
    BlattFenster* blatt_ = nullptr;
    Lernprotokoll* lernprotokoll_ = nullptr;
    LernstandFenster* lernstand_ = nullptr;
    WeitereAufgabenFenster* weitere_ = nullptr;
    bool gemalt_ = false;
    Rechenweg::Panel rechenwegPanel_ = Rechenweg::Panel::Kuerzen;
    // The direction of the last pressed button in "Gemischte Zahlen".
    Rechenweg::Panel gemischteRichtung_ = Rechenweg::Panel::GemischtZuBruch;
    // The fields the last computation of "Gemischte Zahlen" filled.
    std::vector<Zahlenfeld*> gemischtesErgebnis_;
    Vorleseart* vorleseart_;
};
