// Every dialog opens at least as wide as its title bar needs, in English and in Japanese, a
// file chooser wide enough for its columns, and a path box holds a usual path: the rule the
// program puts on the whole application, on dialogs whose titles outgrow their controls.

#include "app/IvexDlg.h"
#include "app/Translations.h"
#include "board_editor/dialogs/MoveOriginDlg.h"
#include "support/QtTestApplication.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"
#include "ui/DialogLayout.h"
#include "ui/QtPrompter.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTranslator>
#include <QTreeView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace {

class DialogWidths : public ::testing::Test, public UsesQApplication {
protected:
    DialogWidths() { SizeDialogsToTheirTitles(TestApplication()); }
    ~DialogWidths() override {
        for (QTranslator* translator : TestApplication().findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    ScriptedPrompter prompter;
};

struct Language {
    const char* name;
    QLocale locale;
};

const Language LANGUAGES[] = {
    {"English", QLocale(QLocale::English, QLocale::UnitedStates)},
    {"Japanese", QLocale(QLocale::Japanese, QLocale::Japan)},
};

TEST_F(DialogWidths, EveryDialogIsAsWideAsItsTitleInEitherLanguage) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> make;
    };
    const Case cases[] = {
        {"Ivex", [this] { return std::make_unique<CivexDlg>(nullptr, prompter); }},
        {"Move Origin",
         [this] {
             auto dialog = std::make_unique<CDlgMoveOrigin>(nullptr, prompter);
             dialog->Initialize(MIL);
             return dialog;
         }},
        {"any dialog",
         [] {
             // Its controls alone would make it far narrower than its title.
             auto dialog = std::make_unique<QDialog>();
             (new QVBoxLayout(dialog.get()))->addWidget(new QLabel("OK?"));
             dialog->setWindowTitle("A title far longer than the nothing the dialog holds");
             EXPECT_LT(dialog->sizeHint().width(), TitleBarWidth(*dialog));
             return dialog;
         }},
    };
    QString english_ivex;
    for (const Language& language : LANGUAGES) {
        SCOPED_TRACE(language.name);
        if (language.locale.language() == QLocale::Japanese)
            ASSERT_TRUE(
                InstallTranslations(TestApplication(), CORVANE_PROGRAM_FOLDER, language.locale)
                    .program);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const std::unique_ptr<QDialog> dialog = c.make();
            dialog->show();
            QCoreApplication::processEvents();
            EXPECT_GE(dialog->width(), TitleBarWidth(*dialog));
            EXPECT_GE(dialog->width(), dialog->sizeHint().width());
            // A title given later widens the open dialog too.
            dialog->setWindowTitle(dialog->windowTitle() + dialog->windowTitle());
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return dialog->width() >= TitleBarWidth(*dialog); }, 2000));
        }
        // The Ivex dialog's boxes hold a usual path.
        CivexDlg ivex(nullptr, prompter);
        ivex.show();
        QCoreApplication::processEvents();
        for (const char* box : {"input", "output"}) {
            const QLineEdit* path = ivex.findChild<QLineEdit*>(box);
            ASSERT_NE(path, nullptr) << box;
            EXPECT_GE(path->width(), path->fontMetrics().horizontalAdvance(
                                         "/home/someone/libraries/ivex_parts.mod"))
                << box;
        }
        if (english_ivex.isEmpty())
            english_ivex = ivex.windowTitle();
        else
            EXPECT_NE(ivex.windowTitle(), english_ivex); // the Japanese title was measured
    }
}

TEST_F(DialogWidths, TheFileChoosersShowTheirColumnsWhole) {
    const TempFolder folder;
    std::ofstream(folder / "a_board_of_some_size.cvp") << std::string(416000, 'x');
    QtPrompter boxes;
    bool fitted = false;
    WhenModal<QFileDialog>([&](QFileDialog* chooser) {
        const auto* view = chooser->findChild<QTreeView*>("treeView");
        ASSERT_NE(view, nullptr);
        // Size, type and date as wide as their texts, and all side by side in the view.
        fitted = QTest::qWaitFor(
            [&] {
                const QAbstractItemModel& files = *view->model();
                if (files.rowCount(view->rootIndex()) == 0)
                    return false;
                for (int column = 1; column < files.columnCount(); ++column) {
                    const QString text =
                        files.index(0, column, view->rootIndex()).data().toString();
                    if (view->header()->sectionSize(column) <
                        view->fontMetrics().horizontalAdvance(text))
                        return false;
                }
                return view->header()->length() <= view->viewport()->width();
            },
            3000);
        chooser->reject();
    });
    EXPECT_FALSE(boxes.ChooseOpenFile(
        FileQuestion{folder.Path().string(), "*.cvp", "cvp", "PCB files (*.cvp);;All Files (*)"}));
    EXPECT_TRUE(fitted);
}

} // namespace
