#pragma once
// The combine-nets dialogs: "Combine Nets" lists the board's nets (sortable by any column)
// for the user to choose the nets to merge, then "Choose net name" asks which of their names
// the combined net keeps. Neither changes the model; the document merges the nets. The rules
// are in NetCombineRules.h.

#include "board_editor/dialogs/NetCombineRules.h"
#include "model/nets/NetInfo.h"
#include "project/DocumentHooks.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CNetList;
class Prompter;
class QComboBox;
class QTreeWidget;

class CDlgChooseNetName : public QDialog {
    Q_OBJECT

public:
    explicit CDlgChooseNetName(QWidget* parent);

    /// Offers the names, sorted, the first in that order chosen.
    void Initialize(const std::vector<std::string>& names);
    const std::string& ChosenName() const { return m_name; }

    void accept() override;

private:
    QComboBox* m_names;
    std::string m_name;
};

class CDlgNetCombine : public QDialog {
    Q_OBJECT

public:
    /// Asks which name the combined net keeps; none when cancelled.
    using NameChooser = std::function<std::optional<std::string>(
        QWidget* parent, const std::vector<std::string>& names)>;

    /// `prompter` tells that no net was chosen; `choose_name` defaults to CDlgChooseNetName.
    CDlgNetCombine(QWidget* parent, Prompter& prompter, NameChooser choose_name = {});

    /// Fills the list from the net list, sorted by name.
    void Initialize(const CNetList& nets);

    /// After OK: the nets chosen and the name the combined net keeps.
    const NetCombineChoice& Choice() const { return m_choice; }

    /// The list sorted as a click on the column's header sorts it.
    void SortByColumn(NetColumn column);
    int SortCode() const { return m_sort_code; }
    /// The names of the rows from top to bottom.
    std::vector<std::string> RowNames() const;

    /// OK: with no row chosen, the message; else the chosen names, then the name to keep.
    /// Cancelling that question keeps this dialog open.
    void accept() override;

private:
    void ShowRows();

    Prompter& m_prompter;
    NameChooser m_choose_name;
    std::vector<net_info> m_nets;
    std::vector<NetCombineRow> m_rows;
    int m_sort_code = SORT_NAME_UP;
    NetCombineChoice m_choice;
    QTreeWidget* m_list;
};

/// Runs the combine-nets dialog over the net list; none when cancelled.
std::optional<NetCombineChoice> RunNetCombineDialog(QWidget* parent, Prompter& prompter,
                                                    const CNetList& nets);
