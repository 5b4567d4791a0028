#include "ui/gemeinsam/Bruchstrich.h"

#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QFrame>
#include <QGroupBox>
#include <QMenu>
#include <algorithm>
#include <optional>

namespace {

constexpr const char* Merkmal = "quotanoBruchstrich";

// A plain container with fraction bars among its children, told of without
// them; its other children as Qt tells of them.
class OhneBruchstriche : public QAccessibleWidget {
public:
    OhneBruchstriche(QWidget* widget, QAccessible::Role rolle) : QAccessibleWidget(widget, rolle) {}

    int childCount() const override { return static_cast<int>(kinder().size()); }

    QAccessibleInterface* child(int nummer) const override {
        const QWidgetList liste = kinder();
        if (nummer < 0 || nummer >= liste.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(liste.at(nummer));
    }

    int indexOfChild(const QAccessibleInterface* kind) const override {
        if (kind == nullptr) return -1;
        return static_cast<int>(kinder().indexOf(qobject_cast<QWidget*>(kind->object())));
    }

    QString text(QAccessible::Text art) const override {
        const auto* kasten = qobject_cast<const QGroupBox*>(widget());
        if (art == QAccessible::Name && kasten != nullptr && widget()->accessibleName().isEmpty())
            return QString(kasten->title()).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(art);
    }

private:
    QWidgetList kinder() const {
        QWidgetList liste;
        for (QObject* kind : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(kind);
            if (w != nullptr && !w->isWindow() && !istBruchstrich(*w) &&
                qobject_cast<QFocusFrame*>(w) == nullptr && qobject_cast<QMenu*>(w) == nullptr)
                liste.append(w);
        }
        return liste;
    }
};

// The role Qt gives a container of this kind; none for a widget that Qt
// tells of in a way of its own (a button, a label, a checkable group box).
std::optional<QAccessible::Role> behaelterRolle(const QWidget& widget) {
    for (const QMetaObject* klasse = widget.metaObject(); klasse != nullptr;
         klasse = klasse->superClass()) {
        const QLatin1String name(klasse->className());
        if (name == QLatin1String("QGroupBox"))
            return static_cast<const QGroupBox&>(widget).isCheckable()
                       ? std::nullopt
                       : std::optional(QAccessible::Grouping);
        if (name == QLatin1String("QFrame")) return QAccessible::Border;
        if (name == QLatin1String("QWidget")) return QAccessible::Client;
        if (name.startsWith(QLatin1Char('Q'))) return std::nullopt;
    }
    return std::nullopt;
}

QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt) {
    // Asked once per object, for its own class.
    if (!objekt->isWidgetType() || klasse != QLatin1String(objekt->metaObject()->className()))
        return nullptr;
    auto* widget = static_cast<QWidget*>(objekt);
    const QObjectList& kinder = widget->children();
    const bool mitStrich = std::any_of(kinder.begin(), kinder.end(), [](const QObject* kind) {
        return kind->isWidgetType() && istBruchstrich(*static_cast<const QWidget*>(kind));
    });
    if (!mitStrich) return nullptr;
    const std::optional<QAccessible::Role> rolle = behaelterRolle(*widget);
    return rolle ? new OhneBruchstriche(widget, *rolle) : nullptr;
}

}  // namespace

void richteBruchstrichEin(QFrame& strich) {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(fabrik);
        return true;
    }();
    (void)eingerichtet;
    strich.setAttribute(Qt::WA_TransparentForMouseEvents);
    strich.setProperty(Merkmal, true);
    // Qt may have told of the parent already, e.g. when its title was set;
    // told of again, it is told of without the bar.
    if (QWidget* eltern = strich.parentWidget()) {
        QAccessibleInterface* bisher = QAccessible::queryAccessibleInterface(eltern);
        if (bisher != nullptr && dynamic_cast<OhneBruchstriche*>(bisher) == nullptr &&
            behaelterRolle(*eltern))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(bisher));
    }
}

bool istBruchstrich(const QWidget& widget) { return widget.property(Merkmal).toBool(); }
