#pragma once
// The report dialog: which sections the project report holds, its units and how it tells
// part angles; OK writes "report.txt" into the project folder. The rules are in
// ReportRules.h.

#include "app/ReportRules.h"

#include <QDialog>

class QCheckBox;
class QRadioButton;

class CDlgReport : public QDialog {
    Q_OBJECT

public:
    explicit CDlgReport(QWidget* parent);

    /// Takes the document and its report options, and shows them.
    void Initialize(CCorvaneDoc& doc, int report_options);

    /// The options as the controls show them (what OK stores, and Cancel hands back too).
    int ReportOptions() const;

private:
    /// OK: writes the file and closes with OK, or closes as cancelled when it failed.
    void WriteReportFile();
    void ShowChoices(const ReportChoices& choices);

    CCorvaneDoc* m_doc = nullptr;
    QCheckBox* m_board_statistics;
    QCheckBox* m_drill_list;
    QCheckBox* m_part_list;
    QCheckBox* m_cam_settings;
    QCheckBox* m_drc_settings;
    QCheckBox* m_drc_errors;
    QCheckBox* m_connectivity_errors;
    QRadioButton* m_mils;
    QRadioButton* m_mm;
    QRadioButton* m_ccw;
    QRadioButton* m_cw;
    QRadioButton* m_viewed_top;
    QRadioButton* m_viewed_bottom;
};

/// Runs the dialog over the document; returns the report options as it was closed, by OK
/// (the report written) or by Cancel.
int RunReportDialog(QWidget* parent, CCorvaneDoc& doc, int report_options);
