#pragma once
// The dialogs of a part's reference text and value text: visibility, character height and
// stroke width (set, or a tenth of the height), in mil or mm. One window serves both; the
// value dialog also shows the value. TextDialogRules.h holds what they start with.

#include "board_editor/dialogs/TextDialogRules.h"

#include <QDialog>

class Prompter;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

/// Which of the part's texts the dialog edits.
enum class PartTextKind { Reference, Value };

class CDlgPartText : public QDialog {
    Q_OBJECT

public:
    CDlgPartText(PartTextKind kind, const PartTextValues& start, Prompter& prompter,
                 QWidget* parent = nullptr, PartTextFits fits = {});

    const PartTextValues& Values() const { return m_values; }
    /// OK: reads the boxes; a length out of range, or a text that would reach beyond the
    /// range of coordinates, is told through the prompter and keeps the dialog open.
    void accept() override;

private:
    void ShowValues();
    bool ReadValues(PartTextValues& values);
    void UpdateDefaultWidth();

    PartTextValues m_values;
    Prompter& m_prompter;
    PartTextFits m_fits;
    QCheckBox* m_visible = nullptr;
    QLineEdit* m_height = nullptr;
    QComboBox* m_units = nullptr;
    QRadioButton* m_set = nullptr;
    QRadioButton* m_default = nullptr;
    QLineEdit* m_width = nullptr;
    QLineEdit* m_default_width = nullptr;
};
