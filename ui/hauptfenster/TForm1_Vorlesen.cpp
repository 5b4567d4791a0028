// F3 reads the Rechenweg of the panel out, from here too; what screen
// readers are told of the result fields: "Ergebnis: zwei Drittel", read the
// way chosen for reading out.
#include <QAction>
#include <QLineEdit>
#include <vector>

#include "rechenweg/sprache/Sprechtext.h"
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
            connect(feld, &QLineEdit::textChanged, this,
                    [this, panel] { beschreibeErgebnis(panel); });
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
    for (const Rechenweg::Panel panel : Rechenweg::AllePanels) beschreibeErgebnis(panel);
}

void TForm1::beschreibeErgebnis(Rechenweg::Panel panel) {
    const Rechenweg::Sprechweise weise = vorleseart_->weise();
    const auto bruch = [&](Zahlenfeld* z, Zahlenfeld* n) {
        beschreibe({z, n}, ergebnisText({z, n}, weise));
    };
    switch (panel) {
        case Rechenweg::Panel::Kuerzen:
            return bruch(ui->eZ2, ui->eN2);
        case Rechenweg::Panel::Erweitern:
            return beschreibe({ui->eZ4}, ergebnisText({ui->eZ4, ui->eN4}, weise));
        case Rechenweg::Panel::Addieren:
            return bruch(ui->eAZ3, ui->eAN3);
        case Rechenweg::Panel::Subtrahieren:
            return bruch(ui->eSZ3, ui->eSN3);
        case Rechenweg::Panel::Multiplizieren:
            return bruch(ui->eMZ3, ui->eMN3);
        case Rechenweg::Panel::Dividieren:
            return bruch(ui->eDZ3, ui->eDN3);
        case Rechenweg::Panel::Term:
            return bruch(ui->e4TZ, ui->e4TN);
        // Both directions share the fields: only the last computed side is a result.
        case Rechenweg::Panel::GemischtZuBruch:
        case Rechenweg::Panel::BruchZuGemischt:
            beschreibe({ui->eG, ui->eGZ1, ui->eGN1, ui->eGZ2, ui->eGN2}, QString());
            beschreibe(
                gemischtesErgebnis_,
                ergebnisText({gemischtesErgebnis_.begin(), gemischtesErgebnis_.end()}, weise));
            return;
        // Described by the window "Weitere Aufgaben".
        case Rechenweg::Panel::Vergleichen:
        case Rechenweg::Panel::Ordnen:
        case Rechenweg::Panel::TeilVonGroesse:
        case Rechenweg::Panel::GanzesAusTeil:
        case Rechenweg::Panel::AnteilVonGroesse:
            return;
    }
}
