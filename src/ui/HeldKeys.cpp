// Keeping the held keys from press and release events.

#include "ui/HeldKeys.h"

#include <QKeyEvent>

#include <algorithm>

// The duplicate test keeps a code from entering the list twice.
void HeldKeys::KeyPressed(const QKeyEvent& event) {
    if (event.isAutoRepeat() || IsHeld(event.key()))
        return;
    m_keys.push_back(event.key());
}

void HeldKeys::KeyReleased(const QKeyEvent& event) {
    // Skipping repeats keeps IsHeld true throughout, without gaps between a repeat's release and
    // press.
    if (event.isAutoRepeat())
        return;
    std::erase(m_keys, event.key());
}

bool HeldKeys::IsHeld(int key) const {
    return std::ranges::find(m_keys, key) != m_keys.end();
}
