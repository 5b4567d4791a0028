#include "ui/weitere/WeitereAufgabenFenster.h"

#include <QAction>
#include <QCloseEvent>
#include <QSettings>
#include <algorithm>

#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/loesung/Groessenzeile.h"
#include "rechenweg/loesung/Loeser.h"
#include "ui/gemeinsam/FeldText.h"
#include "ui/gemeinsam/Fensterstellung.h"
#include "ui/gemeinsam/Schriften.h"
#include "ui/gemeinsam/Zahlenfeld.h"
#include "ui/weitere/Bruchfelder.h"
#include "ui/weitere/Ergebnisanzeige.h"
#include "ui_WeitereAufgabenFenster.h"

using Rechenweg::Panel;

namespace {

const QString SchluesselGeometrie = QStringLiteral("WeitereAufgaben/Geometrie");
constexpr int Groessenbreite = 90;
constexpr int Ergebnisbreite = 150;

// A quantity field holds the text as typed, for liesGroesse; a number field
// the engine's text.
bool istGroessenfeld(const QLineEdit* feld) { return feld->property("groesse").toBool(); }

}  // namespace

WeitereAufgabenFenster::WeitereAufgabenFenster(QWidget* hauptfenster,
                                               MeinParserXY_Math::TermEngine& engine)
    : QWidget(hauptfenster, Qt::Window),
      ui_(std::make_unique<Ui::WeitereAufgabenFenster>()),
      hauptfenster_(*hauptfenster),
      engine_(engine) {
    setFont(Schrift::sansSerif(11));
    ui_->setupUi(this);
    setObjectName(QStringLiteral("WeitereAufgaben"));
    richteEin();
    richteTastenEin();
    for (const Panel panel : Rechenweg::WeiterePanels) berechne(panel);
}

WeitereAufgabenFenster::~WeitereAufgabenFenster() {
    if (isVisible()) merkeOrt();
}

void WeitereAufgabenFenster::richteEin() {
    ui_->bfV1->benenne(QStringLiteral("Vergleichen: erster Bruch, "));
    ui_->bfV2->benenne(QStringLiteral("Vergleichen: zweiter Bruch, "));
    Bruchfelder* const ordnen[] = {ui_->bfO1, ui_->bfO2, ui_->bfO3,
                                   ui_->bfO4, ui_->bfO5, ui_->bfO6};
    for (int i = 0; i < 6; ++i) ordnen[i]->benenne(QStringLiteral("Ordnen: Bruch %1, ").arg(i + 1));
    ui_->bfTeil->benenne(QStringLiteral("Bruchteil einer Größe: "));
    ui_->bfGanzes->benenne(QStringLiteral("Das Ganze bestimmen: "));

    ui_->bfV1->setzeTexte({}, QStringLiteral("3"), QStringLiteral("4"));
    ui_->bfV2->setzeTexte({}, QStringLiteral("2"), QStringLiteral("3"));
    ui_->bfO1->setzeTexte({}, QStringLiteral("1"), QStringLiteral("2"));
    ui_->bfO2->setzeTexte({}, QStringLiteral("3"), QStringLiteral("4"));
    ui_->bfO3->setzeTexte({}, QStringLiteral("2"), QStringLiteral("3"));
    ui_->bfTeil->setzeTexte({}, QStringLiteral("3"), QStringLiteral("4"));
    ui_->bfGanzes->setzeTexte({}, QStringLiteral("3"), QStringLiteral("4"));

    for (QLineEdit* feld :
         {ui_->eTeilGanzes, ui_->eGanzesTeil, ui_->eAnteilTeil, ui_->eAnteilGanzes}) {
        feld->setProperty("groesse", true);
        feld->setFixedWidth(Groessenbreite);
    }
    for (QLabel* zeichen : {ui_->lGleich3, ui_->lGleich5}) zeichen->setFont(Schrift::sansSerif(32));
    ui_->zVergleich->setzeSchriftpixel(32);
    ui_->zVergleich->setFixedSize(40, ui_->bfV1->height());
    ui_->zVergleich->setAccessibleName(QStringLiteral("Vergleichen: Zeichen"));
    for (const Panel panel : Rechenweg::WeiterePanels) {
        Ergebnisanzeige& anzeige = ergebnis(panel);
        anzeige.setAccessibleName(gruppe(panel).title() + QStringLiteral(": Ergebnis"));
        if (istGroessenaufgabe(panel)) anzeige.setMinimumWidth(Ergebnisbreite);
        for (QLineEdit* feld : eingaben(panel))
            connect(feld, &QLineEdit::textChanged, this, [this, panel] { berechne(panel); });
    }
    connect(ui_->bAufsBlatt, &QPushButton::clicked, this,
            &WeitereAufgabenFenster::aufgabeAufsBlatt);
    ui_->bAufsBlatt->setAutoDefault(true);
    ui_->bAufsBlatt->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
}

