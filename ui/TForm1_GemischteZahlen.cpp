// The mixed-number panel: "->" turns G Z/N into a fraction, "<-" back.
#include <QLineEdit>
#include <utility>

#include "ui/FeldLesen.h"
#include "ui/StatusTexte.h"
#include "ui/TForm1.h"
#include "ui_TForm1.h"

namespace mp = MeinParserXY_Math;
using Panel = StatusLeiste::Panel;

void TForm1::bNachRechtsClick() {
    std::int32_t ganz = 0;
    std::int32_t z = 0;
    std::int32_t n = 0;
    // The readers return true on failure, and the chain stops at the first bad field, so
    // LiesFeld's message about that field stays in the status bar.
    if (Feldlesen::LiesZahl(ui->eG->text(), ganz) || LiesFeld(*ui->eGZ1, z) ||
        LiesFeld(*ui->eGN1, n)) {
        setStatus(Panel::Ergebnis, StatusText::Fehler);
        return;
    }
    if (n == 0) {
        setStatus(Panel::Ergebnis, StatusText::NennerNull);
        return;
    }
    mp::TBruch bruch{};
    // Adds the whole part as a fraction over 1: 2 and 3/4 give 11/4. The signs are added too, so
    // minus 2 3/4 needs -2 and -3.
    if (mp::BruchAdd({ganz, 1}, {z, n}, bruch) != mp::Outcome::Ok) {
        setStatus(Panel::Ergebnis, StatusText::Ueberlauf);
        return;
    }
    setStatus(Panel::Ergebnis, StatusText::OK);
    ZeigeBruch(bruch, *ui->eGZ2, *ui->eGN2);
}

void TForm1::bNachLinksClick() {
    std::int32_t z = 0;
    std::int32_t n = 0;
    // Nothing is written to the fields until every check has passed.
    if (LiesFeld(*ui->eGZ2, z) || LiesFeld(*ui->eGN2, n)) {
        setStatus(Panel::Ergebnis, StatusText::Fehler);
        return;
    }
    if (n == 0) {
        setStatus(Panel::Ergebnis, StatusText::NennerNull);
        return;
    }
    mp::TBruch bruch{};
    if (mp::Kuerze({z, n}, bruch) != mp::Outcome::Ok) {
        setStatus(Panel::Ergebnis, StatusText::Ueberlauf);
        return;
    }
    // Truncating division; -2147483648 by -1 is the one quotient that needs 64 bits.
    const std::int64_t ganz = std::int64_t{bruch.Z} / bruch.N;
    // The remainder takes the sign of the numerator: 11/4 gives 2 and 3, -11/4 gives -2 and -3,
    // which bNachRechtsClick turns back into the same value.
    const std::int64_t rest = std::int64_t{bruch.Z} - ganz * bruch.N;
    if (!std::in_range<std::int32_t>(ganz)) {
        setStatus(Panel::Ergebnis, StatusText::Ueberlauf);
        return;
    }
    setStatus(Panel::Ergebnis, StatusText::OK);
    ui->eG->setText(QString::number(ganz));
    ui->eGZ1->setText(QString::number(rest));
    ui->eGN1->setText(QString::number(bruch.N));
}
