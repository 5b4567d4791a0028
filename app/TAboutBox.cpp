#include "app/TAboutBox.h"

#include "resources/Ressourcen.h"
#include "ui/gemeinsam/Schriften.h"
#include "ui_TAboutBox.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TAboutBox>()) {
    setObjectName(QStringLiteral("AboutBox"));
    ui->setupUi(this);
    setFont(Schrift::sansSerif(11));
    ui->ProgramIcon->setPixmap(Ressourcen::programmsymbol().pixmap(32, 32));

    // The labels grow from their left edge to fit their text; the last one
    // keeps its width and wraps.
    for (QLabel* label : {ui->ProductName, ui->Version, ui->Copyright}) label->adjustSize();
    ui->Comments->resize(ui->Comments->width(),
                         ui->Comments->heightForWidth(ui->Comments->width()));

    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::setVisible(bool visible) {
    if (visible) {
        // With its native window the box knows the size of its frame.
        create();
        if (const QScreen* bildschirm = screen()) {
            QRect rahmen(QPoint(0, 0), frameGeometry().size());
            rahmen.moveCenter(bildschirm->geometry().center());
            move(rahmen.topLeft());
        }
    }
    QDialog::setVisible(visible);
}
