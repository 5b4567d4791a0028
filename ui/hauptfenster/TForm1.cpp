#include "ui/gemeinsam/Vorleseart.h"
#include "ui/hauptfenster/TForm1.h"

#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <utility>

#include "ui/gemeinsam/Bruchstrich.h"
#include "ui/hauptfenster/FeldLesen.h"
#include "ui/gemeinsam/Schriften.h"
#include "ui/hauptfenster/StatusTexte.h"
#include "ui_TForm1.h"

namespace {
constexpr int BildBreite = 690;
constexpr int BildHoehe = 441;
const QColor Fensterfarbe(225, 230, 230);

// Black, whatever the palette; set through the palette, since a style sheet
// for each bar would cost the start noticeably.
void richteBruchstricheEin(Ui::TForm1& ui) {
    QPalette schwarz;
    schwarz.setColor(QPalette::Window, Qt::black);
    for (QFrame* strich :
         {ui.Panel1, ui.Panel2, ui.Panel3, ui.Panel4, ui.Panel5, ui.Panel6, ui.Panel7, ui.Panel8,
          ui.Panel9, ui.Panel10, ui.Panel11, ui.Panel12, ui.Panel13, ui.Panel14, ui.Panel15,
          ui.Panel16, ui.Panel17, ui.Panel18, ui.Panel19}) {
        richteBruchstrichEin(*strich);
        strich->setPalette(schwarz);
        strich->setAutoFillBackground(true);
    }
}

// The background picture has two colours: the field, which the label fills
// in as its background, and the watermark, which it draws as a bitmap in its
// text colour. So the picture is neither expanded to full colour nor
// converted at the start.
void zeigeHintergrund(QLabel& bild) {
    const QImage datei(QStringLiteral(":/background.png"));
    QPalette farben;
    farben.setColor(QPalette::Window, datei.color(0));
    farben.setColor(QPalette::WindowText, datei.color(1));
    bild.setPalette(farben);
    bild.setAutoFillBackground(true);
    bild.setPixmap(QBitmap::fromImage(datei));
}

// Dark writing on light paper, whatever colours the desktop uses: the
// window's texts stand on the light background picture.
QPalette hellePalette() {
    QPalette hell(Fensterfarbe);
    hell.setColor(QPalette::PlaceholderText, QColor(110, 110, 110));
    hell.setResolveMask(~QPalette::ResolveMask(0));
    return hell;
}

// The commands gathered into "Üben" stood in the menu bar once; the letter
// they had there still gives them from anywhere in the window.
void behalteAlteMenuebuchstaben(Ui::TForm1& ui) {
    const std::pair<QAction*, Qt::Key> befehle[] = {{ui.Rechenweg1, Qt::Key_R},
                                                    {ui.Arbeitsblatt1, Qt::Key_A},
                                                    {ui.Aufgabenblatt1, Qt::Key_G},
                                                    {ui.AufgabeAufsBlatt1, Qt::Key_S},
                                                    {ui.Lernstand1, Qt::Key_L}};
    for (const auto& [befehl, buchstabe] : befehle)
        befehl->setShortcuts(befehl->shortcuts() << QKeySequence(Qt::ALT | buchstabe));
}

// Outside a dialog Qt lets Enter press only auto-default buttons.
void knoepfeAufEingabetaste(Ui::TForm1& ui) {
    for (QPushButton* knopf : {ui.bNachRechts, ui.bNachLinks, ui.bEnde}) {
        knopf->setAutoDefault(true);
    }
}
}  // namespace

TForm1::TForm1(MeinParserXY_Math::TermEngine& engine, QWidget* parent)
    : TForm1(engine, &QApplication::beep, parent) {}

TForm1::TForm1(MeinParserXY_Math::TermEngine& engine, Warnton warnton, QWidget* parent)
    : QMainWindow(parent),
      ui(std::make_unique<Ui::TForm1>()),
      engine_(engine),
      warnton_(warnton ? std::move(warnton) : Warnton(&QApplication::beep)),
      vorleseart_(new Vorleseart(this)) {
    // Set before the children exist, so that they start in it instead of
    // laying out their texts a second time.
    setFont(Schrift::sansSerif(11));
    ui->setupUi(this);
    zeigeHintergrund(*ui->Image1);
    setzeSchriften();
    richteBruchstricheEin(*ui);
    knoepfeAufEingabetaste(*ui);
    behalteAlteMenuebuchstaben(*ui);
    ui->Arbeitsflaeche->setFixedSize(BildBreite, BildHoehe);
    setFixedSize(BildBreite, ui->MainMenu1->sizeHint().height() + BildHoehe + StatusLeiste::Hoehe);
    if (const QScreen* bildschirm = screen()) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        bildschirm->availableGeometry()));
    }
    verbinde();
    richteRechenwegEin();
    richteArbeitsblattEin();
    richteBlattEin();
    richteLernstandEin();
    richteVorlesenEin();
    ui->eZ1->setFocus();
    FormCreate();
}

