// drawresources OUTPUT_DIR
// Writes background.png, quotano.png and the same icon as quotano.ico (for
// the Windows program file and its installer) into OUTPUT_DIR.
#include "BackgroundPicture.h"
#include "ExercisePath.h"
#include "ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

bool save(const QImage& image, const QDir& dir, const QString& name, const char* format) {
    const QString path = dir.filePath(name);
    if (image.isNull() || !image.save(path, format)) {
        std::fprintf(stderr, "drawresources: cannot draw or write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Text outlines need the font database, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawresources OUTPUT_DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const bool ok =
        save(drawBackgroundPicture(exercisePath()), dir, QStringLiteral("background.png"), "PNG") &&
        save(drawProgramIcon(), dir, QStringLiteral("quotano.png"), "PNG") &&
        save(drawProgramIcon(), dir, QStringLiteral("quotano.ico"), "ICO");
    return ok ? 0 : 1;
}
