#pragma once
// The import options dialog, shown when a netlist is imported into a project that already has
// parts or nets: what becomes of parts and nets the netlist does not list, of footprints that
// differ, and of traces and areas whose pins change nets. The rules are in
// NetlistDialogRules.h.

#include "app/NetlistDialogRules.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QRadioButton;

class CDlgImportOptions : public QDialog {
    Q_OBJECT

public:
    explicit CDlgImportOptions(QWidget* parent);

    /// Shows the netlist import flags.
    void Initialize(int import_flags);

    /// The flags as the dialog was confirmed ("Import", or "Save project with these
    /// settings, then import"); before that, as they were given.
    int Flags() const { return m_flags; }

private:
    ImportOptionChoices Choices() const;
    void Confirm(bool save_first);

    int m_flags = 0;
    QRadioButton* m_remove_parts;
    QRadioButton* m_keep_parts_no_con;
    QRadioButton* m_keep_parts_and_con;
    QRadioButton* m_change_fp;
    QRadioButton* m_keep_fp;
    QRadioButton* m_remove_nets;
    QRadioButton* m_keep_nets;
    QCheckBox* m_retain_traces;
    QCheckBox* m_retain_stubs;
    QCheckBox* m_retain_areas;
};

/// Runs the dialog; the confirmed import flags, none on Cancel.
std::optional<int> RunImportOptionsDialog(QWidget* parent, int import_flags);
