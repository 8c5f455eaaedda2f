#pragma once
// The Paste Group dialog: how the pasted parts are numbered, which pins keep their nets,
// whether the group is dragged into place or put at an offset, and which of the group's nets
// join the project's nets of the same name while the rest are renamed. The rules are in
// PasteGroupRules.h.

#include "board_editor/dialogs/PasteGroupRules.h"

#include <QDialog>

class Prompter;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTreeWidget;

class CDlgGroupPaste : public QDialog {
    Q_OBJECT

public:
    /// `prompter` tells why a typed offset is refused.
    CDlgGroupPaste(QWidget* parent, Prompter& prompter);

    /// Before the dialog runs: the group's nets, none checked, sorted by name, and the
    /// offsets that keep the group within the range of coordinates.
    void Initialize(std::vector<PasteNetRow> rows, const PasteOffsetLimits& limits = {});

    /// What OK took, the offsets in nm.
    const PasteGroupOptions& Options() const { return m_options; }

    /// OK: reads the boxes; a refused box keeps the dialog open.
    void accept() override;

private:
    /// Reads the radio buttons into the options and enables the controls they govern.
    void UpdateOptions();
    void OnColumnClick(int column);
    void FillList();
    /// Keeps the check boxes of the list in the rows.
    void ReadChecks();

    Prompter& m_prompter;
    PasteGroupOptions m_options;
    PasteOffsetLimits m_limits;
    std::vector<PasteNetRow> m_rows;
    int m_sortType = 0;
    QRadioButton* m_refRetain;
    QRadioButton* m_refNext;
    QRadioButton* m_refOffsetOption;
    QLineEdit* m_refOffset;
    QRadioButton* m_pinsAll;
    QRadioButton* m_pinsTraced;
    QRadioButton* m_drag;
    QRadioButton* m_offset;
    QLineEdit* m_dx;
    QLineEdit* m_dy;
    QComboBox* m_units;
    QRadioButton* m_mergeAll;
    QRadioButton* m_mergeChecked;
    QRadioButton* m_suffix;
    QRadioButton* m_newNames;
    QTreeWidget* m_list;
};

/// Runs the dialog; none when cancelled.
std::optional<PasteGroupOptions> RunPasteGroupDialog(QWidget* parent, std::vector<PasteNetRow> rows,
                                                     const PasteOffsetLimits& limits, Units units,
                                                     Prompter& prompter);
