/*
 * Builds the find-part window around one editable combo box and returns the text left in it.
 * RunFindPartDialog drives the sequence: construct, fill the box through Initialize, run modally,
 * then read the reference that accept() stored. Cancel bypasses accept(), so nothing is stored and
 * the caller gets none.
 */
#include "board_editor/dialogs/FindPartDlg.h"

#include "board_editor/dialogs/FindPartRules.h"
#include "ui/HelpButton.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CDlgFindPart::CDlgFindPart(QWidget* parent)
    : QDialog(parent), m_reference_box(new QComboBox(this)) {
    setWindowTitle(tr("Find Part"));
    m_reference_box->setObjectName(QStringLiteral("reference"));
    m_reference_box->setEditable(true);
    // Otherwise pressing Enter in the box would add the typed text to the offered references.
    m_reference_box->setInsertPolicy(QComboBox::NoInsert);
    m_reference_box->setMinimumWidth(160);
    auto* label = new QLabel(tr("Reference designator"), this);
    label->setBuddy(m_reference_box);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_reference_box, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    AddHelpButton(*buttons, UserGuide::Board);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgFindPart::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgFindPart::reject);
}

void CDlgFindPart::Initialize(const CPartList& parts) {
    m_reference_box->clear();
    for (const std::string& reference : PartReferencesToOffer(parts))
        m_reference_box->addItem(QString::fromStdString(reference));
    // Adding the first item to an empty combo box selects it, so the selection is cleared to make
    // the box open blank.
    m_reference_box->setCurrentIndex(-1);
    m_reference_box->clearEditText();
}

void CDlgFindPart::accept() {
    m_reference = m_reference_box->currentText().toStdString();
    QDialog::accept();
}

std::optional<std::string> RunFindPartDialog(QWidget* parent, const CPartList& parts) {
    CDlgFindPart dialog(parent);
    dialog.Initialize(parts);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Reference();
}
