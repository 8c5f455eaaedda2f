#pragma once
// The two dialogs of the router exchange: "Export .dsn file for autorouting" chooses the
// outlines and the From-To records of the design file, "Import .ses file" the session file
// to merge. They show and collect only; the rules are in RouterDialogRules.h.

#include "app/RouterDialogRules.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

class CDlgExportDsn : public QDialog {
    Q_OBJECT

public:
    explicit CDlgExportDsn(QWidget* parent);

    void Initialize(const DsnExportChoice& choice);
    /// The choice with what the controls show.
    DsnExportChoice Choice() const;

private:
    void ShowControls(const DsnDialogControls& controls);
    void OnFromToClicked(bool checked);

    DsnExportChoice m_choice;
    QLineEdit* m_path;
    QCheckBox* m_from_to;
    QRadioButton* m_all;
    QRadioButton* m_locked;
    QRadioButton* m_locked_nets;
    QCheckBox* m_verbose;
    QCheckBox* m_info_only;
    QComboBox* m_bounds;
    QComboBox* m_signals;
};

class CDlgImportSes : public QDialog {
    Q_OBJECT

public:
    explicit CDlgImportSes(QWidget* parent);

    void Initialize(const SesImportChoice& choice);
    SesImportChoice Choice() const;

private:
    void OnDefault();
    void OnBrowse();

    SesImportChoice m_choice;
    QLineEdit* m_path;
    QCheckBox* m_verbose;
};

/// Run the dialogs over the choice; false (the choice unchanged) when cancelled.
bool RunExportDsnDialog(QWidget* parent, DsnExportChoice& choice);
bool RunImportSesDialog(QWidget* parent, SesImportChoice& choice);
