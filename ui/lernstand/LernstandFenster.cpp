#include "ui/lernstand/LernstandFenster.h"

#include <QCloseEvent>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

#include "blatt/Uebungsblatt.h"
#include "lernstand/Csv.h"
#include "lernstand/Uebungsziel.h"
#include "rechenweg/loesung/Klartext.h"
#include "ui/gemeinsam/Fensterstellung.h"
#include "ui/gemeinsam/Rueckfrage.h"
#include "ui/lernstand/LernstandDokument.h"
#include "ui/lernstand/Lernprotokoll.h"
#include "ui/lernstand/Wochenbalken.h"
#include "ui/teilen/DateiSchreiben.h"
#include "ui/teilen/Dateiname.h"
#include "ui_LernstandFenster.h"

namespace {

const QString NeuerName = QStringLiteral("Neuer Name…");
const QString SchluesselGeometrie = QStringLiteral("Lernstand/Geometrie");
constexpr int Wochen = 8;

QTableWidgetItem* zahl(int wert) {
    auto* eintrag = new QTableWidgetItem(QString::number(wert));
    eintrag->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return eintrag;
}

}  // namespace

LernstandFenster::LernstandFenster(QWidget* hauptfenster, Lernprotokoll& protokoll,
                                   MeinParserXY_Math::TermEngine& engine)
    : QWidget(hauptfenster, Qt::Window),
      ui_(std::make_unique<Ui::LernstandFenster>()),
      hauptfenster_(*hauptfenster),
      protokoll_(protokoll),
      engine_(engine) {
    ui_->setupUi(this);
    setObjectName(QStringLiteral("Lernstand"));
    for (QTableWidget* tabelle : {ui_->twFehler, ui_->twArten}) {
        tabelle->verticalHeader()->hide();
        tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        tabelle->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    auto* csv = new QMenu(ui_->bCsv);
    connect(csv->addAction(QStringLiteral("Nur die Person, die gerade übt…")), &QAction::triggered,
            this, [this] { speichereCsv(false); });
    connect(csv->addAction(QStringLiteral("Alle Personen…")), &QAction::triggered, this,
            [this] { speichereCsv(true); });
    ui_->bCsv->setMenu(csv);

    connect(ui_->cbProfil, &QComboBox::activated, this, &LernstandFenster::waehleProfil);
    connect(ui_->bDasUeben, &QPushButton::clicked, this, &LernstandFenster::dasUeben);
    connect(ui_->bPdf, &QPushButton::clicked, this, &LernstandFenster::speicherePdf);
    connect(ui_->bLoeschen, &QPushButton::clicked, this, &LernstandFenster::loescheVerlauf);
    connect(&protokoll_, &Lernprotokoll::geaendert, this, [this] {
        if (isVisible()) aktualisiere();
    });
    neueAntworten_.setSingleShot(true);
    neueAntworten_.setInterval(0);
    connect(&neueAntworten_, &QTimer::timeout, this, &LernstandFenster::zeigeAuswertung);
    connect(&protokoll_, &Lernprotokoll::aufgezeichnet, this, &LernstandFenster::nimmHinzu);
}

LernstandFenster::~LernstandFenster() {
    if (isVisible()) merkeOrt();
}

void LernstandFenster::oeffne() {
    aktualisiere();
    stelleHin();
    show();
    raise();
    activateWindow();
}

// The first time in a run at the remembered place when it lies on a screen,
// else beside the main window.
void LernstandFenster::stelleHin() {
    if (hingestellt_) return;
    hingestellt_ = true;
    const QSize mindestens = mindestgroesse();
    if (!Fensterstellung::stelleAnGemerktenOrt(
            *this, hauptfenster_, QSettings().value(SchluesselGeometrie).toByteArray(), mindestens))
        Fensterstellung::stelleNeben(*this, hauptfenster_, size(), mindestens);
}

// With room for three rows in each table.
QSize LernstandFenster::mindestgroesse() {
    std::vector<std::pair<QWidget*, int>> hoehen;
    for (QTableWidget* tabelle : {ui_->twFehler, ui_->twArten}) {
        hoehen.emplace_back(tabelle, tabelle->horizontalHeader()->sizeHint().height() +
                                         3 * tabelle->verticalHeader()->defaultSectionSize() +
                                         2 * tabelle->frameWidth());
    }
    return Fensterstellung::mindestgroesse(*this, hoehen);
}

void LernstandFenster::merkeOrt() { QSettings().setValue(SchluesselGeometrie, saveGeometry()); }

void LernstandFenster::closeEvent(QCloseEvent* ereignis) {
    merkeOrt();
    QWidget::closeEvent(ereignis);
}

void LernstandFenster::aktualisiere() {
    fuelleProfile();
    eintraege_ = protokoll_.eintraege(false);
    zeigeAuswertung();
}

// A window not shown reads everything anew when it opens.
void LernstandFenster::nimmHinzu(const Lernstand::Eintrag& eintrag) {
    if (!isVisible() || eintrag.profil != protokoll_.profil().toStdString()) return;
    eintraege_.push_back(eintrag);
    neueAntworten_.start();
}

void LernstandFenster::zeigeAuswertung() {
    neueAntworten_.stop();
    auswertung_ = Lernstand::werteAus(eintraege_, protokoll_.profil().toStdString(),
                                      QDateTime::currentSecsSinceEpoch(), Wochen);
    zeigeFehler();
    zeigeArten();
    const QString meldung = protokoll_.meldung();
    if (!meldung.isEmpty()) {
        ui_->lLeer->setText(meldung);
    } else if (eintraege_.empty()) {
        ui_->lLeer->setText(
            QStringLiteral("Für „%1“ sind noch keine geprüften Antworten gespeichert.")
                .arg(Lernprotokoll::anzeigename(protokoll_.profil())));
    }
    ui_->lLeer->setVisible(!meldung.isEmpty() || eintraege_.empty());
    ui_->bLoeschen->setEnabled(!eintraege_.empty());
    ui_->bPdf->setEnabled(!eintraege_.empty());
    emit gezeigt();
}

void LernstandFenster::fuelleProfile() {
    QComboBox& auswahl = *ui_->cbProfil;
    auswahl.clear();
    for (const QString& profil : protokoll_.profile())
        auswahl.addItem(Lernprotokoll::anzeigename(profil), profil);
    auswahl.addItem(NeuerName);
    auswahl.setCurrentIndex(auswahl.findData(protokoll_.profil()));
}

void LernstandFenster::zeigeFehler() {
    QTableWidget& tabelle = *ui_->twFehler;
    tabelle.setRowCount(static_cast<int>(auswertung_.fehler.size()));
    for (int zeile = 0; zeile < tabelle.rowCount(); ++zeile) {
        const Lernstand::Fehlerverlauf& fehler =
            auswertung_.fehler[static_cast<std::size_t>(zeile)];
        tabelle.setItem(zeile, 0, new QTableWidgetItem(QString::fromStdString(fehler.fehlerbild)));
        tabelle.setItem(zeile, 1, zahl(fehler.letzte7Tage));
        tabelle.setItem(zeile, 2, zahl(fehler.letzte30Tage));
        tabelle.setItem(zeile, 3, zahl(fehler.gesamt));
        QStringList wochen;
        for (const int anzahl : fehler.wochen) wochen << QString::number(anzahl);
        // Under the chart, for screen readers and for copying.
        tabelle.setItem(zeile, 4, new QTableWidgetItem(wochen.join(QStringLiteral(", "))));
        auto* balken = new Wochenbalken;
        balken->zeige(fehler.wochen);
        tabelle.setCellWidget(zeile, 4, balken);
        tabelle.setItem(zeile, 5,
                        new QTableWidgetItem(fehler.wirdSeltener ? QStringLiteral("wird seltener")
                                                                 : QStringLiteral("–")));
    }
}

void LernstandFenster::zeigeArten() {
    QTableWidget& tabelle = *ui_->twArten;
    tabelle.setRowCount(static_cast<int>(auswertung_.arten.size()));
    for (int zeile = 0; zeile < tabelle.rowCount(); ++zeile) {
        const Lernstand::Artbilanz& art = auswertung_.arten[static_cast<std::size_t>(zeile)];
        tabelle.setItem(
            zeile, 0,
            new QTableWidgetItem(QString::fromStdString(Rechenweg::panelTitel(art.panel))));
        tabelle.setItem(zeile, 1, zahl(art.aufgaben));
        tabelle.setItem(zeile, 2, zahl(art.richtigBeimErstenMal));
        tabelle.setItem(zeile, 3, zahl(art.fastRichtig));
        tabelle.setItem(zeile, 4, zahl(art.falsch));
    }
}

void LernstandFenster::waehleProfil(int index) {
    if (const QVariant profil = ui_->cbProfil->itemData(index); profil.isValid()) {
        protokoll_.waehleProfil(profil.toString());
        aktualisiere();
        return;
    }
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, QStringLiteral("Wer übt?"), QStringLiteral("Name:"),
                              QLineEdit::Normal, QString(), &ok)
            .trimmed();
    if (ok && !name.isEmpty()) protokoll_.waehleProfil(name);
    aktualisiere();
}

