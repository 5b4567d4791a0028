// The mixed-number panel: "->" turns G Z/N into a fraction, "<-" back. The
// whole part carries the sign: -2 3/4 is -(2 + 3/4).
#include <QLineEdit>

#include "engine/MixedNumber.h"
#include "ui/hauptfenster/FeldLesen.h"
#include "ui/hauptfenster/StatusTexte.h"
#include "ui/hauptfenster/TForm1.h"
#include "ui/gemeinsam/Zahlenfeld.h"
#include "ui_TForm1.h"

namespace mp = MeinParserXY_Math;
using Panel = StatusLeiste::Panel;

void TForm1::bNachRechtsClick() {
    markiereGemischteZahlen({ui->eGZ2, ui->eGN2}, berechneNachRechts());
}

void TForm1::bNachLinksClick() {
    markiereGemischteZahlen({ui->eG, ui->eGZ1, ui->eGN1}, berechneNachLinks());
}

// A failed direction leaves its own results stale; a successful one makes
// both sides belong together again.
void TForm1::markiereGemischteZahlen(std::initializer_list<Zahlenfeld*> ergebnis, bool gerechnet) {
    if (gerechnet) {
        setzeVeraltet({ui->eG, ui->eGZ1, ui->eGN1, ui->eGZ2, ui->eGN2}, false);
        gemischtesErgebnis_.assign(ergebnis);
    } else {
        setzeVeraltet(ergebnis, true);
        gemischtesErgebnis_.clear();
    }
    beschreibeErgebnis(Rechenweg::Panel::GemischtZuBruch);
}

bool TForm1::berechneNachRechts() {
    std::int32_t ganz = 0;
    std::int32_t z = 0;
    std::int32_t n = 0;
    if (FeldLesen::LiesZahl(ui->eG->text(), ganz) || LiesFeld(*ui->eGZ1, z) ||
        LiesFeld(*ui->eGN1, n)) {
        setzeStatus(Panel::Ergebnis, StatusText::Fehler);
        return false;
    }
    if (n == 0) {
        setzeStatus(Panel::Ergebnis, StatusText::NennerNull);
        return false;
    }
    mp::TBruch bruch{};
    if (mp::GemischtZuBruch(ganz, {z, n}, bruch) != mp::Outcome::Ok) {
        setzeStatus(Panel::Ergebnis, StatusText::Ueberlauf);
        return false;
    }
    setzeStatus(Panel::Ergebnis, StatusText::OK);
    zeigeBruch(bruch, *ui->eGZ2, *ui->eGN2);
    return true;
}

bool TForm1::berechneNachLinks() {
    std::int32_t z = 0;
    std::int32_t n = 0;
    if (LiesFeld(*ui->eGZ2, z) || LiesFeld(*ui->eGN2, n)) {
        setzeStatus(Panel::Ergebnis, StatusText::Fehler);
        return false;
    }
    if (n == 0) {
        setzeStatus(Panel::Ergebnis, StatusText::NennerNull);
        return false;
    }
    std::int32_t ganz = 0;
    mp::TBruch teil{};
    if (mp::BruchZuGemischt({z, n}, ganz, teil) != mp::Outcome::Ok) {
        setzeStatus(Panel::Ergebnis, StatusText::Ueberlauf);
        return false;
    }
    setzeStatus(Panel::Ergebnis, StatusText::OK);
    ui->eG->setText(QString::number(ganz));
    ui->eGZ1->setText(QString::number(teil.Z));
    ui->eGN1->setText(QString::number(teil.N));
    return true;
}