// The child widgets still signal focus and cursor changes while they are
// being destroyed, after this window's own members are gone.
TForm1::~TForm1() {
    disconnect(qApp, nullptr, this, nullptr);
    for (QObject* kind : findChildren<QObject*>()) disconnect(kind, nullptr, this, nullptr);
}

void TForm1::setzeNebenfenster(Nebenfenster kurzanleitung, Nebenfenster aboutBox) {
    kurzanleitung_ = std::move(kurzanleitung);
    aboutBox_ = std::move(aboutBox);
}

void TForm1::setzeSchriften() {
    ui->eG->setFont(Schrift::sansSerif(24));
    ui->bNachRechts->setFont(Schrift::sansSerif(11, true));
    ui->bNachLinks->setFont(Schrift::sansSerif(11, true));
    for (QWidget* zeichen : {ui->Label1, ui->Label2, ui->Label4, ui->Label5, ui->Label6, ui->Label8,
                             ui->Label10, ui->Label11, ui->Label12}) {
        zeichen->setFont(Schrift::sansSerif(32));
    }
    ui->Label9->setFont(Schrift::arial(48));
    ui->Label3->setFont(Schrift::arial(32));  // a round bullet about 9 px across
    ui->Label7->setFont(Schrift::arial(48));
    ui->eTerm->setFont(Schrift::courierNew(13));
    ui->lPos->setFont(Schrift::courierNew(13));
    QPalette rot = ui->lPos->palette();
    rot.setColor(QPalette::WindowText, Qt::red);
    ui->lPos->setPalette(rot);
}

void TForm1::verbinde() {
    const auto beiAenderung = [this](std::initializer_list<QLineEdit*> felder,
                                     void (TForm1::*handler)()) {
        for (QLineEdit* feld : felder) {
            connect(feld, &QLineEdit::textChanged, this, handler);
        }
    };
    beiAenderung({ui->eZ1, ui->eN1}, &TForm1::eZ1Change);
    beiAenderung({ui->eZ3, ui->eN3, ui->eN4}, &TForm1::eN4Change);
    beiAenderung({ui->eAZ1, ui->eAN1, ui->eAZ2, ui->eAN2}, &TForm1::eAZ1Change);
    beiAenderung({ui->eSZ1, ui->eSN1, ui->eSZ2, ui->eSN2}, &TForm1::eSZ1Change);
    beiAenderung({ui->eMZ1, ui->eMN1, ui->eMZ2, ui->eMN2}, &TForm1::eMZ1Change);
    beiAenderung({ui->eDZ1, ui->eDN1, ui->eDZ2, ui->eDN2}, &TForm1::eDZ1Change);
    beiAenderung({ui->eTerm}, &TForm1::eTermChange);
    connect(ui->eTerm, &QLineEdit::cursorPositionChanged, this, [this] {
        if (!ui->lPos->text().isEmpty()) rueckePfeil();
    });

    connect(ui->bNachRechts, &QPushButton::clicked, this, &TForm1::bNachRechtsClick);
    connect(ui->bNachLinks, &QPushButton::clicked, this, &TForm1::bNachLinksClick);
    connect(ui->bEnde, &QPushButton::clicked, this, &TForm1::Beenden1Click);
    connect(ui->Beenden1, &QAction::triggered, this, &TForm1::Beenden1Click);
    connect(ui->Kurzanleitung1, &QAction::triggered, this, &TForm1::Kurzanleitung1Click);
    connect(ui->Info1, &QAction::triggered, this, &TForm1::Info1Click);
}

void TForm1::FormCreate() {
    setzeStatus(StatusLeiste::Panel::Ergebnis, StatusText::OK);
    eSZ1Change();
    eMZ1Change();
    eAZ1Change();
    eDZ1Change();
    eZ1Change();
    eN4Change();
    eTermChange();
    setPalette(hellePalette());
}

void TForm1::Beenden1Click() { close(); }

void TForm1::Kurzanleitung1Click() {
    if (kurzanleitung_) {
        kurzanleitung_().exec();
    }
}

void TForm1::Info1Click() {
    if (aboutBox_) {
        aboutBox_().exec();
    }
}

bool TForm1::LiesFeld(const QLineEdit& feld, std::int32_t& wert) {
    return FeldLesen::LiesFeld(engine_, *ui->StatusBar, feld.text(), wert);
}

void TForm1::setzeStatus(StatusLeiste::Panel panel, const QString& text) {
    ui->StatusBar->setzeText(panel, text);
}

void TForm1::zeigeBruch(MeinParserXY_Math::TBruch bruch, QLineEdit& zaehler, QLineEdit& nenner) {
    zaehler.setText(QString::number(bruch.Z));
    nenner.setText(QString::number(bruch.N));
}
