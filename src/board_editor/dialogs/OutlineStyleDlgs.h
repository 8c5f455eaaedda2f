#pragma once
// The small outline dialogs: the layer and hatch of a new solder-mask cutout, the style of
// an area side, and the hatch of a cutout. Each only shows its choices (OutlineStyleRules.h)
// and hands back the one chosen.

#include "board_editor/dialogs/OutlineStyleRules.h"

#include <QDialog>

#include <optional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLayout;

/// "Add Cutout to Solder Mask": top mask and no hatch at first.
class CDlgAddMaskCutout : public QDialog {
    Q_OBJECT

public:
    explicit CDlgAddMaskCutout(QWidget* parent);
    MaskCutoutChoice Choice() const;

private:
    QComboBox* m_layer;
    QButtonGroup* m_hatch;
};

/// "Set Polyline Side Style".
class CDlgSideStyle : public QDialog {
    Q_OBJECT

public:
    explicit CDlgSideStyle(QWidget* parent);
    void Initialize(int style);
    int Style() const;

private:
    QButtonGroup* m_style;
};

/// "Set Hatch Style".
class CDlgSetAreaHatch : public QDialog {
    Q_OBJECT

public:
    explicit CDlgSetAreaHatch(QWidget* parent);
    void Initialize(int hatch);
    int Hatch() const;

private:
    QButtonGroup* m_hatch;
};

/// Run the dialogs; none when cancelled.
std::optional<MaskCutoutChoice> RunAddMaskCutoutDialog(QWidget* parent);
std::optional<int> RunSideStyleDialog(QWidget* parent, int style);
std::optional<int> RunAreaHatchDialog(QWidget* parent, int hatch);
