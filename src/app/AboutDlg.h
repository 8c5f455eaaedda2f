#pragma once
// Help/About: the product line with the program version, a credit line, and a read-only box
// with the build's number, date and time and the versions of the compiler and of Qt.

#include <QDialog>

#include <string_view>

/// "Corvane Version 1.359", translated.
QString AboutProductLine();

/// The "Build" box: "371 Release: (DATE - TIME)", then a line with the compiler's version and
/// one with Qt's (built against and running on).
QString AboutBuildText(std::string_view build_date, std::string_view build_time);

class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    /// The box shows the date and time at which this program was compiled.
    explicit CAboutDlg(QWidget* parent);
};

/// Shows the box until the user presses OK.
void RunAboutDialog(QWidget* parent);
