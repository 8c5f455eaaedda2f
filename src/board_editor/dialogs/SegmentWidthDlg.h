#pragma once
// The trace and via width dialog: shows the width menu and the widths given, collects the
// modify choice, the widths, "set as default" and which routed traces take them. Its rules
// are SegmentWidthRules.h; a refused OK keeps it open.

#include "board_editor/dialogs/SegmentWidthRules.h"

#include <QDialog>

class Prompter;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

class DlgSetSegmentWidth : public QDialog {
    Q_OBJECT

public:
    DlgSetSegmentWidth(QWidget* parent, Prompter& prompter, const SegmentWidthInput& input);

    /// The fields as they stand.
    SegmentWidthForm Form() const;
    /// What OK accepted.
    const SegmentWidthChoice& Choice() const { return m_choice; }

    /// Shows the dialog; nothing when it is cancelled.
    static std::optional<SegmentWidthChoice> Run(QWidget* parent, Prompter& prompter,
                                                 const SegmentWidthInput& input);

    void accept() override;

    // The controls, for tests that drive the dialog.
    QComboBox* TraceBox() const { return m_trace; }
    QLineEdit* PadBox() const { return m_pad; }
    QLineEdit* HoleBox() const { return m_hole; }
    QRadioButton* ModifyButton(WidthModify modify) const;
    QRadioButton* SetViaButton() const { return m_set_via; }
    QRadioButton* ScopeButton(WidthScope scope) const;

private:
    void UpdateEnabled();
    void ShowViasOfEntry(int entry);
    void ShowViasOfTypedWidth(const QString& text);

    Prompter& m_prompter;
    std::vector<WidthMenuItem> m_widths;
    QButtonGroup* m_modify = nullptr;
    QComboBox* m_trace = nullptr;
    QRadioButton* m_default_via = nullptr;
    QRadioButton* m_set_via = nullptr;
    QLineEdit* m_pad = nullptr;
    QLineEdit* m_hole = nullptr;
    QCheckBox* m_net_default = nullptr;
    QButtonGroup* m_scope = nullptr;
    SegmentWidthChoice m_choice;
};
