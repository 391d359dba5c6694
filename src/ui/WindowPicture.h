#pragma once
// What the programs that picture windows for the documentation share (they
// link Qt Test; the program itself does not).

#include <QString>
#include <QTest>
#include <QWidget>

#include <cstdio>

namespace quirlbax::ui {

// Shows window if it is not yet, lets it paint for settleMs and saves its
// picture to path; prints the file written, or why none was.
inline bool SaveWindowPicture(QWidget& window, const QString& path, int settleMs = 100)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window for %s did not show\n", qPrintable(path));
        return false;
    }
    QTest::qWait(settleMs);
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace quirlbax::ui
