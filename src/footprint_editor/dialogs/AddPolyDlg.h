#pragma once
// The Add Polyline dialog: whether the outline about to be drawn is open or closed, and its
// line width. Its rules are in AddPolyRules.h.

#include "footprint_editor/dialogs/AddPolyRules.h"

#include <QDialog>

class Prompter;
class QComboBox;
class QLineEdit;
class QRadioButton;

class CDlgAddPoly : public QDialog {
    Q_OBJECT

public:
    /// A refused width is told through `prompter`, which must outlive the dialog.
    CDlgAddPoly(QWidget* parent, Prompter& prompter);

    void Initialize(Units units);
    /// After OK.
    const AddPolyValues& Result() const { return m_result; }

    void accept() override;

private:
    AddPolyForm Collect() const;
    void Show(const AddPolyForm& form);
    void UnitsChanged(int row);

    Prompter& m_prompter;
    AddPolyForm m_form;
    AddPolyValues m_result;
    QRadioButton* m_open;
    QRadioButton* m_closed;
    QLineEdit* m_width;
    QComboBox* m_units;
};
