// Figures of the message box: the time from making a box to its first
// paint, for a short message and for texts of up to a million characters,
// one long word (a path) or many short lines; each beside the short one's.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/MessageWindow.h"

namespace {

double Seconds(const QString& text)
{
    double best = 1e99;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer clock;
        clock.start();
        MessageWindow box(text, "Error", MsgIcon::Error, MsgButtons::YesNoCancel);
        box.show();
        if (!QTest::qWaitForWindowExposed(&box))
            return -1;
        box.grab();
        best = std::min(best, static_cast<double>(clock.nsecsElapsed()) * 1e-9);
    }
    return best;
}

QString Lines(int characters)
{
    QString text;
    for (int line = 1; text.size() < characters; ++line)
        text += QString("Error in line %1\r\n").arg(line);
    return text.left(characters);
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const double shortBox = Seconds("Save current file ?");
    std::printf("%-32s %10s %8s\n", "message", "seconds", "ratio");
    std::printf("%-32s %10.4f %8.1f\n", "short", shortBox, 1.0);
    for (int characters : {1000, 10000, 100000, 1000000}) {
        const QString word = "Cannot create file \"" + QString(characters, 'n') + ".crc\"";
        for (const auto& [kind, text] : {std::pair{"word", word}, std::pair{"lines", Lines(characters)}}) {
            const double seconds = Seconds(text);
            std::printf("%-8s %23d %10.4f %8.1f\n", kind, characters, seconds, seconds / shortBox);
        }
    }
    return 0;
}
