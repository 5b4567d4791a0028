#include "app/Programmfenster.h"

#include "resources/Ressourcen.h"

Programmfenster::Programmfenster(MeinParserXY_Math::TermEngine& engine) : form1_(engine) {
    form1_.setWindowIcon(Ressourcen::programmsymbol());
    form1_.setzeNebenfenster([this]() -> QDialog& { return kurzanleitung(); },
                             [this]() -> QDialog& { return aboutBox(); });
}

void Programmfenster::zeige() { form1_.show(); }

TfKurzanleitung& Programmfenster::kurzanleitung() {
    if (fKurzanleitung_ == nullptr) {
        fKurzanleitung_ = new TfKurzanleitung(&form1_);
        fKurzanleitung_->setWindowIcon(Ressourcen::programmsymbol());
    }
    return *fKurzanleitung_;
}

TAboutBox& Programmfenster::aboutBox() {
    if (aboutBox_ == nullptr) {
        aboutBox_ = new TAboutBox(&form1_);
        aboutBox_->setWindowIcon(Ressourcen::programmsymbol());
    }
    return *aboutBox_;
}
