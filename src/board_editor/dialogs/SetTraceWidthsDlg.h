#pragma once
// The set trace widths dialog ("Set new trace/via widths for net(s)"): new default trace and
// via widths for the nets chosen in the net list, each group left alone, set to the project
// default or typed in whole mils, the vias also taken from the width menu for the trace
// width. It only shows and collects; the rules are in SetTraceWidthsRules.h.

#include "board_editor/dialogs/SetTraceWidthsRules.h"

#include <QDialog>

#include <optional>
#include <vector>

class Prompter;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

class CDlgSetTraceWidths : public QDialog {
    Q_OBJECT

public:
    /// `prompter` tells why OK refused a box.
    CDlgSetTraceWidths(QWidget* parent, Prompter& prompter);

    /// The project's width menu (trace widths ascending) and the widths to start from.
    void Initialize(const std::vector<WidthMenuItem>& widths, const StartingWidths& start);

    /// After OK.
    const TraceWidthsChoice& Choice() const { return m_choice; }

    /// OK: reads the boxes in use; a refused box keeps the dialog open with the box focused.
    void accept() override;

private:
    void BuildTraceGroup(class QVBoxLayout* layout);
    void BuildViaGroup(class QVBoxLayout* layout);
    /// The form's checks from the controls, settled, and the controls enabled to match.
    void FollowChecks();
    void ShowChecks();
    /// While the vias follow the trace width: the via boxes show the menu's via for it.
    void LookUpVia();
    void ShowViaFields();

    Prompter& m_prompter;
    std::vector<WidthMenuItem> m_widths;
    SetTraceWidthsForm m_form;
    TraceWidthsChoice m_choice;

    QCheckBox* m_modify_trace;
    QRadioButton* m_trace_default;
    QRadioButton* m_trace_typed;
    QComboBox* m_trace_box;
    QCheckBox* m_modify_via;
    QRadioButton* m_via_default;
    QRadioButton* m_via_for_trace;
    QRadioButton* m_via_typed;
    QLineEdit* m_via_pad;
    QLineEdit* m_via_hole;
    QCheckBox* m_apply;
};

/// Runs the dialog; none when cancelled.
std::optional<TraceWidthsChoice> RunSetTraceWidthsDialog(QWidget* parent, Prompter& prompter,
                                                         const std::vector<WidthMenuItem>& widths,
                                                         const StartingWidths& start);
