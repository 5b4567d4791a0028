#include "ui/blatt/BlattZeile.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "blatt/Anweisung.h"
#include "blatt/Feldpruefung.h"
#include "blatt/Wegmarke.h"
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

// Shared by the fields and the fraction stroke, so the stroke is exactly as wide as the numbers
// above and below it.
constexpr int Feldbreite = 64;

// What stands between the task and the pupil's answer: the sign of a
// result, or what is asked for where the answer is no result of the task.
QString vorDerAntwort(Rechenweg::Panel panel) {
    if (panel == Rechenweg::Panel::Vergleichen) return QStringLiteral("Zeichen:");
    if (panel == Rechenweg::Panel::Ordnen) return QStringLiteral("Reihenfolge:");
    return QStringLiteral("=");
}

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

// The lines with anything but blanks on them.
int beschriebeneZeilen(const std::string& text) {
    int anzahl = 0;
    bool beschrieben = false;
    for (const char zeichen : text) {
        if (zeichen == '\n') {
            anzahl += beschrieben ? 1 : 0;
            beschrieben = false;
        } else if (zeichen != ' ' && zeichen != '\t' && zeichen != '\r') {
            beschrieben = true;
        }
    }
    return anzahl + (beschrieben ? 1 : 0);
}

QString zeilenzahl(int zeilen) {
    return zeilen == 1 ? QStringLiteral("1 Zeile") : QStringLiteral("%1 Zeilen").arg(zeilen);
}

}  // namespace

BlattZeile::BlattZeile(const Rechenweg::Loesung& loesung, QWidget* parent)
    : QFrame(parent),
      nummerText_(new QLabel(this)),
      anweisung_(new QLabel(QString::fromStdString(Blatt::anweisung(loesung)), this)),
      aufgabe_(new Formelzeile(this)),
      urteil_(new QLabel(this)),
      meinRechenweg_(new QPushButton(this)),
      wegmarke_(new QLabel(this)),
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
    auto* gleich = new QLabel(vorDerAntwort(loesung.aufgabe.panel), this);
    gleich->setFont(Schrift::sansSerif(gleich->text() == QStringLiteral("=") ? 20 : 11));
    baueAntwortfelder(loesung);

    urteil_->setTextFormat(Qt::PlainText);
    urteil_->setMargin(4);
    // As wide as the widest verdict, so that the column does not jump.
    urteil_->setMinimumWidth(
        urteil_->fontMetrics().horizontalAdvance(QStringLiteral("≈ Eingabe prüfen")) +
        2 * urteil_->margin() + 2 * urteil_->frameWidth());
    urteil_->setAutoFillBackground(true);
    wegmarke_->setObjectName(QStringLiteral("lWegmarke"));
    wegmarke_->setTextFormat(Qt::PlainText);
    wegmarke_->setMargin(4);
    wegmarke_->setBackgroundRole(QPalette::Window);
    wegmarke_->setForegroundRole(QPalette::WindowText);
    wegmarke_->hide();

    meinRechenweg_->setObjectName(QStringLiteral("bMeinRechenweg"));
    meinRechenweg_->setToolTip(
        QStringLiteral("Öffnet „Mein Rechenweg“ für diese Aufgabe im Rechenweg (Alt+M)"));
    meinRechenweg_->installEventFilter(this);
    connect(meinRechenweg_, &QPushButton::clicked, this, [this] {
        emit gewaehlt();
        emit meinRechenwegVerlangt();
    });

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
    // The button over the verdict, so that the row grows no wider.
    anordnung->addWidget(meinRechenweg_, 0, 5, Qt::AlignRight | Qt::AlignTop);
    auto* urteile = new QVBoxLayout;
    urteile->setSpacing(2);
    urteile->addWidget(urteil_, 1);
    urteile->addWidget(wegmarke_);
    anordnung->addLayout(urteile, 1, 5);
    setzeRechenweg({});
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
    // The number is part of the spoken names, so they go out of date when a row moves.
    benenne();
}

