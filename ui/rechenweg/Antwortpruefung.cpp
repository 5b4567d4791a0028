#include "ui/rechenweg/Antwortpruefung.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/gemeinsam/Bruchstrich.h"
#include "ui/gemeinsam/Vorleseart.h"
#include "ui/rechenweg/RechenwegAnsicht.h"
#include "ui/rechenweg/RechenwegFenster.h"
#include "ui/gemeinsam/Urteilsaussehen.h"
#include "ui/gemeinsam/Zahlenfeld.h"

using Rechenweg::Panel;
using Rechenweg::Urteil;

namespace {

const QString SchluesselErstNachPruefen = QStringLiteral("Rechenweg/erstNachPruefen");
constexpr int Feldbreite = 72;

}  // namespace

Antwortpruefung::Antwortpruefung(RechenwegFenster& fenster, MeinParserXY_Math::TermEngine& engine)
    : fenster_(fenster),
      engine_(engine),
      bruch_(new QGridLayout),
      zeile_(new QHBoxLayout),
      pruefen_(new QPushButton(QStringLiteral("Prüfen"), this)),
      urteilsteil_(new QWidget(this)),
      urteil_(new QLabel(urteilsteil_)),
      erstNachPruefen_(
          new QCheckBox(QStringLiteral("Rechenweg erst nach dem Prüfen zeigen"), urteilsteil_)) {
    setObjectName(QStringLiteral("Antwortpruefung"));
    auto* titel = new QLabel(QStringLiteral("Dein Ergebnis:"), this);
    bruch_->setSpacing(2);
    pruefen_->setObjectName(QStringLiteral("bPruefen"));
    pruefen_->setAutoDefault(true);
    connect(pruefen_, &QPushButton::clicked, this, &Antwortpruefung::pruefe);

    zeile_->addWidget(titel);
    zeile_->addLayout(bruch_);
    zeile_->addSpacing(8);
    zeile_->addWidget(pruefen_);
    zeile_->addStretch();

    urteil_->setObjectName(QStringLiteral("Bewertung"));
    urteil_->setAccessibleName(QStringLiteral("Bewertung"));
    urteil_->setWordWrap(true);
    urteil_->setAutoFillBackground(true);
    urteil_->setFrameShape(QFrame::Box);
    urteil_->setMargin(6);
    urteil_->setTextFormat(Qt::PlainText);
    // Selectable also by keyboard and a stop of the Tab order.
    urteil_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    urteil_->setFocusPolicy(Qt::StrongFocus);
    urteil_->installEventFilter(this);
    urteil_->hide();

    erstNachPruefen_->setObjectName(QStringLiteral("erstNachPruefen"));
    erstNachPruefen_->setChecked(QSettings().value(SchluesselErstNachPruefen, false).toBool());
    connect(erstNachPruefen_, &QCheckBox::toggled, this, [this](bool an) {
        QSettings().setValue(SchluesselErstNachPruefen, an);
        if (!hatLoesung_) return;
        if (schritteSichtbar()) {
            deckeAuf();
        } else {
            fenster_.ansicht().verdecke(VerdeckterHinweis);
        }
    });

    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(8, 8, 8, 4);
    anordnung->addLayout(zeile_);
    urteilsteil_->setObjectName(QStringLiteral("Urteilsteil"));
    auto* unten = new QVBoxLayout(urteilsteil_);
    unten->setContentsMargins(8, 4, 8, 4);
    unten->addWidget(urteil_);
    unten->addWidget(erstNachPruefen_);
    baueFelder();
}

void Antwortpruefung::zeige(const Rechenweg::Loesung& loesung) {
    const bool anderesPanel = !hatLoesung_ || loesung.aufgabe.panel != loesung_.aufgabe.panel;
    const bool andereAufgabe = anderesPanel || loesung.aufgabe != loesung_.aufgabe;
    loesung_ = loesung;
    hatLoesung_ = true;
    if (anderesPanel) baueFelder();
    if (andereAufgabe) {
        for (Zahlenfeld* feld : felder_) feld->clear();
        geprueft_ = false;
        schritt_ = -1;
        setzeUrteil(nullptr);
        fenster_.hebeHervor(-1);
    }
    if (nenner_ != nullptr) {
        nenner_->setText(loesung_.hatErgebnis && loesung_.ergebnis.size() == 2
                             ? QString::number(loesung_.ergebnis[1])
                             : QString());
        nenner_->setAccessibleName(nenner_->text().isEmpty()
                                       ? QStringLiteral("Nenner")
                                       : QStringLiteral("Nenner: ") + nenner_->text());
    }
    if (!schritteSichtbar()) fenster_.ansicht().verdecke(VerdeckterHinweis);
}

