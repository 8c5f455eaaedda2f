#pragma once
// The corner position dialog: a point in mil or mm, for outline corners and trace vertices.
// It only shows and collects; the rules are in EditCornerRules.h. A box that does not read
// as a coordinate keeps the dialog open with a message, and gets the focus.

#include "board_editor/dialogs/EditCornerRules.h"

#include <QDialog>

class QComboBox;
class QLabel;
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
    /// The text of the last refusal; empty while there is none.
    QString Problem() const;

private:
    void UnitsChanged(int entry);
    void ShowForm(const CornerForm& form);

    Units m_units = MIL;
    Point m_result;
    /// Why OK was refused, shown under the fields.
    QLabel* m_problem;
    QComboBox* m_units_box;
    QLineEdit* m_x;
    QLineEdit* m_y;
};

/// Runs the dialog; none when cancelled.
std::optional<Point> RunEditCornerDialog(QWidget* parent, const CornerRequest& request);
