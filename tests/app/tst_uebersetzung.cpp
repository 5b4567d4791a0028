/*
 * Checks that ladeQtUebersetzung() turns Qt's own texts German and leaves them English when it
 * finds no catalogue. The standard context menu of a line edit serves as the sample.
 */
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

#include "app/Uebersetzung.h"

// Qt's own texts, as the context menu of a field shows them.
class TstUebersetzung : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void kontextmenueDeutsch();
    void ohneKatalogEnglisch();
};

namespace {

QStringList kontextmenue() {
    QLineEdit feld(QStringLiteral("12"));
    // The caller owns this menu; declared after the field, it is destroyed before it.
    const std::unique_ptr<QMenu> menue(feld.createStandardContextMenu());
    QStringList texte;
    for (const QAction* aktion : menue->actions()) {
        // A shortcut may follow the text after a tab: "&Undo\tCtrl+Z" becomes "&Undo".
        if (!aktion->isSeparator()) texte << aktion->text().section(QLatin1Char('\t'), 0, 0);
    }
    return texte;
}

}  // namespace

// A translator left installed would carry over into the next test, which may expect English texts.
void TstUebersetzung::cleanup() {
    for (QTranslator* uebersetzer : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(uebersetzer);
        delete uebersetzer;
    }
}

void TstUebersetzung::kontextmenueDeutsch() {
    QVERIFY(ladeQtUebersetzung(*qApp));
    QCOMPARE(kontextmenue(), (QStringList{"&Rückgängig", "Wieder&herstellen", "&Ausschneiden",
                                          "&Kopieren", "Einf&ügen", "Löschen", "Alles auswählen"}));
}

void TstUebersetzung::ohneKatalogEnglisch() {
    QTemporaryDir leer;
    QVERIFY(leer.isValid());
    // The first directory exists but is empty, the second does not exist.
    for (const QString& verzeichnis : {leer.path(), leer.filePath(QStringLiteral("fehlt"))}) {
        QVERIFY(!ladeQtUebersetzung(*qApp, verzeichnis));
    }
    QVERIFY(qApp->findChildren<QTranslator*>().isEmpty());
    QCOMPARE(kontextmenue(),
             (QStringList{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}));
}

QTEST_MAIN(TstUebersetzung)
#include "tst_uebersetzung.moc"
