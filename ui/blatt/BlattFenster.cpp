#include "ui/blatt/BlattFenster.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>

#include "blatt/Feldpruefung.h"
#include "blatt/Pruefung.h"
#include "blatt/Zusammenfassung.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"
#include "ui/blatt/Aufgabeneingabe.h"
#include "ui/blatt/Blattablage.h"
#include "ui/gemeinsam/Fensterstellung.h"
#include "ui/gemeinsam/Urteilsaussehen.h"
#include "ui_BlattFenster.h"

namespace {
const QString SchluesselGeometrie = QStringLiteral("Aufgabenblatt/Geometrie");
}  // namespace

BlattFenster::BlattFenster(QWidget* hauptfenster, MeinParserXY_Math::TermEngine& engine)
    : QMainWindow(hauptfenster, Qt::Window),
      ui_(std::make_unique<Ui::BlattFenster>()),
      engine_(engine),
      hauptfenster_(*hauptfenster),
      eingabe_(new Aufgabeneingabe(engine)) {
    ui_->setupUi(this);
    setObjectName(QStringLiteral("Aufgabenblatt"));
    ui_->anordnung->insertWidget(ui_->anordnung->indexOf(ui_->liste) + 1, eingabe_);
    ui_->aAllePruefen->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    QFont titel = ui_->lTitel->font();
    titel.setBold(true);
    titel.setPointSizeF(titel.pointSizeF() * 1.2);
    ui_->lTitel->setFont(titel);
    ui_->lZusammenfassung->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                                   Qt::TextSelectableByKeyboard);
    ui_->lZusammenfassung->setFocusPolicy(Qt::StrongFocus);
    ui_->lZusammenfassung->hide();
    // In the colours of a wrong answer: it asks for attention as one does.
    faerbeNachUrteil(*ui_->lSicherungsfehler, Rechenweg::Urteil::Falsch);
    ui_->lSicherungsfehler->hide();
    eingabe_->beginne();
    ordneTabfolge();
    verbinde();
    richteDateienEin();
    aktualisiereKnoepfe();
    aktualisiereTitel();
}

// Defined here because the unique_ptr can delete Ui::BlattFenster only where that type is
// complete; the header just declares it.
BlattFenster::~BlattFenster() = default;

void BlattFenster::verbinde() {
    connect(ui_->aAllePruefen, &QAction::triggered, this, &BlattFenster::pruefeAlle);
    connect(ui_->bAllePruefen, &QPushButton::clicked, this, &BlattFenster::pruefeAlle);
    connect(ui_->aNachOben, &QAction::triggered, this, [this] { verschiebeGewaehlte(-1); });
    connect(ui_->bNachOben, &QPushButton::clicked, this, [this] { verschiebeGewaehlte(-1); });
    connect(ui_->aNachUnten, &QAction::triggered, this, [this] { verschiebeGewaehlte(1); });
    connect(ui_->bNachUnten, &QPushButton::clicked, this, [this] { verschiebeGewaehlte(1); });
    connect(ui_->aEntfernen, &QAction::triggered, this, &BlattFenster::entferneGewaehlte);
    connect(ui_->bEntfernen, &QPushButton::clicked, this, &BlattFenster::entferneGewaehlte);
    connect(ui_->aRechenweg, &QAction::triggered, this, &BlattFenster::rechenwegVerlangt);
    connect(ui_->bRechenweg, &QPushButton::clicked, this, &BlattFenster::rechenwegVerlangt);
    connect(ui_->aMeinRechenweg, &QAction::triggered, this,
            [this] { oeffneMeinenRechenweg(ui_->liste->gewaehlt()); });
    connect(ui_->liste, &Zeilenliste::meinRechenwegVerlangt, this,
            &BlattFenster::oeffneMeinenRechenweg);
    connect(ui_->aEintippen, &QAction::triggered, eingabe_, &Aufgabeneingabe::beginne);
    connect(ui_->aSchliessen, &QAction::triggered, this, &QWidget::close);

    connect(ui_->liste, &Zeilenliste::gewaehltGeaendert, this, [this](int index) {
        aktualisiereKnoepfe();
        if (index < 0) {
            emit keineZeileGewaehlt();
        } else {
            meldeGewaehlteZeile();
        }
    });
    connect(eingabe_, &Aufgabeneingabe::felderGebaut, this, &BlattFenster::ordneTabfolge);
    connect(ui_->liste, &Zeilenliste::antwortGeaendert, this, &BlattFenster::antwortGeaendert);
    connect(ui_->liste, &Zeilenliste::amEnde, ui_->bAllePruefen,
            [this] { ui_->bAllePruefen->setFocus(Qt::TabFocusReason); });
    connect(eingabe_, &Aufgabeneingabe::aufgabeEingegeben, this, &BlattFenster::fuegeHinzu);
}

