#pragma once
// The net list dialog ("View/Edit Netlist"): every net of the project in a sortable list,
// where nets are added, edited and deleted, shown or hidden, given new widths several at a
// time, and the nets without pins deleted. It works on the net records the document filled
// and applies after OK; it never changes the net list. The rules are in NetListRules.h.

#include "app/NetListRules.h"
#include "project/ProjectOptions.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class CPartList;
class Prompter;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

/// The dialogs the net list opens, as functions so that tests can answer them.
struct NetListSubDialogs {
    /// Add/Edit Net over the records: record `index`, or a new net when none; true on OK.
    std::function<bool(std::vector<net_info>& records, std::optional<int> index, bool visible)>
        edit_net;
    /// Set trace widths, from the widths given; none when cancelled.
    std::function<std::optional<TraceWidthsChoice>(const StartingWidths& start)> set_widths;
};

class CDlgNetlist : public QDialog {
    Q_OBJECT

public:
    /// `prompter` tells refusals; `sub_dialogs` members left empty are the real dialogs.
    CDlgNetlist(QWidget* parent, Prompter& prompter, NetListSubDialogs sub_dialogs = {});

    /// Shows `records` (which must outlive the dialog) sorted by name. The parts and the
    /// project's width menu are for the dialogs it opens.
    void Initialize(std::vector<net_info>& records, const CPartList& parts,
                    const std::vector<WidthMenuItem>& widths);

    // The buttons.
    void OnSelectAll();
    void OnMakeAllVisible();
    void OnAddNewNet();
    void OnDeleteNetsWithNoPins();
    void OnEdit();
    void OnDelete();
    void OnChangeWidths();
    /// A click on a column's heading.
    void SortByColumn(NetListColumn column);

    int SortCode() const { return m_sort_code; }
    /// The names of the rows from top to bottom.
    std::vector<std::string> RowNames() const;

    /// OK: the records take the rows' visibility boxes.
    void accept() override;

private:
    QPushButton* AddButton(const QString& text, const char* name, void (CDlgNetlist::*handler)());
    /// The rows of the records not deleted, sorted by the current code.
    void FillList();
    void FillRow(QTreeWidgetItem& item, const NetCombineRow& row);
    /// The records take the rows' visibility boxes.
    void TakeOverChecks();
    std::vector<int> ChosenRecords() const;
    void FollowSelection();
    void RemoveChosenRows();

    Prompter& m_prompter;
    NetListSubDialogs m_sub_dialogs;
    std::vector<net_info>* m_records = nullptr;
    int m_sort_code = SORT_NAME_UP;
    bool m_next_visible = true;

    QTreeWidget* m_list;
    QPushButton* m_edit;
    QPushButton* m_delete_single;
    QPushButton* m_change_widths;
    QPushButton* m_delete_multiple;
};

/// Runs the dialog over the records; true on OK, with the records edited.
bool RunNetListDialog(QWidget* parent, Prompter& prompter, std::vector<net_info>& records,
                      const CPartList& parts, const std::vector<WidthMenuItem>& widths);
