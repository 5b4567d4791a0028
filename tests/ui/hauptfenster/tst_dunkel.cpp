// The main window keeps its light paper look on a dark desktop: its texts
// are dark on light. The "Rechenweg" window follows the desktop.
#include <QGroupBox>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <algorithm>

#include "Fenster.h"
#include "ui/rechenweg/RechenwegFenster.h"

namespace {

QPalette dunklePalette() {
    QPalette dunkel(QColor(53, 53, 53));
    dunkel.setColor(QPalette::WindowText, QColor(235, 235, 235));
    dunkel.setColor(QPalette::Text, QColor(235, 235, 235));
    dunkel.setColor(QPalette::ButtonText, QColor(235, 235, 235));
    dunkel.setColor(QPalette::Base, QColor(35, 35, 35));
    return dunkel;
}

// Whether the area of the picture shows dark writing on a light ground:
// mostly light, with enough dark pixels for a word.
QString dunkelAufHell(const QImage& bild, const QRect& flaeche) {
    std::vector<int> grau;
    for (int y = flaeche.top(); y <= flaeche.bottom(); ++y)
        for (int x = flaeche.left(); x <= flaeche.right(); ++x)
            grau.push_back(qGray(bild.pixel(x, y)));
    if (grau.empty()) return QStringLiteral("leere Fläche");
    std::nth_element(grau.begin(), grau.begin() + grau.size() / 2, grau.end());
    const int grund = grau[grau.size() / 2];
    const auto tinte = std::count_if(grau.begin(), grau.end(), [](int g) { return g < 100; });
    if (grund < 160 || tinte < 15)
        return QStringLiteral("Grund %1, %2 dunkle Pixel").arg(grund).arg(tinte);
    return {};
}

QRect titelVon(QGroupBox* kasten) {
    QStyleOptionGroupBox option;
    option.initFrom(kasten);
    option.text = kasten->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    option.textAlignment = kasten->alignment();
    option.lineWidth = 1;
    option.features = kasten->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    return kasten->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                           kasten);
}

}  // namespace

class TstDunkel : public QObject {
    Q_OBJECT
private slots:
    void hauptfensterBleibtHell_data();
    void hauptfensterBleibtHell();
};

void TstDunkel::hauptfensterBleibtHell_data() {
    QTest::addColumn<bool>("vorDemStart");
    QTest::newRow("dunkel vor dem Start") << true;
    QTest::newRow("dunkel während des Laufs") << false;
}

void TstDunkel::hauptfensterBleibtHell() {
    QFETCH(bool, vorDemStart);
    const QPalette hell = QApplication::palette();
    if (vorDemStart) QApplication::setPalette(dunklePalette());
    {
        Fenster f;
        QVERIFY(f.zeige());
        if (!vorDemStart) QApplication::setPalette(dunklePalette());
        QTest::qWait(20);

        const QImage bild = f.form.grab().toImage();
        for (const char* name : {"GroupBox1", "GroupBox3", "GroupBox7"}) {
            auto* kasten = f.kind<QGroupBox>(name);
            const QRect titel = titelVon(kasten).translated(kasten->mapTo(&f.form, QPoint()));
            const QString fehler = dunkelAufHell(bild, titel);
            QVERIFY2(fehler.isEmpty(), qPrintable(QString(name) + ": " + fehler));
        }

        QMenuBar* menue = f.form.menuBar();
        const QImage menuebild = menue->grab().toImage();
        for (QAction* titel : menue->actions()) {
            const QRect eintrag = menue->actionGeometry(titel);
            const QString fehler = dunkelAufHell(menuebild, eintrag);
            QVERIFY2(fehler.isEmpty(), qPrintable(titel->text() + ": " + fehler));
        }

        // The "Rechenweg" window stays with the desktop's colours.
        RechenwegFenster& rechenweg = f.form.rechenwegFenster();
        QCOMPARE(rechenweg.palette().color(QPalette::Window), QColor(53, 53, 53));
        QCOMPARE(rechenweg.palette().color(QPalette::WindowText), QColor(235, 235, 235));
    }
    QApplication::setPalette(hell);
}

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    TstDunkel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dunkel.moc"
