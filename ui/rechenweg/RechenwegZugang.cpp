#include "ui/rechenweg/RechenwegZugang.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <algorithm>
#include <QPointer>
#include <vector>

#include "ui/rechenweg/RechenwegAnsicht.h"

namespace {

// One line of the list; it asks the view for its text each time, so it never
// tells of a line that is gone.
class SchrittZugang : public QAccessibleInterface {
public:
    SchrittZugang(RechenwegAnsicht& ansicht, int nummer) : ansicht_(&ansicht), nummer_(nummer) {}

    bool isValid() const override {
        return ansicht_ != nullptr && nummer_ < ansicht_->zeilenzahl();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent()->window(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(ansicht_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text art) const override {
        if (!isValid() || art != QAccessible::Name) return {};
        return ansicht_->zeilenSprechtext(nummer_);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) return {};
        const QRect flaeche = ansicht_->zeilenRechteck(nummer_);
        return QRect(ansicht_->mapToGlobal(flaeche.topLeft()), flaeche.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State zustand;
        zustand.selectable = true;
        zustand.readOnly = true;
        if (!isValid()) {
            zustand.invalid = true;
            return zustand;
        }
        zustand.selected = ansicht_->hervorgehoben() == nummer_;
        const QRect flaeche = ansicht_->zeilenRechteck(nummer_);
        zustand.offscreen = !ansicht_->visibleRegion().intersects(flaeche);
        return zustand;
    }

private:
    QPointer<RechenwegAnsicht> ansicht_;
    int nummer_;
};

// The lines of the solution as a list.
class SchritteZugang : public QAccessibleWidget {
public:
    explicit SchritteZugang(RechenwegAnsicht* ansicht)
        : QAccessibleWidget(ansicht, QAccessible::List) {}

    ~SchritteZugang() override {
        for (SchrittZugang* schritt : schritte_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(schritt));
    }

    int childCount() const override { return ansicht().zeilenzahl(); }

    QAccessibleInterface* child(int nummer) const override {
        if (nummer < 0 || nummer >= childCount()) return nullptr;
        while (static_cast<int>(schritte_.size()) <= nummer) {
            auto* neu = new SchrittZugang(ansicht(), static_cast<int>(schritte_.size()));
            QAccessible::registerAccessibleInterface(neu);
            schritte_.push_back(neu);
        }
        return schritte_[static_cast<std::size_t>(nummer)];
    }

    int indexOfChild(const QAccessibleInterface* kind) const override {
        for (std::size_t i = 0; i < schritte_.size(); ++i) {
            if (schritte_[i] == kind && static_cast<int>(i) < childCount())
                return static_cast<int>(i);
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* schritt = child(i);
            if (schritt->rect().contains(x, y)) return schritt;
        }
        return nullptr;
    }

private:
    RechenwegAnsicht& ansicht() const { return *static_cast<RechenwegAnsicht*>(widget()); }

    mutable std::vector<SchrittZugang*> schritte_;
};

// The verdict: a read-only text whose name is "Bewertung" and whose text,
// which a screen reader can walk through and select, is the verdict.
class UrteilZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit UrteilZugang(QLabel* urteil) : QAccessibleWidget(urteil, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType art) override {
        if (art == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    QAccessible::State state() const override {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.readOnly = true;
        zustand.selectableText = true;
        return zustand;
    }

    QString text(int anfang, int ende) const override {
        return inhalt().mid(anfang, ende - anfang);
    }
    int characterCount() const override { return static_cast<int>(inhalt().size()); }
    QString text(QAccessible::Text art) const override { return QAccessibleWidget::text(art); }

    void selection(int, int* anfang, int* ende) const override {
        *anfang = label().selectionStart();
        *ende = *anfang < 0 ? -1 : *anfang + static_cast<int>(label().selectedText().size());
    }
    int selectionCount() const override { return label().hasSelectedText() ? 1 : 0; }
    void addSelection(int anfang, int ende) override { setSelection(0, anfang, ende); }
    void removeSelection(int) override { label().setSelection(0, 0); }
    void setSelection(int, int anfang, int ende) override {
        label().setSelection(anfang, ende - anfang);
    }
    int cursorPosition() const override { return std::max(0, label().selectionStart()); }
    void setCursorPosition(int position) override { label().setSelection(position, 0); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* anfang, int* ende) const override {
        *anfang = 0;
        *ende = characterCount();
        return {};
    }

private:
    QLabel& label() const { return *static_cast<QLabel*>(widget()); }
    QString inhalt() const { return label().text(); }
};

QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String("QLabel") && objekt->objectName() == QLatin1String("Bewertung"))
        return new UrteilZugang(static_cast<QLabel*>(objekt));
    if (klasse == QLatin1String("RechenwegAnsicht"))
        return new SchritteZugang(static_cast<RechenwegAnsicht*>(objekt));
    if (klasse == QLatin1String("BildAnsicht"))
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Graphic);
    if (klasse == QLatin1String("RechenwegFenster"))
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Window);
    return nullptr;
}

}  // namespace

void richteRechenwegZugangEin() {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(fabrik);
        return true;
    }();
    (void)eingerichtet;
}

void meldeSchritte(RechenwegAnsicht& ansicht) {
    QAccessibleEvent ereignis(&ansicht, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ereignis);
    QAccessibleEvent umbau(&ansicht, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&umbau);
}

void meldeAuswahl(RechenwegAnsicht& ansicht, int vorher, int neu) {
    if (vorher >= 0) {
        QAccessibleEvent weg(&ansicht, QAccessible::SelectionRemove);
        weg.setChild(vorher);
        QAccessible::updateAccessibility(&weg);
    }
    if (neu >= 0) {
        QAccessibleEvent dazu(&ansicht, QAccessible::SelectionAdd);
        dazu.setChild(neu);
        QAccessible::updateAccessibility(&dazu);
    }
}
