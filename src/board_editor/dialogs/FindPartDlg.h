#pragma once
// The find-part dialog: the reference designator of the part to show, chosen from the
// board's parts or typed. Whether such a part exists is the caller's to check.

#include <QDialog>

#include <optional>
#include <string>

class CPartList;
class QComboBox;

class CDlgFindPart : public QDialog {
    Q_OBJECT

public:
    explicit CDlgFindPart(QWidget* parent);

    /// Offers the references of the parts.
    void Initialize(const CPartList& parts);

    /// The reference as the box held it when OK was pressed, blanks and all.
    const std::string& Reference() const { return m_reference; }

    void accept() override;

private:
    QComboBox* m_reference_box;
    std::string m_reference;
};

/// Runs the dialog over the parts; the reference on OK, none when cancelled.
std::optional<std::string> RunFindPartDialog(QWidget* parent, const CPartList& parts);
