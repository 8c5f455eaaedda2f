#pragma once
// The import footprint dialog: the project's footprints and the library files of one folder
// in a tree, the chosen footprint's preview with its author, source and description, and a
// folder chooser. OK hands a copy of the chosen footprint to the footprint editor. Its rules
// are in ImportFootprintRules.h.

#include "footprint_editor/dialogs/ImportFootprintRules.h"
#include "ui/LibraryFolderRow.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <string>

class CFootLibFolder;
class FootprintPreview;
class FootprintTree;
class QLineEdit;
struct LibraryContext;

class CDlgImportFootprint : public QDialog {
    Q_OBJECT

public:
    CDlgImportFootprint(QWidget* parent, LibraryContext& context);
    ~CDlgImportFootprint() override;

    /// Opens on the folder last chosen in the folder map (indexed first when it is not yet).
    void Initialize();

    /// Asks for a library folder in place of the folder chooser.
    void SetFolderQuestion(LibraryFolderQuestion ask) { m_ask_folder = std::move(ask); }

    /// The name of the selected footprint, "" when none.
    const std::string& SelectedName() const { return m_selection.name; }
    /// A copy of the selected footprint, null when none is selected.
    std::unique_ptr<CShape> TakeFootprint();

    /// Keeps the tree's expanded states and the library file of the selection for the run.
    void accept() override;
    /// Keeps the tree's expanded states.
    void reject() override;

private:
    void FillTree();
    void OnFootprintSelected(const FootprintTreeItem& item, const QString& name);
    void OnBrowse();
    void ShowSelection();
    void StoreExpandedStates();

    LibraryContext& m_context;
    CFootLibFolder* m_folder = nullptr;
    ImportSelection m_selection;
    LibraryFolderQuestion m_ask_folder;

    QLineEdit* m_folder_path;
    FootprintTree* m_tree;
    FootprintPreview* m_preview;
    QLineEdit* m_author;
    QLineEdit* m_source;
    QLineEdit* m_description;
};

/// Runs the dialog; a copy of the footprint chosen, or null (cancelled, or none chosen).
std::unique_ptr<CShape> RunImportFootprintDialog(QWidget* parent, LibraryContext& context);
