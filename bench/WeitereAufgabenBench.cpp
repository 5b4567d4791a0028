// One keystroke in the window "Weitere Aufgaben", offscreen: the key event
// goes to a field of a group, the group solves its task again and shows its
// result, and the call returns once the window has been repainted
// (Keystroke/). KeystrokeWithRechenweg/ has the "Rechenweg" window open on the
// typed group, with the picture of the task and its result shown: the call
// returns once that window shows and has painted the new worked solution.
// Every case alternates typing one character and deleting it again.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "bench/MedianReporter.h"
#include "bench/QtStart.h"
#include "engine/ByteCode.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"
#include "ui/hauptfenster/TForm1.h"
#include "ui/rechenweg/RechenwegAnsicht.h"
#include "ui/rechenweg/RechenwegFenster.h"
#include "ui/weitere/Ergebnisanzeige.h"
#include "ui/weitere/WeitereAufgabenFenster.h"

namespace {

using Rechenweg::Panel;

struct KeystrokeCase {
    std::string name;
    Panel panel;
    std::vector<QString> start;  // the group's field texts, in the order of its task
    std::size_t field;           // index of the field typed into
    int cursor;                  // where the character goes in
    char character;
    QString typed;    // the result shown after typing the character
    QString deleted;  // and after deleting it again
};

std::vector<KeystrokeCase> Cases() {
    const std::vector<QString> six{"", "1", "2", "", "3", "4",  "", "2",  "3",
                                   "", "5", "6", "", "7", "12", "", "11", "24"};
    return {
        {"Vergleichen/hauptnenner",
         Panel::Vergleichen,
         {"", "3", "4", "", "4", "5"},
         1,
         1,
         '1',
         "31/4 > 4/5",
         "3/4 < 4/5"},
        {"Ordnen/six", Panel::Ordnen, six, 1, 1, '1', "11/24 < 7/12 < 2/3 < 3/4 < 5/6 < 11/2",
         "11/24 < 1/2 < 7/12 < 2/3 < 3/4 < 5/6"},
        {"TeilVonGroesse/unitChange",
         Panel::TeilVonGroesse,
         {"3", "4", "1 h"},
         2,
         1,
         '0',
         "450 min",
         "45 min"},
        {"AnteilVonGroesse/unitChange",
         Panel::AnteilVonGroesse,
         {"45 min", "1 h"},
         1,
         1,
         '0',
         "3/40",
         "3/4"},
    };
}

// The main window with "Weitere Aufgaben" open and active, on its own engine;
// with the "Rechenweg" window open beside them when asked, its pictures shown.
struct Window {
    bool firstRun;
    MeinParserXY_Math::TermEngine engine;
    TForm1 form{engine, [] {}};
    bool exposed = false;

    explicit Window(bool rechenweg)
        : firstRun([] {
              QSettings().clear();
              QSettings().setValue(QStringLiteral("Rechenweg/bilderZeigen"), true);
              return true;
          }()) {
        form.show();
        exposed = QTest::qWaitForWindowExposed(&form);
        weitere().oeffne();
        exposed = exposed && QTest::qWaitForWindowExposed(&weitere());
        if (rechenweg) {
            form.rechenwegFenster().oeffne();
            exposed = exposed && QTest::qWaitForWindowExposed(&form.rechenwegFenster());
        }
        // The offscreen platform activates every window it shows; the pupil
        // types in "Weitere Aufgaben".
        weitere().activateWindow();
        exposed = exposed &&
                  QTest::qWaitFor([this] { return QApplication::activeWindow() == &weitere(); });
    }

    WeitereAufgabenFenster& weitere() { return form.weitereAufgaben(); }

    QString Shown(Panel panel) { return weitere().ergebnis(panel).text(); }

