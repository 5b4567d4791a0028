#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TAboutBox;
}

// The info window: program name, version and icon, closed by "OK" or Enter.
// Every opening centres it on the screen.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

    void setVisible(bool visible) override;

private:
    std::unique_ptr<Ui::TAboutBox> ui;
};
