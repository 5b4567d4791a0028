#pragma once

#include <QGroupBox>
#include <QString>
#include <memory>
#include <vector>

#include "rechenweg/sprache/Sprechtext.h"
#include "rechenweg/sprache/Vorlesetext.h"

class QLabel;
class QPlainTextEdit;
class QVBoxLayout;
class Wegzeile;

namespace Rechenweg {
// Declared only, as in Wegzeile.h.
struct Wegurteil;
}  // namespace Rechenweg

// The group "Mein Rechenweg": a field of several lines where the pupil types
// the calculation as in the exercise book, and below it, once checked, each
// part of it drawn as written fractions with its mark and note, and the
// teacher's line under them. Tab leaves the field; Ctrl+Enter in it asks for
// the check. Each checked part tells screen readers in spoken German what
// stands there, its mark and note. Typing clears the marks, which belong to
// the lines as they were checked. The group folds up to its title by the
// check box there (it is open unless told otherwise).
class MeinRechenwegFeld : public QGroupBox {
    Q_OBJECT
public:
    static inline const QString Beispiel = QStringLiteral("1/2 + 1/3\n= 3/6 + 2/6\n= 5/6");

    explicit MeinRechenwegFeld(QWidget* parent = nullptr);
    ~MeinRechenwegFeld() override;

    QPlainTextEdit& feld() { return *feld_; }
    QString text() const;
    // Replaces the lines without reporting them as typed; the marks go.
    void setzeText(const QString& text);

    // The marks of the lines as they stand now.
    void zeigeUrteil(const Rechenweg::Wegurteil& urteil);
    void vergissUrteil();
    bool hatUrteil() const { return urteil_ != nullptr; }

    // The checked parts as Vorlesen reads them, each with the worked
    // solution's step for its place; none while unchecked.
    std::vector<Rechenweg::Vorlesezeile> vorlesezeilen(Rechenweg::Sprechweise weise) const;

    // The checked parts in order, and the teacher's line shown under them.
    const std::vector<Wegzeile*>& wegzeilen() const { return wegzeilen_; }
    QLabel& zusammenfassung() { return *zusammenfassung_; }

    void setzeSprechweise(Rechenweg::Sprechweise weise);
    // Without the teacher's line, for a window whose verdict shows it.
    void setzeOhneZusammenfassung(bool ohne);

    // The Tab stops in order: the title's check box, the field, then the
    // checked parts.
    std::vector<QWidget*> tabfolge();

signals:
    // The pupil changed the lines.
    void bearbeitet(const QString& text);
    void pruefenGewuenscht();
    // The checked parts were shown or cleared.
    void urteilGeaendert();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool kuerzeAufHoechstlaenge();
    void passeHoeheAn();
    void benenne();

    QWidget* inhalt_;
    QPlainTextEdit* feld_;
    QWidget* zeilenteil_;
    QVBoxLayout* zeilen_;
    QLabel* zusammenfassung_;
    std::vector<Wegzeile*> wegzeilen_;
    std::unique_ptr<Rechenweg::Wegurteil> urteil_;
    Rechenweg::Sprechweise sprechweise_ = Rechenweg::Sprechweise::Schule;
    bool setzt_ = false;
    bool ohneZusammenfassung_ = false;
    int sichtbareZeilen_ = 0;
};
