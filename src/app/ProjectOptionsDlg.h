#pragma once
// The project options dialog: the project's name and folders, copper layers, default widths,
// the menu of trace and via widths, automatic ratlines and autosave; and the small dialog
// that edits one line of the width menu. What they check and take back is in
// ProjectOptionsRules.h.

#include "app/ProjectOptionsRules.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class Prompter;
class QCheckBox;
class QLineEdit;
class QSpinBox;
class QTreeWidget;
struct NewProjectChoice;
struct ProjectOptions;

/// Asks for the library folder, starting in the given one; none when cancelled.
using LibraryFolderChooser =
    std::function<std::optional<std::string>(QWidget* parent, const std::string& start)>;

/// One line of the width menu, in whole mils.
class CDlgAddWidth : public QDialog {
    Q_OBJECT

public:
    CDlgAddWidth(QWidget* parent, Prompter& prompter);

    void SetRow(const WidthRow& row);
    WidthRow Row() const;

    /// Refuses a width outside 1 to 1000 mil with a message; the dialog then stays open.
    void accept() override;

private:
    Prompter& m_prompter;
    QSpinBox* m_trace;
    QSpinBox* m_via_pad;
    QSpinBox* m_via_hole;
};

class CDlgProjectOptions : public QDialog {
    Q_OBJECT

public:
    /// Messages and the project-file question go through `prompter`; the library folder is
    /// asked for through `choose_folder` (the folder chooser when none is given).
    CDlgProjectOptions(QWidget* parent, Prompter& prompter,
                       LibraryFolderChooser choose_folder = {});

    /// Fills the fields; for a new project the folder follows the name while it is typed,
    /// for an open one the folder cannot be changed.
    void Initialize(bool new_project, const NewProjectChoice& names, const ProjectOptions& options);

    /// The fields as they stand (checked once accept() has let the dialog close).
    ProjectOptionsForm Form() const;

    /// Checks every field; the first refused one gets a message and the focus, and the
    /// dialog stays open.
    void accept() override;

private:
    QWidget* BuildNameBox();
    QWidget* BuildLayersBox();
    QWidget* BuildWidthsBox();
    QWidget* BuildMenuBox();
    QWidget* BuildRatlineBox();
    QWidget* BuildAutosaveBox();

    void OnNameChanged(const QString& name);
    void OnBrowseProjectFile();
    void OnBrowseLibraryFolder();
    void OnAutosaveToggled(bool enabled);
    void OnAddRow();
    void OnEditRow();
    void OnDeleteRow();
    /// The first selected line of the width menu, or none after the message.
    std::optional<std::size_t> SelectedRowOrMessage();
    std::optional<WidthRow> AskForRow(const WidthRow& start);
    void ShowRows();
    QWidget* FieldWidget(OptionsField field) const;

    Prompter& m_prompter;
    LibraryFolderChooser m_choose_folder;
    bool m_new_project = false;
    /// The folder given at opening, which the folder box follows the name from.
    std::string m_opening_folder;
    /// Set once the user has typed into the folder box; the name no longer changes it then.
    bool m_folder_changed_by_user = false;
    std::vector<WidthRow> m_rows;

    QLineEdit* m_name;
    QLineEdit* m_project_folder;
    QLineEdit* m_library_folder;
    QSpinBox* m_copper_layers;
    QCheckBox* m_smt_connect;
    QSpinBox* m_glue_width;
    QSpinBox* m_trace_width;
    QSpinBox* m_via_pad_width;
    QSpinBox* m_via_hole_width;
    QCheckBox* m_autosave_enabled;
    QSpinBox* m_autosave_minutes;
    QCheckBox* m_ratline_disable;
    QSpinBox* m_ratline_min_pins;
    QTreeWidget* m_menu;
};

/// Runs the project options dialog over `names` and the dialog's options of `options`. OK
/// takes the fields back and returns true; Cancel changes nothing.
bool RunProjectOptionsDialog(QWidget* parent, bool new_project, NewProjectChoice& names,
                             ProjectOptions& options);

/// The text of a refused field.
QString FieldProblemText(const FieldProblem& problem);
