/*
 * Fills a modal box from the KEYBOARD_SHORTCUTS table: keys in bold at the left, their description
 * lines at the right, translated as the labels are made, above one button that closes it.
 */
#include "app/ShortcutsDlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The copy is needed because translate() wants null-terminated text, which a string_view does not
// promise.
QString Translated(std::string_view text) {
    const std::string source(text);
    return QCoreApplication::translate("CDlgShortcuts", source.c_str());
}

} // namespace

CDlgShortcuts::CDlgShortcuts(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Keyboard Shortcuts"));
    auto* grid = new QGridLayout;
    int row = 0;
    for (const KeyboardShortcut& shortcut : KEYBOARD_SHORTCUTS) {
        auto* key = new QLabel(Translated(shortcut.key), this);
        QFont bold = key->font();
        bold.setBold(true);
        key->setFont(bold);
        grid->addWidget(key, row, 0, Qt::AlignLeft | Qt::AlignTop);
        // The row advances with each description, so a second line lands below the first with the
        // key cell beside it left empty.
        grid->addWidget(new QLabel(Translated(shortcut.description), this), row++, 1);
        if (!shortcut.more.empty())
            grid->addWidget(new QLabel(Translated(shortcut.more), this), row++, 1);
    }
    grid->setHorizontalSpacing(16);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

void RunKeyboardShortcutsDialog(QWidget* parent) {
    CDlgShortcuts dialog(parent);
    dialog.exec();
}
