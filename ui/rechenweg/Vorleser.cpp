#include "ui/rechenweg/Vorleser.h"

#include <QTimer>

#include "ui/rechenweg/QtSprecher.h"

Vorleser::Vorleser(QObject* parent) : QObject(parent), startuhr_(new QTimer(this)) {
    startuhr_->setSingleShot(true);
    startuhr_->setInterval(Startzeit);
    connect(startuhr_, &QTimer::timeout, this, &Vorleser::bleibtStumm);
}

void Vorleser::setzeSprecher(std::unique_ptr<Sprecher> sprecher) {
    halt();
    delete sprecher_;
    stumm_.clear();
    sprecher_ = sprecher.release();
    sprecher_->setParent(this);
    connect(sprecher_, &Sprecher::begonnen, startuhr_, &QTimer::stop);
    connect(sprecher_, &Sprecher::fertig, this, [this] {
        if (liest_) weiter();
    });
    connect(sprecher_, &Sprecher::hindernisGeaendert, this, &Vorleser::sprecherGestoert);
    emit hindernisGeaendert();
}

void Vorleser::setzeStartzeit(std::chrono::milliseconds zeit) { startuhr_->setInterval(zeit); }

QString Vorleser::hindernis() const {
    if (sprecher_ == nullptr) return QtSprecher::fehlendeAusgabe();
    // The reason given when the reading stopped stays the one told.
    return stumm_.isEmpty() ? sprecher_->hindernis() : stumm_;
}

void Vorleser::lies(std::vector<Rechenweg::Vorlesezeile> zeilen) {
    halt();
    if (!hindernis().isEmpty()) return;
    if (sprecher_ == nullptr) {
        setzeSprecher(std::make_unique<QtSprecher>());
        if (!hindernis().isEmpty()) return;
    }
    zeilen_ = std::move(zeilen);
    naechste_ = 0;
    liest_ = true;
    weiter();
}

void Vorleser::halt() {
    if (!liest_) return;
    liest_ = false;
    startuhr_->stop();
    sprecher_->halt();
    emit beendet();
}

void Vorleser::weiter() {
    startuhr_->stop();
    if (naechste_ >= zeilen_.size()) {
        liest_ = false;
        emit beendet();
        return;
    }
    const Rechenweg::Vorlesezeile& zeile = zeilen_[naechste_++];
    if (zeile.text.empty()) return weiter();
    emit zeileBegonnen(zeile.schritt);
    startuhr_->start();
    sprecher_->sage(QString::fromStdString(zeile.text));
}

void Vorleser::sprecherGestoert() {
    if (liest_) return scheitere();
    emit hindernisGeaendert();
}

void Vorleser::bleibtStumm() {
    if (!liest_) return;
    stumm_ = Sprecher::KeinTonausgang;
    sprecher_->halt();
    scheitere();
}

void Vorleser::scheitere() {
    liest_ = false;
    startuhr_->stop();
    emit beendet();
    emit hindernisGeaendert();
    emit gescheitert();
}
