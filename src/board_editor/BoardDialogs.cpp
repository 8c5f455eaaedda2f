// The board view's real dialogs.

#include "board_editor/BoardDialogs.h"

#include "board_editor/BoardView.h"
#include "board_editor/dialogs/AddTextDlg.h"
#include "board_editor/dialogs/FindPartDlg.h"
#include "board_editor/dialogs/MoveOriginDlg.h"
#include "board_editor/dialogs/PartTextDlg.h"
#include "model/nets/NetList.h"

#include <QCoreApplication>
#include <QInputDialog>

#include <memory>

BoardDialogs BoardDialogs::Real(QWidget* parent) {
    BoardDialogs dialogs;
    dialogs.move_origin = [parent](Units units, Prompter& prompter) {
        return RunMoveOriginDialog(parent, prompter, units);
    };
    dialogs.find_part = [parent](const CPartList& parts) {
        return RunFindPartDialog(parent, parts);
    };
    // What the last new text had, for the next one, as long as the view lives.
    auto memory = std::make_shared<AddTextMemory>();
    dialogs.add_text = [parent, memory](const AddTextSetup& setup,
                                        Prompter& prompter) -> std::optional<AddTextValues> {
        CDlgAddText dialog(setup, *memory, &BoardLayerDisplayName, prompter, parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        if (setup.new_text)
            RememberAddText(*memory, dialog.Values());
        return dialog.Values();
    };
    dialogs.part_text = [parent](const PartTextValues& start, bool value_text,
                                 Prompter& prompter) -> std::optional<PartTextValues> {
        CDlgPartText dialog(value_text ? PartTextKind::Value : PartTextKind::Reference, start,
                            prompter, parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.Values();
    };
    dialogs.assign_net = [parent](const CNetList& nets) -> std::optional<std::string> {
        QStringList names;
        for (const auto& [name, net] : nets.Nets())
            names << QString::fromStdString(name);
        bool ok = false;
        const QString name = QInputDialog::getItem(
            parent, QCoreApplication::translate("BoardDialogs", "Assign pin to net"),
            QCoreApplication::translate("BoardDialogs", "Net"), names, 0, true, &ok);
        if (!ok)
            return std::nullopt;
        return name.toStdString();
    };
    return dialogs;
}
