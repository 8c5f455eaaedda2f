#pragma once
// The rules of the copper-area dialog, apart from its window: what it offers when it opens
// (the nets, the copper layers, the hatch) and what OK accepts. The net must be one of the
// net list; the layer is a copper layer of the board.

#include <optional>
#include <string>
#include <vector>

/// What the command opens the dialog with.
struct AddAreaRequest {
    std::vector<std::string> net_names; ///< every net of the net list
    int layer_count = 0;                ///< board layers: the fixed 12 plus the copper layers
    std::optional<std::string> net;     ///< the area's net; none for a new area
    int layer = 12;                     ///< the area's layer, or the active layer
    int hatch = 0;                      ///< CPolyLine::Hatch
};

/// What OK hands back.
struct AddAreaResult {
    std::string net_name;
    int layer = 12;
    int hatch = 0;
    friend bool operator==(const AddAreaResult&, const AddAreaResult&) = default;
};

/// The dialog's fields.
struct AddAreaForm {
    std::vector<std::string> net_names; ///< as the box lists them, sorted
    std::string net_name;               ///< the box's text
    std::vector<int> layers;            ///< the rows of the layer list, board layers
    int layer_row = 0;
    int hatch = 0;
};

/// The fields when the dialog opens: the nets sorted, the copper layers 12 up to
/// layer_count - 1, the row of the request's layer (row 0 when it has none).
AddAreaForm OpenAddAreaForm(const AddAreaRequest& request);

/// The message OK refuses the form with ("Illegal net name." for a name the net list lacks),
/// or none.
std::optional<std::string> CheckAddAreaForm(const AddAreaForm& form);

/// The result of a checked form.
AddAreaResult AcceptAddAreaForm(const AddAreaForm& form);
