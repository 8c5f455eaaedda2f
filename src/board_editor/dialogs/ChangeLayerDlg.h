#pragma once
// The change-layer dialog: the board's copper layers and the scope of the change. Its rules
// are ChangeLayerRules.h.

#include "board_editor/dialogs/ChangeLayerRules.h"

#include <QDialog>

#include <optional>

class Prompter;
class QButtonGroup;
class QComboBox;
class QRadioButton;

class CDlgChangeLayer : public QDialog {
    Q_OBJECT

public:
    CDlgChangeLayer(QWidget* parent, Prompter& prompter, const ChangeLayerInput& input);

    /// The layer and scope as chosen.
    ChangeLayerChoice Current() const;
    const ChangeLayerChoice& Choice() const { return m_choice; }
    static std::optional<ChangeLayerChoice> Run(QWidget* parent, Prompter& prompter,
                                                const ChangeLayerInput& input);

    void accept() override;

    QComboBox* LayerBox() const { return m_layer; }
    QRadioButton* ScopeButton(LayerScope scope) const;

private:
    Prompter& m_prompter;
    ChangeLayerInput m_input;
    QComboBox* m_layer = nullptr;
    QButtonGroup* m_scope = nullptr;
    ChangeLayerChoice m_choice;
};
