// The program: `corvane [PROJECT.cvp]`. A project named on the command line opens as File/Open
// would open it.

#include "app/CorvaneApp.h"
#include "app/Translations.h"
#include "platform/folders/ProgramFolder.h"

#include <QApplication>
#include <QSettings>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("vamlo"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvane"));

    // The program folder: the program's own in the build folder, the installed one otherwise.
    const std::filesystem::path folder =
        FindProgramFolder(QCoreApplication::applicationDirPath().toStdString());
    // The interface in the system's language, when the program folder has a translation.
    InstallTranslations(application, folder);

    const QStringList arguments = QCoreApplication::arguments();
    std::optional<std::string> project;
    if (arguments.size() > 1)
        project = arguments.at(1).toStdString();

    CCorvaneApp corvane(folder, std::make_unique<QSettings>());
    corvane.InitInstance(project);
    return QApplication::exec();
}
