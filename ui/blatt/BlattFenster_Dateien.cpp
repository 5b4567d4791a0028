// The sheet's files, its PDFs and the practice sheet dialog.
#include <QAccessible>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

#include "blatt/Uebungsblatt.h"
#include "ui/blatt/BlattFenster.h"
#include "ui/blatt/Blattablage.h"
#include "ui/blatt/UebungsblattDialog.h"
#include "ui/teilen/BlattDokument.h"
#include "ui_BlattFenster.h"

void BlattFenster::richteDateienEin() {
    ablage_ = new Blattablage(*this, blatt_, engine_);
    ablage_->setParent(this);
    connect(ablage_, &Blattablage::blattErsetzt, this, &BlattFenster::zeigeBlatt);
    connect(ablage_, &Blattablage::zustandGeaendert, this, &BlattFenster::aktualisiereTitel);
    connect(ablage_, &Blattablage::zuletztGeoeffnetGeaendert, this,
            &BlattFenster::fuelleZuletztGeoeffnet);
    connect(ablage_, &Blattablage::sicherungsfehlerGeaendert, this,
            &BlattFenster::zeigeSicherungsfehler);
    connect(ui_->aNeu, &QAction::triggered, this,
            [this] { ablage_->ersetze(Blatt::Aufgabenblatt()); });
    connect(ui_->aOeffnen, &QAction::triggered, ablage_, &Blattablage::oeffneMitDialog);
    connect(ui_->aSpeichern, &QAction::triggered, ablage_, &Blattablage::speichere);
    connect(ui_->aSpeichernUnter, &QAction::triggered, ablage_, &Blattablage::speichereUnter);
    connect(ui_->aArbeitsblattPdf, &QAction::triggered, this,
            [this] { blattAlsArbeitsblattSpeichern(blatt_, engine_, this); });
    connect(ui_->aKorrigiertPdf, &QAction::triggered, this,
            [this] { korrigiertesBlattAlsPdfSpeichern(blatt_, engine_, this); });
    connect(ui_->aUebungsblatt, &QAction::triggered, this, &BlattFenster::neuesUebungsblatt);
    connect(ui_->bUebungsblatt, &QPushButton::clicked, this, &BlattFenster::neuesUebungsblatt);
    fuelleZuletztGeoeffnet();
}

// Opens first, so that on the first opening the offer to restore a sheet comes before the
// replacement and not on top of it.
void BlattFenster::zeigeUebungsblatt(Blatt::Aufgabenblatt blatt) {
    oeffne();
    ablage_->ersetze(std::move(blatt));
}

bool BlattFenster::darfBeenden() {
    // A hidden window stored its place when it was closed, and one that was not shown in this run
    // has no place worth keeping.
    if (isVisible()) merkeOrt();
    if (!ablage_->frageNachAenderungen()) return false;
    // Reached after the question was settled; if the user stays, the file handling goes on as
    // before.
    ablage_->schliesse();
    return true;
}

void BlattFenster::aktualisiereTitel() {
    const std::optional<Blatt::Uebungsvorgabe>& vorgabe = blatt_.vorgabe();
    ui_->lTitel->setText(vorgabe ? QString::fromStdString(Blatt::ueberschrift(*vorgabe))
                                 : QStringLiteral("Aufgabenblatt"));
    const QString name = ablage_->pfad().isEmpty() ? QStringLiteral("Neues Blatt")
                                                   : QFileInfo(ablage_->pfad()).fileName();
    setWindowTitle(QStringLiteral("Aufgabenblatt – ") + name + QStringLiteral("[*]"));
    setWindowModified(ablage_->geaendert());
}

void BlattFenster::fuelleZuletztGeoeffnet() {
    QMenu& menue = *ui_->menuZuletzt;
    menue.clear();
    const QStringList dateien = ablage_->zuletztGeoeffnet();
    for (int i = 0; i < dateien.size(); ++i) {
        const QString pfad = dateien[i];
        // The digit after & becomes the entry's key, and an & in the file name is doubled so that
        // the menu shows it as text. A second file named A&B gives "&2 A&&B".
        QAction* eintrag = menue.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
            QFileInfo(pfad).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"))));
        eintrag->setToolTip(pfad);
        // pfad is captured by value, because the list of files ends with this method while the
        // entry stays in the menu.
        connect(eintrag, &QAction::triggered, ablage_, [this, pfad] { ablage_->oeffne(pfad); });
    }
    menue.setEnabled(!dateien.isEmpty());
}

// Shown while the automatic copy cannot be written, once: it stays as the
// copy is tried again, and goes when it works again.
void BlattFenster::zeigeSicherungsfehler() {
    QLabel& hinweis = *ui_->lSicherungsfehler;
    const QString fehler = ablage_->sicherungsfehler();
    if (fehler.isEmpty()) {
        hinweis.hide();
        return;
    }
    hinweis.setText(QStringLiteral("Achtung: Dein Blatt wird gerade nicht automatisch gesichert. "
                                   "%1 Quotano versucht es weiter. Speichere das Blatt, damit "
                                   "nach einem Absturz nichts verloren ist.")
                        .arg(fehler));
    hinweis.setAccessibleDescription(hinweis.text());
    const bool neu = hinweis.isHidden();
    hinweis.show();
    if (neu) {
        QAccessibleEvent ereignis(&hinweis, QAccessible::Alert);
        QAccessible::updateAccessibility(&ereignis);
    }
}

// The dialog proposes the settings last chosen, else those of the sheet
// shown, if it was generated.
void BlattFenster::neuesUebungsblatt() {
    Blatt::Uebungsvorgabe vorschlag;
    if (letzteVorgabe_) {
        vorschlag = *letzteVorgabe_;
    } else if (blatt_.vorgabe()) {
        vorschlag = *blatt_.vorgabe();
    } else {
        // Without any earlier setting the dialog starts from the default Uebungsvorgabe with two
        // kinds of task chosen.
        vorschlag.arten = {Rechenweg::Panel::Kuerzen, Rechenweg::Panel::Addieren};
    }
    const std::optional<Blatt::Uebungsvorgabe> vorgabe = frageUebungsvorgabe(vorschlag, this);
    if (!vorgabe) return;
    // Stored before the sheet is made, so the choice is proposed again even when no sheet results
    // or the user keeps the old one. Cancelling the dialog leaves the previous choice in place.
    letzteVorgabe_ = vorgabe;
    std::optional<Blatt::Aufgabenblatt> neu = Blatt::erzeugeUebungsblatt(*vorgabe, engine_);
    if (neu) ablage_->ersetze(std::move(*neu));
}
