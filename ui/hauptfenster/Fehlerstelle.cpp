#include "ui/hauptfenster/Fehlerstelle.h"

#include <QAccessibleWidget>

namespace {

class FehlerstelleZugang : public QAccessibleWidget {
public:
    explicit FehlerstelleZugang(QWidget* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Name) return widget()->accessibleName();
        return QAccessibleWidget::text(art);
    }
};

QAccessibleInterface* zugangFuerFehlerstelle(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String(Fehlerstelle::staticMetaObject.className())) {
        return new FehlerstelleZugang(static_cast<Fehlerstelle*>(objekt));
    }
    return nullptr;
}

}  // namespace

Fehlerstelle::Fehlerstelle(QWidget* parent) : QLabel(parent) {
    QAccessible::installFactory(&zugangFuerFehlerstelle);
}
