#pragma once
// The free-text dialog: the string, layer, size, stroke width, mirror and negative flags,
// angle and position of a board text being added or edited, in mil or mm. It only shows
// and collects; TextDialogRules.h holds what it starts with and what it refuses.

#include "board_editor/dialogs/TextDialogRules.h"

#include <QDialog>

class Prompter;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

class CDlgAddText : public QDialog {
    Q_OBJECT

public:
    /// Opens with InitialAddTextValues(setup, memory); `layer_names` names each board layer.
    CDlgAddText(const AddTextSetup& setup, const AddTextMemory& memory,
                const std::function<QString(int)>& layer_names, Prompter& prompter,
                QWidget* parent = nullptr);

    /// The values as OK returned them.
    const AddTextValues& Values() const { return m_values; }
    /// OK: reads the boxes; a refusal is told through the prompter and keeps the dialog
    /// open.
    void accept() override;

private:
    void ShowValues();
    /// Reads every box into `values`; false, after telling the user, when one is refused.
    bool ReadValues(AddTextValues& values);
    void OnUnitsChanged(int row);
    void OnLayerChanged(int row);
    void UpdateDefaultWidth();
    void UpdateEnabled();

    AddTextSetup m_setup;
    AddTextValues m_values;
    Prompter& m_prompter;
    std::vector<int> m_layers; ///< the board layer of each row of the layer list
    QLineEdit* m_text = nullptr;
    QCheckBox* m_mirror = nullptr;
    QCheckBox* m_negative = nullptr;
    QComboBox* m_units = nullptr;
    QLineEdit* m_height = nullptr;
    QRadioButton* m_default_width = nullptr;
    QRadioButton* m_set_width = nullptr;
    QLineEdit* m_width = nullptr;
    QComboBox* m_layer = nullptr;
    QRadioButton* m_set_position = nullptr;
    QRadioButton* m_drag = nullptr;
    QLineEdit* m_x = nullptr;
    QLineEdit* m_y = nullptr;
    QComboBox* m_angle = nullptr;
};
