#pragma once
// The move-origin dialog ("Set New Origin"): either the user will drag the cross-hair to the
// new origin, or types its coordinates in MIL or MM. Switching the units converts the numbers
// shown. The rules are in MoveOriginRules.h.

#include "board_editor/dialogs/MoveOriginRules.h"

#include <QDialog>

class Prompter;
class QComboBox;
class QLineEdit;
class QRadioButton;

class CDlgMoveOrigin : public QDialog {
    Q_OBJECT

public:
    /// `prompter` tells why a typed origin is refused.
    CDlgMoveOrigin(QWidget* parent, Prompter& prompter);

    /// Before the dialog runs: the origin starts at 0, 0 with dragging chosen. The units box
    /// starts in MIL whatever `units` the project works in.
    void Initialize(Units units);

    /// What OK took: the drag flag, the typed origin in nm and the units.
    const MoveOriginChoice& Choice() const { return m_choice; }

    /// OK: reads the boxes once more; a refused box keeps the dialog open.
    void accept() override;

private:
    MoveOriginForm Form() const;
    /// Reads the boxes in the units they show, then shows them as the controls now say. A
    /// refused box is told and keeps its text, and the units box goes back to its units.
    void Refresh();
    /// Reads the boxes in the units they show; false, after the message, when one is refused.
    bool ReadBoxes();
    void ShowChoice();

    Prompter& m_prompter;
    MoveOriginChoice m_choice;
    QRadioButton* m_drag;
    QRadioButton* m_set;
    QComboBox* m_units;
    QLineEdit* m_x;
    QLineEdit* m_y;
};

/// Runs the dialog; none when cancelled.
std::optional<MoveOriginChoice> RunMoveOriginDialog(QWidget* parent, Prompter& prompter,
                                                    Units units);
