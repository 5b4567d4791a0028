// The "Rechenweg" window: which panel it follows, and its update on every
// change of that panel while it is open.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "rechenweg/loesung/Loeser.h"
#include "ui/gemeinsam/FeldText.h"
#include "ui/gemeinsam/Personwahl.h"
#include "ui/lernstand/Lernprotokoll.h"
#include "ui/rechenweg/RechenwegFenster.h"
#include "ui/hauptfenster/TForm1.h"
#include "ui/weitere/WeitereAufgabenFenster.h"
#include "ui_TForm1.h"

using Rechenweg::Panel;

using Rechenweg::AllePanels;

// Connected after the panels' own handlers, so the solution is computed
// once the panel shows its new result.
void TForm1::richteRechenwegEin() {
    connect(ui->Rechenweg1, &QAction::triggered, this, [this] { rechenwegFenster().oeffne(); });
    connect(ui->MeinRechenweg1, &QAction::triggered, this,
            [this] { rechenwegFenster().oeffneMeinenRechenweg(); });
    for (const Panel panel : AllePanels) {
        for (QLineEdit* feld : eingaben(panel)) {
            connect(feld, &QLineEdit::textChanged, this, [this, panel] {
                if (panel == rechenwegPanel_ && rechenwegOffen()) aktualisiereRechenweg();
            });
        }
    }
    connect(ui->bNachRechts, &QPushButton::clicked, this,
            [this] { waehleRechenwegPanel(Panel::GemischtZuBruch); });
    connect(ui->bNachLinks, &QPushButton::clicked, this,
            [this] { waehleRechenwegPanel(Panel::BruchZuGemischt); });
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* jetzt) { folgeFokus(jetzt); });
    richteWeitereEin();
}

RechenwegFenster& TForm1::rechenwegFenster() {
    if (rechenweg_ == nullptr) {
        rechenweg_ = new RechenwegFenster(this, engine_, *vorleseart_);
        connect(rechenweg_, &RechenwegFenster::geoeffnet, this, &TForm1::aktualisiereRechenweg);
        connect(rechenweg_, &RechenwegFenster::aufgabeAufsBlatt, this,
                &TForm1::legeAufgabeAufsBlatt);
        connect(rechenweg_, &RechenwegFenster::wegGeprueft, &lernprotokoll(),
                &Lernprotokoll::nimmWegAuf);
        connect(rechenweg_, &RechenwegFenster::antwortGeprueft, this, &TForm1::nimmAntwortAuf);
        rechenweg_->zeigePersonwahl(neuePersonwahl(rechenweg_));
    }
    return *rechenweg_;
}

bool TForm1::rechenwegOffen() const { return rechenweg_ != nullptr && rechenweg_->isVisible(); }

// A window left open in the last run opens again once this one has painted
// itself for the first time, so that building it does not hold up the start;
// so does the sheet when a run ended before its changes were saved or dropped.
// The result fields' descriptions, which read the settings, follow then too.
bool TForm1::event(QEvent* ereignis) {
    if (ereignis->type() == QEvent::Paint && !gemalt_) {
        gemalt_ = true;
        QTimer::singleShot(0, this, &TForm1::beschreibeErgebnisse);
        if (RechenwegFenster::warOffen())
            QTimer::singleShot(0, this, [this] {
                if (!rechenwegOffen()) rechenwegFenster().oeffne();
            });
        oeffneBlattNachAbsturz();
    }
    return QMainWindow::event(ereignis);
}

std::vector<QLineEdit*> TForm1::eingaben(Panel panel) const {
    switch (panel) {
        case Panel::Kuerzen:
            return {ui->eZ1, ui->eN1};
        case Panel::Erweitern:
            return {ui->eZ3, ui->eN3, ui->eN4};
        case Panel::GemischtZuBruch:
            return {ui->eG, ui->eGZ1, ui->eGN1};
        case Panel::BruchZuGemischt:
            return {ui->eGZ2, ui->eGN2};
        case Panel::Addieren:
            return {ui->eAZ1, ui->eAN1, ui->eAZ2, ui->eAN2};
        case Panel::Subtrahieren:
            return {ui->eSZ1, ui->eSN1, ui->eSZ2, ui->eSN2};
        case Panel::Multiplizieren:
            return {ui->eMZ1, ui->eMN1, ui->eMZ2, ui->eMN2};
        case Panel::Dividieren:
            return {ui->eDZ1, ui->eDN1, ui->eDZ2, ui->eDN2};
        case Panel::Term:
            return {ui->eTerm};
        // Their fields are those of the window "Weitere Aufgaben".
        case Panel::Vergleichen:
        case Panel::Ordnen:
        case Panel::TeilVonGroesse:
        case Panel::GanzesAusTeil:
        case Panel::AnteilVonGroesse:
            break;
    }
    return {};
}

Rechenweg::Aufgabe TForm1::aufgabe(Panel panel) const {
    if (Rechenweg::istWeitereAufgabe(panel))
        return weitere_ != nullptr
                   ? weitere_->aufgabe(panel)
                   : Rechenweg::Aufgabe{panel,
                                        std::vector<std::string>(Rechenweg::feldanzahl(panel))};
    Rechenweg::Aufgabe aufgabe{panel, {}};
    for (const QLineEdit* feld : eingaben(panel))
        aufgabe.felder.push_back(engineText(feld->text()));
    return aufgabe;
}

void TForm1::folgeFokus(QWidget* jetzt) {
    if (jetzt == nullptr) return;
    if (weitere_ != nullptr && jetzt->window() == weitere_) {
        if (const std::optional<Panel> panel = weitere_->panelVon(jetzt))
            waehleRechenwegPanel(*panel);
        return;
    }
    if (jetzt->window() != this) return;
    if (jetzt == ui->bNachRechts) return waehleRechenwegPanel(Panel::GemischtZuBruch);
    if (jetzt == ui->bNachLinks) return waehleRechenwegPanel(Panel::BruchZuGemischt);
    for (const Panel panel : AllePanels) {
        for (const QLineEdit* feld : eingaben(panel)) {
            if (feld == jetzt) return waehleRechenwegPanel(panel);
        }
    }
}

void TForm1::waehleRechenwegPanel(Panel panel) {
    rechenwegPanel_ = panel;
    if (rechenwegOffen()) aktualisiereRechenweg();
}

void TForm1::aktualisiereRechenweg() {
    rechenweg_->setzeHerkunft(Rechenweg::istWeitereAufgabe(rechenwegPanel_) ? weitere_ : nullptr);
    rechenweg_->zeige(Rechenweg::loese(aufgabe(rechenwegPanel_), engine_));
}
