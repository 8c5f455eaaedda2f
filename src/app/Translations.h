#pragma once
// The interface's language. The program's own texts come from "corvane_LANG.qm" in the
// program folder's "translations" folder, Qt's standard texts (the buttons of message boxes,
// the file choosers) from Qt's own translations. English, the language of the sources,
// needs no file: a language without a translation shows English.

#include <QLocale>

#include <filesystem>

class QCoreApplication;

/// Which translations were installed.
struct InstalledTranslations {
    bool program = false;
    bool qt = false;
};

/// The folder that holds the program's .qm files.
std::filesystem::path TranslationsFolder(const std::filesystem::path& program_folder);

/// Installs the translations for `locale`'s languages into `application`, which owns them.
InstalledTranslations InstallTranslations(QCoreApplication& application,
                                          const std::filesystem::path& program_folder,
                                          const QLocale& locale = QLocale::system());
