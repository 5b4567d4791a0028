#include "ui/blatt/BlattZeile.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

#include "blatt/Anweisung.h"
#include "blatt/Feldpruefung.h"
#include "rechenweg/loesung/Aufgabenschritt.h"
#include "rechenweg/loesung/Klartext.h"
#include "ui/blatt/Formelzeile.h"
#include "ui/gemeinsam/Antwortfelder.h"
#include "ui/gemeinsam/Farbmischung.h"
#include "ui/gemeinsam/Schriften.h"
#include "ui/gemeinsam/Urteilsaussehen.h"
#include "ui/gemeinsam/Vorleseart.h"
#include "ui/gemeinsam/Zahlenfeld.h"

using Rechenweg::Urteil;

namespace {

constexpr int Feldbreite = 64;

QString ersteWorte(const Rechenweg::Bewertung& bewertung) {
    switch (bewertung.urteil) {
        case Urteil::Richtig:
            return QStringLiteral("Richtig");
        case Urteil::FastRichtig:
            return QStringLiteral("Fast richtig");
        case Urteil::Falsch:
            return QStringLiteral("Falsch");
        case Urteil::NichtPruefbar:
            return QStringLiteral("Nicht prüfbar");
        case Urteil::Eingabefehler:
            return QStringLiteral("Nicht lesbar");
    }
    return {};
}

// A sign also where the verdict has no colour of its own.
QString zeichenVon(const Rechenweg::Bewertung& bewertung) {
    if (bewertung.urteil == Urteil::Eingabefehler) return QStringLiteral("?");
    if (bewertung.urteil == Urteil::NichtPruefbar) return QStringLiteral("–");
    return urteilsaussehen(bewertung.urteil).zeichen;
}

QString ganzerText(const Rechenweg::Bewertung& bewertung) {
    switch (bewertung.urteil) {
        case Urteil::NichtPruefbar:
            return QString::fromStdString(Blatt::keinErgebnisText(bewertung.grund));
        case Urteil::Eingabefehler:
            return QString::fromStdString(bewertung.meldung);
        default:
            return QString::fromStdString(bewertung.text);
    }
}

}  // namespace

BlattZeile::BlattZeile(const Rechenweg::Loesung& loesung, QWidget* parent)
    : QFrame(parent),
      nummerText_(new QLabel(this)),
      anweisung_(new QLabel(QString::fromStdString(Blatt::anweisung(loesung)), this)),
      aufgabe_(new Formelzeile(this)),
      urteil_(new QLabel(this)),
      aufgabentext_(
          QString::fromStdString(Rechenweg::zeileAlsText(Rechenweg::aufgabenzeile(loesung)))) {
    if (!loesung.hatErgebnis) {
        ohneErgebnis_.emplace();
        ohneErgebnis_->grund = loesung.grund;
    }
    // The list's paper is Base; the row and its verdict draw with the
    // colours set for Window and WindowText.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    setFrameShape(QFrame::StyledPanel);
    urteil_->setBackgroundRole(QPalette::Window);
    urteil_->setForegroundRole(QPalette::WindowText);
    aufgabe_->zeige(Rechenweg::aufgabenzeile(loesung));

    nummerText_->setFixedWidth(
        nummerText_->fontMetrics().horizontalAdvance(QStringLiteral("1000.")));
    nummerText_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    anweisung_->setObjectName(QStringLiteral("lAnweisung"));
    anweisung_->setTextFormat(Qt::PlainText);
    auto* gleich = new QLabel(QStringLiteral("="), this);
    gleich->setFont(Schrift::sansSerif(20));
    baueAntwortfelder(loesung);

    urteil_->setTextFormat(Qt::PlainText);
    urteil_->setMargin(4);
    // As wide as the widest verdict, so that the column does not jump.
    urteil_->setMinimumWidth(
        urteil_->fontMetrics().horizontalAdvance(QStringLiteral("≈ Eingabe prüfen")) +
        2 * urteil_->margin() + 2 * urteil_->frameWidth());
    urteil_->setAutoFillBackground(true);

    // As the worksheet writes it: the number and the instruction, the task
    // below the instruction.
    auto* anordnung = new QGridLayout(this);
    anordnung->setContentsMargins(6, 4, 6, 4);
    anordnung->setVerticalSpacing(0);
    anordnung->addWidget(nummerText_, 0, 0);
    anordnung->addWidget(anweisung_, 0, 1, 1, 3);
    anordnung->addWidget(aufgabe_, 1, 1);
    anordnung->addWidget(gleich, 1, 2);
    anordnung->addWidget(felder_, 1, 3);
    anordnung->setColumnStretch(4, 1);
    anordnung->addWidget(urteil_, 0, 5, 2, 1);
    setzeBewertung(std::nullopt);
    setzeGewaehlt(false);
}

