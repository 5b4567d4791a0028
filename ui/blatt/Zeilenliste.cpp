#include "ui/blatt/Zeilenliste.h"

#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "blatt/Pruefung.h"
#include "ui/blatt/BlattZeile.h"
#include "ui/gemeinsam/Zahlenfeld.h"

Zeilenliste::Zeilenliste(QWidget* parent)
    : QScrollArea(parent),
      blatt_(new QWidget),
      anordnung_(new QVBoxLayout(blatt_)),
      leer_(new QLabel(
          QStringLiteral("Noch keine Aufgaben auf dem Blatt. Tippe unten eine Aufgabe ein, "
                         "lege sie im Rechenweg mit „Aufgabe aufs Blatt“ hierher oder "
                         "erstelle ein neues Übungsblatt."),
          blatt_)) {
    setObjectName(QStringLiteral("Zeilenliste"));
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);
    blatt_->setBackgroundRole(QPalette::Base);
    anordnung_->setContentsMargins(6, 6, 6, 6);
    anordnung_->setSpacing(4);
    leer_->setWordWrap(true);
    leer_->setMargin(12);
    anordnung_->addWidget(leer_);
    anordnung_->addStretch(1);
    setWidget(blatt_);
}

void Zeilenliste::zeige(const Blatt::Aufgabenblatt& blatt,
                        const std::vector<Rechenweg::Loesung>& loesungen) {
    for (BlattZeile* zeile : zeilen_) delete zeile;
    zeilen_.clear();
    markiere(-1);
    // Hidden while it fills, so that a long sheet is laid out once.
    blatt_->setUpdatesEnabled(false);
    for (std::size_t i = 0; i < blatt.zeilen().size(); ++i) {
        auto* zeile = new BlattZeile(loesungen.at(i), blatt_);
        zeile->setzeAntwort(blatt.zeilen()[i].antwort);
        zeile->setzeBewertung(blatt.zeilen()[i].bewertung);
        nimmAuf(zeile, static_cast<int>(i));
    }
    nummeriere();
    leer_->setVisible(zeilen_.empty());
    blatt_->setUpdatesEnabled(true);
    verticalScrollBar()->setValue(0);
}

void Zeilenliste::haengeAn(const Blatt::Aufgabenzeile& aufgabenzeile,
                           const Rechenweg::Loesung& loesung) {
    auto* zeile = new BlattZeile(loesung, blatt_);
    zeile->setzeAntwort(aufgabenzeile.antwort);
    nimmAuf(zeile, anzahl());
    nummeriere();
    markiere(anzahl() - 1);
    // Once the layout has placed the new row.
    QTimer::singleShot(0, zeile, [this, zeile] { ensureWidgetVisible(zeile, 0, 0); });
}

void Zeilenliste::nimmAuf(BlattZeile* zeile, int index) {
    zeilen_.insert(zeilen_.begin() + index, zeile);
    // The empty hint stands first, the stretch last.
    anordnung_->insertWidget(index + 1, zeile);
    zeile->show();
    leer_->hide();
    connect(zeile, &BlattZeile::gewaehlt, this, [this, zeile] { markiere(indexVon(zeile)); });
    connect(zeile, &BlattZeile::antwortGeaendert, this,
            [this, zeile] { emit antwortGeaendert(indexVon(zeile)); });
    connect(zeile, &BlattZeile::weiter, this, [this, zeile] {
        const int naechste = indexVon(zeile) + 1;
        if (naechste < anzahl()) {
            waehle(naechste);
        } else {
            emit amEnde();
        }
    });
}

void Zeilenliste::entferne(int index) {
    BlattZeile* zeile = zeilen_.at(static_cast<std::size_t>(index));
    zeilen_.erase(zeilen_.begin() + index);
    const bool warGewaehlt = gewaehlt_ == index;
    const int danach = std::min(index, anzahl() - 1);
    if (warGewaehlt) {
        gewaehlt_ = -1;
        // Before the row goes, so that the focus does not go with it.
        if (danach >= 0) waehle(danach);
    } else if (gewaehlt_ > index) {
        --gewaehlt_;
    }
    delete zeile;
    leer_->setVisible(zeilen_.empty());
    nummeriere();
    if (warGewaehlt && danach < 0) emit gewaehltGeaendert(-1);
}

