#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "Fenster.h"
#include "Menue.h"
#include "PdfText.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"
#include "ui/teilen/Arbeitsblatt.h"
#include "ui/teilen/Dateiname.h"
#include "ui/rechenweg/RechenwegAnsicht.h"
#include "ui/rechenweg/RechenwegFenster.h"

using Rechenweg::Panel;

Q_DECLARE_METATYPE(Panel)

namespace {

const QString Ungelesen = QStringLiteral("noch nichts kopiert");

// A main window with "1/2 + 1/3" typed into "Addieren" and its Rechenweg
// window opened with F2.
struct TeilenTest : Fenster {
    RechenwegFenster& rechenweg() { return form.rechenwegFenster(); }

    bool oeffne() {
        if (!zeige()) return false;
        for (const auto& [name, text] :
             {std::pair{"eAZ1", "1"}, {"eAN1", "2"}, {"eAZ2", "1"}, {"eAN2", "3"}}) {
            kind(name)->setFocus();
            tippe(kind(name), text);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        return QTest::qWaitForWindowExposed(&rechenweg());
    }

    // The window system's activation arrives as an event; a transient
    // window also counts its parent as active, so the active widget window
    // is what is waited for.
    static bool aktiviere(QWidget& fenster) {
        fenster.activateWindow();
        return QTest::qWaitFor([&fenster] { return QApplication::activeWindow() == &fenster; });
    }

    QPushButton* knopf(const QString& name) {
        auto* gefunden = rechenweg().findChild<QPushButton*>(name);
        QTEST_ASSERT(gefunden != nullptr);
        return gefunden;
    }

    // A mouse click on the window at the button's centre, once it is sure
    // that the button is what lies there.
    void klicke(QPushButton* ziel) {
        const QPoint punkt = ziel->mapTo(&rechenweg(), ziel->rect().center());
        QTEST_ASSERT(rechenweg().childAt(punkt) == ziel);
        QTest::mouseClick(rechenweg().windowHandle(), Qt::LeftButton, {}, punkt);
    }

    QString loesungsText() {
        MeinParserXY_Math::TermEngine eigene;
        return QString::fromStdString(
            Rechenweg::loesungAlsText(Rechenweg::loese(form.aufgabe(Panel::Addieren), eigene)));
    }
};

// Answers the next modal dialog of type D from inside its own event loop.
// When none comes within five seconds, whatever dialog is open is closed,
// so that a wrong dialog fails the test instead of hanging it.
template <typename D>
void beantworte(std::function<void(D&)> antwort) {
    auto* uhr = new QTimer;
    uhr->setInterval(20);
    QObject::connect(uhr, &QTimer::timeout, [uhr, antwort, versuche = 250]() mutable {
        QWidget* offen = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<D*>(offen);
        if (dialog == nullptr || !dialog->isVisible()) {
            if (--versuche > 0) return;
            if (auto* fremd = qobject_cast<QDialog*>(offen)) fremd->reject();
        }
        uhr->stop();
        uhr->deleteLater();
        if (versuche > 0) antwort(*dialog);
    });
    uhr->start();
}

// Puts `pfad` into the save dialog's name field and presses Enter (typed
// key by key, the dialog's completer would swallow the first keys);
// `vorschlag` receives the name the dialog proposed.
void speichereUnter(const QString& pfad, QString& vorschlag) {
    beantworte<QFileDialog>([pfad, &vorschlag](QFileDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr) return dialog.reject();
        vorschlag = name->text();
        name->setText(pfad);
        QTest::keyClick(name, Qt::Key_Return);
        if (dialog.isVisible()) dialog.reject();
    });
}

}  // namespace

class TstTeilen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void kopierenLegtTextUndHtmlAb();
    void strgCKopiertImRechenwegFenster_data();
    void strgCKopiertImRechenwegFenster();
    void strgCLaesstAuswahlImTextfeld_data();
    void strgCLaesstAuswahlImTextfeld();
    void alsPdfSpeichernSchreibtDenRechenweg();
    void alsPdfSpeichernMeldetUnschreibbarenPfad();
    void druckenOeffnetDenDruckdialog();
    void arbeitsblattStehtNachRechenwegImMenue();
    void arbeitsblattEnthaeltAlleAufgaben_data();
    void arbeitsblattEnthaeltAlleAufgaben();
};

void TstTeilen::init() {
    QSettings().clear();
    QGuiApplication::clipboard()->setText(Ungelesen);
}

