#pragma once
// Widget tests need one QApplication for the whole test program; the first test that asks
// makes it, and it lives until the program ends. WhenModal answers a modal dialog from the
// test's side: it runs once the dialog's exec() has shown it.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

inline QApplication& TestApplication() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *app;
    static int argc = 1;
    static char name[] = "corvane_tests";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the program on purpose: widgets of static lifetime may outlive main.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

/// A base for fixtures whose members are widgets: it makes the application before them.
struct UsesQApplication {
    UsesQApplication() { TestApplication(); }
};

/// Calls `act` with the next modal widget of type T that is shown (waiting for it up to a few
/// seconds), from inside its event loop. Naming the type keeps a handler for a nested box
/// from answering the dialog that opens it.
template <class T = QWidget> void WhenModal(std::function<void(T*)> act, int tries_left = 500) {
    QTimer::singleShot(10, [act = std::move(act), tries_left]() mutable {
        T* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        if (modal && modal->isVisible())
            act(modal);
        else if (tries_left > 0)
            WhenModal<T>(std::move(act), tries_left - 1);
    });
}
