#pragma once
// The Add/Edit Part dialog: reference, package, footprint and value of one part (or the
// footprint, package or value of several), the footprint chosen from the library tree with
// its preview, and where the part goes. It edits the records its opener exported and may
// store footprints in the project's cache; the opener applies the records. Its rules are in
// AddPartRules.h.

#include "app/AddPartRules.h"
#include "model/footprints/Shape.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CFootLibFolder;
class CFootLibFolderMap;
class CStrokeFont;
class FootprintPreview;
class FootprintTree;
class Log;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
struct FootprintTreeItem;

/// What the dialog uses besides the records.
struct AddPartContext {
    Prompter& prompter;
    /// Where indexing a library folder reports; `show_log` brings it up.
    Log& log;
    std::function<void()> show_log;
    const CStrokeFont& font;
    AddPartMemory& memory;
    /// Asks for a library folder starting in the given one; the folder chooser when unset.
    std::function<std::optional<std::string>(QWidget* parent, const std::string& start)>
        choose_folder;
    /// The duplicate-name question; the real dialog when unset.
    std::function<std::optional<DuplicateFootprintChoice>(
        QWidget* parent, const std::string& explanation, const FootprintCache& cache)>
        ask_duplicate;
};

class CDlgAddPart : public QDialog {
    Q_OBJECT

public:
    CDlgAddPart(QWidget* parent, AddPartContext context);
    ~CDlgAddPart() override;

    /// Opens on `records` (which must outlive the dialog) as `setup` says, with the cache and
    /// the folder last chosen in the folder map (indexed first when it is not yet).
    void Initialize(std::vector<part_info>& records, const AddPartSetup& setup,
                    FootprintCache& cache, CFootLibFolderMap& folders, Units units);

    /// Whether "Drag to position" was the placement choice.
    bool GetDragToPosition() const { return m_placement == Placement::DragToPosition; }

    /// Checks the form and writes it into the records; refused, the dialog stays open.
    void accept() override;
    void reject() override;

    /// The footprint the tree chose, "EMPTY_SHAPE" while none.
    const CShape& Preview() const { return m_preview; }

private:
    QWidget* BuildPartBox();
    QWidget* BuildLibraryBox();
    QWidget* BuildPreviewBox();
    QWidget* BuildPositionBox();

    void ShowForm(const AddPartForm& form);
    AddPartForm Form() const;
    void EnableControls();
    void FillTree();
    void OnFootprintSelected(const FootprintTreeItem& item, const QString& name);
    void OnBrowse();
    void OnPlacement(Placement placement);
    void OnUnits(int index);
    void StoreExpandedStates();
    QWidget* FieldWidget(AddPartField field) const;

    AddPartContext m_context;
    std::vector<part_info>* m_records = nullptr;
    AddPartSetup m_setup;
    FootprintCache* m_cache = nullptr;
    CFootLibFolderMap* m_folders = nullptr;
    CFootLibFolder* m_folder = nullptr;
    Placement m_placement = Placement::Set;
    Units m_units = MIL;
    PositionBox m_x;
    PositionBox m_y;
    CShape m_preview;
    bool m_from_local_cache = false;

    QLineEdit* m_reference;
    QLineEdit* m_package;
    QLineEdit* m_footprint;
    QLineEdit* m_value;
    QCheckBox* m_value_visible;
    QLineEdit* m_folder_path;
    QWidget* m_browse;
    FootprintTree* m_tree;
    FootprintPreview* m_preview_box;
    QLineEdit* m_author;
    QLineEdit* m_source;
    QLineEdit* m_description;
    QRadioButton* m_drag;
    QRadioButton* m_off_board;
    QRadioButton* m_set;
    QComboBox* m_units_box;
    QLineEdit* m_x_box;
    QLineEdit* m_y_box;
    QListWidget* m_side;
    QComboBox* m_angle;
};

/// Runs the dialog over `records`; OK leaves the edited record in them (a new part's last)
/// and returns the placement choice, Cancel none.
std::optional<AddPartAnswer> RunAddPartDialog(QWidget* parent, const AddPartContext& context,
                                              std::vector<part_info>& records,
                                              const AddPartSetup& setup, FootprintCache& cache,
                                              CFootLibFolderMap& folders, Units units);
