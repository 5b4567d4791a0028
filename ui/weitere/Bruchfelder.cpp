#include "ui/weitere/Bruchfelder.h"

#include <QFrame>

#include "ui/gemeinsam/Bruchstrich.h"
#include "ui/gemeinsam/Schriften.h"
#include "ui/gemeinsam/Zahlenfeld.h"

namespace {
// The main window's sizes: fields 21 high over and under a bar 4 high that
// stands 2 beyond them on each side, 3 apart; the whole number 37 high,
// centred on the bar, 8 left of it.
constexpr int GanzBreite = 55;
constexpr int GanzHoehe = 37;
constexpr int Breite = 65;
constexpr int Hoehe = 21;
constexpr int Abstand = 8;
constexpr int StrichOben = Hoehe + 3;
constexpr int StrichHoehe = 4;
}  // namespace

Bruchfelder::Bruchfelder(QWidget* parent)
    : QWidget(parent),
      ganz_(new Zahlenfeld(this)),
      zaehler_(new Zahlenfeld(this)),
      nenner_(new Zahlenfeld(this)),
      strich_(new QFrame(this)) {
    ganz_->setFont(Schrift::sansSerif(24));
    strich_->setFrameShape(QFrame::NoFrame);
    strich_->setBackgroundRole(QPalette::WindowText);
    strich_->setAutoFillBackground(true);
    richteBruchstrichEin(*strich_);
    benenne({});
    ordne();
}

void Bruchfelder::setMitGanzerZahl(bool mit) {
    if (mit == mitGanzerZahl()) return;
    if (mit) {
        ganz_ = new Zahlenfeld(this);
        ganz_->setFont(Schrift::sansSerif(24));
        ganz_->show();
    } else {
        delete ganz_;
        ganz_ = nullptr;
    }
    ordne();
}

void Bruchfelder::ordne() {
    const int links = ganz_ != nullptr ? GanzBreite + Abstand : 0;
    if (ganz_ != nullptr)
        ganz_->setGeometry(0, StrichOben + StrichHoehe / 2 - GanzHoehe / 2, GanzBreite, GanzHoehe);
    zaehler_->setGeometry(links + 2, 0, Breite, Hoehe);
    strich_->setGeometry(links, StrichOben, Breite + 4, StrichHoehe);
    nenner_->setGeometry(links + 2, StrichOben + StrichHoehe + 3, Breite, Hoehe);
    setFixedSize(links + Breite + 4, StrichOben + StrichHoehe + 3 + Hoehe);
    if (ganz_ != nullptr) setTabOrder(ganz_, zaehler_);
    setTabOrder(zaehler_, nenner_);
}

void Bruchfelder::benenne(const QString& vorsatz) {
    if (ganz_ != nullptr) ganz_->setAccessibleName(vorsatz + QStringLiteral("ganze Zahl"));
    zaehler_->setAccessibleName(vorsatz + QStringLiteral("Zähler"));
    nenner_->setAccessibleName(vorsatz + QStringLiteral("Nenner"));
}

void Bruchfelder::setzeTexte(const QString& ganz, const QString& zaehler, const QString& nenner) {
    if (ganz_ != nullptr) ganz_->setText(ganz);
    zaehler_->setText(zaehler);
    nenner_->setText(nenner);
}

std::vector<Zahlenfeld*> Bruchfelder::felder() const {
    if (ganz_ == nullptr) return {zaehler_, nenner_};
    return {ganz_, zaehler_, nenner_};
}
