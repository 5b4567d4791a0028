#include "ui/gemeinsam/Eingabezeile.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

Eingabezeile::Eingabezeile(QWidget* parent) : QLineEdit(parent) {}

void Eingabezeile::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        fuegeEin(QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// Where the platform has a selection clipboard, a middle click pastes it.
void Eingabezeile::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        fuegeEin(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void Eingabezeile::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menue = createStandardContextMenu();
    // QLineEdit names its paste entry with its own translated text, followed
    // by a tab and the shortcut where the platform shows shortcuts.
    for (QAction* aktion : menue->actions()) {
        if (aktion->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste")) {
            aktion->disconnect(this);
            connect(aktion, &QAction::triggered, this, [this] { fuegeEin(QClipboard::Clipboard); });
        }
    }
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->popup(event->globalPos());
}

void Eingabezeile::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::MenuBarFocusReason) {
        setCursorPosition(0);
    }
}

void Eingabezeile::fuegeEin(QClipboard::Mode quelle) {
    QString text = QGuiApplication::clipboard()->text(quelle);
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) {
        text.chop(1);
    }
    if (!text.isEmpty() || hasSelectedText()) {
        insert(text);
    }
}
