// The question in a message box: which button Enter, Esc and a click press,
// and what the box shows.

#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <optional>

#include "blatt/Dialoge.h"
#include "ui/gemeinsam/Rueckfrage.h"

using Rolle = QMessageBox::ButtonRole;

Q_DECLARE_METATYPE(QList<Rolle>)

class TstRueckfrage : public QObject {
    Q_OBJECT
private slots:
    void antwort_data();
    void antwort();
};

void TstRueckfrage::antwort_data() {
    QTest::addColumn<QStringList>("texte");
    QTest::addColumn<QList<Rolle>>("rollen");
    QTest::addColumn<int>("vorgabe");
    QTest::addColumn<int>("abbruch");
    QTest::addColumn<QString>("eingabe");  // "Return", "Escape" or the button clicked
    QTest::addColumn<int>("erwartet");

    const QStringList speichern{QStringLiteral("Speichern"), QStringLiteral("Nicht speichern"),
                                QStringLiteral("Abbrechen")};
    const QList<Rolle> speicherrollen{QMessageBox::AcceptRole, QMessageBox::DestructiveRole,
                                      QMessageBox::RejectRole};
    QTest::newRow("Enter") << speichern << speicherrollen << 0 << 2 << "Return" << 0;
    QTest::newRow("Esc") << speichern << speicherrollen << 0 << 2 << "Escape" << 2;
    QTest::newRow("Klick") << speichern << speicherrollen << 0 << 2 << "Nicht speichern" << 1;

    // Enter and Esc both keep what is there, not the first button.
    const QStringList loeschen{QStringLiteral("Löschen"), QStringLiteral("Abbrechen")};
    const QList<Rolle> loeschrollen{QMessageBox::DestructiveRole, QMessageBox::RejectRole};
    QTest::newRow("Enter behält") << loeschen << loeschrollen << 1 << 1 << "Return" << 1;
    QTest::newRow("Löschen geklickt") << loeschen << loeschrollen << 1 << 1 << "Löschen" << 0;

    // Esc on a button Qt would not choose for it by itself.
    const QStringList spaeter{QStringLiteral("Jetzt"), QStringLiteral("Später")};
    const QList<Rolle> spaeterrollen{QMessageBox::AcceptRole, QMessageBox::DestructiveRole};
    QTest::newRow("Esc ohne Abbrechen") << spaeter << spaeterrollen << 0 << 1 << "Escape" << 1;
}

void TstRueckfrage::antwort() {
    QFETCH(QStringList, texte);
    QFETCH(QList<Rolle>, rollen);
    QFETCH(int, vorgabe);
    QFETCH(int, abbruch);
    QFETCH(QString, eingabe);
    QFETCH(int, erwartet);

    QWidget fenster;
    fenster.resize(400, 300);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));

    Rueckfrage frage{.titel = QStringLiteral("Aufgabenblatt"),
                     .frage = QStringLiteral("Änderungen speichern?"),
                     .erlaeuterung = QStringLiteral("Noch nicht gespeichert.")};
    for (qsizetype i = 0; i < texte.size(); ++i) frage.knoepfe.push_back({texte[i], rollen[i]});
    frage.vorgabe = static_cast<std::size_t>(vorgabe);
    frage.abbruch = static_cast<std::size_t>(abbruch);

    Dialoge dialoge;
    Meldung gezeigt;
    dialoge.erwarte<QMessageBox>([&](QMessageBox& box) {
        gezeigt = liesAb(box);
        if (eingabe == QStringLiteral("Return"))
            QTest::keyClick(&box, Qt::Key_Return);
        else if (eingabe == QStringLiteral("Escape"))
            QTest::keyClick(&box, Qt::Key_Escape);
        else
            klickeKnopf(box, eingabe);
    });
    const std::optional<std::size_t> antwort = frage.stelle(fenster);

    QCOMPARE(dialoge.rest(), QString());
    QCOMPARE(antwort, std::optional(static_cast<std::size_t>(erwartet)));
    QCOMPARE(gezeigt.titel, QStringLiteral("Aufgabenblatt"));
    QCOMPARE(gezeigt.text, QStringLiteral("Änderungen speichern?"));
    QCOMPARE(gezeigt.info, QStringLiteral("Noch nicht gespeichert."));
    QCOMPARE(gezeigt.vorgabe, texte.at(vorgabe));
}

QTEST_MAIN(TstRueckfrage)

#include "tst_rueckfrage.moc"
