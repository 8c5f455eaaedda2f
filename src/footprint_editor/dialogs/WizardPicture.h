#pragma once
// The footprint wizard's picture of the chosen package type: a few pads drawn on white with
// the letters of the dimensions the dialog asks for (pad width X, length Y, spacing E, the
// row distances C, G and Z) and, for headers, grid arrays and edge connectors, how the pins
// are numbered.

#include "footprint_editor/dialogs/WizardRules.h"

#include <QWidget>

class WizardPicture : public QWidget {
    Q_OBJECT

public:
    explicit WizardPicture(QWidget* parent = nullptr);

    void SetType(WizardType type);
    WizardType Type() const { return m_type; }

    QSize sizeHint() const override { return {300, 220}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WizardType m_type = WizardType::Quad;
};
