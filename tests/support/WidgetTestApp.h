#pragma once
// The one QApplication that widget tests need; made on first use and kept for the rest of
// the test program (Qt allows one per process). It is never destroyed: tearing it down among
// the exit handlers, after Qt's own statics are gone, would crash the test program.

#include <QApplication>

inline QApplication& WidgetTestApp() {
    static int argc = 1;
    static char name[] = "corvane-widget-tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}
