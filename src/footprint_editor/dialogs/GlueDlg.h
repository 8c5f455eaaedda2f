#pragma once
// The Adhesive spot dialog: a glue spot's size and position. Its rules are in GlueRules.h.

#include "footprint_editor/dialogs/GlueRules.h"

#include <QDialog>

class Prompter;
class QComboBox;
class QLineEdit;
class QRadioButton;

class CDlgGlue : public QDialog {
    Q_OBJECT

public:
    /// A refused length is told through `prompter`, which must outlive the dialog.
    CDlgGlue(QWidget* parent, Prompter& prompter);

    /// `width` 0 is the project's default size.
    void Initialize(int position_type, Units units, Length width, Length x, Length y);
    /// After OK.
    const GlueValues& Result() const { return m_result; }

    void accept() override;

private:
    GlueForm Collect() const;
    void Show(const GlueForm& form);
    void UnitsChanged(int row);

    Prompter& m_prompter;
    GlueForm m_form;
    GlueValues m_result;
    QComboBox* m_units;
    QRadioButton* m_default_size;
    QRadioButton* m_set_size;
    QLineEdit* m_diameter;
    QRadioButton* m_at_centroid;
    QRadioButton* m_set_position;
    QRadioButton* m_drag;
    QLineEdit* m_x;
    QLineEdit* m_y;
};