void Antwortpruefung::zeigeAntwort(const Rechenweg::Loesung& loesung,
                                   const Rechenweg::Antwort& antwort,
                                   const std::optional<Rechenweg::Bewertung>& bewertung) {
    zeige(loesung);
    geprueft_ = false;
    schritt_ = -1;
    setzeUrteil(nullptr);
    fenster_.hebeHervor(-1);
    for (std::size_t i = 0; i < felder_.size(); ++i) {
        felder_[i]->setText(i < antwort.felder.size() ? QString::fromStdString(antwort.felder[i])
                                                      : QString());
    }
    if (bewertung) {
        uebernimm(*bewertung);
    } else if (!schritteSichtbar()) {
        fenster_.ansicht().verdecke(VerdeckterHinweis);
    }
}

void Antwortpruefung::pruefe() {
    Rechenweg::Antwort antwort;
    for (const Zahlenfeld* feld : felder_) antwort.felder.push_back(feld->text().toStdString());
    const Rechenweg::Bewertung bewertung = Rechenweg::bewerte(loesung_, antwort, engine_);
    uebernimm(bewertung);
    if (bewertung.urteil == Urteil::Eingabefehler) {
        Zahlenfeld* feld = felder_.at(static_cast<std::size_t>(bewertung.feld));
        feld->setFocus();
        if (bewertung.position > 0) feld->setCursorPosition(bewertung.position - 1);
        return;
    }
    urteil_->setFocus(Qt::OtherFocusReason);
    if (bewertung.urteil != Urteil::NichtPruefbar)
        emit geprueft(loesung_.aufgabe, antwort, bewertung);
}

// An answer that could be read uncovers the steps and marks the step where
// the pupil's way left the right one.
void Antwortpruefung::uebernimm(const Rechenweg::Bewertung& bewertung) {
    setzeUrteil(&bewertung);
    if (bewertung.urteil == Urteil::Eingabefehler) return;
    geprueft_ = true;
    schritt_ = bewertung.schritt;
    if (bewertung.richtigerBruch && bewertung.schuelerBruch) {
        fenster_.zeigeVergleich(*bewertung.richtigerBruch, *bewertung.schuelerBruch,
                                bewertung.schritt);
    } else {
        fenster_.vergissVergleich();
    }
    deckeAuf();
}

// A click on the verdict that selects no text marks its step again, and
// with it the verdict's picture.
bool Antwortpruefung::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == urteil_ && ereignis->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton &&
        !urteil_->hasSelectedText())
        fenster_.hebeHervor(schritt_);
    return QWidget::eventFilter(objekt, ereignis);
}

