#pragma once
// The Centroid dialog: the footprint's centroid at the centre of its pads or at a set
// position, and the angle of its axis. Its rules are in CentroidRules.h.

#include "footprint_editor/dialogs/CentroidRules.h"

#include <QDialog>

class Prompter;
class QComboBox;
class QLineEdit;
class QRadioButton;

class CDlgCentroid : public QDialog {
    Q_OBJECT

public:
    /// A refused length is told through `prompter`, which must outlive the dialog.
    CDlgCentroid(QWidget* parent, Prompter& prompter);

    void Initialize(int position_type, Units units, Length x, Length y, int angle);
    /// After OK.
    const CentroidValues& Result() const { return m_result; }

    void accept() override;

private:
    CentroidForm Collect() const;
    void Show(const CentroidForm& form);
    void UnitsChanged(int row);

    Prompter& m_prompter;
    CentroidForm m_form;
    CentroidValues m_result;
    QRadioButton* m_default;
    QRadioButton* m_set;
    QComboBox* m_units;
    QLineEdit* m_x;
    QLineEdit* m_y;
    QComboBox* m_angle;
};
