// One keystroke in the field "Mein Rechenweg" of the real "Rechenweg"
// window, offscreen, opened beside the main window on 1/2 + 1/3 with the
// settings of a first run: the key event goes to the field, and the call
// returns once the queued events are processed, which repaints the window.
// Each iteration alternates typing one character at the end of the lines and
// deleting it again. Empty/ starts from an empty field, Lines20/ from a path
// of 20 lines (the field at its largest, scrolled), Checked20/ from the same
// path checked before every keystroke (outside the measured time), so that
// each keystroke clears the 20 parts drawn with their marks and the verdict.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/MedianReporter.h"
#include "bench/QtStart.h"
#include "engine/ByteCode.h"
#include "ui/gemeinsam/MeinRechenwegFeld.h"
#include "ui/hauptfenster/TForm1.h"
#include "ui/rechenweg/RechenwegFenster.h"

namespace {

struct Fall {
    std::string name;
    QString lines;
    bool checked;
};

// 1/2 + 1/3, then expanded and reduced by turns, 20 lines in all.
QString TwentyLines() {
    QStringList lines{QStringLiteral("1/2 + 1/3")};
    for (int i = 1; i < 19; ++i)
        lines << (i % 2 == 1 ? QStringLiteral("= 3/6 + 2/6") : QStringLiteral("= 6/12 + 4/12"));
    lines << QStringLiteral("= 5/6");
    return lines.join(QLatin1Char('\n'));
}

// Counts the paint events of a widget.
class Paints : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

struct Window {
    bool firstRun = [] {
        QSettings().clear();
        return true;
    }();
    MeinParserXY_Math::TermEngine engine;
    TForm1 form{engine, [] {}};
    QPlainTextEdit* field = nullptr;
    bool shown = false;

    Window() {
        form.show();
        shown = QTest::qWaitForWindowExposed(&form);
        for (const auto& [name, text] :
             {std::pair{"eAZ1", "1"}, {"eAN1", "2"}, {"eAZ2", "1"}, {"eAN2", "3"}})
            form.findChild<QLineEdit*>(QString::fromLatin1(name))
                ->setText(QString::fromLatin1(text));
        RechenwegFenster& rechenweg = form.rechenwegFenster();
        rechenweg.oeffneMeinenRechenweg();
        shown = shown && QTest::qWaitForWindowExposed(&rechenweg) &&
                QTest::qWaitFor([&] { return QApplication::activeWindow() == &rechenweg; });
        field = &rechenweg.meinWeg().feld();
    }

    void Prepare(const Fall& fall) {
        form.rechenwegFenster().meinWeg().setzeText(fall.lines);
        field->setFocus();
        field->moveCursor(QTextCursor::End);
        QCoreApplication::processEvents();
    }

    void Check() {
        QTest::keyClick(field, Qt::Key_Return, Qt::ControlModifier);
        field->setFocus();
        field->moveCursor(QTextCursor::End);
        QCoreApplication::processEvents();
    }

    std::size_t Parts() { return form.rechenwegFenster().meinWeg().wegzeilen().size(); }
};

void TypeOnce(QPlainTextEdit* field, bool insert) {
    QTest::keyClick(field, insert ? Qt::Key_0 : Qt::Key_Backspace);
    QCoreApplication::processEvents();
}

// Refuses to measure a case whose keystrokes do not reach the field, or
// whose check does not draw its parts and the keystroke clear them.
bool CheckCase(const Fall& fall) {
    Window window;
    if (!window.shown) {
        std::fprintf(stderr, "%s: the window was not shown\n", fall.name.c_str());
        return false;
    }
    window.Prepare(fall);
    if (fall.checked) window.Check();
    const std::size_t before = window.Parts();
    Paints paints;
    window.field->viewport()->installEventFilter(&paints);
    TypeOnce(window.field, true);
    const bool typed =
        window.field->toPlainText() == fall.lines + QLatin1Char('0') && paints.count > 0;
    TypeOnce(window.field, false);
    const bool deleted = window.field->toPlainText() == fall.lines;
    const bool cleared = !fall.checked || (before == 20 && window.Parts() == 0);
    if (!typed || !deleted || !cleared)
        std::fprintf(stderr, "%s: the keystrokes do not reach the field as expected\n",
                     fall.name.c_str());
    return typed && deleted && cleared;
}

void Keystroke(benchmark::State& state, const Fall& fall) {
    Window window;
    window.Prepare(fall);
    bool insert = true;
    for (auto _ : state) {
        if (fall.checked && insert) {
            state.PauseTiming();
            window.Check();
            state.ResumeTiming();
        }
        TypeOnce(window.field, insert);
        insert = !insert;
    }
    if (window.field->toPlainText() != (insert ? fall.lines : fall.lines + QLatin1Char('0')))
        state.SkipWithError("field not updated");
}

}  // namespace

int main(int argc, char** argv) {
    return QuotanoBench::RunInQtApplication(argc, argv, [] {
        const std::vector<Fall> faelle{{"Empty", QString(), false},
                                       {"Lines20", TwentyLines(), false},
                                       {"Checked20", TwentyLines(), true}};
        for (const Fall& fall : faelle) {
            if (!CheckCase(fall)) return 1;
            benchmark::RegisterBenchmark(("MeinRechenwegKeystroke/" + fall.name).c_str(), Keystroke,
                                         fall)
                ->Unit(benchmark::kMicrosecond);
        }
        QuotanoBench::MedianReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        std::printf("\nSummary: medians; goals judged on CPU time\n");
        bool met = true;
        for (const Fall& fall : faelle)
            met &= QuotanoBench::PrintTimeGoal("MeinRechenwegKeystroke/" + fall.name,
                                               reporter.Of("MeinRechenwegKeystroke/" + fall.name),
                                               5e6);
        benchmark::Shutdown();
        return met ? 0 : 1;
    });
}
