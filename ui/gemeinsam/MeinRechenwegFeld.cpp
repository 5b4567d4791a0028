#include "ui/gemeinsam/MeinRechenwegFeld.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <QTextBlock>
#include <QVBoxLayout>
#include <algorithm>

#include "blatt/Blattdatei.h"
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
      inhalt_(new QWidget(this)),
      feld_(new QPlainTextEdit(inhalt_)),
      zeilenteil_(new QWidget(inhalt_)),
      zeilen_(new QVBoxLayout(zeilenteil_)),
      zusammenfassung_(new QLabel(inhalt_)) {
    setObjectName(QStringLiteral("MeinRechenweg"));
    setCheckable(true);
    setChecked(true);
    setToolTip(
        QStringLiteral("Tippe deine Rechnung wie im Heft ein; jede Zeile wird geprüft (Alt+M)."));
    connect(this, &QGroupBox::toggled, inhalt_, &QWidget::setVisible);
    feld_->setObjectName(QStringLiteral("MeinRechenwegFeld"));
    feld_->setAccessibleName(QStringLiteral("Mein Rechenweg"));
    feld_->setAccessibleDescription(
        QStringLiteral("Eine Rechnung wie im Heft, jeder Schritt nach „=“. Strg+Eingabe prüft."));
    feld_->setPlaceholderText(Beispiel);
    feld_->setTabChangesFocus(true);
    feld_->setLineWrapMode(QPlainTextEdit::NoWrap);
    feld_->installEventFilter(this);
    connect(feld_, &QPlainTextEdit::textChanged, this, [this] {
        if (kuerzeAufHoechstlaenge()) return;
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

    auto* innen = new QVBoxLayout(inhalt_);
    innen->setContentsMargins(0, 0, 0, 0);
    innen->addWidget(feld_);
    innen->addWidget(zeilenteil_);
    innen->addWidget(zusammenfassung_);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->addWidget(inhalt_);
    passeHoeheAn();
}

MeinRechenwegFeld::~MeinRechenwegFeld() = default;

// As a line edit with its maximal length: of what was typed or pasted, only
// what still fits the sheet file's limit for a task's lines is taken, so
// that every sheet saved opens again.
bool MeinRechenwegFeld::kuerzeAufHoechstlaenge() {
    // The document's count has one more than its text: the end of the last line.
    const qsizetype zuviel =
        feld_->document()->characterCount() - 1 - static_cast<qsizetype>(Blatt::GroessteWeglaenge);
    if (zuviel <= 0) return false;
    QTextCursor schreibmarke = feld_->textCursor();
    schreibmarke.setPosition(std::max(0, schreibmarke.position() - static_cast<int>(zuviel)),
                             QTextCursor::KeepAnchor);
    schreibmarke.removeSelectedText();
    return true;
}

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
    zusammenfassung_->setVisible(!ohneZusammenfassung_ && !urteil.zusammenfassung.empty());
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

void MeinRechenwegFeld::setzeOhneZusammenfassung(bool ohne) {
    ohneZusammenfassung_ = ohne;
    zusammenfassung_->setVisible(!ohne && urteil_ && !urteil_->zusammenfassung.empty());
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

std::vector<QWidget*> MeinRechenwegFeld::tabfolge() {
    std::vector<QWidget*> folge{this, feld_};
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
