#include "ui/rechenweg/Vorleser.h"

#include "ui/rechenweg/QtSprecher.h"

Vorleser::Vorleser(QObject* parent) : QObject(parent) {}

void Vorleser::setzeSprecher(std::unique_ptr<Sprecher> sprecher) {
    halt();
    delete sprecher_;
    sprecher_ = sprecher.release();
    sprecher_->setParent(this);
    connect(sprecher_, &Sprecher::fertig, this, [this] {
        if (liest_) weiter();
    });
    connect(sprecher_, &Sprecher::hindernisGeaendert, this, &Vorleser::sprecherGestoert);
    emit hindernisGeaendert();
}

QString Vorleser::hindernis() const {
    return sprecher_ != nullptr ? sprecher_->hindernis() : QtSprecher::fehlendeAusgabe();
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
    sprecher_->halt();
    emit beendet();
}

void Vorleser::weiter() {
    if (naechste_ >= zeilen_.size()) {
        liest_ = false;
        emit beendet();
        return;
    }
    const Rechenweg::Vorlesezeile& zeile = zeilen_[naechste_++];
    if (zeile.text.empty()) return weiter();
    emit zeileBegonnen(zeile.schritt);
    sprecher_->sage(QString::fromStdString(zeile.text));
}

void Vorleser::sprecherGestoert() {
    if (liest_) {
        liest_ = false;
        emit beendet();
    }
    emit hindernisGeaendert();
}
