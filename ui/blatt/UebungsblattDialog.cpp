#include "ui/blatt/UebungsblattDialog.h"

#include <QRandomGenerator>

#include <algorithm>

#include "ui_UebungsblattDialog.h"

using Rechenweg::Panel;

UebungsblattDialog::UebungsblattDialog(const Blatt::Uebungsvorgabe& vorschlag, QWidget* eltern)
    : QDialog(eltern), ui_(std::make_unique<Ui::UebungsblattDialog>()) {
    ui_->setupUi(this);
    arten_ = {ui_->kuerzen,         ui_->erweitern,       ui_->gemischtZuBruch,
              ui_->bruchZuGemischt, ui_->addieren,        ui_->subtrahieren,
              ui_->multiplizieren,  ui_->dividieren,      ui_->termeMitKlammern,
              ui_->vergleichen,     ui_->ordnen,          ui_->teilVonGroesse,
              ui_->ganzesAusTeil,   ui_->anteilVonGroesse};
    for (const Panel art : vorschlag.arten)
        arten_.at(static_cast<std::size_t>(art))->setChecked(true);
    const std::array stufen{ui_->stufe1, ui_->stufe2, ui_->stufe3};
    stufen.at(static_cast<std::size_t>(std::clamp(vorschlag.stufe, 1, 3) - 1))->setChecked(true);
    ui_->anzahl->setValue(vorschlag.anzahl);
    ui_->blattnummer->setValue(static_cast<int>(vorschlag.blattnummer));
    pruefeAuswahl();

    for (QCheckBox* art : arten_)
        connect(art, &QCheckBox::toggled, this, &UebungsblattDialog::pruefeAuswahl);
    connect(ui_->neueNummer, &QPushButton::clicked, this, &UebungsblattDialog::zieheNeueNummer);
    connect(ui_->erstellen, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

UebungsblattDialog::~UebungsblattDialog() = default;

Blatt::Uebungsvorgabe UebungsblattDialog::vorgabe() const {
    Blatt::Uebungsvorgabe vorgabe;
    vorgabe.blattnummer = static_cast<std::uint32_t>(ui_->blattnummer->value());
    for (std::size_t i = 0; i < arten_.size(); ++i)
        if (arten_[i]->isChecked()) vorgabe.arten.push_back(static_cast<Panel>(i));
    vorgabe.stufe = ui_->stufe3->isChecked() ? 3 : ui_->stufe2->isChecked() ? 2 : 1;
    vorgabe.anzahl = ui_->anzahl->value();
    return vorgabe;
}

// Any other number in range, drawn from all of them alike.
void UebungsblattDialog::zieheNeueNummer() {
    const auto bisher = static_cast<std::uint32_t>(ui_->blattnummer->value());
    std::uint32_t nummer =
        QRandomGenerator::global()->bounded(Blatt::KleinsteBlattnummer, Blatt::GroessteBlattnummer);
    if (nummer >= bisher) ++nummer;
    ui_->blattnummer->setValue(static_cast<int>(nummer));
}

void UebungsblattDialog::pruefeAuswahl() {
    ui_->erstellen->setEnabled(std::any_of(arten_.begin(), arten_.end(),
                                           [](const QCheckBox* art) { return art->isChecked(); }));
}

std::optional<Blatt::Uebungsvorgabe> frageUebungsvorgabe(const Blatt::Uebungsvorgabe& vorschlag,
                                                         QWidget* eltern) {
    UebungsblattDialog dialog(vorschlag, eltern);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.vorgabe();
}
