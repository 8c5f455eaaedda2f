#pragma once
// The Add/Edit Net dialog: a net's name, visibility, default trace and via widths (in whole
// mils), whether routed traces and vias follow them, and its pins. It edits one record of a
// list of net records (and the records of nets it takes pins from); the opener applies the
// list to the net list. Opened by the net list dialog and by the board view's Net/Edit Net.
// The rules are in EditNetRules.h.

#include "board_editor/dialogs/EditNetRules.h"
#include "project/ProjectOptions.h"

#include <QDialog>

#include <optional>
#include <vector>

class CPartList;
class Prompter;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

class CDlgEditNet : public QDialog {
    Q_OBJECT

public:
    /// `prompter` tells refusals and asks before a pin leaves another net.
    CDlgEditNet(QWidget* parent, Prompter& prompter);

    /// Edits record `index` of `records`, or a new net appended on OK when `index` is none;
    /// `visible` ticks "Visible". The records and parts must outlive the dialog. An index
    /// outside the records throws std::out_of_range.
    void Initialize(std::vector<net_info>& records, std::optional<int> index,
                    const CPartList& parts, bool visible, const std::vector<WidthMenuItem>& widths);

    /// The edited record; after OK for a new net, the one appended.
    std::optional<int> Index() const { return m_index; }

    /// Adds the pin typed below the list.
    void OnAddPin();
    /// Removes the chosen pins from the list.
    void OnDeletePins();

    /// OK; while a pin is being typed, Add Pin instead. A refusal keeps the dialog open.
    void accept() override;

private:
    void BuildWidthGroup(QVBoxLayout* layout);
    void BuildPinGroup(QVBoxLayout* layout);
    void ShowPins();
    void FollowViaChoice();
    /// While the vias follow the trace width: the via boxes show the menu's via for it.
    void LookUpVia();
    /// Enter adds the typed pin (true) or presses OK.
    void MakeAddPinDefault(bool add_pin);

    Prompter& m_prompter;
    std::vector<net_info>* m_records = nullptr;
    std::optional<int> m_index;
    const CPartList* m_parts = nullptr;
    std::vector<WidthMenuItem> m_widths;
    EditNetForm m_form;

    QLineEdit* m_name;
    QCheckBox* m_visible;
    QComboBox* m_trace;
    QRadioButton* m_via_follow;
    QRadioButton* m_via_typed;
    QLineEdit* m_via_pad;
    QLineEdit* m_via_hole;
    QCheckBox* m_apply;
    QListWidget* m_pins;
    QLineEdit* m_pin_text;
    QPushButton* m_add_pin;
    QPushButton* m_ok;
};

/// Runs the dialog over `records` (see CDlgEditNet::Initialize); true on OK, with the records
/// changed.
bool RunEditNetDialog(QWidget* parent, Prompter& prompter, std::vector<net_info>& records,
                      std::optional<int> index, const CPartList& parts, bool visible,
                      const std::vector<WidthMenuItem>& widths);
