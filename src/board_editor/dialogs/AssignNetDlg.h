#pragma once
// The assign-pin-to-net dialog: the project's net names, a button that makes a new name, and
// the name chosen. Its rules are AssignNetRules.h.

#include "board_editor/dialogs/AssignNetRules.h"

#include <QDialog>

#include <optional>

class Prompter;
class QComboBox;

class DlgAssignNet : public QDialog {
    Q_OBJECT

public:
    DlgAssignNet(QWidget* parent, Prompter& prompter, NetNames names);

    const std::string& NetName() const { return m_name; }
    static std::optional<std::string> Run(QWidget* parent, Prompter& prompter, NetNames names);

    void accept() override;
    /// The button beside the text about new names.
    void OnNewNetName();

    QComboBox* NameBox() const { return m_box; }

private:
    Prompter& m_prompter;
    NetNames m_names;
    QComboBox* m_box = nullptr;
    std::string m_generated;
    std::string m_name;
};
