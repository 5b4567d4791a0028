#include "ui/gemeinsam/Auswahlzugang.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace {

// The entries' list, and the line an editable combo box is typed into, are
// its children.
class AuswahlZugang : public QAccessibleWidget {
public:
    explicit AuswahlZugang(QComboBox* auswahl)
        : QAccessibleWidget(auswahl, QAccessible::ComboBox) {}

    QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Value) return auswahl().currentText();
        QString text = QAccessibleWidget::text(art);
        if (art == QAccessible::Name) {
            text = text.trimmed();
            if (text.endsWith(QLatin1Char(':'))) text.chop(1);
        }
        return text;
    }

    int childCount() const override { return static_cast<int>(kinder().size()); }

    QAccessibleInterface* child(int nummer) const override {
        const QList<QWidget*> liste = kinder();
        if (nummer < 0 || nummer >= liste.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(liste.at(nummer));
    }

    int indexOfChild(const QAccessibleInterface* kind) const override {
        if (kind == nullptr) return -1;
        return static_cast<int>(kinder().indexOf(qobject_cast<QWidget*>(kind->object())));
    }

    QAccessible::State state() const override {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.expandable = true;
        zustand.expanded = auswahl().view()->isVisible();
        zustand.editable = auswahl().isEditable();
        return zustand;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name == showMenuAction() || name == pressAction()) {
            auswahl().showPopup();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

private:
    QComboBox& auswahl() const { return *static_cast<QComboBox*>(widget()); }

    QList<QWidget*> kinder() const {
        QList<QWidget*> liste{auswahl().view()};
        if (auswahl().lineEdit() != nullptr) liste.append(auswahl().lineEdit());
        return liste;
    }
};

QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String("QComboBox"))
        return new AuswahlZugang(static_cast<QComboBox*>(objekt));
    return nullptr;
}

}  // namespace

void richteAuswahlZugangEin() {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(fabrik);
        return true;
    }();
    (void)eingerichtet;
}
