#include "app/TfKurzanleitung.h"

#include "resources/Ressourcen.h"
#include "ui/gemeinsam/Schriften.h"
#include "ui_TfKurzanleitung.h"

TfKurzanleitung::TfKurzanleitung(QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TfKurzanleitung>()) {
    setObjectName(QStringLiteral("fKurzanleitung"));
    ui->setupUi(this);
    setFont(Schrift::sansSerif(11));
    // Opened where it was designed, not centred over the main window.
    move(422, 188);
    ui->RichEdit1->setPlainText(Ressourcen::kurzanleitung());
    ui->RichEdit1->setAccessibleName(windowTitle());
}

TfKurzanleitung::~TfKurzanleitung() = default;
