#include "ui/rechenweg/Antwortpruefung.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <QPlainTextEdit>
#include <algorithm>

#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"
#include "ui/gemeinsam/Antwortfelder.h"
#include "ui/gemeinsam/MeinRechenwegFeld.h"
#include "ui/gemeinsam/Urteilsaussehen.h"
#include "ui/gemeinsam/Vorleseart.h"
#include "ui/gemeinsam/Zahlenfeld.h"

using Rechenweg::Panel;
using Rechenweg::Urteil;

namespace {

const QString SchluesselErstNachPruefen = QStringLiteral("Rechenweg/erstNachPruefen");
constexpr int Feldbreite = 72;

}  // namespace

Antwortpruefung::Antwortpruefung(MeinParserXY_Math::TermEngine& engine)
    : engine_(engine),
      felder_(new Antwortfelder(Feldbreite, this)),
      zeile_(new QHBoxLayout),
      pruefen_(new QPushButton(QStringLiteral("Prüfen"), this)),
      urteilsteil_(new QWidget(this)),
      wegteil_(new QWidget(this)),
      meinWeg_(new MeinRechenwegFeld(wegteil_)),
      urteil_(new QLabel(urteilsteil_)),
      erstNachPruefen_(
          new QCheckBox(QStringLiteral("Rechenweg erst nach dem Prüfen zeigen"), urteilsteil_)) {
    setObjectName(QStringLiteral("Antwortpruefung"));
    auto* titel = new QLabel(QStringLiteral("Dein Ergebnis:"), this);
    // As wide as its fields, when fewer come: the row's stretch takes the rest.
    felder_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    felder_->benenne(QStringLiteral("Dein Ergebnis: "));
    connect(felder_, &Antwortfelder::bestaetigt, this, &Antwortpruefung::pruefe);
    connect(felder_, &Antwortfelder::bearbeitet, this, [this] {
        schritt_ = -1;
        setzeUrteil(nullptr);
        meinWeg_->vergissUrteil();
        emit hervorhebungGewuenscht(-1);
    });
    connect(meinWeg_, &MeinRechenwegFeld::bearbeitet, this, &Antwortpruefung::vergissUrteil);
    connect(meinWeg_, &MeinRechenwegFeld::pruefenGewuenscht, this, &Antwortpruefung::pruefe);
    connect(meinWeg_, &MeinRechenwegFeld::urteilGeaendert, this, [this] {
        ordneTabfolge();
        emit urteilGeaendert();
    });
    pruefen_->setObjectName(QStringLiteral("bPruefen"));
    pruefen_->setAutoDefault(true);
    connect(pruefen_, &QPushButton::clicked, this, &Antwortpruefung::pruefe);

    zeile_->addWidget(titel);
    zeile_->addWidget(felder_);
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
            emit verdeckenGewuenscht();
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
    wegteil_->setObjectName(QStringLiteral("Wegteil"));
    auto* weg = new QVBoxLayout(wegteil_);
    weg->setContentsMargins(8, 4, 8, 4);
    weg->addWidget(meinWeg_);
    // The verdict above shows the teacher's line. Until asked for, the group
    // leaves the steps their room; its title's check box closes it again.
    meinWeg_->setzeOhneZusammenfassung(true);
    wegteil_->hide();
    connect(meinWeg_, &QGroupBox::toggled, wegteil_, [this](bool an) {
        if (!an) wegteil_->hide();
    });
    baueFelder();
}

