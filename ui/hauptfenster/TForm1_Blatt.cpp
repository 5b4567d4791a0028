// The "Aufgabenblatt" window: opened from the menu, fed with the task of the
// panel the Rechenweg follows, and followed by the Rechenweg window while a
// row of the sheet is selected, whose "Mein Rechenweg" holds the row's lines.
#include <QCloseEvent>
#include <QTimer>

#include "ui/blatt/BlattFenster.h"
#include "ui/blatt/Blattablage.h"
#include "ui/gemeinsam/MeinRechenwegFeld.h"
#include "ui/gemeinsam/Personwahl.h"
#include "ui/hauptfenster/TForm1.h"
#include "ui/lernstand/Lernprotokoll.h"
#include "ui/rechenweg/RechenwegFenster.h"
#include "ui_TForm1.h"

void TForm1::richteBlattEin() {
    connect(ui->Aufgabenblatt1, &QAction::triggered, this, [this] { blattFenster().oeffne(); });
    connect(ui->AufgabeAufsBlatt1, &QAction::triggered, this, &TForm1::legeAufgabeAufsBlatt);
}

BlattFenster& TForm1::blattFenster() {
    if (blatt_ == nullptr) {
        blatt_ = new BlattFenster(this, engine_);
        connect(blatt_, &BlattFenster::zeileGewaehlt, this, &TForm1::zeigeBlattzeile);
        connect(blatt_, &BlattFenster::wegGeprueft, &lernprotokoll(), &Lernprotokoll::nimmWegAuf);
        connect(blatt_, &BlattFenster::antwortGeprueft, this, &TForm1::nimmAntwortAuf);
        blatt_->zeigePersonwahl(neuePersonwahl(blatt_));
        connect(blatt_, &BlattFenster::keineZeileGewaehlt, this, [this] {
            if (rechenwegOffen()) aktualisiereRechenweg();
        });
        connect(blatt_, &BlattFenster::rechenwegVerlangt, this, [this] {
            rechenwegFenster().oeffne();
            blatt_->meldeGewaehlteZeile();
        });
        connect(blatt_, &BlattFenster::meinRechenwegVerlangt, this, [this] {
            rechenwegFenster().oeffne();
            blatt_->meldeGewaehlteZeile();
            rechenweg_->oeffneMeinenRechenweg();
        });
    }
    return *blatt_;
}

// The sheet comes up beside this window without taking the keyboard from it,
// and before the task goes on: coming up the first time, it may offer a
// sheet saved automatically in place of the one it holds.
void TForm1::legeAufgabeAufsBlatt() {
    BlattFenster& blatt = blattFenster();
    blatt.zeigeOhneFokus();
    blatt.legeAufsBlatt(aufgabe(rechenwegPanel_));
}

void TForm1::oeffneBlattNachAbsturz() {
    if (Blattablage::sicherungLiegtVor())
        QTimer::singleShot(0, this, [this] { blattFenster().oeffne(); });
}

void TForm1::zeigeBlattzeile(int nummer, const Rechenweg::Loesung& loesung,
                             const Rechenweg::Antwort& antwort,
                             const std::optional<Rechenweg::Bewertung>& bewertung,
                             const QString& rechenweg,
                             const std::shared_ptr<const Rechenweg::Wegurteil>& wegurteil) {
    if (!rechenwegOffen()) return;
    // The lines typed there for the row go back to the sheet.
    connect(rechenweg_, &RechenwegFenster::zeilenwegGeaendert, blatt_,
            &BlattFenster::setzeRechenweg, Qt::UniqueConnection);
    rechenweg_->zeigeZeile(nummer, loesung, antwort, bewertung, rechenweg);
    // Checked with "Alle prüfen", the lines come with their marks.
    if (wegurteil != nullptr) rechenweg_->meinWeg().zeigeUrteil(*wegurteil);
}

void TForm1::closeEvent(QCloseEvent* ereignis) {
    if (blatt_ != nullptr && !blatt_->darfBeenden()) {
        ereignis->ignore();
        return;
    }
    QMainWindow::closeEvent(ereignis);
}
