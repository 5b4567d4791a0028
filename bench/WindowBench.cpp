// One keystroke on the real main window, offscreen: the key event goes to
// the field, the field's change runs the panel's handler, and the call
// returns once the result fields hold the new result (Keystroke/), or once
// the window has also been repainted (KeystrokeAndPaint/). Every case alternates
// typing one character and deleting it again, so each iteration is one
// keystroke and the field moves between two known states.
// KeystrokeWithRechenweg/ does the same with the "Rechenweg" window open on
// the typed panel, its pictures switched off: the call returns once that
// window shows and has painted the new worked solution.
// KeystrokeWithPicture/ has the window's picture of the task and its result
// shown as well, in the shape named by the case.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "bench/MaximalTerms.h"
#include "bench/MedianReporter.h"
#include "bench/QtStart.h"
#include "engine/ByteCode.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"
#include "ui/rechenweg/BildAnsicht.h"
#include "ui/rechenweg/Bildteil.h"
#include "ui/rechenweg/RechenwegAnsicht.h"
#include "ui/rechenweg/RechenwegFenster.h"
#include "ui/hauptfenster/TForm1.h"

namespace {

using Texts = std::vector<std::pair<QString, QString>>;  // field name, text

struct KeystrokeCase {
    std::string name;
    bool atLimit;   // the largest term, or a picture with the most parts drawn
    Texts start;    // field texts set before the keystrokes
    QString field;  // the field typed into
    int cursor;     // where the character goes in
    char character;
    Texts typed;    // result fields after typing the character
    Texts deleted;  // result fields after deleting it again
};

QString Joined(const QString& item, int count) {
    QStringList items;
    for (int k = 0; k < count; ++k) items << item;
    return items.join(QLatin1Char('+'));
}

QString MixedDeepTerm() {
    for (const QuotanoBench::BenchTerm& term : QuotanoBench::MaximalTerms())
        if (term.name == "mixedDeep39") return QString::fromStdString(term.text);
    return {};
}

std::vector<KeystrokeCase> Cases() {
    const QString mixedDeep = MixedDeepTerm();
    // "1+x+...+x" with 509 variables fills the code buffer to its last byte.
    const QString fullField = QStringLiteral("1+") + Joined(QStringLiteral("x"), 509);
    return {
        {"TermPanel/short",
         false,
         {{"eTerm", "1"}},
         "eTerm",
         1,
         '2',
         {{"e4TZ", "12"}, {"e4TN", "1"}},
         {{"e4TZ", "1"}, {"e4TN", "1"}}},
        // A leading zero before the innermost 1 keeps the term's value and
        // code size: the whole 1020-byte code is compiled and run each time.
        {"TermPanel/maximal",
         true,
         {{"eTerm", mixedDeep}},
         "eTerm",
         static_cast<int>(mixedDeep.indexOf(QLatin1Char('1'))),
         '0',
         {{"e4TZ", "1"}, {"e4TN", "1"}},
         {{"e4TZ", "1"}, {"e4TN", "1"}}},
        // Deleting the 2 leaves "1+": the error path with its caret.
        {"TermPanel/errorAndBack",
         false,
         {{"eTerm", "1+"}},
         "eTerm",
         2,
         '2',
         {{"e4TZ", "3"}, {"e4TN", "1"}},
         {{"e4TZ", "3"}, {"e4TN", "1"}}},
        {"AddPanel/short",
         false,
         {{"eAZ1", "1"}, {"eAN1", "2"}, {"eAZ2", "1"}, {"eAN2", "3"}},
         "eAZ1",
         1,
         '2',
         {{"eAZ3", "19"}, {"eAN3", "3"}},
         {{"eAZ3", "5"}, {"eAN3", "6"}}},
        {"AddPanel/large",
         false,
         {{"eAZ1", "214748364"}, {"eAN1", "2147483646"}, {"eAZ2", "1"}, {"eAN2", "2147483646"}},
         "eAZ1",
         9,
         '7',
         {{"eAZ3", "1073741824"}, {"eAN3", "1073741823"}},
         {{"eAZ3", "214748365"}, {"eAN3", "2147483646"}}},
        {"AddPanel/maximal",
         true,
         {{"eAZ1", fullField}, {"eAN1", "7"}, {"eAZ2", "1"}, {"eAN2", "7"}},
         "eAZ1",
         1,
         '0',
         {{"eAZ3", "11"}, {"eAN3", "7"}},
         {{"eAZ3", "2"}, {"eAN3", "7"}}},
        // 99/10 + 1/100 = 991/100: ten bars of 100 parts each, every part
        // line drawn; back to 99/10 + 1/10 = 10.
        {"AddPanel/pictureLimit",
         true,
         {{"eAZ1", "99"}, {"eAN1", "10"}, {"eAZ2", "1"}, {"eAN2", "10"}},
         "eAN2",
         2,
         '0',
         {{"eAZ3", "991"}, {"eAN3", "100"}},
         {{"eAZ3", "10"}, {"eAN3", "1"}}},
    };
}

// A shown main window on its own engine, with a silent beep; with the
// "Rechenweg" window open beside it when asked.
struct Window {
    // Each window starts as at a first run: whether the "Rechenweg" window
    // was open at the end of the last one is forgotten; its pictures are
    // shown or not as asked.
    bool firstRun;
    MeinParserXY_Math::TermEngine engine;
    TForm1 form{engine, [] {}};
    bool exposed = false;

