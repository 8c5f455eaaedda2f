#pragma once
// A window whose dialogs' Help buttons open the user guides of a program folder of its own,
// through a launcher that only records what it is asked to open. Dialogs made over `window`
// are served as the program's own are.

#include "support/QtTestApplication.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"
#include "ui/DesktopLauncher.h"
#include "ui/HelpButton.h"

#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

class GuideWindow {
public:
    GuideWindow() : launcher(folder.Path() / "bin", prompter) {
        TestApplication();
        window = std::make_unique<QWidget>();
        std::filesystem::create_directories(folder / "bin");
        std::filesystem::create_directories(folder / "doc");
        for (UserGuide guide : {UserGuide::Board, UserGuide::Router})
            std::ofstream(launcher.GuidePath(guide)) << "%PDF-1.4\n";
        launcher.SetUrlOpener([this](const QUrl& url) {
            opened.push_back(url);
            return true;
        });
        ServeHelpButtons(*window, launcher);
    }

    /// The address of the guide as the launcher hands it on.
    QUrl Url(UserGuide guide) const {
        return QUrl::fromLocalFile(
            QString::fromStdString(launcher.GuidePath(guide).lexically_normal().string()));
    }

    /// Clicks the Help button of `dialog` and returns what that asked to open.
    std::vector<QUrl> PressHelp(QWidget& dialog) {
        opened.clear();
        QPushButton* help = dialog.findChild<QPushButton*>(QStringLiteral("help"));
        EXPECT_NE(help, nullptr) << "no Help button";
        if (!help)
            return {};
        EXPECT_TRUE(help->isVisibleTo(&dialog));
        QTest::mouseClick(help, Qt::LeftButton);
        return opened;
    }

    TempFolder folder;
    ScriptedPrompter prompter;
    DesktopLauncher launcher;
    std::unique_ptr<QWidget> window;
    std::vector<QUrl> opened;
};
