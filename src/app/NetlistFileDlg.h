#pragma once
// The file choosers of the netlist import and export: the usual chooser with the netlist's
// choices below it (parts, nets or both; the format; for the export, "value@footprint").
// The rules are in NetlistDialogRules.h.

#include "app/NetlistDialogRules.h"
#include "project/DocumentHooks.h"

#include <QFileDialog>

#include <optional>
#include <string>

class QCheckBox;
class QRadioButton;

/// The three radio buttons of parts, nets or both.
struct ScopeButtons {
    QRadioButton* parts_only;
    QRadioButton* nets_only;
    QRadioButton* parts_and_nets;

    void Show(NetlistScope scope) const;
    NetlistScope Chosen() const;
};

/// The import's chooser of an existing file.
class CMyFileDialog : public QFileDialog {
    Q_OBJECT

public:
    /// Starts at `initial_path`: a file, or a folder ending in '/'.
    CMyFileDialog(QWidget* parent, const std::string& initial_path, int import_flags);

    /// The import flags with the parts-and-nets choice as it stands.
    int Flags() const;

private:
    int m_flags;
    ScopeButtons m_scope;
};

/// The export's chooser of the file to write; it asks before replacing one.
class CMyFileDialogExport : public QFileDialog {
    Q_OBJECT

public:
    CMyFileDialogExport(QWidget* parent, const std::string& initial_folder, int export_flags);

    /// The export flags as the controls stand.
    int Flags() const;

private:
    ScopeButtons m_scope;
    QCheckBox* m_value_at_footprint;
};

/// Runs the import's chooser; the file and the import flags, none on Cancel.
std::optional<NetlistFileChoice>
RunImportNetlistFileDialog(QWidget* parent, const std::string& initial_path, int import_flags);
/// Runs the export's chooser; the file and the export flags, none on Cancel.
std::optional<NetlistFileChoice>
RunExportNetlistFileDialog(QWidget* parent, const std::string& initial_folder, int export_flags);
