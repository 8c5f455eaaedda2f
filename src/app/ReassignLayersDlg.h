#pragma once
// The dialog that asks where each copper layer goes when the project options reduce their
// number. The rules are in ReassignLayersRules.h.

#include "app/ReassignLayersRules.h"

#include <QDialog>

#include <array>
#include <optional>
#include <vector>

class QComboBox;

class CDlgReassignLayers : public QDialog {
    Q_OBJECT

public:
    explicit CDlgReassignLayers(QWidget* parent);

    /// Fills the lists of the old copper layers with the new ones and "delete".
    void Initialize(int old_count, int new_count);

    /// For each old copper layer, its new copper layer or -1 (deleted).
    std::vector<int> Result() const;

private:
    int m_old_count = 0;
    int m_new_count = 0;
    std::array<QComboBox*, MAX_COPPER_LAYERS> m_lists{};
};

/// Runs the dialog; on OK the new copper layer of each old one (-1: delete it), none on
/// Cancel.
std::optional<std::vector<int>> RunReassignLayersDialog(QWidget* parent, int old_count,
                                                        int new_count);
