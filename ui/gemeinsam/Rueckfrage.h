#pragma once

#include <QMessageBox>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

class QWidget;

// A question in a message box with German buttons, shown modally over its
// window. Enter presses the button `vorgabe`, Esc the button `abbruch`;
// without them Qt's own choice stands.
struct Rueckfrage {
    struct Knopf {
        QString text;
        QMessageBox::ButtonRole rolle;
    };

    QMessageBox::Icon art = QMessageBox::Question;
    QString titel{};
    QString frage{};
    QString erlaeuterung{};  // the informative text below the question; none when empty
    std::vector<Knopf> knoepfe{};
    std::optional<std::size_t> vorgabe{};
    std::optional<std::size_t> abbruch{};

    // The place in `knoepfe` of the button pressed; none when the box was
    // closed without one.
    std::optional<std::size_t> stelle(QWidget& fenster) const;
};
