#pragma once
// The Add/Edit Pin dialog: adds one pin or a row of pins to the edited footprint, or edits one
// pin, with its name, kind, the seven pads of its pad stack and its position; it can copy an
// existing pin's pad stack and give the new one to other pins. On OK it has changed the
// footprint's pins itself and removed the footprint's display elements, so the opener draws
// it again. Its rules are in AddPinRules.h.

#include "footprint_editor/dialogs/AddPinRules.h"

#include <QDialog>

#include <array>
#include <optional>

class CEditShape;
class Prompter;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

class CDlgAddPin : public QDialog {
    Q_OBJECT

public:
    /// Refusals and questions go through `prompter`, which must outlive the dialog.
    CDlgAddPin(QWidget* parent, Prompter& prompter);
    ~CDlgAddPin() override;

    /// Opens on `fp` (null keeps the footprint set before) in add or edit mode; `pin` is the
    /// edited pin and counts only in edit mode, where it must be one of the footprint's pins.
    /// Units other than MIL show millimetres.
    void Initialize(CEditShape* fp, AddPinMode mode, int pin, Units units);

    /// After OK: the first new pin (or the edited one), how many pins were inserted and
    /// whether to drag them into place.
    const std::optional<AddPinResult>& Result() const { return m_result; }

    /// Checks the form and changes the pins; refused, the dialog stays open.
    void accept() override;

private:
    QGroupBox* BuildPinsBox();
    QGroupBox* BuildUnitsBox();
    QWidget* BuildKindBox();
    QGroupBox* BuildPadGroup(PinPadGroup group);
    QGroupBox* BuildPositionBox();
    QGroupBox* BuildAlsoApplyBox();
    void AddPadRow(QGridLayout* grid, int row, PinPadLayer layer, const QString& label);
    void Connect();

    PinForm Collect() const;
    void Show(const PinDialogState& state);
    void FillPinLists();
    void Refresh();

    Prompter& m_prompter;
    CEditShape* m_fp = nullptr;
    PinDialogState m_state;
    std::optional<AddPinResult> m_result;

    QRadioButton* m_single;
    QRadioButton* m_row;
    QButtonGroup* m_count_choice;
    QLineEdit* m_name;
    QLineEdit* m_pin_count;
    QLineEdit* m_increment;
    QComboBox* m_row_direction;
    QComboBox* m_units;
    QCheckBox* m_same_as;
    QComboBox* m_same_as_list;
    QComboBox* m_length_axis;
    std::array<QRadioButton*, 3> m_kind{}; ///< by PinKind
    std::array<QLineEdit*, PIN_BOX_COUNT> m_boxes{};
    std::array<QComboBox*, PIN_PAD_LAYERS> m_shapes{};
    std::array<std::array<QRadioButton*, 4>, PIN_PAD_GROUPS> m_connections{};
    QCheckBox* m_same_as_top;
    QRadioButton* m_drag;
    QRadioButton* m_set;
    QComboBox* m_x_anchor;
    QComboBox* m_y_anchor;
    QListWidget* m_also_apply;
};