// The fields of antwortfelder(panel): the whole number left of the fraction,
// the numerator over the bar over the denominator; the expand panel asks
// only for the numerator over its given denominator. The window's keyboard
// focus starts in the first field, and moves there from a field that goes.
void Antwortpruefung::baueFelder() {
    QWidget* fokus = fenster_.focusWidget();
    const bool fokusNeu =
        fokus == nullptr || std::find(felder_.begin(), felder_.end(), fokus) != felder_.end();
    for (QWidget* alt : felder_) delete alt;
    for (QWidget* alt : bruchteile_) delete alt;
    felder_.clear();
    bruchteile_.clear();
    nenner_ = nullptr;

    const Panel panel = hatLoesung_ ? loesung_.aufgabe.panel : Panel::Kuerzen;
    for (const std::string& name : Rechenweg::antwortfelder(panel)) {
        auto* feld = new Zahlenfeld(this);
        const QString titel = QString::fromStdString(name);
        feld->setAccessibleName(QStringLiteral("Dein Ergebnis: ") + titel);
        feld->setFixedWidth(Feldbreite);
        connect(feld, &QLineEdit::returnPressed, this, &Antwortpruefung::pruefe);
        connect(feld, &QLineEdit::textEdited, this, [this] {
            schritt_ = -1;
            setzeUrteil(nullptr);
            fenster_.hebeHervor(-1);
        });
        if (titel == QStringLiteral("ganze Zahl")) {
            bruch_->addWidget(feld, 0, 0, 3, 1, Qt::AlignVCenter);
        } else {
            bruch_->addWidget(feld, titel == QStringLiteral("Zähler") ? 0 : 2, 1);
        }
        felder_.push_back(feld);
    }

    // In the text colour of the palette, as the digits around it.
    auto* strich = new QFrame(this);
    strich->setFrameShape(QFrame::NoFrame);
    strich->setFixedSize(Feldbreite, 2);
    strich->setBackgroundRole(QPalette::WindowText);
    strich->setAutoFillBackground(true);
    richteBruchstrichEin(*strich);
    bruch_->addWidget(strich, 1, 1);
    bruchteile_.push_back(strich);
    if (panel == Panel::Erweitern) {
        nenner_ = new QLabel(this);
        nenner_->setAlignment(Qt::AlignCenter);
        bruch_->addWidget(nenner_, 2, 1);
        bruchteile_.push_back(nenner_);
    }

    for (QWidget* neu : felder_) neu->show();
    for (QWidget* neu : bruchteile_) neu->show();

    ordneTabfolge();
    if (fokusNeu) felder_.front()->setFocus(Qt::OtherFocusReason);
}

void Antwortpruefung::setzeTabfolgeDanach(std::vector<QWidget*> danach) {
    danach_ = std::move(danach);
    ordneTabfolge();
}

// Top to bottom: the answer, "Prüfen", the verdict, the option, then what
// the window has below.
void Antwortpruefung::ordneTabfolge() {
    std::vector<QWidget*> folge(felder_.begin(), felder_.end());
    folge.push_back(pruefen_);
    if (rechts_ != nullptr) folge.push_back(rechts_);
    folge.insert(folge.end(), {urteil_, erstNachPruefen_});
    folge.insert(folge.end(), danach_.begin(), danach_.end());
    for (std::size_t i = 1; i < folge.size(); ++i) setTabOrder(folge[i - 1], folge[i]);
}

void Antwortpruefung::stelleRechtsDazu(QWidget* widget) {
    rechts_ = widget;
    zeile_->addWidget(widget, 0, Qt::AlignTop);
    ordneTabfolge();
}

void Antwortpruefung::setzeUrteil(const Rechenweg::Bewertung* bewertung) {
    if (bewertung == nullptr) fenster_.vergissVergleich();
    if (bewertung == nullptr) {
        urteil_->clear();
        urteilText_.clear();
        beschreibeUrteil();
        urteil_->hide();
        emit urteilGeaendert();
        return;
    }
    const Urteilsaussehen aussehen = urteilsaussehen(bewertung->urteil);
    faerbeNachUrteil(*urteil_, bewertung->urteil);
    const QString text = QString::fromStdString(bewertung->text);
    urteil_->setText(aussehen.zeichen.isEmpty() ? text : aussehen.zeichen + ' ' + text);
    urteilText_ = bewertung->text;
    beschreibeUrteil();
    urteil_->show();
    emit urteilGeaendert();
}

void Antwortpruefung::setzeSprechweise(Rechenweg::Sprechweise weise) {
    sprechweise_ = weise;
    beschreibeUrteil();
}

void Antwortpruefung::beschreibeUrteil() {
    urteil_->setAccessibleDescription(gesprochen(urteilText_, sprechweise_));
}

bool Antwortpruefung::schritteSichtbar() const {
    return geprueft_ || !erstNachPruefen_->isChecked();
}

void Antwortpruefung::deckeAuf() {
    if (fenster_.ansicht().verdeckt()) fenster_.ansicht().zeige(loesung_);
    fenster_.hebeHervor(schritt_);
}