void Antwortpruefung::zeige(const Rechenweg::Loesung& loesung) {
    const bool anderesPanel = !hatLoesung_ || loesung.aufgabe.panel != loesung_.aufgabe.panel;
    const bool andereAufgabe = anderesPanel || loesung.aufgabe != loesung_.aufgabe;
    loesung_ = loesung;
    hatLoesung_ = true;
    if (anderesPanel) baueFelder();
    if (andereAufgabe) {
        felder_->leere();
        meinWeg_->setzeText(QString());
        geprueft_ = false;
        schritt_ = -1;
        setzeUrteil(nullptr);
        emit hervorhebungGewuenscht(-1);
    }
    if (QLabel* nenner = felder_->nenner()) {
        nenner->setText(loesung_.hatErgebnis && loesung_.ergebnis.size() == 2
                            ? QString::number(loesung_.ergebnis[1])
                            : QString());
        nenner->setAccessibleName(nenner->text().isEmpty()
                                      ? QStringLiteral("Nenner")
                                      : QStringLiteral("Nenner: ") + nenner->text());
    }
    if (!schritteSichtbar()) emit verdeckenGewuenscht();
}

void Antwortpruefung::zeigeAntwort(const Rechenweg::Loesung& loesung,
                                   const Rechenweg::Antwort& antwort,
                                   const std::optional<Rechenweg::Bewertung>& bewertung,
                                   const QString& weg) {
    zeige(loesung);
    geprueft_ = false;
    schritt_ = -1;
    setzeUrteil(nullptr);
    emit hervorhebungGewuenscht(-1);
    felder_->setzeAntwort(antwort);
    meinWeg_->setzeText(weg);
    if (!weg.isEmpty()) oeffneWeg();
    if (bewertung) {
        uebernimm(*bewertung);
    } else if (!schritteSichtbar()) {
        emit verdeckenGewuenscht();
    }
}

void Antwortpruefung::pruefe() {
    const Rechenweg::Antwort antwort = felder_->antwort();
    if (wegOffen() && !meinWeg_->text().trimmed().isEmpty()) {
        pruefeMitWeg(antwort);
        return;
    }
    const Rechenweg::Bewertung bewertung = Rechenweg::bewerte(loesung_, antwort, engine_);
    uebernimm(bewertung);
    if (bewertung.urteil == Urteil::Eingabefehler) {
        zeigeEingabefehler(bewertung);
        return;
    }
    urteil_->setFocus(Qt::OtherFocusReason);
    if (bewertung.urteil != Urteil::NichtPruefbar)
        emit geprueft(loesung_.aufgabe, antwort, bewertung);
}

// The verdict is the teacher's line under the lines, in the look of the
// end's verdict (neutral while the path is not finished); the step marked
// and the picture are those of the first wrong part, else those of the end.
// The answer recorded is the fields' or, while they are empty, the last part.
void Antwortpruefung::pruefeMitWeg(const Rechenweg::Antwort& antwort) {
    const Rechenweg::Wegurteil weg =
        Rechenweg::pruefeRechenweg(loesung_, meinWeg_->text().toStdString(), antwort, engine_);
    meinWeg_->zeigeUrteil(weg);
    if (weg.ergebnis.urteil == Urteil::Eingabefehler) {
        uebernimm(weg.ergebnis);
        zeigeEingabefehler(weg.ergebnis);
        emit wegGeprueft(loesung_.aufgabe, weg);
        return;
    }
    Rechenweg::Bewertung gezeigt = weg.ergebnis;
    gezeigt.text = weg.zusammenfassung;
    if (!weg.fertig) gezeigt.urteil = Urteil::NichtPruefbar;
    const auto falsch = std::find_if(weg.urteile.begin(), weg.urteile.end(), [](const auto& u) {
        return u.marke == Rechenweg::Teilmarke::Falsch && u.schritt >= 0;
    });
    if (falsch != weg.urteile.end()) {
        gezeigt.schritt = falsch->schritt;
        gezeigt.richtigerBruch = falsch->richtigerBruch;
        gezeigt.schuelerBruch = falsch->schuelerBruch;
    }
    uebernimm(gezeigt);
    urteil_->setFocus(Qt::OtherFocusReason);
    emit wegGeprueft(loesung_.aufgabe, weg);
    if (!weg.fertig || weg.ergebnis.urteil == Urteil::NichtPruefbar) return;
    emit geprueft(loesung_.aufgabe, weg.antwort, weg.ergebnis);
}