// As the Rechenweg window's answer; the expand panel's new denominator
// stands below the bar.
void BlattZeile::baueAntwortfelder(const Rechenweg::Loesung& loesung) {
    felder_ = new Antwortfelder(Feldbreite, this);
    felder_->baue(loesung.aufgabe.panel);
    for (Zahlenfeld* feld : felder_->felder()) feld->installEventFilter(this);
    connect(felder_, &Antwortfelder::bearbeitet, this, &BlattZeile::antwortGeaendert);
    connect(felder_, &Antwortfelder::bestaetigt, this, &BlattZeile::weiter);
    if (QLabel* nenner = felder_->nenner();
        nenner && loesung.hatErgebnis && loesung.ergebnis.size() == 2)
        nenner->setText(QString::number(loesung.ergebnis[1]));
}

const std::vector<Zahlenfeld*>& BlattZeile::felder() const { return felder_->felder(); }

Zahlenfeld* BlattZeile::ersteEingabe() const { return felder_->ersteEingabe(); }

void BlattZeile::setzeNummer(int nummer) {
    nummer_ = nummer;
    nummerText_->setText(QString::number(nummer) + '.');
    benenne();
}

void BlattZeile::benenne() {
    const QString aufgabe = QStringLiteral("Aufgabe %1").arg(nummer_);
    const QString vorgelesen = gesprochen(aufgabentext_, Rechenweg::Sprechweise::Schule);
    setAccessibleName(aufgabe + QStringLiteral(": ") + anweisung_->text() + ' ' + vorgelesen);
    aufgabe_->setAccessibleName(vorgelesen);
    felder_->benenne(aufgabe + QStringLiteral(", dein Ergebnis: "));
    urteil_->setAccessibleName(aufgabe + QStringLiteral(": ") + urteilsworte_);
}

void BlattZeile::setzeAntwort(const Rechenweg::Antwort& antwort) { felder_->setzeAntwort(antwort); }

Rechenweg::Antwort BlattZeile::antwort() const { return felder_->antwort(); }

void BlattZeile::setzeBewertung(const std::optional<Rechenweg::Bewertung>& eigene) {
    const std::optional<Rechenweg::Bewertung>& bewertung = eigene ? eigene : ohneErgebnis_;
    if (!bewertung) {
        urteil_->setText(QString());
        urteil_->setToolTip(QString());
        urteil_->setAccessibleDescription(QString());
        urteil_->setAutoFillBackground(false);
        urteilsworte_ = QStringLiteral("nicht geprüft");
        benenne();
        return;
    }
    faerbeNachUrteil(*urteil_, bewertung->urteil);
    urteilsworte_ = ersteWorte(*bewertung);
    urteil_->setText(zeichenVon(*bewertung) + ' ' + urteilsworte_);
    const QString text = ganzerText(*bewertung);
    urteil_->setToolTip(text);
    urteil_->setAccessibleDescription(gesprochen(text, Rechenweg::Sprechweise::Schule));
    benenne();
}

void BlattZeile::zeigeOhneAntwort() {
    setzeBewertung(std::nullopt);
    if (ohneErgebnis_) return;
    urteilsworte_ = QStringLiteral("ohne Antwort");
    urteil_->setText(QStringLiteral("– ") + urteilsworte_);
    benenne();
}

void BlattZeile::setzeGewaehlt(bool gewaehlt) {
    QPalette farben = palette();
    const QColor papier = parentWidget() != nullptr
                              ? parentWidget()->palette().color(QPalette::Base)
                              : palette().color(QPalette::Base);
    const QColor markierung = palette().color(QPalette::Highlight);
    farben.setColor(QPalette::Window, gewaehlt ? gemischt(papier, markierung, 0.2) : papier);
    setPalette(farben);
    setFrameShadow(gewaehlt ? QFrame::Sunken : QFrame::Plain);
    setLineWidth(gewaehlt ? 2 : 1);
}

void BlattZeile::mousePressEvent(QMouseEvent* ereignis) {
    emit gewaehlt();
    if (Zahlenfeld* feld = ersteEingabe()) feld->setFocus(Qt::MouseFocusReason);
    QFrame::mousePressEvent(ereignis);
}

bool BlattZeile::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::FocusIn) emit gewaehlt();
    return QFrame::eventFilter(objekt, ereignis);
}
