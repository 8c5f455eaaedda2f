#pragma once
// The save footprint dialog: the footprint's preview, its name, author, source and
// description, and the library folder and file it goes into. OK writes it (a new file, an
// extra footprint of a file, or in place of one of the same name) and closes only once it is
// written. Its rules are in SaveFootprintRules.h.

#include "footprint_editor/dialogs/SaveFootprintRules.h"
#include "ui/LibraryFolderRow.h"

#include <QDialog>

#include <optional>
#include <string>

class CFootLibFolder;
class FootprintPreview;
class QComboBox;
class QLabel;
class QLineEdit;
struct LibraryContext;

class CDlgSaveFootprint : public QDialog {
    Q_OBJECT

public:
    CDlgSaveFootprint(QWidget* parent, LibraryContext& context);
    ~CDlgSaveFootprint() override;

    /// Opens on `fp` (which must outlive the dialog) under `name`, in the folder last chosen
    /// in the folder map (indexed first when it is not yet), proposing the last library file
    /// of the run. `units` are written into the footprint.
    void Initialize(const std::string& name, CShape& fp, Units units);

    /// Asks for a library folder in place of the folder chooser.
    void SetFolderQuestion(LibraryFolderQuestion ask) { m_ask_folder = std::move(ask); }

    /// Saves the footprint; a message or a question answered "no" keeps the dialog open.
    void accept() override;

private:
    void FillFileCombo();
    void OnBrowse();
    SaveFootprintForm Form() const;

    LibraryContext& m_context;
    CShape* m_fp = nullptr;
    Units m_units = MIL;
    CFootLibFolder* m_folder = nullptr;
    LibraryFolderQuestion m_ask_folder;

    FootprintPreview* m_preview;
    QLabel* m_units_label;
    QLineEdit* m_name;
    QLineEdit* m_author;
    QLineEdit* m_source;
    QLineEdit* m_description;
    QLineEdit* m_folder_path;
    QComboBox* m_file;
};

/// Runs the dialog; true once the footprint was written into a library file.
bool RunSaveFootprintDialog(QWidget* parent, LibraryContext& context, const std::string& name,
                            CShape& fp, Units units);
