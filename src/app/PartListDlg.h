#pragma once
// The part list dialog ("View/Edit Part List"): every part in a list sorted by any column,
// with buttons that add a part, edit one or several, delete them and show or hide their
// values. It works on records of the parts; the rules are in PartListRules.h.

#include "app/AddPartDlg.h"
#include "app/PartListRules.h"

#include <QDialog>

#include <vector>

class CPartList;
class QCheckBox;
class QTreeWidget;

class CDlgPartlist : public QDialog {
    Q_OBJECT

public:
    /// `context` serves the Add/Edit Part dialog that the buttons open.
    CDlgPartlist(QWidget* parent, AddPartContext context);

    /// Opens on the records (which must outlive the dialog), sorted by reference.
    void Initialize(std::vector<part_info>& records, FootprintCache& cache,
                    CFootLibFolderMap& folders, Units units);

    int SortCode() const { return m_sort_code; }
    /// The records of the rows from top to bottom.
    std::vector<int> RowRecords() const;

    /// OK: the rows' check boxes go into the records' value-visible flags.
    void accept() override;

private:
    void OnHeaderClicked(int column);
    void OnSelectionChanged();
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnValueVisible(bool visible);
    /// The records of the selected rows, from top to bottom.
    std::vector<int> SelectedRecords() const;
    /// Takes the rows' check boxes into the records.
    void TakeCheckBoxes();
    /// Fills the list in the current order and selects the records given again.
    void ShowRows(const std::vector<int>& selected);

    AddPartContext m_context;
    std::vector<part_info>* m_records = nullptr;
    FootprintCache* m_cache = nullptr;
    CFootLibFolderMap* m_folders = nullptr;
    Units m_units = MIL;
    int m_sort_code = SORT_REF_UP;

    QTreeWidget* m_list;
    QCheckBox* m_footprint;
    QCheckBox* m_package;
    QCheckBox* m_value;
};

/// Runs the part list dialog over the records of the parts; true on OK, the records then
/// holding what was edited, for the caller to apply once.
bool RunPartListDialog(QWidget* parent, const AddPartContext& context,
                       std::vector<part_info>& records, FootprintCache& cache,
                       CFootLibFolderMap& folders, Units units);
