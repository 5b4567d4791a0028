#include "ui/gemeinsam/Rueckfrage.h"

#include <QPushButton>

std::optional<std::size_t> Rueckfrage::stelle(QWidget& fenster) const {
    QMessageBox box(art, titel, frage, QMessageBox::NoButton, &fenster);
    if (!erlaeuterung.isEmpty()) box.setInformativeText(erlaeuterung);
    std::vector<QPushButton*> gebaut;
    for (const Knopf& k : knoepfe) gebaut.push_back(box.addButton(k.text, k.rolle));
    if (vorgabe) box.setDefaultButton(gebaut.at(*vorgabe));
    if (abbruch) box.setEscapeButton(gebaut.at(*abbruch));
    box.exec();
    for (std::size_t i = 0; i < gebaut.size(); ++i)
        if (box.clickedButton() == gebaut[i]) return i;
    return std::nullopt;
}
