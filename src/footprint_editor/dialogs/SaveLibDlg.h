#pragma once
// The save footprints to library dialog: the footprints of the project in a list that the
// user puts into order and strikes names from, and the library file they go into. OK writes
// the listed footprints, in the list's order, into that file; Cancel writes nothing. The
// moves are in SaveLibRules.h.

#include "footprint_editor/dialogs/SaveLibRules.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class CShape;
class Prompter;
class QLabel;
class QListWidget;

class CDlgSaveLib : public QDialog {
    Q_OBJECT

public:
    CDlgSaveLib(QWidget* parent, Prompter& prompter);
    ~CDlgSaveLib() override;

    /// One row per footprint, in order; they must outlive the dialog. The file chooser starts
    /// in `folder`.
    void Initialize(std::vector<const CShape*> footprints, std::string folder);

    /// The rows as the list shows them now.
    SaveLibRows Rows() const;
    /// The library file chosen with "Save As...", none while there is none.
    const std::optional<std::string>& LibraryFile() const { return m_file; }

    void OnTop();
    void OnUp();
    void OnDown();
    void OnBottom();
    void OnDelete();
    void OnSort();
    /// Asks for the library file; false when the user cancelled.
    bool OnSaveAs();

    /// Writes the listed footprints into the library file, asking for one first when none
    /// was chosen; a failed write is told and keeps the dialog open.
    void accept() override;

private:
    void ShowRows(const SaveLibRows& rows);
    template <class Move> void Apply(Move move);

    Prompter& m_prompter;
    std::vector<const CShape*> m_footprints;
    std::string m_folder;
    std::optional<std::string> m_file;

    QListWidget* m_list;
    QLabel* m_file_label;
};

/// Runs the dialog over the footprints; the library file written, none when cancelled.
std::optional<std::string> RunSaveLibDialog(QWidget* parent, Prompter& prompter,
                                            std::vector<const CShape*> footprints,
                                            std::string folder);
