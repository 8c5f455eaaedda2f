#pragma once
// The Hole dialog: a plated or unplated hole, its diameter and its position. Its rules are in
// HoleRules.h.

#include "footprint_editor/dialogs/HoleRules.h"

#include <QDialog>

class Prompter;
class QComboBox;
class QLineEdit;
class QRadioButton;

class CDlgHole : public QDialog {
    Q_OBJECT

public:
    /// A refused length is told through `prompter`, which must outlive the dialog.
    CDlgHole(QWidget* parent, Prompter& prompter);

    /// Opens plated, dragged into place.
    void Initialize(Units units, Length diameter, Length x, Length y);
    /// Opens with the flags of `start` too.
    void Initialize(const HoleValues& start, Units units);
    /// After OK.
    const HoleValues& Result() const { return m_result; }

    void accept() override;

private:
    HoleForm Collect() const;
    void Show(const HoleForm& form);
    void UnitsChanged(int row);

    Prompter& m_prompter;
    HoleForm m_form;
    HoleValues m_result;
    QRadioButton* m_plated;
    QRadioButton* m_not_plated;
    QComboBox* m_units;
    QLineEdit* m_diameter;
    QRadioButton* m_set_position;
    QRadioButton* m_drag;
    QLineEdit* m_x;
    QLineEdit* m_y;
};
