// "Arbeitsblatt als PDF…": the current tasks of all panels as one worksheet.
#include <QPushButton>

#include "rechenweg/loesung/Loeser.h"
#include "ui/teilen/Arbeitsblatt.h"
#include "ui/hauptfenster/TForm1.h"
#include "ui_TForm1.h"

using Rechenweg::Panel;

void TForm1::richteArbeitsblattEin() {
    connect(ui->Arbeitsblatt1, &QAction::triggered, this, &TForm1::Arbeitsblatt1Click);
    connect(ui->bNachRechts, &QPushButton::clicked, this,
            [this] { gemischteRichtung_ = Panel::GemischtZuBruch; });
    connect(ui->bNachLinks, &QPushButton::clicked, this,
            [this] { gemischteRichtung_ = Panel::BruchZuGemischt; });
}

void TForm1::Arbeitsblatt1Click() {
    std::vector<Rechenweg::Loesung> loesungen;
    for (const Panel panel :
         {Panel::Kuerzen, Panel::Erweitern, gemischteRichtung_, Panel::Addieren,
          Panel::Subtrahieren, Panel::Multiplizieren, Panel::Dividieren, Panel::Term}) {
        loesungen.push_back(Rechenweg::loese(aufgabe(panel), engine_));
    }
    arbeitsblattAlsPdfSpeichern(loesungen, this);
}
