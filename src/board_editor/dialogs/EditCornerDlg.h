#pragma once
// The corner position dialog: a point in mil or mm, for outline corners and trace vertices.
// It only shows and collects; the rules are in EditCornerRules.h. A box that does not read
// as a coordinate keeps the dialog open with a message, and gets the focus.

#include "board_editor/dialogs/EditCornerRules.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

class DlgEditBoardCorner : public QDialog {
    Q_OBJECT

public:
    explicit DlgEditBoardCorner(QWidget* parent);

    void Initialize(const CornerRequest& request);
    /// The fields as the controls show them.
    CornerForm Form() const;
    /// After OK: the point in nm.
    Point Result() const { return m_result; }

    void accept() override;

private:
    void UnitsChanged(int entry);
    void ShowForm(const CornerForm& form);

    Units m_units = MIL;
    Point m_result;
    QComboBox* m_units_box;
    QLineEdit* m_x;
    QLineEdit* m_y;
};

/// Runs the dialog; none when cancelled.
std::optional<Point> RunEditCornerDialog(QWidget* parent, const CornerRequest& request);
