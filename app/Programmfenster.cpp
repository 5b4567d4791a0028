#include "app/Programmfenster.h"

#include "resources/Ressourcen.h"

#include <initializer_list>

Programmfenster::Programmfenster(MeinParserXY_Math::TermEngine& engine)
    : form1(engine), fKurzanleitung(&form1), aboutBox(&form1) {
    const QIcon programmsymbol = Ressourcen::Programmsymbol();
    for (QWidget* fenster : std::initializer_list<QWidget*>{&form1, &fKurzanleitung, &aboutBox})
        fenster->setWindowIcon(programmsymbol);
    form1.setSecondaryWindows(&fKurzanleitung, &aboutBox);
}

void Programmfenster::Zeigen() {
    form1.show();
}