    explicit Window(bool rechenweg = false, bool bilder = false)
        : firstRun([bilder] {
              QSettings().clear();
              QSettings().setValue(QStringLiteral("Rechenweg/bilderZeigen"), bilder);
              return true;
          }()) {
        form.show();
        exposed = QTest::qWaitForWindowExposed(&form);
        if (rechenweg) {
            form.activateWindow();
            exposed = exposed && QTest::qWaitForWindowActive(&form);
            form.rechenwegFenster().oeffne();
            exposed = exposed && QTest::qWaitForWindowExposed(&form.rechenwegFenster());
            // The offscreen platform activates every window it shows; the
            // pupil types in the main window. (Qt Test counts the main window
            // as active also while its own "Rechenweg" window is.)
            form.activateWindow();
            exposed = exposed &&
                      QTest::qWaitFor([this] { return QApplication::activeWindow() == &form; });
        }
    }

    // The "Rechenweg" window shows the worked solution of the panel's task
    // as it stands now.
    bool RechenwegCurrent() {
        MeinParserXY_Math::TermEngine own;
        const Rechenweg::Loesung loesung =
            Rechenweg::loese(form.aufgabe(form.rechenwegPanel()), own);
        return form.rechenwegFenster().ansicht().klartext() ==
               QString::fromStdString(Rechenweg::loesungAlsText(loesung));
    }

    // The "Rechenweg" window names the result fields: as its result line,
    // or in the line below it where the school writes the result otherwise.
    bool RechenwegShows(const Texts& result) {
        const QString fields = QStringLiteral("%1/%2").arg(result[0].second, result[1].second);
        const QString zeile =
            form.rechenwegFenster().ansicht().klartext().section(QLatin1Char('\n'), -1);
        return zeile == QStringLiteral("Ergebnis: ") + fields ||
               zeile.startsWith(QStringLiteral("Im Hauptfenster steht ") + fields +
                                QLatin1Char(';'));
    }

    QLineEdit* Field(const QString& name) { return form.findChild<QLineEdit*>(name); }

    bool Shows(const Texts& texts) {
        for (const auto& [name, text] : texts) {
            QLineEdit* field = Field(name);
            if (field == nullptr || field->text() != text) return false;
        }
        return true;
    }

