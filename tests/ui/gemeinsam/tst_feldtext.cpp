#include <QTest>
#include <string>

#include "ui/gemeinsam/FeldText.h"

class TstFeldText : public QObject {
    Q_OBJECT
private slots:
    void eineEinheitJeByte_data();
    void eineEinheitJeByte();
};

void TstFeldText::eineEinheitJeByte_data() {
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QByteArray>("engine");

    QTest::newRow("ASCII bleibt") << QStringLiteral("abs(X-3)*$1F") << QByteArray("abs(X-3)*$1F");
    QTest::newRow("leer") << QString() << QByteArray();
    QTest::newRow("Umlaut") << QStringLiteral("1ä2")
                            << QByteArray(
                                   "1\x80"
                                   "2");
    QTest::newRow("NUL mitten im Text")
        << QString(QStringLiteral("1") + QChar(0) + QStringLiteral("2"))
        << QByteArray(
               "1\0"
               "2",
               3);
    QTest::newRow("Zeichen 127 und 128")
        << QString(QChar(0x7F)) + QChar(0x80) << QByteArray("\x7F\x80", 2);
    QTest::newRow("Ersatzpaar zählt zwei Einheiten")
        << QString::fromUcs4(U"1\U0001F600") << QByteArray("1\x80\x80");
    QTest::newRow("Malpunkt und Malkreuz") << QStringLiteral("2·3×4:5")
                                           << QByteArray(
                                                  "2\xB7"
                                                  "3\xD7"
                                                  "4:5");
    QTest::newRow("Nachbarn der Malzeichen")
        << QStringLiteral("¶¸Ö÷Ø") << QByteArray("\x80\x80\x80\x80\x80");
    QTest::newRow("gleiches unteres Byte, Punktoperator")
        << QString(QChar(0x01B7)) + QChar(0x02D7) + QChar(0x22C5) << QByteArray("\x80\x80\x80");
    QTest::newRow("Euro") << QStringLiteral("€5")
                          << QByteArray(
                                 "\x80"
                                 "5");
}

void TstFeldText::eineEinheitJeByte() {
    QFETCH(QString, feld);
    QFETCH(QByteArray, engine);
    const std::string text = engineText(feld);
    QCOMPARE(QByteArray(text.data(), static_cast<qsizetype>(text.size())), engine);
}

QTEST_APPLESS_MAIN(TstFeldText)
#include "tst_feldtext.moc"
