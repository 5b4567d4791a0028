#include "app/Anwendung.h"
#include "app/Bildschirmpruefung.h"
#include "app/Programmfenster.h"
#include "app/Startmarke.h"
#include "app/Uebersetzung.h"
#include "engine/ByteCode.h"
#include "ui/gemeinsam/Auswahlzugang.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    // Qt would abort with a long message of its own.
    if (bildschirmFehlt(argc, argv)) {
        std::fprintf(stderr, "%s\n", bildschirmhinweis(argv[0]).c_str());
        return 1;
    }

    Anwendung anwendung(argc, argv);
    ladeQtUebersetzung(anwendung);
    // Not the display name: that would be appended to every window caption.
    QApplication::setApplicationName(QStringLiteral("Quotano"));
    QApplication::setOrganizationName(QStringLiteral("Quotano"));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.quotano.quotano"));
    // Every window's combo boxes, also before the Rechenweg window is built.
    richteAuswahlZugangEin();

    MeinParserXY_Math::TermEngine engine;
    Programmfenster fenster(engine);
    meldeErstesBild(fenster.form1());
    fenster.zeige();
    return anwendung.exec();
}
