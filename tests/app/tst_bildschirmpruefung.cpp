/*
 * Tests bildschirmFehlt(), which tells from the environment and the command line whether a display
 * is missing. Each row sets three variables, builds an argv and compares the answer. Because the
 * variables belong to the whole process, init() saves them before every row and cleanup() writes
 * them back.
 */
#include <QTest>

#include <vector>

#include "app/Bildschirmpruefung.h"

class TstBildschirmpruefung : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fehltNurOhneAnzeigeFuerEinFenstersystem_data();
    void fehltNurOhneAnzeigeFuerEinFenstersystem();

private:
    QByteArray display, waylandDisplay, plattform;
};

void TstBildschirmpruefung::init() {
    display = qgetenv("DISPLAY");
    waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    plattform = qgetenv("QT_QPA_PLATFORM");
}

void TstBildschirmpruefung::cleanup() {
    qputenv("DISPLAY", display);
    qputenv("WAYLAND_DISPLAY", waylandDisplay);
    qputenv("QT_QPA_PLATFORM", plattform);
}

void TstBildschirmpruefung::fehltNurOhneAnzeigeFuerEinFenstersystem_data() {
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("qpa");
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<bool>("fehlt");
    const QStringList keine;
    // An empty value has to count as not set: the test writes all three variables, here with empty
    // texts, and expects the display to be missing.
    QTest::newRow("nichts gesetzt")
        << QByteArray() << QByteArray() << QByteArray() << keine << true;
    QTest::newRow("X11") << QByteArray(":0") << QByteArray() << QByteArray() << keine << false;
    QTest::newRow("Wayland") << QByteArray() << QByteArray("wayland-0") << QByteArray() << keine
                             << false;
    QTest::newRow("xcb verlangt") << QByteArray() << QByteArray() << QByteArray("xcb") << keine
                                  << true;
    QTest::newRow("wayland verlangt")
        << QByteArray() << QByteArray() << QByteArray("wayland") << keine << true;
    QTest::newRow("offscreen") << QByteArray() << QByteArray() << QByteArray("offscreen") << keine
                               << false;
    // Options follow the platform's name after a colon, so "vnc" must be recognised in front of
    // them.
    QTest::newRow("vnc mit Optionen")
        << QByteArray() << QByteArray() << QByteArray("vnc:size=800x600") << keine << false;
    QTest::newRow("-platform offscreen") << QByteArray() << QByteArray() << QByteArray()
                                         << QStringList{"-platform", "offscreen"} << false;
    QTest::newRow("--platform minimal") << QByteArray() << QByteArray() << QByteArray()
                                        << QStringList{"--platform", "minimal"} << false;
    // The command line outranks the variable: offscreen alone needs no display, as a row above
    // shows, but xcb does.
    QTest::newRow("-platform xcb schlägt offscreen")
        << QByteArray() << QByteArray() << QByteArray("offscreen")
        << QStringList{"-platform", "xcb"} << true;
    // No name follows, so the entry after "-platform" is argv's closing null pointer.
    QTest::newRow("-platform ohne Namen")
        << QByteArray() << QByteArray() << QByteArray() << QStringList{"-platform"} << true;
}

void TstBildschirmpruefung::fehltNurOhneAnzeigeFuerEinFenstersystem() {
    // This local hides the member of the same name, which keeps the saved value for cleanup().
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, qpa);
    QFETCH(QStringList, argumente);
    QFETCH(bool, fehlt);
    qputenv("DISPLAY", display);
    qputenv("WAYLAND_DISPLAY", wayland);
    qputenv("QT_QPA_PLATFORM", qpa);

    std::vector<QByteArray> texte{QByteArrayLiteral("quotano")};
    for (const QString& argument : argumente) texte.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    // The pointers lead into texte, so it is filled completely first and lives until the call is
    // over. With "-platform xcb" it holds 3 texts and argv 4 entries, the last one null and not
    // counted.
    for (QByteArray& text : texte) argv.push_back(text.data());
    argv.push_back(nullptr);

    QCOMPARE(bildschirmFehlt(int(texte.size()), argv.data()), fehlt);
}

QTEST_GUILESS_MAIN(TstBildschirmpruefung)
#include "tst_bildschirmpruefung.moc"