void TstTeilen::kopierenLegtTextUndHtmlAb() {
    TeilenTest t;
    QVERIFY(t.oeffne());
    const QString ordner = qEnvironmentVariable("QUOTANO_BILDER");
    if (!ordner.isEmpty()) {
        QVERIFY(t.rechenweg().grab().save(ordner + "/teilen-fenster.png"));
        QVERIFY(t.form.grab().save(ordner + "/teilen-hauptfenster.png"));
    }
    for (const char* name : {"bKopieren", "bDrucken", "bAlsPdf"}) {
        QPushButton* knopf = t.knopf(QString::fromLatin1(name));
        QVERIFY2(knopf->isEnabled(), name);
        QVERIFY2(knopf->width() >= knopf->sizeHint().width(), name);
        const QRect imFenster(knopf->mapTo(&t.rechenweg(), QPoint()), knopf->size());
        QVERIFY2(t.rechenweg().rect().contains(imFenster), name);
    }
    t.klicke(t.knopf(QStringLiteral("bKopieren")));

    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    QVERIFY(daten != nullptr);
    QCOMPARE(daten->text(), t.rechenweg().ansicht().klartext());
    QCOMPARE(daten->text(), t.loesungsText());
    QVERIFY(daten->text().endsWith(QStringLiteral("Ergebnis: 5/6")));
    QVERIFY(daten->hasHtml());
    QVERIFY2(daten->html().contains(QStringLiteral("<table")), qPrintable(daten->html()));
}

void TstTeilen::strgCKopiertImRechenwegFenster_data() {
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<bool>("kopiert");
    QTest::newRow("Rechenweg window itself") << "Rechenweg" << true;
    QTest::newRow("Rechenweg window, on a button") << "bDrucken" << true;
    QTest::newRow("main window, on a button") << "bEnde" << false;
    QTest::newRow("main window, field without a selection") << "eAZ1" << false;
}

void TstTeilen::strgCKopiertImRechenwegFenster() {
    QFETCH(QString, fokus);
    QFETCH(bool, kopiert);
    TeilenTest t;
    QVERIFY(t.oeffne());
    QWidget* ziel = t.form.findChild<QWidget*>(fokus);
    if (ziel == nullptr) ziel = t.rechenweg().findChild<QWidget*>(fokus);
    if (ziel == nullptr) ziel = &t.rechenweg();
    QVERIFY(TeilenTest::aktiviere(*ziel->window()));
    ziel->setFocus();
    QCOMPARE(QApplication::focusWidget(), ziel);
    if (auto* feld = qobject_cast<QLineEdit*>(ziel)) QTest::keyClick(feld, Qt::Key_End);
    QTest::keyClick(ziel, Qt::Key_C, Qt::ControlModifier);

    const QString text = QGuiApplication::clipboard()->text();
    QCOMPARE(text, kopiert ? t.loesungsText() : Ungelesen);
}

// A text field in the window keeps Ctrl+C for its selection; without one
// the solution is copied.
void TstTeilen::strgCLaesstAuswahlImTextfeld_data() {
    QTest::addColumn<bool>("auswahl");
    QTest::newRow("with a selection") << true;
    QTest::newRow("without a selection") << false;
}

void TstTeilen::strgCLaesstAuswahlImTextfeld() {
    QFETCH(bool, auswahl);
    TeilenTest t;
    QVERIFY(t.oeffne());
    auto* feld = new QLineEdit(QStringLiteral("3/4"));
    t.rechenweg().layout()->addWidget(feld);
    feld->show();
    QVERIFY(TeilenTest::aktiviere(t.rechenweg()));
    feld->setFocus();
    QCOMPARE(QApplication::focusWidget(), feld);
    QTest::keyClick(feld, auswahl ? Qt::Key_A : Qt::Key_End,
                    auswahl ? Qt::ControlModifier : Qt::NoModifier);
    QTest::keyClick(feld, Qt::Key_C, Qt::ControlModifier);

    QCOMPARE(QGuiApplication::clipboard()->text(),
             auswahl ? QStringLiteral("3/4") : t.loesungsText());
}

namespace {

// The Rechenweg window open at 1/2 + 1/3 and a folder to save into.
struct PdfSpeichern : TeilenTest {
    QTemporaryDir ordner;
    QString vorschlag;  // the file name the dialog proposed

    // Answers the coming file dialog with `relativ` in the folder.
    QString waehleDatei(const QString& relativ) {
        const QString pfad = ordner.filePath(relativ);
        speichereUnter(pfad, vorschlag);
        return pfad;
    }

    void speichere() { klicke(knopf(QStringLiteral("bAlsPdf"))); }
};

}  // namespace