void WeitereAufgabenFenster::richteTastenEin() {
    auto* rechenweg = new QAction(this);
    rechenweg->setShortcut(Qt::Key_F2);
    connect(rechenweg, &QAction::triggered, this, &WeitereAufgabenFenster::rechenwegVerlangt);
    addAction(rechenweg);
    auto* schliessen = new QAction(this);
    schliessen->setShortcut(Qt::Key_Escape);
    connect(schliessen, &QAction::triggered, this, &QWidget::close);
    addAction(schliessen);
}

std::vector<QLineEdit*> WeitereAufgabenFenster::eingaben(Panel panel) const {
    std::vector<QLineEdit*> felder;
    const auto nimm = [&](const Bruchfelder* bruch) {
        for (Zahlenfeld* feld : bruch->felder()) felder.push_back(feld);
    };
    switch (panel) {
        case Panel::Vergleichen:
            nimm(ui_->bfV1);
            nimm(ui_->bfV2);
            break;
        case Panel::Ordnen:
            for (const Bruchfelder* bruch :
                 {ui_->bfO1, ui_->bfO2, ui_->bfO3, ui_->bfO4, ui_->bfO5, ui_->bfO6})
                nimm(bruch);
            break;
        case Panel::TeilVonGroesse:
            nimm(ui_->bfTeil);
            felder.push_back(ui_->eTeilGanzes);
            break;
        case Panel::GanzesAusTeil:
            felder.push_back(ui_->eGanzesTeil);
            nimm(ui_->bfGanzes);
            break;
        case Panel::AnteilVonGroesse:
            felder = {ui_->eAnteilTeil, ui_->eAnteilGanzes};
            break;
        default:
            break;
    }
    return felder;
}

Rechenweg::Aufgabe WeitereAufgabenFenster::aufgabe(Panel panel) const {
    Rechenweg::Aufgabe aufgabe{panel, {}};
    for (const QLineEdit* feld : eingaben(panel))
        aufgabe.felder.push_back(istGroessenfeld(feld) ? feld->text().toStdString()
                                                       : engineText(feld->text()));
    return aufgabe;
}

std::optional<Panel> WeitereAufgabenFenster::panelVon(const QWidget* feld) const {
    if (feld == nullptr || feld->window() != this) return std::nullopt;
    for (const Panel panel : Rechenweg::WeiterePanels) {
        const std::vector<QLineEdit*> felder = eingaben(panel);
        if (std::find(felder.begin(), felder.end(), feld) != felder.end()) return panel;
    }
    return std::nullopt;
}

QGroupBox& WeitereAufgabenFenster::gruppe(Panel panel) const {
    switch (panel) {
        case Panel::Vergleichen:
            return *ui_->gbVergleichen;
        case Panel::Ordnen:
            return *ui_->gbOrdnen;
        case Panel::TeilVonGroesse:
            return *ui_->gbTeil;
        case Panel::GanzesAusTeil:
            return *ui_->gbGanzes;
        default:
            return *ui_->gbAnteil;
    }
}