void Zeilenliste::verschiebe(int von, int nach) {
    BlattZeile* zeile = zeilen_.at(static_cast<std::size_t>(von));
    zeilen_.erase(zeilen_.begin() + von);
    zeilen_.insert(zeilen_.begin() + nach, zeile);
    anordnung_->removeWidget(zeile);
    anordnung_->insertWidget(nach + 1, zeile);
    if (gewaehlt_ == von) gewaehlt_ = nach;
    nummeriere();
    ensureWidgetVisible(zeile, 0, 0);
}

void Zeilenliste::zeigeBewertungen(const Blatt::Aufgabenblatt& blatt) {
    for (std::size_t i = 0; i < zeilen_.size() && i < blatt.zeilen().size(); ++i) {
        const Blatt::Aufgabenzeile& zeile = blatt.zeilen()[i];
        if (!zeile.bewertung && !Blatt::istBeantwortet(zeile.antwort)) {
            zeilen_[i]->zeigeOhneAntwort();
        } else {
            zeilen_[i]->setzeBewertung(zeile.bewertung);
        }
    }
}

void Zeilenliste::waehle(int index) {
    BlattZeile& ziel = zeile(index);
    markiere(index);
    if (Zahlenfeld* feld = ziel.ersteEingabe()) feld->setFocus(Qt::TabFocusReason);
    ensureWidgetVisible(&ziel, 0, 0);
}

void Zeilenliste::waehleKeine() { markiere(-1); }

void Zeilenliste::markiere(int index) {
    if (index == gewaehlt_) return;
    if (gewaehlt_ >= 0 && gewaehlt_ < anzahl()) zeile(gewaehlt_).setzeGewaehlt(false);
    gewaehlt_ = index;
    if (index >= 0) zeile(index).setzeGewaehlt(true);
    emit gewaehltGeaendert(index);
}

void Zeilenliste::nummeriere() {
    for (std::size_t i = 0; i < zeilen_.size(); ++i)
        zeilen_[i]->setzeNummer(static_cast<int>(i) + 1);
}

std::vector<QWidget*> Zeilenliste::felder() const {
    std::vector<QWidget*> alle;
    for (const BlattZeile* zeile : zeilen_)
        alle.insert(alle.end(), zeile->felder().begin(), zeile->felder().end());
    return alle;
}

Rechenweg::Antwort Zeilenliste::antwort(int index) const { return zeile(index).antwort(); }

void Zeilenliste::vergissBewertung(int index) { zeile(index).setzeBewertung(std::nullopt); }

int Zeilenliste::hoeheFuer(int zeilen) const {
    Rechenweg::Loesung probe;
    probe.aufgabe = {Rechenweg::Panel::Kuerzen, {"6", "8"}};
    BlattZeile zeile(probe);
    Rechenweg::Bewertung bewertung;
    bewertung.urteil = Rechenweg::Urteil::FastRichtig;
    bewertung.text = "Fast richtig: noch nicht vollständig gekürzt.";
    zeile.setzeBewertung(bewertung);
    const QMargins rand = anordnung_->contentsMargins();
    return rand.top() + zeilen * zeile.sizeHint().height() + (zeilen - 1) * anordnung_->spacing() +
           rand.bottom() + 2 * frameWidth() + horizontalScrollBar()->sizeHint().height();
}

int Zeilenliste::indexVon(const BlattZeile* zeile) const {
    const auto it = std::find(zeilen_.begin(), zeilen_.end(), zeile);
    return it == zeilen_.end() ? -1 : static_cast<int>(it - zeilen_.begin());
}
