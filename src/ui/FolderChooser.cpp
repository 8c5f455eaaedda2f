/*
 * Lets the user pick or type a folder and hands back its path as a string. ChooseFolder runs the
 * dialog modally; pressing OK enters accept(), which passes the cleaned path to AcceptFolder and
 * closes the dialog only when that returns true. The path is stored just before closing, so a
 * cancelled dialog yields none.
 */
#include "ui/FolderChooser.h"

#include "ui/FolderChooserRules.h"
#include "ui/QtPrompter.h"

#include <QDir>
#include <QLineEdit>

CPathDialog::CPathDialog(const QString& caption, const QString& title,
                         const std::string& initial_folder, QWidget* parent, Prompter* prompter)
    : QFileDialog(parent), m_prompter(prompter) {
    if (!m_prompter) {
        m_own_prompter = std::make_unique<QtPrompter>(this);
        m_prompter = m_own_prompter.get();
    }
    // The folder checks need the dialog's own OK, which a native chooser would bypass.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::ShowDirsOnly);
    setFileMode(QFileDialog::Directory);
    setAcceptMode(QFileDialog::AcceptOpen);
    setWindowTitle(caption.isEmpty() ? tr("Select Folder") : caption);
    if (!title.isEmpty())
        setLabelText(QFileDialog::LookIn, title);
    setDirectory(initial_folder.empty() ? QDir::currentPath()
                                        : QString::fromStdString(initial_folder));
}

// Defined here because the header only forward-declares Prompter, and the unique_ptr needs the
// complete type to delete it.
CPathDialog::~CPathDialog() = default;

void CPathDialog::accept() {
    const QStringList chosen = selectedFiles();
    if (chosen.isEmpty())
        return;
    // Cleaning turns "/home/a/../b/" into "/home/b"; AcceptFolder would refuse both the ".." and
    // the closing slash.
    const std::string path = QDir::cleanPath(chosen.front()).toStdString();
    if (!AcceptFolder(path, *m_prompter)) {
        if (auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            edit->setFocus();
        // Returning without the base accept() keeps the dialog open.
        return;
    }
    m_path = path;
    QFileDialog::accept();
}

std::optional<std::string> ChooseFolder(QWidget* parent, const QString& caption,
                                        const QString& title, const std::string& initial_folder) {
    CPathDialog dialog(caption, title, initial_folder, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.GetPathName();
}