void BlattFenster::oeffne() {
    zeigeOhneFokus();
    raise();
    activateWindow();
}

// Positions the window before show() so that it doesn't appear in one place and jump to another.
// The attribute is set just around show(), which keeps later activation by oeffne unaffected.
// wiederhergestellt_ turns true before the offer is made, so a call that comes in meanwhile
// doesn't offer the sheet a second time.
void BlattFenster::zeigeOhneFokus() {
    if (isVisible()) return;
    stelleHin();
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (!wiederhergestellt_) {
        wiederhergestellt_ = true;
        ablage_->bieteWiederherstellungAn();
    }
}

void BlattFenster::legeAufsBlatt(const Rechenweg::Aufgabe& aufgabe) {
    if (const std::optional<std::string> fehler = Blatt::ablehnung(aufgabe, engine_)) {
        QMessageBox::warning(this, QStringLiteral("Aufgabenblatt"),
                             QStringLiteral("Diese Aufgabe kann nicht aufs Blatt: ") +
                                 QString::fromStdString(*fehler));
        return;
    }
    fuegeHinzu(aufgabe);
}

void BlattFenster::fuegeHinzu(const Rechenweg::Aufgabe& aufgabe) {
    // A refusal means the sheet is full. It is tested before anything else changes, so loesungen_
    // and the list still match the sheet after the message.
    if (!blatt_.fuegeHinzu(aufgabe)) {
        QMessageBox::warning(
            this, QStringLiteral("Aufgabenblatt"),
            QStringLiteral("Auf dem Blatt stehen schon %1 Aufgaben; mehr passen nicht darauf.")
                .arg(Blatt::GroessteZeilenzahl));
        return;
    }
    loesungen_.push_back(Rechenweg::loese(aufgabe, engine_));
    // A practice sheet with a task of the pupil's is no longer the sheet
    // its number gives.
    blatt_.setzeVorgabe(std::nullopt);
    ui_->liste->haengeAn(blatt_.zeilen().back(), loesungen_.back());
    ordneTabfolge();
    blattGeaendert();
    aktualisiereZusammenfassung();
}

// After the sheet was replaced as a whole.
void BlattFenster::zeigeBlatt() {
    loesungen_.clear();
    for (const Blatt::Aufgabenzeile& zeile : blatt_.zeilen())
        loesungen_.push_back(Rechenweg::loese(zeile.aufgabe, engine_));
    ui_->liste->zeige(blatt_, loesungen_);
    eingabe_->vergissFehler();
    ordneTabfolge();
    geprueft_ = false;
    aktualisiereZusammenfassung();
    aktualisiereKnoepfe();
    aktualisiereTitel();
}

void BlattFenster::antwortGeaendert(int index) {
    const auto i = static_cast<std::size_t>(index);
    blatt_.setzeAntwort(i, ui_->liste->antwort(index));
    ui_->liste->vergissBewertung(index);
    blattGeaendert();
    aktualisiereZusammenfassung();
    if (index == ui_->liste->gewaehlt()) meldeGewaehlteZeile();
}

void BlattFenster::setzeRechenweg(int nummer, const QString& rechenweg) {
    const int index = nummer - 1;
    if (index < 0 || index >= ui_->liste->anzahl()) return;
    const auto i = static_cast<std::size_t>(index);
    std::string text = rechenweg.toStdString();
    if (text == blatt_.zeilen()[i].rechenweg) return;
    blatt_.setzeRechenweg(i, std::move(text));
    ui_->liste->setzeRechenweg(index, blatt_.zeilen()[i].rechenweg);
    ui_->liste->vergissBewertung(index);
    blattGeaendert();
    aktualisiereZusammenfassung();
}

void BlattFenster::oeffneMeinenRechenweg(int index) {
    if (index < 0 || index >= ui_->liste->anzahl()) return;
    if (index != ui_->liste->gewaehlt()) ui_->liste->waehle(index);
    emit meinRechenwegVerlangt();
}

