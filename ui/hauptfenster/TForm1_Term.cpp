// The term panel "Vier Grundrechenarten gemischt" and its error caret.
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "engine/Compiler.h"
#include "engine/Evaluators.h"
#include "ui/gemeinsam/FeldText.h"
#include "ui/hauptfenster/StatusTexte.h"
#include "ui/hauptfenster/TForm1.h"
#include "ui/gemeinsam/Zahlenfeld.h"
#include "ui/hauptfenster/Zeichenlage.h"
#include "ui_TForm1.h"

namespace mp = MeinParserXY_Math;
using Panel = StatusLeiste::Panel;

void TForm1::eTermChange() { setzeVeraltet({ui->e4TZ, ui->e4TN}, !berechneTerm()); }

bool TForm1::berechneTerm() {
    const QString term = ui->eTerm->text();
    if (term.isEmpty()) {
        warnton_();
        setzeStatus(Panel::Position, QStringLiteral("Funktionsterm leer!"));
        return false;
    }
    engine_.TermText = engineText(term);
    bool usesVar2 = false;
    const mp::CompileError fehler = mp::Compile(engine_, engine_.TermText, "x", "y", usesVar2);
    if (engine_.ErrPos != 0) {
        warnton_();
        setzeStatus(Panel::Position,
                    QStringLiteral("Fehler im Term! Position: %1  Art: %2")
                        .arg(QString::number(engine_.ErrPos), compileFehlertext(fehler)));
        SetzePfeil(engine_.ErrPos);
        return false;
    }
    mp::TBruch ergebnis{};
    const mp::Outcome outcome = mp::RechneBruch(engine_.CodeBuf, 0, 0, ergebnis);
    if (outcome != mp::Outcome::Ok) {
        warnton_();
        setzeStatus(Panel::Position,
                    QStringLiteral("Fehler im Term! Art: ") + rechenfehlertext(outcome));
        SetzePfeil(0);
        return false;
    }
    setzeStatus(Panel::Position, StatusText::OK);
    SetzePfeil(0);
    zeigeBruch(ergebnis, *ui->e4TZ, *ui->e4TN);
    return true;
}

// The label holds n blanks and "^" in the term's font.
void TForm1::SetzePfeil(std::int32_t n) {
    if (n == 0) {
        ui->lPos->clear();
        ui->lPos->setAccessibleName({});
        ui->lPos->setAccessibleDescription({});
        return;
    }
    ui->lPos->setText(QString(std::max(n, 0), QLatin1Char(' ')) + QLatin1Char('^'));
    ui->lPos->setAccessibleName(QStringLiteral("Fehlerstelle"));
    ui->lPos->setAccessibleDescription(QStringLiteral("Position %1").arg(n));
    rueckePfeil();
}

// Moves the caret label so that its "^" stands under its character of the
// term as the field shows it now, scrolled or not.
void TForm1::rueckePfeil() {
    const QString pfeil = ui->lPos->text();
    const QString leer = pfeil.chopped(1);
    // The field settles how far it scrolls only when it paints.
    ui->eTerm->repaint();
    const QFontMetrics metrik(ui->lPos->font());
    const int links = zeichenLinks(*ui->eTerm, std::max(static_cast<int>(leer.size()), 1)) -
                      metrik.horizontalAdvance(leer);
    ui->lPos->setGeometry(links, ui->lPos->y(), metrik.horizontalAdvance(pfeil) + 1,
                          ui->lPos->height());
}
