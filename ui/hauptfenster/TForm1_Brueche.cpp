// The reduce, expand, add, subtract, multiply and divide panels.
#include <QLineEdit>
#include <utility>

#include "ui/hauptfenster/FeldLesen.h"
#include "ui/hauptfenster/StatusTexte.h"
#include "ui/hauptfenster/TForm1.h"
#include "ui/gemeinsam/Zahlenfeld.h"
#include "ui_TForm1.h"

namespace mp = MeinParserXY_Math;
using Panel = StatusLeiste::Panel;

void TForm1::eZ1Change() { setzeVeraltet({ui->eZ2, ui->eN2}, !berechneKuerzen()); }

bool TForm1::berechneKuerzen() {
    std::int32_t z = 0;
    std::int32_t n = 0;
    if (LiesFeld(*ui->eZ1, z) || LiesFeld(*ui->eN1, n)) {
        setzeStatus(Panel::Ergebnis, StatusText::Fehler);
        return false;
    }
    if (n == 0) {
        setzeStatus(Panel::Ergebnis, StatusText::NennerNull);
        return false;
    }
    mp::TBruch gekuerzt{};
    if (mp::Kuerze({z, n}, gekuerzt) != mp::Outcome::Ok) {
        setzeStatus(Panel::Ergebnis, StatusText::Ueberlauf);
        return false;
    }
    setzeStatus(Panel::Ergebnis, StatusText::OK);
    zeigeBruch(gekuerzt, *ui->eZ2, *ui->eN2);
    return true;
}

// "?" answers a new denominator that is no multiple: a result, not a failure.
void TForm1::eN4Change() { ui->eZ4->setVeraltet(!berechneErweitern()); }

bool TForm1::berechneErweitern() {
    std::int32_t z = 0;
    std::int32_t n = 0;
    std::int32_t m = 0;
    if (FeldLesen::LiesZahl(ui->eZ3->text(), z) || FeldLesen::LiesZahl(ui->eN3->text(), n) ||
        FeldLesen::LiesZahl(ui->eN4->text(), m)) {
        setzeStatus(Panel::Ergebnis, StatusText::Fehler);
        return false;
    }
    if (n == 0 || m == 0) {
        setzeStatus(Panel::Ergebnis, StatusText::NennerNull);
        return false;
    }
    // 64 bits hold the quotient of -2147483648 by -1 and any product with it.
    const std::int64_t neuerNenner = m;
    const std::int64_t alterNenner = n;
    if (neuerNenner % alterNenner != 0) {
        setzeStatus(Panel::Ergebnis, StatusText::Vielfaches);
        ui->eZ4->setText(QStringLiteral("?"));
        return true;
    }
    const std::int64_t zaehler = neuerNenner / alterNenner * z;
    if (!std::in_range<std::int32_t>(zaehler)) {
        setzeStatus(Panel::Ergebnis, StatusText::Ueberlauf);
        return false;
    }
    setzeStatus(Panel::Ergebnis, StatusText::OK);
    ui->eZ4->setText(QString::number(zaehler));
    return true;
}

void TForm1::eAZ1Change() {
    rechneZweiBrueche({ui->eAZ1, ui->eAN1, ui->eAZ2, ui->eAN2, ui->eAZ3, ui->eAN3}, &mp::BruchAdd,
                      false);
}

void TForm1::eSZ1Change() {
    rechneZweiBrueche({ui->eSZ1, ui->eSN1, ui->eSZ2, ui->eSN2, ui->eSZ3, ui->eSN3}, &mp::BruchSub,
                      false);
}

void TForm1::eMZ1Change() {
    rechneZweiBrueche({ui->eMZ1, ui->eMN1, ui->eMZ2, ui->eMN2, ui->eMZ3, ui->eMN3}, &mp::BruchMult,
                      false);
}

void TForm1::eDZ1Change() {
    rechneZweiBrueche({ui->eDZ1, ui->eDN1, ui->eDZ2, ui->eDN2, ui->eDZ3, ui->eDN3}, &mp::BruchDivi,
                      true);
}

void TForm1::rechneZweiBrueche(const ZweiBruchFelder& felder, BruchOperation operation,
                               bool divisorPruefen) {
    setzeVeraltet({felder.z3, felder.n3}, !berechneZweiBrueche(felder, operation, divisorPruefen));
}

bool TForm1::berechneZweiBrueche(const ZweiBruchFelder& felder, BruchOperation operation,
                                 bool divisorPruefen) {
    std::int32_t z1 = 0;
    std::int32_t n1 = 0;
    std::int32_t z2 = 0;
    std::int32_t n2 = 0;
    if (LiesFeld(*felder.z1, z1) || LiesFeld(*felder.n1, n1) || LiesFeld(*felder.z2, z2) ||
        LiesFeld(*felder.n2, n2)) {
        setzeStatus(Panel::Ergebnis, StatusText::Fehler);
        return false;
    }
    if (n1 == 0 || n2 == 0) {
        setzeStatus(Panel::Ergebnis, StatusText::NennerNull);
        return false;
    }
    if (divisorPruefen && z2 == 0) {
        setzeStatus(Panel::Ergebnis, StatusText::DivisionDurchNull);
        return false;
    }
    mp::TBruch ergebnis{};
    if (operation({z1, n1}, {z2, n2}, ergebnis) != mp::Outcome::Ok) {
        setzeStatus(Panel::Ergebnis, StatusText::Ueberlauf);
        return false;
    }
    setzeStatus(Panel::Ergebnis, StatusText::OK);
    zeigeBruch(ergebnis, *felder.z3, *felder.n3);
    return true;
}
