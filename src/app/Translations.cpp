#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

namespace {

/// Loads `name`_LANG.qm for the first of the locale's languages that has one; a translator
/// that found none is dropped.
bool Install(QCoreApplication& application, const QLocale& locale, const QString& name,
             const QString& folder) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

std::filesystem::path TranslationsFolder(const std::filesystem::path& program_folder) {
    return program_folder / "translations";
}

InstalledTranslations InstallTranslations(QCoreApplication& application,
                                          const std::filesystem::path& program_folder,
                                          const QLocale& locale) {
    InstalledTranslations installed;
    // English is the language of the sources: no file is looked for, so that a stray file
    // named for English cannot change the texts.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return installed;
    const QString folder = QString::fromStdString(TranslationsFolder(program_folder).string());
    installed.program = Install(application, locale, QStringLiteral("corvane"), folder);
    // Qt's own texts only beside a translation of ours, so that a window is never half in a
    // language the program does not speak.
    if (installed.program)
        installed.qt = Install(application, locale, QStringLiteral("qtbase"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return installed;
}
