#pragma once
// The CAM dialog: the project's manufacturing settings, and "Create Files", which runs the
// CAM job (outputs/cam/CamJob.h) with the dialog's working copy of them. The dialog stays
// open after a run so the user can change settings and run again; "Done" hands the settings
// back, "Cancel" keeps nothing. What the boxes mean and what is refused is in CamRules.h.

#include "app/CamRules.h"
#include "project/DocumentHooks.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Log;
class Prompter;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

/// What the dialog talks to besides its widgets.
struct CamDialogServices {
    Prompter& prompter;
    /// Where the job reports (the log window).
    Log& log;
    /// Brings the log window to the top before a run writes into it; may be empty.
    std::function<void()> show_log;
    /// Asks for the output folder, starting in the given one; none when cancelled. The
    /// folder chooser when empty.
    std::function<std::optional<std::string>(QWidget* parent, const std::string& start)>
        choose_folder;
    /// Shows an existing local folder in the desktop's file manager; false when it could
    /// not. The desktop's own when empty.
    std::function<bool(const std::string& folder)> open_folder;
};

class CDlgCAD : public QDialog {
    Q_OBJECT

public:
    CDlgCAD(QWidget* parent, CamDialogServices services);

    /// Stores the project the job writes from (it must outlive the dialog) and shows a copy
    /// of the settings. The no-confirm box starts clear.
    void Initialize(const CamJob& job, const CamSettings& settings);

    /// The working copy: as opened, as changed by runs of the job and, after Done, with the
    /// boxes read back.
    const CamSettings& Settings() const { return m_settings; }

    /// "Create Files": reads every box (a refused one gets a message and the focus), runs the
    /// job and shows the settings again as the job left them; a file that could not be
    /// written is also said in a message.
    void OnCreateFiles();

    /// "Done": reads every box; the dialog closes with OK only when all are accepted.
    void accept() override;

private:
    QWidget* BuildFolderBox();
    QWidget* BuildLengthsBox();
    QWidget* BuildOptionsBox();
    QWidget* BuildLayersBox();
    QWidget* BuildButtons();

    void ShowSettings();
    void ShowForm(const CamForm& form);
    /// The boxes as they stand, lengths taken in the units they are shown in.
    CamForm Form() const;
    /// Checks and takes every box into the working copy; false, after the message, when one
    /// is refused.
    bool ReadControls();
    void ApplyEnabling();
    QWidget* FieldWidget(CamField field) const;

    void OnUnitsChanged(int index);
    void OnBrowse();
    void OnOpenFolder();
    void OnDefaultFolder();

    CamDialogServices m_services;
    const CamJob* m_job = nullptr;
    CamSettings m_settings;
    bool m_no_confirm = false;
    /// The units the length boxes show now; the combo box has moved on when it changes.
    int m_shown_units = MIL;

    QLineEdit* m_folder;
    QComboBox* m_units;
    QGroupBox* m_lengths_box = nullptr;
    std::vector<QLineEdit*> m_lengths;
    QLineEdit* m_panel_x;
    QLineEdit* m_panel_y;
    std::vector<QCheckBox*> m_options;
    std::vector<QCheckBox*> m_layers;
    QCheckBox* m_drill_file;
    QCheckBox* m_no_confirm_box;
};

/// Runs the CAM dialog over `settings` with the job's project; Done takes the working copy
/// back and returns true, Cancel changes nothing.
bool RunCamDialog(QWidget* parent, Log& log, std::function<void()> show_log, const CamJob& job,
                  CamSettings& settings);
