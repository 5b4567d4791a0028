#include "ui/rechenweg/RechenwegFenster.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include "rechenweg/bild/Bild.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Zeilenbau.h"
#include "ui/gemeinsam/Fensterstellung.h"
#include "ui/gemeinsam/MeinRechenwegFeld.h"
#include "ui/gemeinsam/Wegzeile.h"
#include "ui/rechenweg/Antwortpruefung.h"
#include "ui/rechenweg/Bildteil.h"
#include "ui/rechenweg/RechenwegAnsicht.h"
#include "ui/rechenweg/RechenwegRolle.h"
#include "ui/teilen/RechenwegTeilen.h"
#include "ui/rechenweg/RechenwegZugang.h"
#include "ui/rechenweg/BildAnsicht.h"
#include "ui/gemeinsam/Vorleseart.h"
#include "ui/rechenweg/Vorleseknopf.h"
#include "ui/rechenweg/Vorleser.h"

namespace {

const QString SchluesselOffen = QStringLiteral("Rechenweg/offen");
const QString SchluesselGeometrie = QStringLiteral("Rechenweg/Geometrie");
constexpr int Standardbreite = 540;

}  // namespace

RechenwegFenster::RechenwegFenster(QWidget* hauptfenster, MeinParserXY_Math::TermEngine& engine,
                                   Vorleseart& vorleseart)
    : QWidget(hauptfenster, Qt::Window),
      hauptfenster_(*hauptfenster),
      ansicht_(new RechenwegAnsicht),
      pruefung_(new Antwortpruefung(engine)),
      teilen_(new RechenwegTeilen(this)),
      bildteil_(new Bildteil(this)),
      aufsBlatt_(new QPushButton(QStringLiteral("Aufs Blatt"), this)),
      vorleseart_(vorleseart),
      vorleser_(new Vorleser(this)),
      vorleseknopf_(new Vorleseknopf(*vorleser_, vorleseart, this)) {
    setObjectName(QStringLiteral("Rechenweg"));
    setWindowTitle(QStringLiteral("Rechenweg"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    richteRechenwegZugangEin();
    ansicht_->setObjectName(QStringLiteral("RechenwegAnsicht"));
    // The answer stays on top and the buttons at the bottom; the verdict,
    // the pupil's lines and the steps between them scroll together.
    rolle_ = new RechenwegRolle(pruefung_->urteilsteil(), pruefung_->wegteil(), *ansicht_, this);
    connect(pruefung_, &Antwortpruefung::urteilGeaendert, rolle_, &RechenwegRolle::ordne);
    verbindePruefung();
    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->setSpacing(0);
    anordnung->addWidget(pruefung_);
    anordnung->addWidget(rolle_, 1);
    anordnung->addWidget(bildteil_);
    auto* unten = new QHBoxLayout;
    unten->setContentsMargins(0, 0, 0, 0);
    unten->addWidget(teilen_, 1);
    unten->addWidget(aufsBlatt_);
    unten->addSpacing(teilen_->layout()->contentsMargins().right());
    anordnung->addLayout(unten);
    richteAufsBlattEin();
    pruefung_->stelleRechtsDazu(vorleseknopf_);
    std::vector<QWidget*> danach{ansicht_};
    for (QWidget* einstellung : bildteil_->einstellungen()) danach.push_back(einstellung);
    for (QPushButton* knopf : teilen_->findChildren<QPushButton*>()) danach.push_back(knopf);
    danach.push_back(aufsBlatt_);
    pruefung_->setzeTabfolgeDanach(std::move(danach));
    // Covered steps stay covered: nothing of them is copied, printed or saved.
    connect(ansicht_, &RechenwegAnsicht::verdecktGeaendert, teilen_, [this](bool verdeckt) {
        teilen_->setEnabled(!verdeckt);
        aktualisiereBild();
    });
    connect(ansicht_, &RechenwegAnsicht::hervorhebungGeaendert, this, [this](int schritt) {
        rolle_->zeigeSchritt(schritt);
        aktualisiereBild();
    });
    connect(bildteil_, &Bildteil::einstellungGeaendert, this, &RechenwegFenster::aktualisiereBild);
    connect(pruefung_, &Antwortpruefung::geprueft, this,
            [this](const Rechenweg::Aufgabe& aufgabe, const Rechenweg::Antwort& antwort,
                   const Rechenweg::Bewertung& bewertung) {
                emit antwortGeprueft(aufgabe, antwort, bewertung, 0);
            });
    connect(pruefung_, &Antwortpruefung::wegGeprueft, this, &RechenwegFenster::wegGeprueft);
    // The pupil's first crossed line comes into view after the marked step.
    connect(pruefung_, &Antwortpruefung::wegGeprueft, this, [this] {
        for (Wegzeile* zeile : meinWeg().wegzeilen()) {
            if (!zeile->gekreuzt()) continue;
            rolle_->zeigeFlaeche(QRect(zeile->mapTo(rolle_->widget(), QPoint()), zeile->size()));
            return;
        }
    });
    connect(this, &RechenwegFenster::wegGeprueft, teilen_,
            [this](const Rechenweg::Aufgabe&, const Rechenweg::Wegurteil& weg) {
                teilen_->zeigeWeg(weg);
            });
    connect(&meinWeg(), &MeinRechenwegFeld::urteilGeaendert, teilen_, [this] {
        if (!meinWeg().hatUrteil()) teilen_->vergissWeg();
    });
    connect(&meinWeg(), &MeinRechenwegFeld::bearbeitet, this, [this](const QString& weg) {
        if (zeile_ > 0) emit zeilenwegGeaendert(zeile_, weg);
    });

    // Escape stops the reading first; pressed again it closes the window.
    auto* schliessen = new QAction(this);
    schliessen->setShortcut(Qt::Key_Escape);
    connect(schliessen, &QAction::triggered, this, [this] {
        if (vorleser_->liest()) {
            vorleser_->halt();
        } else {
            close();
        }
    });
    addAction(schliessen);
    richteVorlesenEin();

    hauptfenster_.installEventFilter(this);
    richteTastenEin();
}

RechenwegFenster::~RechenwegFenster() {
    if (isVisible()) merke(true);
}

// The answer check marks the steps, covers and uncovers them and asks for
// the picture of the right value beside the pupil's.
void RechenwegFenster::verbindePruefung() {
    connect(pruefung_, &Antwortpruefung::hervorhebungGewuenscht, this,
            &RechenwegFenster::hebeHervor);
    connect(pruefung_, &Antwortpruefung::vergleichGewuenscht, this,
            &RechenwegFenster::zeigeVergleich);
    connect(pruefung_, &Antwortpruefung::vergleichVergessen, this,
            &RechenwegFenster::vergissVergleich);
    connect(pruefung_, &Antwortpruefung::verdeckenGewuenscht, ansicht_,
            [this] { ansicht_->verdecke(Antwortpruefung::VerdeckterHinweis); });
    connect(pruefung_, &Antwortpruefung::aufdeckenGewuenscht, ansicht_,
            [this](const Rechenweg::Loesung& loesung) {
                if (ansicht_->verdeckt()) ansicht_->zeige(loesung);
            });
}

void RechenwegFenster::zeigePersonwahl(QWidget* wahl) {
    // A line of its own above the answer, so that the window grows no wider.
    auto* zeile = new QHBoxLayout;
    const QMargins rand = pruefung_->layout()->contentsMargins();
    zeile->setContentsMargins(rand.left(), rand.top(), rand.right(), 0);
    zeile->addWidget(wahl);
    zeile->addStretch();
    qobject_cast<QBoxLayout*>(layout())->insertLayout(0, zeile);
}

MeinRechenwegFeld& RechenwegFenster::meinWeg() { return pruefung_->meinWeg(); }

void RechenwegFenster::zeige(const Rechenweg::Loesung& loesung) {
    if (loesung.aufgabe != ansicht_->loesung().aufgabe) brichVorlesenAb();
    zeile_ = 0;
    setWindowTitle(QStringLiteral("Rechenweg – ") +
                   QString::fromStdString(Rechenweg::panelTitel(loesung.aufgabe.panel)));
    teilen_->zeige(loesung);
    ansicht_->zeige(loesung);
    pruefung_->zeige(loesung);
    aufsBlatt_->setEnabled(true);
    aktualisiereBild();
}

void RechenwegFenster::zeigeZeile(int nummer, const Rechenweg::Loesung& loesung,
                                  const Rechenweg::Antwort& antwort,
                                  const std::optional<Rechenweg::Bewertung>& bewertung,
                                  const QString& weg) {
    brichVorlesenAb();
    zeile_ = nummer;
    setWindowTitle(QStringLiteral("Rechenweg – Aufgabe %1 des Aufgabenblatts").arg(nummer));
    teilen_->zeige(loesung);
    ansicht_->zeige(loesung);
    pruefung_->zeigeAntwort(loesung, antwort, bewertung, weg);
    // The row's task stands on the sheet already.
    aufsBlatt_->setEnabled(false);
    aktualisiereBild();
}

// Also while the steps are covered: it passes on the task, not its solution.
void RechenwegFenster::richteAufsBlattEin() {
    aufsBlatt_->setObjectName(QStringLiteral("bAufsBlatt"));
    // Short on the button, so that the bar keeps the window's narrowest width.
    aufsBlatt_->setAccessibleName(QStringLiteral("Aufgabe aufs Blatt"));
    aufsBlatt_->setAutoDefault(true);
    aufsBlatt_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
    aufsBlatt_->setToolTip(
        QStringLiteral("Legt die Aufgabe auf das Aufgabenblatt (Strg+Umschalt+B)"));
    connect(aufsBlatt_, &QPushButton::clicked, this, &RechenwegFenster::aufgabeAufsBlatt);
}

void RechenwegFenster::richteVorlesenEin() {
    auto* taste = new QAction(this);
    taste->setShortcut(Qt::Key_F3);
    connect(taste, &QAction::triggered, vorleseknopf_, &Vorleseknopf::betaetige);
    addAction(taste);
    connect(vorleseknopf_, &Vorleseknopf::vorlesenGewuenscht, this, &RechenwegFenster::lesVor);
    connect(vorleser_, &Vorleser::zeileBegonnen, this, &RechenwegFenster::hebeHervor);
    connect(vorleser_, &Vorleser::beendet, this, [this] {
        if (hervorhebungZurueck_) hebeHervor(vorVorlesen_);
    });
    connect(pruefung_, &Antwortpruefung::urteilGeaendert, this, &RechenwegFenster::brichVorlesenAb);
    connect(ansicht_, &RechenwegAnsicht::verdecktGeaendert, this,
            &RechenwegFenster::brichVorlesenAb);
    connect(&vorleseart_, &Vorleseart::geaendert, this, &RechenwegFenster::folgeSprechweise);
    folgeSprechweise(vorleseart_.weise());
}

void RechenwegFenster::vorlesenOderAnhalten() { vorleseknopf_->betaetige(); }

void RechenwegFenster::brichVorlesenAb() {
    hervorhebungZurueck_ = false;
    vorleser_->halt();
}

void RechenwegFenster::lesVor() {
    vorVorlesen_ = ansicht_->hervorgehoben();
    hervorhebungZurueck_ = true;
    const Rechenweg::Sprechweise weise = vorleseart_.weise();
    const Rechenweg::Loesung& loesung = ansicht_->loesung();
    if (ansicht_->verdeckt()) {
        vorleser_->lies(Rechenweg::verdeckteVorlesezeilen(
            loesung, Antwortpruefung::VerdeckterHinweis.toStdString(), weise));
        return;
    }
    std::vector<Rechenweg::Vorlesezeile> zeilen =
        Rechenweg::vorlesezeilen(loesung, pruefung_->urteilText(), weise);
    for (Rechenweg::Vorlesezeile& teil : meinWeg().vorlesezeilen(weise))
        zeilen.push_back(std::move(teil));
    vorleser_->lies(std::move(zeilen));
}

void RechenwegFenster::folgeSprechweise(Rechenweg::Sprechweise weise) {
    ansicht_->setzeSprechweise(weise);
    pruefung_->setzeSprechweise(weise);
    meinWeg().setzeSprechweise(weise);
    bildteil_->ansicht().setzeSprechweise(weise);
}

void RechenwegFenster::zeigeVergleich(const Rechenweg::Bruch& richtig,
                                      const Rechenweg::Bruch& schueler, int schritt) {
    vergleich_ = Vergleich{richtig, schueler, schritt};
    aktualisiereBild();
}

void RechenwegFenster::vergissVergleich() {
    if (!vergleich_) return;
    vergleich_.reset();
    aktualisiereBild();
}

// While the steps are covered, so is the picture, which would show the
// result.
void RechenwegFenster::aktualisiereBild() {
    if (!bildteil_->bilderAn()) return;
    const Rechenweg::Bildform form = bildteil_->form();
    const int schritt = ansicht_->hervorgehoben();
    if (ansicht_->verdeckt()) {
        bildteil_->zeige({});
    } else if (vergleich_ && vergleich_->schritt == schritt) {
        bildteil_->zeige(
            Rechenweg::bildDesVergleichs(vergleich_->richtig, vergleich_->schueler, form));
    } else if (schritt >= 0) {
        bildteil_->zeige(Rechenweg::bildDesSchritts(ansicht_->loesung(),
                                                    static_cast<std::size_t>(schritt), form));
    } else {
        bildteil_->zeige(Rechenweg::bildDerAufgabe(ansicht_->loesung(), form));
    }
}

void RechenwegFenster::hebeHervor(int schritt) {
    ansicht_->hebeHervor(schritt);
    rolle_->zeigeSchritt(schritt);
}

void RechenwegFenster::oeffne() {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    stelleHin();
    show();
    QSettings().setValue(SchluesselOffen, true);
    emit geoeffnet();
}

void RechenwegFenster::oeffneMeinenRechenweg() {
    oeffne();
    raise();
    activateWindow();
    pruefung_->oeffneWeg();
    meinWeg().feld().setFocus(Qt::ShortcutFocusReason);
}

bool RechenwegFenster::warOffen() { return QSettings().value(SchluesselOffen, false).toBool(); }

// Closed by the user, the window is remembered as closed. The program's end
// closes the windows in no fixed order: when this one goes first, the main
// window follows within the same pass of the event loop and marks it open
// again.
void RechenwegFenster::closeEvent(QCloseEvent* ereignis) {
    QWidget::closeEvent(ereignis);
    brichVorlesenAb();
    if (!hauptfenster_.isVisible()) {
        merkeOrt();
        return;
    }
    merke(false);
    geradeGeschlossen_ = true;
    QTimer::singleShot(0, this, [this] { geradeGeschlossen_ = false; });
}

bool RechenwegFenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == &hauptfenster_) {
        if (ereignis->type() == QEvent::Close && (isVisible() || geradeGeschlossen_)) {
            merke(true);
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void RechenwegFenster::richteTastenEin() {
    // F2 here gives the keyboard back to the window whose task is shown, as
    // F2 there brings it here.
    auto* zurueck = new QAction(this);
    zurueck->setShortcut(Qt::Key_F2);
    connect(zurueck, &QAction::triggered, this, [this] {
        QWidget& ziel = herkunft_ && herkunft_->isVisible() ? *herkunft_ : hauptfenster_;
        ziel.raise();
        ziel.activateWindow();
    });
    addAction(zurueck);

    auto* meinWegTaste = new QAction(this);
    meinWegTaste->setShortcut(QKeySequence(Qt::ALT | Qt::Key_M));
    connect(meinWegTaste, &QAction::triggered, this, &RechenwegFenster::oeffneMeinenRechenweg);
    addAction(meinWegTaste);
}

// The first time in a run at the remembered place when it lies on a screen,
// else beside the main window; opened again, where it stood, on the screen.
void RechenwegFenster::stelleHin() {
    if (hingestellt_) {
        Fensterstellung::holeAufBildschirm(*this, hauptfenster_);
        return;
    }
    hingestellt_ = true;
    const QSize mindestens = mindestgroesse();
    if (!Fensterstellung::stelleAnGemerktenOrt(
            *this, hauptfenster_, QSettings().value(SchluesselGeometrie).toByteArray(), mindestens))
        Fensterstellung::stelleNeben(*this, hauptfenster_,
                                     QSize(Standardbreite, hauptfenster_.height()), mindestens);
}

// With room for three steps of a solution below what stands above them in
// the scrolling part; the group "Mein Rechenweg", shown when asked for,
// scrolls with the steps.
QSize RechenwegFenster::mindestgroesse() {
    Rechenweg::Loesung probe;
    for (const auto& [z, n] : {std::pair{6, 8}, {3, 4}, {3, 4}})
        probe.schritte.push_back(
            {Rechenweg::Schrittart::Aufgabe, {Rechenweg::bruch(z, n)}, "Den Bruch kürzen"});
    RechenwegAnsicht dreiSchritte;
    dreiSchritte.zeige(probe);
    const int hoehe = ansicht_->y() + dreiSchritte.zeilenRechteck(2).bottom() + 1 +
                      dreiSchritte.zeilenRechteck(0).top() + 2 * rolle_->frameWidth();
    return Fensterstellung::mindestgroesse(*this, {{rolle_, hoehe}});
}

void RechenwegFenster::merke(bool offen) {
    QSettings().setValue(SchluesselOffen, offen);
    merkeOrt();
}

void RechenwegFenster::merkeOrt() { QSettings().setValue(SchluesselGeometrie, saveGeometry()); }
