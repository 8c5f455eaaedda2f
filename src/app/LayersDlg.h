#pragma once
// The layers dialog (View/Layers...): the board layers with their visibility and colour,
// both changeable. The rules are in LayersRules.h.

#include "app/LayersRules.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QFrame;

/// Asks for a colour, starting from the given one; none when cancelled.
using ColorChooser = std::function<std::optional<Rgb>(QWidget* parent, Rgb start)>;

class CDlgLayers : public QDialog {
    Q_OBJECT

public:
    /// The colour of a layer is asked for through `choose_color` (the system's colour
    /// chooser when none is given).
    explicit CDlgLayers(QWidget* parent, ColorChooser choose_color = {});

    /// Shows the table; the boxes of layers from `layers_in_use` on are greyed.
    void Initialize(int layers_in_use, const LayerTable& layers);

    /// The boxes and colours as they stand.
    LayersForm Form() const;

private:
    void OnEditColor(int layer);
    void ShowColor(int layer);

    ColorChooser m_choose_color;
    LayersForm m_form;
    std::array<QCheckBox*, NUM_LAYER_DIALOG_ROWS> m_visible{};
    std::array<QFrame*, NUM_LAYER_DIALOG_ROWS> m_patch{};
};

/// Runs the layers dialog over the table. OK writes the visibility of layers 2 to 27 and the
/// colours of layers 0 to 27 back and returns true; Cancel changes nothing.
bool RunLayersDialog(QWidget* parent, int layers_in_use, LayerTable& layers);
