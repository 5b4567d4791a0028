#include "app/Programmfenster.h"

#include "resources/Ressourcen.h"

#include <initializer_list>

Programmfenster::Programmfenster(MeinParserXY_Math::TermEngine& engine)
    : form1_(engine), fKurzanleitung_(&form1_), aboutBox_(&form1_) {
    const QIcon symbol = Ressourcen::programmsymbol();
    for (QWidget* fenster : std::initializer_list<QWidget*>{&form1_, &fKurzanleitung_, &aboutBox_})
        fenster->setWindowIcon(symbol);
    form1_.setzeNebenfenster(&fKurzanleitung_, &aboutBox_);
}

void Programmfenster::zeige() { form1_.show(); }