void LernstandFenster::dasUeben() {
    const std::int64_t jetzt = QDateTime::currentSecsSinceEpoch();
    const std::string profil = protokoll_.profil().toStdString();
    const std::optional<Blatt::Uebungsvorgabe> vorgabe =
        Lernstand::uebungsziel(eintraege_, profil, jetzt);
    if (!vorgabe) {
        QMessageBox::information(this, QStringLiteral("Das üben"),
                                 QStringLiteral("Gerade gibt es keinen Fehler zu üben: Jeder "
                                                "Fehler ist seitdem fünfmal nicht mehr "
                                                "vorgekommen, oder es wurde noch nichts geprüft."));
        return;
    }
    const std::vector<Rechenweg::Fehlerart> schwerpunkte =
        Lernstand::uebungsschwerpunkte(eintraege_, profil, jetzt);
    if (std::optional<Blatt::Aufgabenblatt> blatt =
            Blatt::erzeugeUebungsblatt(*vorgabe, engine_, schwerpunkte))
        emit uebungsblattErstellt(*blatt);
}

void LernstandFenster::speichereCsv(bool alleProfile) {
    const QString wer = alleProfile ? QStringLiteral("alle") : protokoll_.profil();
    const QString vorschlag =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(lernstandDateiname(wer, QDate::currentDate(), QStringLiteral(".csv")));
    const QString pfad =
        QFileDialog::getSaveFileName(this, QStringLiteral("Als CSV speichern"), vorschlag,
                                     QStringLiteral("CSV-Dateien (*.csv)"));
    if (pfad.isEmpty()) return;
    const std::vector<Lernstand::Eintrag> eintraege = protokoll_.eintraege(alleProfile);
    const QString fehler =
        schreibeDatei(pfad, QByteArray::fromStdString(Lernstand::alsCsv(eintraege)));
    if (!fehler.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Speichern nicht möglich"), fehler);
}

void LernstandFenster::speicherePdf() {
    lernstandAlsPdfSpeichern(auswertung_, protokoll_.profil(), this);
}

void LernstandFenster::loescheVerlauf() {
    enum : std::size_t { Loeschen, Abbrechen };
    const Rueckfrage frage{
        .titel = QStringLiteral("Verlauf löschen"),
        .frage = QStringLiteral("Den Verlauf von „%1“ löschen?").arg(protokoll_.profil()),
        .erlaeuterung = QStringLiteral("Alle gespeicherten geprüften Antworten von „%1“ werden "
                                       "gelöscht. Das lässt sich nicht rückgängig machen.")
                            .arg(protokoll_.profil()),
        .knoepfe = {{QStringLiteral("Löschen"), QMessageBox::DestructiveRole},
                    {QStringLiteral("Abbrechen"), QMessageBox::RejectRole}},
        .vorgabe = Abbrechen,
        .abbruch = Abbrechen,
    };
    if (frage.stelle(*this) != Loeschen) return;
    protokoll_.loescheVerlauf();
    aktualisiere();
}
