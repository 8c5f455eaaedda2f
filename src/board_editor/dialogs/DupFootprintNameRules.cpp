/*
 * Builds the warning shown for a footprint name clash and decides whether the answer can be
 * accepted. Both functions return UTF-8 standard strings made from Qt translations, so callers
 * need no Qt text types.
 */
#include "board_editor/dialogs/DupFootprintNameRules.h"

#include <QCoreApplication>
#include <QString>

namespace {

/// The texts of this file, in the translation context "CDlgDupFootprintName".
struct DupNameText {
    // Supplies a static tr() without a QObject, under the dialog class's own context.
    Q_DECLARE_TR_FUNCTIONS(CDlgDupFootprintName)
};

} // namespace

std::string DuplicateFootprintExplanation(std::string_view name) {
    // The length is passed because a string_view need not end in a null character.
    const QString quoted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    return (DupNameText::tr(
                "Warning: A footprint named \"%1\"\r\nis already in use by other parts.\r\n")
                .arg(quoted) +
            DupNameText::tr(
                "Loading this new footprint will overwrite the old one\r\nunless you change its "
                "name\r\n"))
        .toStdString();
}

std::string CheckNewFootprintName(const DuplicateFootprintChoice& choice,
                                  const FootprintCache& cache) {
    // Comes first, so a name left in the disabled box cannot block replacing for all parts.
    if (choice.replace_all)
        return {};
    if (choice.new_name.empty())
        return DupNameText::tr("You must enter a new footprint name").toStdString();
    if (cache.contains(choice.new_name))
        return DupNameText::tr("New footprint name is already in use").toStdString();
    return {};
}