    // The "Rechenweg" window follows the group and shows its task as it stands.
    bool RechenwegCurrent(Panel panel) {
        MeinParserXY_Math::TermEngine own;
        const Rechenweg::Loesung loesung = Rechenweg::loese(weitere().aufgabe(panel), own);
        return form.rechenwegPanel() == panel &&
               form.rechenwegFenster().ansicht().klartext() ==
                   QString::fromStdString(Rechenweg::loesungAlsText(loesung));
    }

    QLineEdit* Prepare(const KeystrokeCase& c) {
        const std::vector<QLineEdit*> fields = weitere().eingaben(c.panel);
        for (std::size_t i = 0; i < fields.size(); ++i)
            fields[i]->setText(i < c.start.size() ? c.start[i] : QString());
        QLineEdit* field = fields[c.field];
        field->setFocus();
        field->setCursorPosition(c.cursor);
        QCoreApplication::processEvents();
        return field;
    }
};

void TypeOnce(QLineEdit* field, const KeystrokeCase& c, bool insert) {
    if (insert)
        QTest::keyClick(field, c.character);
    else
        QTest::keyClick(field, Qt::Key_Backspace);
}

// Refuses to measure a case whose keystrokes do not reach the group's result
// (and the "Rechenweg" window, when it is open).
bool CheckCase(const KeystrokeCase& c, bool rechenweg) {
    Window window(rechenweg);
    if (!window.exposed) {
        std::fprintf(stderr, "%s: the windows were not shown\n", c.name.c_str());
        return false;
    }
    QLineEdit* field = window.Prepare(c);
    TypeOnce(field, c, true);
    const QString typed = window.Shown(c.panel);
    const bool typedShown = typed == c.typed && (!rechenweg || window.RechenwegCurrent(c.panel));
    TypeOnce(field, c, false);
    const QString deleted = window.Shown(c.panel);
    const bool deletedShown =
        deleted == c.deleted && (!rechenweg || window.RechenwegCurrent(c.panel));
    if (!typedShown || !deletedShown)
        std::fprintf(stderr, "%s: shows \"%s\" and \"%s\"%s\n", c.name.c_str(), qPrintable(typed),
                     qPrintable(deleted), rechenweg ? " (or the Rechenweg does not follow)" : "");
    return typedShown && deletedShown;
}

void Keystroke(benchmark::State& state, const KeystrokeCase& c, bool rechenweg) {
    Window window(rechenweg);
    QLineEdit* field = window.Prepare(c);
    bool insert = true;
    for (auto _ : state) {
        TypeOnce(field, c, insert);
        QCoreApplication::processEvents();
        insert = !insert;
    }
    if (window.Shown(c.panel) != (insert ? c.deleted : c.typed))
        state.SkipWithError("result not updated");
    if (rechenweg && !window.RechenwegCurrent(c.panel))
        state.SkipWithError("Rechenweg window not updated");
}

}  // namespace

int main(int argc, char** argv) {
    return QuotanoBench::RunInQtApplication(argc, argv, [] {
        const std::vector<KeystrokeCase> cases = Cases();
        for (const KeystrokeCase& c : cases) {
            if (!CheckCase(c, false) || !CheckCase(c, true)) return 1;
            benchmark::RegisterBenchmark(("Keystroke/" + c.name).c_str(), Keystroke, c, false)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("KeystrokeWithRechenweg/" + c.name).c_str(), Keystroke, c,
                                         true)
                ->Unit(benchmark::kMicrosecond);
        }

        QuotanoBench::MedianReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        std::printf("\nSummary: medians; goals judged on CPU time\n");
        bool met = true;
        for (const KeystrokeCase& c : cases) {
            met &= QuotanoBench::PrintTimeGoal("Keystroke/" + c.name,
                                               reporter.Of("Keystroke/" + c.name), 5e6);
            met &=
                QuotanoBench::PrintTimeGoal("KeystrokeWithRechenweg/" + c.name,
                                            reporter.Of("KeystrokeWithRechenweg/" + c.name), 5e6);
        }
        benchmark::Shutdown();
        return met ? 0 : 1;
    });
}
