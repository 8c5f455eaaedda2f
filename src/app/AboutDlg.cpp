/*
 * Fills the Help/About box from two text builders, one for the version line and one for the build
 * details, which need no dialog of their own. The constructor lays their results out beside the
 * program icon, and RunAboutDialog keeps the box on the stack while its modal loop runs.
 */
#include "app/AboutDlg.h"

#include "project/ProjectOptions.h"

#include <fmt/format.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

/// The number of this build of the program, shown beside its configuration.
constexpr int BUILD_NUMBER = 371;
constexpr int ICON_SIZE = 32;
// AboutBuildText yields three lines; the height of a fourth leaves room for the box's frame and
// margins.
constexpr int BUILD_BOX_LINES = 4;

// Clang is tested first because it defines __GNUC__ as well and would otherwise be reported as
// GCC.
QString CompilerVersion() {
#if defined(__clang__)
    return QStringLiteral("Clang " __clang_version__);
#elif defined(__GNUC__)
    return QStringLiteral("GCC " __VERSION__);
#else
    return QStringLiteral("an unknown compiler");
#endif
}

// The length is passed along because a string_view need not end in a null character.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString AboutProductLine() {
    const std::string version = fmt::format("{:.3f}", PROGRAM_VERSION);
    return CAboutDlg::tr("Corvane Version %1").arg(QString::fromStdString(version));
}

QString AboutBuildText(std::string_view build_date, std::string_view build_time) {
    // The last two texts go in through one arg() call, so a percent sign in the first is not taken
    // for a marker.
    const QString build = CAboutDlg::tr("%1 Release: (%2 - %3)")
                              .arg(BUILD_NUMBER)
                              .arg(FromUtf8(build_date), FromUtf8(build_time));
    const QString compiler = CAboutDlg::tr("Compiled with %1").arg(CompilerVersion());
    // QT_VERSION_STR is fixed by the headers at compile time, while qVersion() asks the library
    // loaded now, so the two can differ.
    const QString qt = CAboutDlg::tr("Built with Qt %1, running on Qt %2")
                           .arg(QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion()));
    return build + u'\n' + compiler + u'\n' + qt;
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Corvane"));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    const QIcon program_icon = QApplication::windowIcon();
    if (!program_icon.isNull())
        icon->setPixmap(program_icon.pixmap(ICON_SIZE, ICON_SIZE));
    auto* product = new QLabel(AboutProductLine(), this);
    product->setObjectName(QStringLiteral("product"));
    auto* credit = new QLabel(tr("Printed-circuit-board layout for Linux, made with Qt."), this);

    auto* build = new QPlainTextEdit(AboutBuildText(__DATE__, __TIME__), this);
    build->setObjectName(QStringLiteral("build"));
    build->setReadOnly(true);
    build->setFixedHeight(build->fontMetrics().lineSpacing() * BUILD_BOX_LINES);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* lines = new QVBoxLayout;
    lines->addWidget(product);
    lines->addWidget(credit);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(lines, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(new QLabel(tr("Build"), this));
    layout->addWidget(build);
    layout->addWidget(buttons);
}

void RunAboutDialog(QWidget* parent) {
    CAboutDlg dialog(parent);
    dialog.exec();
}
