#pragma once
// The Help buttons of the dialogs do not know how help is shown: they send one event to the
// application object, which answers it (or ignores it while help is switched off).

#include <QEvent>
#include <QPointer>
#include <QWidget>

class QDialogButtonBox;

/// The event a Help button sends to the application object; it names the dialog asking.
class HelpRequestEvent : public QEvent {
public:
    static constexpr QEvent::Type TYPE = static_cast<QEvent::Type>(QEvent::User + 100);

    explicit HelpRequestEvent(QWidget* from) : QEvent(TYPE), m_from(from) {}
    QWidget* From() const { return m_from; }

private:
    QPointer<QWidget> m_from;
};

/// Asks the application for help on the window `from`.
void RequestHelp(QWidget* from);

/// Adds a "Help" button to the box that asks for help on `dialog`.
void AddHelpButton(QDialogButtonBox& buttons, QWidget* dialog);