// A row keeps its verdicts until its answer or its lines change, so only the
// rows without one were answered since the last check.
void BlattFenster::pruefeAlle() {
    std::vector<bool> hatteUrteil;
    std::vector<bool> hatteWegurteil;
    for (const Blatt::Aufgabenzeile& zeile : blatt_.zeilen()) {
        hatteUrteil.push_back(zeile.bewertung.has_value());
        hatteWegurteil.push_back(zeile.wegurteil != nullptr);
    }
    Blatt::pruefeAlle(blatt_, engine_);
    geprueft_ = true;
    ui_->liste->zeigeBewertungen(blatt_);
    aktualisiereZusammenfassung();
    meldeGewaehlteZeile();
    meldeGepruefte(hatteUrteil, hatteWegurteil);
}

// The answer recorded for a row with lines and empty fields is the one its
// last part gives.
void BlattFenster::meldeGepruefte(const std::vector<bool>& hatteUrteil,
                                  const std::vector<bool>& hatteWegurteil) {
    const int stufe = blatt_.vorgabe() ? blatt_.vorgabe()->stufe : 0;
    for (std::size_t i = 0; i < blatt_.zeilen().size(); ++i) {
        const Blatt::Aufgabenzeile& zeile = blatt_.zeilen()[i];
        if (!hatteWegurteil[i] && zeile.wegurteil)
            emit wegGeprueft(zeile.aufgabe, *zeile.wegurteil);
        if (hatteUrteil[i] || !zeile.bewertung) continue;
        const Rechenweg::Urteil urteil = zeile.bewertung->urteil;
        if (urteil == Rechenweg::Urteil::Richtig || urteil == Rechenweg::Urteil::FastRichtig ||
            urteil == Rechenweg::Urteil::Falsch)
            emit antwortGeprueft(zeile.aufgabe, Blatt::gewerteteAntwort(zeile), *zeile.bewertung,
                                 stufe);
    }
}

void BlattFenster::verschiebeGewaehlte(int schritt) {
    const int von = ui_->liste->gewaehlt();
    const int nach = von + schritt;
    // The test of von is needed on its own: with nothing selected von is -1, and a step of 1 would
    // give nach = 0, which passes the other two.
    if (von < 0 || nach < 0 || nach >= ui_->liste->anzahl()) return;
    blatt_.verschiebe(static_cast<std::size_t>(von), static_cast<std::size_t>(nach));
    // A swap matches the move just because schritt is 1 or -1. Moving row 2 up exchanges entries 2
    // and 1; a longer step would have to shift the rows between as well.
    std::swap(loesungen_[static_cast<std::size_t>(von)],
              loesungen_[static_cast<std::size_t>(nach)]);
    ui_->liste->verschiebe(von, nach);
    ordneTabfolge();
    ui_->liste->waehle(nach);
    blattGeaendert();
    // The row keeps its content but has a new number, which listeners have to learn.
    meldeGewaehlteZeile();
}

void BlattFenster::entferneGewaehlte() {
    const int index = ui_->liste->gewaehlt();
    if (index < 0) return;
    blatt_.entferne(static_cast<std::size_t>(index));
    blatt_.setzeVorgabe(std::nullopt);
    // Erased before the list drops its row, since a change of selection in the list leads to
    // meldeGewaehlteZeile, which looks up both sequences by the new index.
    loesungen_.erase(loesungen_.begin() + index);
    ui_->liste->entferne(index);
    ordneTabfolge();
    blattGeaendert();
    aktualisiereZusammenfassung();
}

void BlattFenster::meldeGewaehlteZeile() {
    const int index = ui_->liste->gewaehlt();
    if (index < 0) return;
    const auto i = static_cast<std::size_t>(index);
    const Blatt::Aufgabenzeile& zeile = blatt_.zeilen()[i];
    emit zeileGewaehlt(index + 1, loesungen_[i], zeile.antwort, zeile.bewertung,
                       QString::fromStdString(zeile.rechenweg), zeile.wegurteil);
}

void BlattFenster::blattGeaendert() {
    if (ablage_ != nullptr) ablage_->blattGeaendert();
    aktualisiereKnoepfe();
    aktualisiereTitel();
}

