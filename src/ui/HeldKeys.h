#pragma once
// Which letter keys are held down: some clicks mean something else while a key is held
// ('N' selects a net, 'S' swaps pins). The widget feeds its key events in; the auto-repeat
// that a held key produces is no new press and no release.

#include <vector>

class QKeyEvent;

class HeldKeys {
public:
    void KeyPressed(const QKeyEvent& event);
    void KeyReleased(const QKeyEvent& event);
    /// Focus left the widget: its key releases go elsewhere, so nothing counts as held.
    void Clear() { m_keys.clear(); }
    bool IsHeld(int key) const;

private:
    std::vector<int> m_keys; ///< Qt::Key codes, each once
};
