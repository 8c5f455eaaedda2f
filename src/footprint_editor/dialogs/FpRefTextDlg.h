#pragma once
// The Reference Text Properties dialog: the character height and stroke width of the
// footprint's reference text. Its rules are in FpRefTextRules.h.

#include "footprint_editor/dialogs/FpRefTextRules.h"

#include <QDialog>

class Prompter;
class QComboBox;
class QLineEdit;
class QRadioButton;

class CDlgFpRefText : public QDialog {
    Q_OBJECT

public:
    /// A refused length is told through `prompter`, which must outlive the dialog.
    CDlgFpRefText(QWidget* parent, Prompter& prompter);

    void Initialize(Length height, Length stroke_width, Units units);
    /// After OK.
    const RefTextValues& Result() const { return m_result; }

    void accept() override;

private:
    RefTextForm Collect() const;
    void Show(const RefTextForm& form);
    void UnitsChanged(int row);

    Prompter& m_prompter;
    RefTextForm m_form;
    RefTextValues m_result;
    QLineEdit* m_height;
    QComboBox* m_units;
    QRadioButton* m_set;
    QLineEdit* m_width;
    QRadioButton* m_use_default;
    QLineEdit* m_default_width;
};
