// Edit/Save group to file: the group is copied and the clipboard written as a group file.
// The file is written beside the one it replaces and renamed over it only once it is whole,
// so a failed write leaves an existing file as it was.

#include "board_editor/GroupCommands.h"

#include "board_editor/BoardView.h"
#include "platform/Error.h"
#include "platform/text/TextFile.h"
#include "project/CorvaneDoc.h"

#include <QCoreApplication>
#include <QtGlobal>

void GroupCommands::OnSaveGroupToFile() {
    CCorvaneDoc& doc = m_view.Doc();
    if (!doc.IsProjectOpen() || m_view.CursorMode() != CUR_GROUP_SELECTED)
        return;
    // A group that copies nothing is told so and still makes a file with every section.
    CopyGroupOrTell();
    const FileQuestion question{doc.GroupFileFolder(), "", "cvp",
                                QT_TRANSLATE_NOOP("Prompter", "PCB files (*.cvp);;All Files (*)"),
                                ""};
    const std::optional<std::string> path = doc.GetPrompter().ChooseSaveFile(question);
    if (!path)
        return;
    try {
        CheckCanWrite(*path);
    } catch (const CorvaneError&) {
        doc.GetPrompter().Message(
            QCoreApplication::translate("GroupCommands", "Unable to open file %1")
                .arg(QString::fromStdString(*path))
                .toStdString());
        return;
    }
    try {
        TextFileWriter file(*path);
        doc.WriteGroupFile(file);
        file.Commit();
    } catch (const CorvaneError& e) {
        doc.GetPrompter().Message(e.what());
    }
    m_view.InvalidateView();
}