void BlattZeile::benenne() {
    const QString aufgabe = QStringLiteral("Aufgabe %1").arg(nummer_);
    const QString vorgelesen = gesprochen(aufgabentext_, Rechenweg::Sprechweise::Schule);
    setAccessibleName(aufgabe + QStringLiteral(": ") + anweisung_->text() + ' ' + vorgelesen);
    aufgabe_->setAccessibleName(vorgelesen);
    felder_->benenne(aufgabe + QStringLiteral(", dein Ergebnis: "));
    urteil_->setAccessibleName(aufgabe + QStringLiteral(": ") + urteilsworte_);
    meinRechenweg_->setAccessibleName(
        aufgabe + QStringLiteral(": Mein Rechenweg, ") +
        (wegzeilen_ == 0 ? QStringLiteral("noch leer") : zeilenzahl(wegzeilen_)));
    wegmarke_->setAccessibleName(aufgabe + QStringLiteral(", Rechenweg: ") + wegworte_);
}

void BlattZeile::setzeRechenweg(const std::string& rechenweg) {
    wegzeilen_ = beschriebeneZeilen(rechenweg);
    meinRechenweg_->setText(
        wegzeilen_ == 0 ? QStringLiteral("Mein Rechenweg")
                        : QStringLiteral("Mein Rechenweg (%1)").arg(zeilenzahl(wegzeilen_)));
    benenne();
}

void BlattZeile::setzeWegurteil(const Rechenweg::Wegurteil* urteil) {
    if (urteil == nullptr) {
        wegworte_.clear();
        wegmarke_->hide();
        wegmarke_->setToolTip(QString());
        wegmarke_->setAccessibleDescription(QString());
        benenne();
        return;
    }
    const Blatt::Wegmarke marke = Blatt::wegmarke(*urteil);
    wegworte_ = QString::fromStdString(marke.worte);
    faerbeNachUrteil(*wegmarke_, marke.farbe);
    wegmarke_->setText(QString::fromStdString(marke.zeichen) + ' ' + wegworte_);
    const QString zusammenfassung = QString::fromStdString(urteil->zusammenfassung);
    wegmarke_->setToolTip(zusammenfassung);
    wegmarke_->setAccessibleDescription(
        gesprochen(zusammenfassung, Rechenweg::Sprechweise::Schule));
    wegmarke_->show();
    benenne();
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

void BlattZeile::zeigeOhneAntwort(bool nichtFertig) {
    setzeBewertung(std::nullopt);
    if (ohneErgebnis_) return;
    urteilsworte_ = nichtFertig ? QStringLiteral("nicht fertig") : QStringLiteral("ohne Antwort");
    urteil_->setText(QStringLiteral("– ") + urteilsworte_);
    benenne();
}

void BlattZeile::setzeGewaehlt(bool gewaehlt) {
    QPalette farben = palette();
    // The paper colour is taken from the list around the row, so that an unselected row blends
    // into it; a row without a parent uses its own palette.
    const QColor papier = parentWidget() != nullptr
                              ? parentWidget()->palette().color(QPalette::Base)
                              : palette().color(QPalette::Base);
    const QColor markierung = palette().color(QPalette::Highlight);
    farben.setColor(QPalette::Window, gewaehlt ? gemischt(papier, markierung, 0.2) : papier);
    setPalette(farben);
    // The frame changes along with the colour, sunken and 2 wide against plain and 1 wide, so the
    // selection shows even where the tint is hard to see.
    setFrameShadow(gewaehlt ? QFrame::Sunken : QFrame::Plain);
    setLineWidth(gewaehlt ? 2 : 1);
}

void BlattZeile::mousePressEvent(QMouseEvent* ereignis) {
    // Emitted here so that a row without answer fields can be selected too. Otherwise the focus
    // set next may raise the signal again through eventFilter, so receivers must cope with getting
    // it twice.
    emit gewaehlt();
    if (Zahlenfeld* feld = ersteEingabe()) feld->setFocus(Qt::MouseFocusReason);
    QFrame::mousePressEvent(ereignis);
}

bool BlattZeile::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::FocusIn) emit gewaehlt();
    // The event is passed on, since the field itself still has to react to the focus.
    return QFrame::eventFilter(objekt, ereignis);
}
