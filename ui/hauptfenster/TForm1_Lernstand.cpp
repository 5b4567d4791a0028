// The Lernstand: every answer checked in the Rechenweg window or on the sheet
// is recorded for the profile practising now, and the window "Lernstand"
// shows it. The Rechenweg window and the sheet show who practises and change
// it with one click.
#include "ui/blatt/BlattFenster.h"
#include "ui/gemeinsam/Personwahl.h"
#include "ui/hauptfenster/TForm1.h"
#include "ui/lernstand/LernstandFenster.h"
#include "ui/lernstand/Lernprotokoll.h"
#include "ui_TForm1.h"

void TForm1::richteLernstandEin() {
    connect(ui->Lernstand1, &QAction::triggered, this, [this] { lernstandFenster().oeffne(); });
}

Lernprotokoll& TForm1::lernprotokoll() {
    if (lernprotokoll_ == nullptr) {
        lernprotokoll_ = new Lernprotokoll(*this);
        lernprotokoll_->setParent(this);
    }
    return *lernprotokoll_;
}

namespace {

// The profile without a name is the button's empty name.
QString alsPerson(const QString& profil) {
    return profil == Lernprotokoll::OhneNamen ? QString() : profil;
}

}  // namespace

Personwahl* TForm1::neuePersonwahl(QWidget* fenster) {
    auto* wahl = new Personwahl(
        [this] {
            QStringList personen;
            for (const QString& profil : lernprotokoll().profile()) personen << alsPerson(profil);
            return personen;
        },
        fenster);
    const auto zeige = [this, wahl] { wahl->zeige(alsPerson(lernprotokoll().profil())); };
    zeige();
    connect(&lernprotokoll(), &Lernprotokoll::geaendert, wahl, zeige);
    connect(wahl, &Personwahl::gewaehlt, this, [this](const QString& person) {
        lernprotokoll().waehleProfil(person.isEmpty() ? Lernprotokoll::OhneNamen : person);
    });
    return wahl;
}

LernstandFenster& TForm1::lernstandFenster() {
    if (lernstand_ == nullptr) {
        lernstand_ = new LernstandFenster(this, lernprotokoll(), engine_);
        connect(
            lernstand_, &LernstandFenster::uebungsblattErstellt, this,
            [this](const Blatt::Aufgabenblatt& blatt) { blattFenster().zeigeUebungsblatt(blatt); });
    }
    return *lernstand_;
}

void TForm1::nimmAntwortAuf(const Rechenweg::Aufgabe& aufgabe, const Rechenweg::Antwort& antwort,
                            const Rechenweg::Bewertung& bewertung, int stufe) {
    lernprotokoll().nimmAuf(aufgabe, antwort, bewertung, stufe);
}
