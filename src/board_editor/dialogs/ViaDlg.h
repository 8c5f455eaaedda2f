#pragma once
// The via size dialog: the pad and hole of one via in whole mils. Its rules are ViaRules.h;
// a refused OK keeps it open.

#include "board_editor/dialogs/ViaRules.h"

#include <QDialog>

#include <optional>

class Prompter;
class QLineEdit;

class CDlgVia : public QDialog {
    Q_OBJECT

public:
    CDlgVia(QWidget* parent, Prompter& prompter, const ViaSize& size);

    const ViaSize& Size() const { return m_size; }
    static std::optional<ViaSize> Run(QWidget* parent, Prompter& prompter, const ViaSize& size);

    void accept() override;

    QLineEdit* PadBox() const { return m_pad; }
    QLineEdit* HoleBox() const { return m_hole; }

private:
    Prompter& m_prompter;
    QLineEdit* m_pad = nullptr;
    QLineEdit* m_hole = nullptr;
    ViaSize m_size;
};
