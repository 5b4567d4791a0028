#include "ui/gemeinsam/Antwortfelder.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

#include "ui/gemeinsam/Bruchstrich.h"
#include "ui/gemeinsam/Zahlenfeld.h"

namespace {

constexpr int Abstand = 2;

// A text answer in one line: the sign in a small field; a quantity
// ("66 2/3 ct") or an order ("-2 3/4 < 1/4 = 2/8 < 1/2") as wide as the
// fields of a mixed number, so that the answer's row keeps its width for
// every kind of task. A longer text is drawn smaller once it is typed.
int zeilenbreite(const QString& titel, int feldbreite) {
    if (titel == QStringLiteral("Zeichen")) return feldbreite * 2 / 3;
    return 2 * feldbreite + Abstand;
}

bool istBruchfeld(const QString& titel) {
    return titel == QStringLiteral("ganze Zahl") || titel == QStringLiteral("Zähler") ||
           titel == QStringLiteral("Nenner");
}

}  // namespace

Antwortfelder::Antwortfelder(int feldbreite, QWidget* parent)
    : QWidget(parent), feldbreite_(feldbreite), gitter_(new QGridLayout(this)) {
    gitter_->setContentsMargins(0, 0, 0, 0);
    gitter_->setSpacing(Abstand);
}

void Antwortfelder::baue(Rechenweg::Panel panel) {
    for (QWidget* alt : felder_) delete alt;
    for (QWidget* alt : bruchteile_) delete alt;
    felder_.clear();
    feldnamen_.clear();
    bruchteile_.clear();
    nenner_ = nullptr;

    bool bruch = false;
    for (const std::string& name : Rechenweg::antwortfelder(panel)) {
        auto* feld = new Zahlenfeld(this);
        const QString titel = QString::fromStdString(name);
        if (!vorsatz_.isEmpty()) feld->setAccessibleName(vorsatz_ + titel);
        connect(feld, &QLineEdit::returnPressed, this, &Antwortfelder::bestaetigt);
        connect(feld, &QLineEdit::textEdited, this, &Antwortfelder::bearbeitet);
        if (!istBruchfeld(titel)) {
            feld->setFixedWidth(zeilenbreite(titel, feldbreite_));
            if (titel == QStringLiteral("Zeichen")) feld->setAlignment(Qt::AlignCenter);
            gitter_->addWidget(feld, 0, 0, 3, 1, Qt::AlignVCenter);
        } else if (titel == QStringLiteral("ganze Zahl")) {
            feld->setFixedWidth(feldbreite_);
            gitter_->addWidget(feld, 0, 0, 3, 1, Qt::AlignVCenter);
        } else {
            feld->setFixedWidth(feldbreite_);
            gitter_->addWidget(feld, titel == QStringLiteral("Zähler") ? 0 : 2, 1);
            bruch = true;
        }
        felder_.push_back(feld);
        feldnamen_.push_back(titel);
    }
    for (QWidget* neu : felder_) neu->show();
    if (!bruch) return;

    // In the text colour of the palette, as the digits around it.
    auto* strich = new QFrame(this);
    strich->setFrameShape(QFrame::NoFrame);
    strich->setFixedSize(feldbreite_, 2);
    strich->setBackgroundRole(QPalette::WindowText);
    strich->setAutoFillBackground(true);
    richteBruchstrichEin(*strich);
    gitter_->addWidget(strich, 1, 1);
    bruchteile_.push_back(strich);
    if (panel == Rechenweg::Panel::Erweitern) {
        nenner_ = new QLabel(this);
        nenner_->setAlignment(Qt::AlignCenter);
        gitter_->addWidget(nenner_, 2, 1);
        bruchteile_.push_back(nenner_);
    }
    for (QWidget* neu : bruchteile_) neu->show();
}

void Antwortfelder::benenne(const QString& vorsatz) {
    vorsatz_ = vorsatz;
    for (std::size_t i = 0; i < felder_.size(); ++i)
        felder_[i]->setAccessibleName(vorsatz_ + feldnamen_[i]);
}

void Antwortfelder::setzeAntwort(const Rechenweg::Antwort& antwort) {
    for (std::size_t i = 0; i < felder_.size(); ++i) {
        felder_[i]->setText(i < antwort.felder.size() ? QString::fromStdString(antwort.felder[i])
                                                      : QString());
    }
}

Rechenweg::Antwort Antwortfelder::antwort() const {
    Rechenweg::Antwort antwort;
    for (const Zahlenfeld* feld : felder_) antwort.felder.push_back(feld->text().toStdString());
    return antwort;
}

void Antwortfelder::leere() {
    for (Zahlenfeld* feld : felder_) feld->clear();
}

Zahlenfeld* Antwortfelder::ersteEingabe() const {
    for (std::size_t i = 0; i < felder_.size(); ++i)
        if (feldnamen_[i] == QStringLiteral("Zähler")) return felder_[i];
    return felder_.empty() ? nullptr : felder_.front();
}
