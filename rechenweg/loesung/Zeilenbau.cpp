#include "rechenweg/loesung/Zeilenbau.h"

#include <utility>

namespace Rechenweg {

Element zahl(Gross wert) { return {Zahl{wert}}; }
Element bruch(Gross z, Gross n) { return {Bruch{z, n}}; }
Element bruch(Bruch wert) { return {wert}; }
Element gemischt(Gross ganz, Gross z, Gross n) { return {GemischteZahl{ganz, z, n}}; }
Element zeichen(Zeichen art) { return {art}; }
Element text(std::string inhalt) { return {Text{std::move(inhalt)}}; }
Element bruchterm(Zeile zaehler, Zeile nenner) {
    return {Bruchterm{std::move(zaehler), std::move(nenner)}};
}

bool istNegativ(const Element& element) {
    if (const auto* z = std::get_if<Zahl>(&element.inhalt)) return z->wert < 0;
    if (const auto* b = std::get_if<Bruch>(&element.inhalt)) return b->z < 0 || b->n < 0;
    if (const auto* g = std::get_if<GemischteZahl>(&element.inhalt))
        return g->ganz < 0 || g->z < 0 || g->n < 0;
    if (const auto* t = std::get_if<Bruchterm>(&element.inhalt))
        return beginntNegativ(t->zaehler) || beginntNegativ(t->nenner);
    return false;
}

bool beginntNegativ(const Zeile& zeile) {
    if (zeile.empty()) return false;
    const auto* z = std::get_if<Zeichen>(&zeile.front().inhalt);
    return (z != nullptr && *z == Zeichen::Minus) || istNegativ(zeile.front());
}

void operandAn(Zeile& zeile, Element operand) {
    const bool klammern = istNegativ(operand);
    if (klammern) zeile.push_back(zeichen(Zeichen::KlammerAuf));
    zeile.push_back(std::move(operand));
    if (klammern) zeile.push_back(zeichen(Zeichen::KlammerZu));
}

Zeile rechnung(Element a, Zeichen op, Element b) {
    Zeile zeile{std::move(a), zeichen(op)};
    operandAn(zeile, std::move(b));
    return zeile;
}

void anhaengen(Zeile& zeile, const Zeile& weitere) {
    zeile.insert(zeile.end(), weitere.begin(), weitere.end());
}

Element wert(Bruch b) { return b.n == 1 ? zahl(b.z) : bruch(b); }

}  // namespace Rechenweg
