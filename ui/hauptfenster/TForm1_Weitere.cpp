// The window "Weitere Aufgaben": opened from the menu "Üben", followed by
// the Rechenweg window in the group typed in, and its task laid on the sheet.
#include "ui/hauptfenster/TForm1.h"
#include "ui/rechenweg/RechenwegFenster.h"
#include "ui/weitere/WeitereAufgabenFenster.h"
#include "ui_TForm1.h"

void TForm1::richteWeitereEin() {
    connect(ui->WeitereAufgaben1, &QAction::triggered, this,
            [this] { weitereAufgaben().oeffne(); });
}

WeitereAufgabenFenster& TForm1::weitereAufgaben() {
    if (weitere_ == nullptr) {
        weitere_ = new WeitereAufgabenFenster(this, engine_);
        connect(weitere_, &WeitereAufgabenFenster::geaendert, this, [this](Rechenweg::Panel panel) {
            if (panel == rechenwegPanel_ && rechenwegOffen()) aktualisiereRechenweg();
        });
        connect(weitere_, &WeitereAufgabenFenster::aufgabeAufsBlatt, this,
                &TForm1::legeAufgabeAufsBlatt);
        connect(weitere_, &WeitereAufgabenFenster::rechenwegVerlangt, this,
                [this] { rechenwegFenster().oeffne(); });
    }
    return *weitere_;
}