    QLineEdit* Prepare(const KeystrokeCase& c) {
        for (const auto& [name, text] : c.start) Field(name)->setText(text);
        QLineEdit* field = Field(c.field);
        field->setFocus();
        field->setCursorPosition(c.cursor);
        return field;
    }
};

void TypeOnce(QLineEdit* field, const KeystrokeCase& c, bool insert) {
    if (insert)
        QTest::keyClick(field, c.character);
    else
        QTest::keyClick(field, Qt::Key_Backspace);
}

// Refuses to measure a case whose keystrokes do not reach the result fields
// (and the "Rechenweg" window, when it is open).
bool CheckCase(const KeystrokeCase& c, bool rechenweg, bool bilder = false) {
    Window window(rechenweg, bilder);
    if (!window.exposed) {
        std::fprintf(stderr, "%s: the window was not shown\n", c.name.c_str());
        return false;
    }
    QLineEdit* field = window.Prepare(c);
    TypeOnce(field, c, true);
    const bool typed = window.Shows(c.typed) && (!rechenweg || window.RechenwegShows(c.typed));
    TypeOnce(field, c, false);
    // A failing task keeps the panel's last result; the Rechenweg says why.
    const bool deleted = window.Shows(c.deleted) && (!rechenweg || window.RechenwegCurrent());
    if (!typed || !deleted)
        std::fprintf(stderr, "%s: the result fields do not show the expected result\n",
                     c.name.c_str());
    const bool bild = rechenweg && window.form.rechenwegFenster().bildteil().ansicht().isVisible();
    if (rechenweg && bild != bilder)
        std::fprintf(stderr, "%s: the picture is %s\n", c.name.c_str(), bild ? "shown" : "missing");
    return typed && deleted && (!rechenweg || bild == bilder);
}

// With paint, the events that the change left queued (the repaint of the
// changed fields into the offscreen backing store) are processed too.
void Keystroke(benchmark::State& state, const KeystrokeCase& c, bool paint, bool rechenweg,
               bool bilder) {
    Window window(rechenweg, bilder);
    QLineEdit* field = window.Prepare(c);
    QCoreApplication::processEvents();
    bool insert = true;
    for (auto _ : state) {
        TypeOnce(field, c, insert);
        if (paint) QCoreApplication::processEvents();
        insert = !insert;
    }
    if (!window.Shows(insert ? c.deleted : c.typed))
        state.SkipWithError("result fields not updated");
    if (rechenweg && !insert && !window.RechenwegShows(c.typed))
        state.SkipWithError("Rechenweg window not updated");
}

}  // namespace

int main(int argc, char** argv) {
    return QuotanoBench::RunInQtApplication(argc, argv, [] {
        const std::vector<KeystrokeCase> cases = Cases();
        for (const KeystrokeCase& c : cases) {
            if (!CheckCase(c, false) || !CheckCase(c, true) || !CheckCase(c, true, true)) return 1;
            benchmark::RegisterBenchmark(("Keystroke/" + c.name).c_str(), Keystroke, c, false,
                                         false, false)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("KeystrokeAndPaint/" + c.name).c_str(), Keystroke, c,
                                         true, false, false)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("KeystrokeWithRechenweg/" + c.name).c_str(), Keystroke, c,
                                         true, true, false)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("KeystrokeWithPicture/" + c.name).c_str(), Keystroke, c,
                                         true, true, true)
                ->Unit(benchmark::kMicrosecond);
        }

        QuotanoBench::MedianReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        std::printf("\nSummary: medians; goals judged on CPU time\n");
        bool met = true;
        for (const KeystrokeCase& c : cases) {
            met &= QuotanoBench::PrintTimeGoal("Keystroke/" + c.name,
                                               reporter.Of("Keystroke/" + c.name), 1e6);
            QuotanoBench::PrintTimeGoal("KeystrokeAndPaint/" + c.name,
                                        reporter.Of("KeystrokeAndPaint/" + c.name), 1e6);
            met &= QuotanoBench::PrintTimeGoal("KeystrokeWithRechenweg/" + c.name,
                                               reporter.Of("KeystrokeWithRechenweg/" + c.name),
                                               c.atLimit ? 30e6 : 5e6);
            met &= QuotanoBench::PrintTimeGoal("KeystrokeWithPicture/" + c.name,
                                               reporter.Of("KeystrokeWithPicture/" + c.name),
                                               c.atLimit ? 50e6 : 16e6);
        }
        benchmark::Shutdown();
        return met ? 0 : 1;
    });
}
