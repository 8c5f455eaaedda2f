/*
 * Checks the texts of the about box as plain strings first, then the same texts inside the dialog
 * while it runs modally. The handler given to WhenModal inspects the open box and presses OK,
 * which ends exec().
 */
#include "app/AboutDlg.h"

#include "support/QtTestApplication.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(AboutDlgTest, TheBuildBoxNamesTheBuildAndTheToolsAndOkCloses) {
    TestApplication();
    // The day is padded with a second space, as __DATE__ writes it, and must come through
    // unchanged.
    const QStringList lines = AboutBuildText("Mar  1 2024", "12:34:56").split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "371 Release: (Mar  1 2024 - 12:34:56)");
#if defined(__clang__)
    const int compiler_major = __clang_major__;
#else
    const int compiler_major = __GNUC__;
#endif
    EXPECT_TRUE(lines[1].contains(QString::number(compiler_major))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains(QT_VERSION_STR)) << lines[2].toStdString();
    EXPECT_EQ(AboutProductLine(), "Corvane Version 1.359");

    CAboutDlg dialog(nullptr);
    bool checked = false;
    // Set up before exec(), which does not return until the box is closed.
    WhenModal<CAboutDlg>([&](CAboutDlg* shown) {
        auto* build = shown->findChild<QPlainTextEdit*>("build");
        ASSERT_NE(build, nullptr);
        EXPECT_TRUE(build->isReadOnly());
        EXPECT_TRUE(build->toPlainText().startsWith("371 Release: ("));
        EXPECT_EQ(build->toPlainText().count(u'\n'), 2);
        EXPECT_EQ(shown->findChild<QLabel*>("product")->text(), AboutProductLine());
        checked = true;
        shown->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    // Catches a handler that never ran or gave up at its ASSERT, which leaves only the lambda.
    EXPECT_TRUE(checked);
}

} // namespace