void TstTeilen::alsPdfSpeichernSchreibtDenRechenweg() {
    PdfSpeichern t;
    QVERIFY(t.oeffne());
    const QString pfad = t.waehleDatei(QStringLiteral("Bruch.pdf"));
    t.speichere();

    QCOMPARE(t.vorschlag, QStringLiteral("Rechenweg Addieren 1-2 plus 1-3.pdf"));
    QVERIFY(QFileInfo::exists(pfad));
    const QString text = pdfText(pfad);
    QVERIFY2(!text.isNull(), "pdftotext missing or failed");
    QVERIFY2(text.contains(QStringLiteral("Hauptnenner")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Ergebnis:")), qPrintable(text));
}

void TstTeilen::alsPdfSpeichernMeldetUnschreibbarenPfad() {
    PdfSpeichern t;
    QVERIFY(t.oeffne());
    const QString pfad = t.waehleDatei(QStringLiteral("fehlt/Bruch.pdf"));
    QString meldung;
    beantworte<QMessageBox>([&meldung](QMessageBox& box) {
        meldung = box.windowTitle() + QLatin1Char('|') + box.text();
        box.accept();
    });
    t.speichere();

    QVERIFY2(meldung.startsWith(QStringLiteral("Speichern nicht möglich|")), qPrintable(meldung));
    QVERIFY2(meldung.contains(QStringLiteral("fehlt")), qPrintable(meldung));
    QVERIFY(!QFileInfo::exists(pfad));
    QVERIFY(t.rechenweg().isVisible());
}

void TstTeilen::druckenOeffnetDenDruckdialog() {
    TeilenTest t;
    QVERIFY(t.oeffne());
    QWidget* eltern = nullptr;
    beantworte<QPrintDialog>([&eltern](QPrintDialog& dialog) {
        eltern = dialog.parentWidget();
        dialog.reject();
    });
    t.klicke(t.knopf(QStringLiteral("bDrucken")));

    QCOMPARE(eltern, &t.rechenweg());
}

void TstTeilen::arbeitsblattStehtNachRechenwegImMenue() {
    TeilenTest t;
    auto* rechenweg = t.form.findChild<QAction*>(QStringLiteral("Rechenweg1"));
    auto* arbeitsblatt = t.form.findChild<QAction*>(QStringLiteral("Arbeitsblatt1"));
    QMenu* menue = menueMit(t.form, rechenweg);
    QVERIFY(menue != nullptr);
    QCOMPARE(menueMit(t.form, arbeitsblatt), menue);
    // After the Rechenweg's commands, before the next group.
    const QList<QAction*> eintraege = menue->actions();
    const qsizetype stelle = eintraege.indexOf(arbeitsblatt);
    QVERIFY(stelle > eintraege.indexOf(rechenweg));
    for (qsizetype i = eintraege.indexOf(rechenweg); i < stelle; ++i)
        QVERIFY(!eintraege[i]->isSeparator());
}

// A worksheet written through the menu item and its dialog holds the tasks
// of all panels, "Gemischte Zahlen" in the direction last pressed.
void TstTeilen::arbeitsblattEnthaeltAlleAufgaben_data() {
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<Panel>("gemischt");
    QTest::newRow("no button pressed") << "" << Panel::GemischtZuBruch;
    QTest::newRow("\"<-\" pressed") << "bNachLinks" << Panel::BruchZuGemischt;
    QTest::newRow("\"<-\", then \"->\"") << "bNachLinks,bNachRechts" << Panel::GemischtZuBruch;
}

void TstTeilen::arbeitsblattEnthaeltAlleAufgaben() {
    QFETCH(QString, knopf);
    QFETCH(Panel, gemischt);
    TeilenTest t;
    QVERIFY(t.zeige());
    for (const auto& [name, text] : {std::pair{"eZ1", "12"},
                                     {"eN1", "18"},
                                     {"eZ3", "3"},
                                     {"eN3", "4"},
                                     {"eN4", "20"},
                                     {"eG", "2"},
                                     {"eGZ1", "1"},
                                     {"eGN1", "3"},
                                     {"eGZ2", "17"},
                                     {"eGN2", "5"},
                                     {"eAZ1", "1"},
                                     {"eAN1", "2"},
                                     {"eSZ1", "5"},
                                     {"eSN1", "6"},
                                     {"eMZ1", "2"},
                                     {"eMN1", "7"},
                                     {"eDZ1", "4"},
                                     {"eDN1", "0"},
                                     {"eTerm", "(1+2)*-2147483648"}}) {
        t.kind(name)->setFocus();
        tippe(t.kind(name), text);
    }
    for (const QString& name : knopf.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        auto* druecken = t.kind<QPushButton>(name);
        druecken->setFocus();
        QTest::keyClick(druecken, Qt::Key_Space);
    }
    t.kind(QStringLiteral("eZ1"))->setFocus();

    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Blatt.pdf"));
    QString vorschlag;
    speichereUnter(pfad, vorschlag);
    klickeBefehl(t.form, "Arbeitsblatt1");

    QCOMPARE(vorschlag, arbeitsblattDateiname(QDate::currentDate()));
    std::vector<Rechenweg::Loesung> erwartet;
    MeinParserXY_Math::TermEngine eigene;
    for (const Panel panel :
         {Panel::Kuerzen, Panel::Erweitern, gemischt, Panel::Addieren, Panel::Subtrahieren,
          Panel::Multiplizieren, Panel::Dividieren, Panel::Term}) {
        erwartet.push_back(Rechenweg::loese(t.form.aufgabe(panel), eigene));
    }
    const QString vergleich = ordner.filePath(QStringLiteral("Vergleich.pdf"));
    QCOMPARE(speichereArbeitsblattAlsPdf(erwartet, QDate::currentDate(), vergleich), QString());
    const QString text = pdfText(pfad);
    QVERIFY2(!text.isNull(), "pdftotext missing or failed");
    QCOMPARE(text, pdfText(vergleich));
    for (const char* teil : {"Aufgaben", "Lösungen", "2147483648", "Ein Nenner ist 0"})
        QVERIFY2(text.contains(QString::fromUtf8(teil)), teil);
}

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication anwendung(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QuotanoTest"));
    TstTeilen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_teilen.moc"
