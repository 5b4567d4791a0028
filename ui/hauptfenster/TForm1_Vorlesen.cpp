// F3 reads the Rechenweg of the panel out, from here too; what screen
// readers are told of the result fields: "Ergebnis: zwei Drittel", read the
// way chosen for reading out.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "rechenweg/Sprechtext.h"
#include "ui/gemeinsam/Vorleseart.h"
#include "ui/gemeinsam/Zahlenfeld.h"
#include "ui/hauptfenster/FeldLesen.h"
#include "ui/hauptfenster/TForm1.h"
#include "ui/rechenweg/RechenwegFenster.h"
#include "ui_TForm1.h"

namespace {

// From numerator and denominator, or whole part, numerator and
// denominator, as the fields show them; empty when one is no number.
QString ergebnisText(const std::vector<const QLineEdit*>& felder, Rechenweg::Sprechweise weise) {
    if (felder.size() != 2 && felder.size() != 3) return {};
    std::vector<std::int32_t> werte;
    for (const QLineEdit* feld : felder) {
        std::int32_t wert = 0;
        if (feld->text().isEmpty() || FeldLesen::LiesZahl(feld->text(), wert)) return {};
        werte.push_back(wert);
    }
    const std::string text = werte.size() == 3
                                 ? Rechenweg::sprichGemischt({werte[0], werte[1], werte[2]}, weise)
                                 : Rechenweg::sprichBruch({werte[0], werte[1]}, weise);
    return QStringLiteral("Ergebnis: ") + QString::fromStdString(text);
}

void beschreibe(const std::vector<Zahlenfeld*>& felder, const QString& text) {
    for (Zahlenfeld* feld : felder) feld->setzeBeschreibung(text);
}

}  // namespace

void TForm1::richteVorlesenEin() {
    for (const Rechenweg::Panel panel : Rechenweg::AllePanels)
        for (QLineEdit* feld : eingaben(panel))
            connect(feld, &QLineEdit::textChanged, this, &TForm1::beschreibeErgebnisse);
    connect(vorleseart_, &Vorleseart::geaendert, this, &TForm1::beschreibeErgebnisse);

    // The keyboard stays here: the pupil hears the solution while typing.
    auto* vorlesen = new QAction(this);
    vorlesen->setShortcut(Qt::Key_F3);
    connect(vorlesen, &QAction::triggered, this, [this] {
        if (!rechenwegOffen()) rechenwegFenster().oeffne();
        rechenwegFenster().vorlesenOderAnhalten();
    });
    addAction(vorlesen);
}

void TForm1::beschreibeErgebnisse() {
    const Rechenweg::Sprechweise weise = vorleseart_->weise();
    const auto bruch = [&](Zahlenfeld* z, Zahlenfeld* n, const QLineEdit* nenner) {
        beschreibe({z, n}, ergebnisText({z, nenner}, weise));
    };
    bruch(ui->eZ2, ui->eN2, ui->eN2);
    beschreibe({ui->eZ4}, ergebnisText({ui->eZ4, ui->eN4}, weise));
    bruch(ui->eAZ3, ui->eAN3, ui->eAN3);
    bruch(ui->eSZ3, ui->eSN3, ui->eSN3);
    bruch(ui->eMZ3, ui->eMN3, ui->eMN3);
    bruch(ui->eDZ3, ui->eDN3, ui->eDN3);
    bruch(ui->e4TZ, ui->e4TN, ui->e4TN);
    beschreibe({ui->eG, ui->eGZ1, ui->eGN1, ui->eGZ2, ui->eGN2}, QString());
    beschreibe(gemischtesErgebnis_,
               ergebnisText({gemischtesErgebnis_.begin(), gemischtesErgebnis_.end()}, weise));
}
