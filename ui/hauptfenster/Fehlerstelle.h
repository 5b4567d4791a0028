#pragma once

#include <QLabel>

// The label under the term field that marks a faulty place. Its accessible
// name is only the one set on it: a plain label in a group box would be
// announced by the box's title while it shows nothing.
class Fehlerstelle : public QLabel {
    Q_OBJECT
public:
    explicit Fehlerstelle(QWidget* parent = nullptr);
};
