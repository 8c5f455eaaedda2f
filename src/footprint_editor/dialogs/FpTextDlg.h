#pragma once
// The Text string dialog: a free text of the footprint, new or edited, or its value text,
// with its string, height, stroke width, and a position and angle or a drag into place. Its
// rules are in FpTextRules.h.

#include "footprint_editor/dialogs/FpTextRules.h"

#include <QDialog>

class Prompter;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

class CDlgFpText : public QDialog {
    Q_OBJECT

public:
    /// Refusals are told through `prompter`; a new free text starts from `memory` and OK
    /// stores its choices there. Both must outlive the dialog.
    CDlgFpText(QWidget* parent, Prompter& prompter, FpTextMemory& memory);

    void Initialize(const FpTextSetup& setup);
    /// After OK.
    const FpTextValues& Result() const { return m_result; }

    void accept() override;

private:
    FpTextForm Collect() const;
    void Show(const FpTextForm& form);
    void UnitsChanged(int row);
    QLineEdit* BoxOf(FpTextField field) const;

    Prompter& m_prompter;
    FpTextMemory& m_memory;
    FpTextForm m_form;
    FpTextValues m_result;
    QLineEdit* m_text;
    QComboBox* m_units;
    QLineEdit* m_height;
    QRadioButton* m_use_default;
    QRadioButton* m_set_width;
    QLineEdit* m_width;
    QRadioButton* m_drag;
    QRadioButton* m_set_position;
    QLineEdit* m_x;
    QLineEdit* m_y;
    QListWidget* m_angle;
};