// The line appears with the first check and then follows every change.
void BlattFenster::aktualisiereZusammenfassung() {
    QLabel& zeile = *ui_->lZusammenfassung;
    if (!geprueft_) {
        zeile.hide();
        return;
    }
    // Once a check has run, an emptied sheet still shows a line, with its own wording instead of a
    // count.
    zeile.setText(blatt_.zeilen().empty() ? QStringLiteral("Auf dem Blatt stehen keine Aufgaben.")
                                          : QString::fromStdString(Blatt::zusammenfassungstext(
                                                Blatt::fasseZusammen(blatt_))));
    zeile.setAccessibleDescription(zeile.text());
    zeile.show();
}

void BlattFenster::aktualisiereKnoepfe() {
    const int gewaehlt = ui_->liste->gewaehlt();
    const int anzahl = ui_->liste->anzahl();
    const bool hatZeilen = anzahl > 0;
    ui_->bNachOben->setEnabled(gewaehlt > 0);
    ui_->aNachOben->setEnabled(gewaehlt > 0);
    ui_->bNachUnten->setEnabled(gewaehlt >= 0 && gewaehlt + 1 < anzahl);
    ui_->aNachUnten->setEnabled(ui_->bNachUnten->isEnabled());
    ui_->bEntfernen->setEnabled(gewaehlt >= 0);
    ui_->aEntfernen->setEnabled(gewaehlt >= 0);
    ui_->bRechenweg->setEnabled(gewaehlt >= 0);
    ui_->aRechenweg->setEnabled(gewaehlt >= 0);
    ui_->aMeinRechenweg->setEnabled(gewaehlt >= 0);
    ui_->bAllePruefen->setEnabled(hatZeilen);
    ui_->aAllePruefen->setEnabled(hatZeilen);
    ui_->aArbeitsblattPdf->setEnabled(hatZeilen);
    ui_->aKorrigiertPdf->setEnabled(hatZeilen);
}

// Top to bottom: the row buttons, the answer fields row by row, the typing
// bar, the summary, the buttons at the foot.
void BlattFenster::ordneTabfolge() {
    std::vector<QWidget*> folge{ui_->bNachOben, ui_->bNachUnten, ui_->bEntfernen};
    const std::vector<QWidget*> felder = ui_->liste->felder();
    folge.insert(folge.end(), felder.begin(), felder.end());
    const std::vector<QWidget*> eingabe = eingabe_->tabfolge();
    folge.insert(folge.end(), eingabe.begin(), eingabe.end());
    folge.insert(folge.end(),
                 {ui_->lZusammenfassung, ui_->bUebungsblatt, ui_->bRechenweg, ui_->bAllePruefen});
    // Links neighbours from front to back, since each call places the second widget right after
    // the first. New rows and fields aren't in the chain until this runs again.
    for (std::size_t i = 1; i < folge.size(); ++i) setTabOrder(folge[i - 1], folge[i]);
}

void BlattFenster::zeigePersonwahl(QWidget* wahl) {
    ui_->fuss->insertWidget(ui_->fuss->indexOf(ui_->bRechenweg), wahl);
}

void BlattFenster::merkeOrt() { QSettings().setValue(SchluesselGeometrie, saveGeometry()); }

// The Rechenweg window follows the main window again, as without a
// selected row.
void BlattFenster::closeEvent(QCloseEvent* ereignis) {
    merkeOrt();
    QMainWindow::closeEvent(ereignis);
    if (ereignis->isAccepted()) ui_->liste->waehleKeine();
}

// The first time in a run at the remembered place when it lies on a screen,
// else beside the main window: to its left first, since the Rechenweg window
// takes its right.
void BlattFenster::stelleHin() {
    if (hingestellt_) return;
    hingestellt_ = true;
    const QSize mindestens = mindestgroesse();
    if (!Fensterstellung::stelleAnGemerktenOrt(
            *this, hauptfenster_, QSettings().value(SchluesselGeometrie).toByteArray(), mindestens))
        Fensterstellung::stelleNeben(*this, hauptfenster_, size(), mindestens, true);
}

// With room for three checked rows, a scroll bar below them, and for the
// summary that appears after a check.
QSize BlattFenster::mindestgroesse() {
    const int dreiZeilen = ui_->liste->hoeheFuer(3);
    const int zusammenfassung =
        2 * ui_->lZusammenfassung->fontMetrics().lineSpacing() + ui_->anordnung->spacing();
    return Fensterstellung::mindestgroesse(
        *this, {{ui_->liste, dreiZeilen}, {ui_->lZusammenfassung, zusammenfassung}});
}