Ergebnisanzeige& WeitereAufgabenFenster::ergebnis(Panel panel) const {
    switch (panel) {
        case Panel::Vergleichen:
            return *ui_->eVergleich;
        case Panel::Ordnen:
            return *ui_->eOrdnung;
        case Panel::TeilVonGroesse:
            return *ui_->eTeil;
        case Panel::GanzesAusTeil:
            return *ui_->eGanzes;
        default:
            return *ui_->eAnteil;
    }
}

Ergebnisanzeige& WeitereAufgabenFenster::vergleichszeichen() const { return *ui_->zVergleich; }

namespace {

// What stands right of the group's "=": the quantity asked for, or the
// fraction in the school's form; comparing and ordering show the whole row.
Rechenweg::Zeile gesuchtesErgebnis(const Rechenweg::Loesung& loesung) {
    const std::vector<std::int32_t>& e = loesung.ergebnis;
    switch (loesung.aufgabe.panel) {
        case Panel::TeilVonGroesse:
        case Panel::GanzesAusTeil:
            if (e.size() == 3)
                return Rechenweg::groessenzeile(
                    {Rechenweg::Bruch{e[0], e[1]}, static_cast<Rechenweg::Einheit>(e[2])});
            break;
        case Panel::AnteilVonGroesse:
            if (e.size() == 2) return {Rechenweg::schulzahl(Rechenweg::Bruch{e[0], e[1]})};
            break;
        default:
            break;
    }
    return Rechenweg::ergebnisZeile(loesung);
}

}  // namespace

void WeitereAufgabenFenster::berechne(Panel panel) {
    const Rechenweg::Loesung loesung = Rechenweg::loese(aufgabe(panel), engine_);
    Ergebnisanzeige& anzeige = ergebnis(panel);
    if (loesung.hatErgebnis) {
        anzeige.zeige(gesuchtesErgebnis(loesung));
    } else {
        anzeige.zeigeGrund(QString::fromStdString(Rechenweg::grundAlsSatz(loesung.grund)));
    }
    if (panel == Panel::Vergleichen) {
        const bool mitZeichen = loesung.hatErgebnis && loesung.ergebnis.size() == 1;
        const Rechenweg::Zeichen zeichen = !mitZeichen               ? Rechenweg::Zeichen::Gleich
                                           : loesung.ergebnis[0] < 0 ? Rechenweg::Zeichen::Kleiner
                                           : loesung.ergebnis[0] > 0 ? Rechenweg::Zeichen::Groesser
                                                                     : Rechenweg::Zeichen::Gleich;
        ui_->zVergleich->zeige(mitZeichen ? Rechenweg::Zeile{{zeichen}} : Rechenweg::Zeile{});
    }
    emit geaendert(panel);
}

void WeitereAufgabenFenster::oeffne() {
    stelleHin();
    show();
    raise();
    activateWindow();
}

// The first time in a run at the remembered place when it lies on a screen,
// else beside the main window; opened again, where it stood, on the screen.
void WeitereAufgabenFenster::stelleHin() {
    if (hingestellt_) {
        Fensterstellung::holeAufBildschirm(*this, hauptfenster_);
        return;
    }
    hingestellt_ = true;
    adjustSize();
    const QSize mindestens = minimumSizeHint().expandedTo(sizeHint());
    if (!Fensterstellung::stelleAnGemerktenOrt(
            *this, hauptfenster_, QSettings().value(SchluesselGeometrie).toByteArray(), mindestens))
        Fensterstellung::stelleNeben(*this, hauptfenster_, mindestens, mindestens);
}

void WeitereAufgabenFenster::merkeOrt() {
    QSettings().setValue(SchluesselGeometrie, saveGeometry());
}

void WeitereAufgabenFenster::closeEvent(QCloseEvent* ereignis) {
    merkeOrt();
    QWidget::closeEvent(ereignis);
}
