#pragma once
// The design rule check dialog: shows and edits a working copy of the project's design
// rules, and "Check" runs the check with them as often as the user likes while the dialog
// stays open. "Done" writes the rules back; "Cancel" keeps the project's rules, but not the
// errors found nor the CAM annular rings the user agreed to change. The rules are in
// DrcRules.h.

#include "app/DrcRules.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;

class DlgDRC : public QDialog {
    Q_OBJECT

public:
    DlgDRC(QWidget* parent, DrcServices services);

    /// Copies the rules into the working copy (`rules` itself is written by Done only) and
    /// keeps the model to check, which must outlive the dialog.
    void Initialize(Units units, DesignRules& rules, const DrcModel& model, AnnularRings cam_rings);

    /// The CAM annular rings, as the answers to the questions before a check left them.
    AnnularRings CamRings() const { return m_cam_rings; }
    const DesignRules& WorkingRules() const { return m_rules; }

    /// "Check": reads the boxes, then asks and runs the check (RunDrcCheck).
    void OnCheck();
    /// "Done": reads the boxes and writes the rules back; a refused box keeps it open.
    void accept() override;

private:
    void ShowRules();
    /// Reads every box into the working copy in the units shown; false after the message.
    bool ReadControls();
    void OnUnitsChanged();

    DrcServices m_services;
    std::optional<DrcModel> m_model;
    DesignRules* m_target = nullptr;
    DesignRules m_rules;
    AnnularRings m_cam_rings;
    Units m_units = MIL; ///< the units the boxes show
    QCheckBox* m_check_unrouted;
    QComboBox* m_units_box;
    std::array<QLineEdit*, DRC_RULE_BOX_COUNT> m_boxes{};
};

/// Runs the dialog; returns the CAM annular rings however it was closed.
AnnularRings RunDrcDialog(QWidget* parent, const DrcServices& services, Units units,
                          DesignRules& rules, const DrcModel& model, AnnularRings cam_rings);
