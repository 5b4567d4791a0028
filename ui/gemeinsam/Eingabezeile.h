#pragma once

#include <QClipboard>
#include <QLineEdit>

// A line edit for text the user types or pastes. A paste drops the line
// breaks and carriage returns at its end, so a number copied as a line
// pastes as the number; breaks inside the pasted text stay and are judged
// like typed characters. Losing the focus scrolls the text back to its
// first character, except to a menu: after it typing goes on where it stood.
class Eingabezeile : public QLineEdit {
    Q_OBJECT
public:
    explicit Eingabezeile(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void fuegeEin(QClipboard::Mode quelle);
};
