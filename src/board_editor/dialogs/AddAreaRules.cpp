// The copper-area dialog's rules.

#include "board_editor/dialogs/AddAreaRules.h"

#include "foundation/display/DisplayList.h"

#include <QCoreApplication>

#include <algorithm>

// Turns a request into the dialog's form, checks the edited form and converts it into a result.
// The layer is held as a row of form.layers, so the same list must travel with the form through
// all three steps.
AddAreaForm OpenAddAreaForm(const AddAreaRequest& request) {
    AddAreaForm form;
    form.net_names = request.net_names;
    std::sort(form.net_names.begin(), form.net_names.end());
    form.net_name = request.net.value_or(std::string());
    // A layer_count of 14 gives layers 12 and 13, and a request for 13 then selects row 1. With a
    // count of 12 the list is empty, and the check refuses row 0.
    for (int layer = LAY_TOP_COPPER; layer < request.layer_count; ++layer)
        form.layers.push_back(layer);
    const auto row = std::find(form.layers.begin(), form.layers.end(), request.layer);
    form.layer_row = row == form.layers.end() ? 0 : int(row - form.layers.begin());
    form.hatch = request.hatch;
    return form;
}

std::optional<std::string> CheckAddAreaForm(const AddAreaForm& form) {
    if (std::find(form.net_names.begin(), form.net_names.end(), form.net_name) ==
        form.net_names.end())
        return QCoreApplication::translate("AddAreaDlg", "Illegal net name.").toStdString();
    if (form.layer_row < 0 || form.layer_row >= int(form.layers.size()))
        return QCoreApplication::translate("AddAreaDlg", "Please choose a layer.").toStdString();
    return std::nullopt;
}

AddAreaResult AcceptAddAreaForm(const AddAreaForm& form) {
    // Call only after CheckAddAreaForm() has passed; at() throws on a row outside the list.
    return {form.net_name, form.layers.at(std::size_t(form.layer_row)), form.hatch};
}
