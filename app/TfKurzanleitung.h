#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfKurzanleitung;
}

// The quick guide: a fixed tool window at a fixed screen position with the
// guide text in an editable view. It is created once and only shown and
// hidden, so its scroll position and any edit last until the program ends.
class TfKurzanleitung : public QDialog {
    Q_OBJECT
public:
    explicit TfKurzanleitung(QWidget* parent = nullptr);
    ~TfKurzanleitung() override;

private:
    std::unique_ptr<Ui::TfKurzanleitung> ui;
};
