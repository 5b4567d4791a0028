#include "ui/gemeinsam/MeinRechenwegFeld.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>
#include <algorithm>

#include "rechenweg/zeilenpruefung/Wegtext.h"
#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"
#include "ui/gemeinsam/Vorleseart.h"
#include "ui/gemeinsam/Wegzeile.h"

namespace {

// The field shows at least the example's lines and one more, and grows
// with the pupil's lines up to this many before it scrolls.
constexpr int WenigsteZeilen = 4;
constexpr int MeisteZeilen = 10;

}  // namespace

MeinRechenwegFeld::MeinRechenwegFeld(QWidget* parent)
    : QGroupBox(QStringLiteral("Mein Rechenweg"), parent),
      feld_(new QPlainTextEdit(this)),
      zeilenteil_(new QWidget(this)),
      zeilen_(new QVBoxLayout(zeilenteil_)),
      zusammenfassung_(new QLabel(this)) {
    setObjectName(QStringLiteral("MeinRechenweg"));
    feld_->setObjectName(QStringLiteral("MeinRechenwegFeld"));
    feld_->setAccessibleName(QStringLiteral("Mein Rechenweg"));
    feld_->setAccessibleDescription(
        QStringLiteral("Eine Rechnung wie im Heft, jeder Schritt nach „=“. Strg+Eingabe prüft."));
    feld_->setPlaceholderText(Beispiel);
    feld_->setTabChangesFocus(true);
    feld_->setLineWrapMode(QPlainTextEdit::NoWrap);
    feld_->installEventFilter(this);
    connect(feld_, &QPlainTextEdit::textChanged, this, [this] {
        passeHoeheAn();
        if (setzt_) return;
        vergissUrteil();
        emit bearbeitet(text());
    });

    zeilen_->setContentsMargins(0, 0, 0, 0);
    zeilen_->setSpacing(2);
    zeilenteil_->hide();
    zusammenfassung_->setObjectName(QStringLiteral("Zusammenfassung"));
    zusammenfassung_->setWordWrap(true);
    zusammenfassung_->setTextFormat(Qt::PlainText);
    zusammenfassung_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    zusammenfassung_->hide();

    auto* anordnung = new QVBoxLayout(this);
    anordnung->addWidget(feld_);
    anordnung->addWidget(zeilenteil_);
    anordnung->addWidget(zusammenfassung_);
    passeHoeheAn();
}

MeinRechenwegFeld::~MeinRechenwegFeld() = default;

QString MeinRechenwegFeld::text() const { return feld_->toPlainText(); }

void MeinRechenwegFeld::setzeText(const QString& text) {
    vergissUrteil();
    if (text == feld_->toPlainText()) return;
    setzt_ = true;
    feld_->setPlainText(text);
    setzt_ = false;
}

void MeinRechenwegFeld::zeigeUrteil(const Rechenweg::Wegurteil& urteil) {
    for (Wegzeile* zeile : wegzeilen_) delete zeile;
    wegzeilen_.clear();
    urteil_ = std::make_unique<Rechenweg::Wegurteil>(urteil);
    const std::size_t anzahl = std::min(urteil.teile.size(), urteil.urteile.size());
    for (std::size_t i = 0; i < anzahl; ++i) {
        auto* zeile = new Wegzeile(urteil.teile[i], urteil.urteile[i], i == 0, zeilenteil_);
        zeilen_->addWidget(zeile);
        wegzeilen_.push_back(zeile);
    }
    zeilenteil_->setVisible(!wegzeilen_.empty());
    zusammenfassung_->setText(QString::fromStdString(urteil.zusammenfassung));
    zusammenfassung_->setVisible(!urteil.zusammenfassung.empty());
    benenne();
    emit urteilGeaendert();
}

void MeinRechenwegFeld::vergissUrteil() {
    if (!urteil_) return;
    urteil_.reset();
    for (Wegzeile* zeile : wegzeilen_) delete zeile;
    wegzeilen_.clear();
    zeilenteil_->hide();
    zusammenfassung_->clear();
    zusammenfassung_->hide();
    emit urteilGeaendert();
}

void MeinRechenwegFeld::setzeSprechweise(Rechenweg::Sprechweise weise) {
    sprechweise_ = weise;
    benenne();
}

void MeinRechenwegFeld::benenne() {
    if (!urteil_) return;
    for (std::size_t i = 0; i < wegzeilen_.size(); ++i) {
        wegzeilen_[i]->setAccessibleName(
            QString::fromStdString(Rechenweg::sprichTeil(*urteil_, i, sprechweise_)));
        wegzeilen_[i]->setAccessibleDescription(wegzeilen_[i]->markenText());
    }
    zusammenfassung_->setAccessibleName(gesprochen(urteil_->zusammenfassung, sprechweise_));
}

std::vector<QWidget*> MeinRechenwegFeld::tabfolge() const {
    std::vector<QWidget*> folge{feld_};
    folge.insert(folge.end(), wegzeilen_.begin(), wegzeilen_.end());
    return folge;
}

std::vector<Rechenweg::Vorlesezeile> MeinRechenwegFeld::vorlesezeilen(
    Rechenweg::Sprechweise weise) const {
    std::vector<Rechenweg::Vorlesezeile> zeilen;
    if (!urteil_) return zeilen;
    for (std::size_t i = 0; i < wegzeilen_.size(); ++i)
        zeilen.push_back({Rechenweg::sprichTeil(*urteil_, i, weise), urteil_->urteile[i].schritt});
    return zeilen;
}

bool MeinRechenwegFeld::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == feld_ && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if ((taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) &&
            taste->modifiers().testFlag(Qt::ControlModifier)) {
            emit pruefenGewuenscht();
            return true;
        }
    }
    return QGroupBox::eventFilter(objekt, ereignis);
}

// As high as its lines, between the least and the most shown.
void MeinRechenwegFeld::passeHoeheAn() {
    const int zeilen = std::clamp(feld_->blockCount() + 1, WenigsteZeilen, MeisteZeilen);
    if (zeilen == sichtbareZeilen_) return;
    sichtbareZeilen_ = zeilen;
    const int rand =
        2 * (feld_->frameWidth() + static_cast<int>(feld_->document()->documentMargin()));
    feld_->setFixedHeight(feld_->fontMetrics().lineSpacing() * zeilen + rand + 2);
}