void Antwortpruefung::oeffneWeg() {
    meinWeg_->setChecked(true);
    wegteil_->show();
}

bool Antwortpruefung::wegOffen() const { return !wegteil_->isHidden() && meinWeg_->isChecked(); }

void Antwortpruefung::zeigeEingabefehler(const Rechenweg::Bewertung& bewertung) {
    Zahlenfeld* feld = felder_->felder().at(static_cast<std::size_t>(bewertung.feld));
    feld->setFocus();
    if (bewertung.position > 0) feld->setCursorPosition(bewertung.position - 1);
}

void Antwortpruefung::vergissUrteil() {
    if (!urteil_->isVisible() && schritt_ < 0) return;
    schritt_ = -1;
    setzeUrteil(nullptr);
    emit hervorhebungGewuenscht(-1);
}

// An answer that could be read uncovers the steps and marks the step where
// the pupil's way left the right one.
void Antwortpruefung::uebernimm(const Rechenweg::Bewertung& bewertung) {
    setzeUrteil(&bewertung);
    if (bewertung.urteil == Urteil::Eingabefehler) return;
    geprueft_ = true;
    schritt_ = bewertung.schritt;
    if (bewertung.richtigerBruch && bewertung.schuelerBruch) {
        emit vergleichGewuenscht(*bewertung.richtigerBruch, *bewertung.schuelerBruch,
                                 bewertung.schritt);
    } else {
        emit vergleichVergessen();
    }
    deckeAuf();
}

// A click on the verdict that selects no text marks its step again, and
// with it the verdict's picture.
bool Antwortpruefung::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == urteil_ && ereignis->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton &&
        !urteil_->hasSelectedText())
        emit hervorhebungGewuenscht(schritt_);
    return QWidget::eventFilter(objekt, ereignis);
}

// The fields of the panel's answer. The window's keyboard focus starts in
// the first field, and moves there from a field that goes.
void Antwortpruefung::baueFelder() {
    QWidget* fokus = window()->focusWidget();
    const std::vector<Zahlenfeld*>& alte = felder_->felder();
    const bool fokusNeu =
        fokus == nullptr || std::find(alte.begin(), alte.end(), fokus) != alte.end();
    felder_->baue(hatLoesung_ ? loesung_.aufgabe.panel : Panel::Kuerzen);
    ordneTabfolge();
    if (fokusNeu) felder_->felder().front()->setFocus(Qt::OtherFocusReason);
}

void Antwortpruefung::setzeTabfolgeDanach(std::vector<QWidget*> danach) {
    danach_ = std::move(danach);
    ordneTabfolge();
}

// Top to bottom: the answer, "Prüfen", the verdict, the option, the lines
// and their checked parts, then what the window has below.
void Antwortpruefung::ordneTabfolge() {
    std::vector<QWidget*> folge(felder_->felder().begin(), felder_->felder().end());
    folge.push_back(pruefen_);
    if (rechts_ != nullptr) folge.push_back(rechts_);
    folge.insert(folge.end(), {urteil_, erstNachPruefen_});
    for (QWidget* stelle : meinWeg_->tabfolge()) folge.push_back(stelle);
    folge.insert(folge.end(), danach_.begin(), danach_.end());
    for (std::size_t i = 1; i < folge.size(); ++i) setTabOrder(folge[i - 1], folge[i]);
}

void Antwortpruefung::stelleRechtsDazu(QWidget* widget) {
    rechts_ = widget;
    zeile_->addWidget(widget, 0, Qt::AlignTop);
    ordneTabfolge();
}

void Antwortpruefung::setzeUrteil(const Rechenweg::Bewertung* bewertung) {
    if (bewertung == nullptr) emit vergleichVergessen();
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
    emit aufdeckenGewuenscht(loesung_);
    emit hervorhebungGewuenscht(schritt_);
}
