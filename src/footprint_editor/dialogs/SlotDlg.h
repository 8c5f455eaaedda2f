#pragma once
// The Routed Slot dialog: a plated or unplated slot, its tool diameter, direction and travel,
// and its start position. Its rules are in SlotRules.h.

#include "footprint_editor/dialogs/SlotRules.h"

#include <QDialog>

class Prompter;
class QComboBox;
class QLineEdit;
class QRadioButton;

class CDlgSlot : public QDialog {
    Q_OBJECT

public:
    /// A refused length is told through `prompter`, which must outlive the dialog.
    CDlgSlot(QWidget* parent, Prompter& prompter);

    /// `direction` is an angle: 0 right, 90 down, 180 left, 270 up.
    void Initialize(Units units, Length tool_diameter, Length travel, int direction, Length x,
                    Length y, bool plated, bool drag);
    /// After OK.
    const SlotValues& Result() const { return m_result; }

    void accept() override;

private:
    SlotForm Collect() const;
    void Show(const SlotForm& form);
    void UnitsChanged(int row);
    QLineEdit* BoxOf(SlotField field) const;

    Prompter& m_prompter;
    SlotForm m_form;
    SlotValues m_result;
    QRadioButton* m_plated;
    QRadioButton* m_not_plated;
    QComboBox* m_units;
    QLineEdit* m_tool_diameter;
    QComboBox* m_direction;
    QLineEdit* m_travel;
    QRadioButton* m_set_position;
    QRadioButton* m_drag;
    QLineEdit* m_x;
    QLineEdit* m_y;
};
