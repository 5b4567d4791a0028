/*
 * Checks that an exception thrown in an event handler is reported in a message box and does not
 * end the event loop. Werfer throws when its event is delivered, a timer reads and answers the
 * box, and a second event shows that delivery goes on. The program's own application class must be
 * the running one, so main() builds it instead of leaving that to Qt Test's standard main.
 */
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <stdexcept>

#include "app/Anwendung.h"

namespace {

// Throws from its event handler on QEvent::User and counts every other
// user event it receives.
class Werfer : public QObject {
public:
    explicit Werfer(bool standardAusnahme) : standardAusnahme(standardAusnahme) {}
    int weitere = 0;

protected:
    bool event(QEvent* ereignis) override {
        if (ereignis->type() == QEvent::User) {
            if (standardAusnahme) throw std::overflow_error("Division durch Null");
            throw 42;
        }
        // The throwing type itself does not get this far; QEvent::User + 1 does and is counted.
        if (ereignis->type() > QEvent::User) {
            ++weitere;
            return true;
        }
        return QObject::event(ereignis);
    }

private:
    bool standardAusnahme;
};

}  // namespace

class TstAnwendung : public QObject {
    Q_OBJECT
private slots:
    void ausnahmeWirdGemeldetUndDieSchleifeLaeuftWeiter_data();
    void ausnahmeWirdGemeldetUndDieSchleifeLaeuftWeiter();
};

void TstAnwendung::ausnahmeWirdGemeldetUndDieSchleifeLaeuftWeiter_data() {
    QTest::addColumn<bool>("standardAusnahme");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("std::exception") << true << QStringLiteral("Division durch Null");
    // Here an int is thrown, which is no std::exception and has no text to show, so the general
    // message is expected.
    QTest::newRow("andere Ausnahme") << false << QStringLiteral("Unbekannter Fehler.");
}

void TstAnwendung::ausnahmeWirdGemeldetUndDieSchleifeLaeuftWeiter() {
    QFETCH(bool, standardAusnahme);
    QFETCH(QString, meldung);
    Werfer werfer(standardAusnahme);

    // Answers the report as soon as it is shown.
    QString gemeldet;
    QTimer beantworter;
    connect(&beantworter, &QTimer::timeout, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            gemeldet = box->text();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    // Polls every 10 ms, because the box appears only while QTRY_COMPARE below is running the
    // event loop.
    beantworter.start(10);

    QCoreApplication::postEvent(&werfer, new QEvent(QEvent::User));
    QTRY_COMPARE(gemeldet, meldung);

    QCoreApplication::postEvent(&werfer, new QEvent(QEvent::Type(QEvent::User + 1)));
    QTRY_COMPARE(werfer.weitere, 1);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

int main(int argc, char* argv[]) {
    Anwendung anwendung(argc, argv);
    TstAnwendung test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_anwendung.moc"
