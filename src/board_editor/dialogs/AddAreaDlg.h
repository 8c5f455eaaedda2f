#pragma once
// The copper-area dialog ("Add/Edit Copper Area"): the net, the copper layer and the hatch
// pattern of a new area or of the area being edited. It only shows and collects; the rules
// are in AddAreaRules.h. A net name the net list lacks keeps it open.

#include "board_editor/dialogs/AddAreaRules.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;

class CDlgAddArea : public QDialog {
    Q_OBJECT

public:
    explicit CDlgAddArea(QWidget* parent);

    void Initialize(const AddAreaRequest& request);
    /// The fields as the controls show them.
    AddAreaForm Form() const;
    /// After OK.
    const AddAreaResult& Result() const { return m_result; }

    void accept() override;
    /// The text of the last refusal; empty while there is none.
    QString Problem() const;

private:
    AddAreaForm m_form;
    AddAreaResult m_result;
    /// Why OK was refused, shown under the fields.
    QLabel* m_problem;
    QComboBox* m_net;
    QListWidget* m_layer;
    std::array<QRadioButton*, 3> m_hatch{};
};

/// Runs the dialog; none when cancelled.
std::optional<AddAreaResult> RunAddAreaDialog(QWidget* parent, const AddAreaRequest& request);
