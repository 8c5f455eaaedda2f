// Writing a group file: a project file that holds the clipboard instead of the board. Its
// option section is the open project's, so the copper-layer count a reader checks is there.

#include "project/CorvaneDoc.h"

#include "model/footprints/Shape.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"
#include "platform/Error.h"
#include "platform/text/TextFile.h"

#include <fmt/format.h>

#include <map>

namespace {

[[noreturn]] void ThrowSectionFailed(std::string_view section) {
    throw CorvaneError(fmt::format("The {} section cannot be written", section));
}

} // namespace

void CCorvaneDoc::WriteGroupFile(TextFileWriter& file) const {
    WriteOptions(file);
    // Each footprint a clipboard part uses, once, in name order as the project file has them.
    std::map<std::string, const CShape*, std::less<>> used;
    for (const cpart& part : m_clip.parts->Parts())
        if (part.shape)
            used.emplace(part.shape->name, part.shape);
    file.WriteLine("[footprints]");
    file.WriteLine("");
    for (const auto& [name, shape] : used)
        if (shape->WriteFootprint(file, m_prompter) != FootprintWriteResult::Ok)
            ThrowSectionFailed("[footprints]");
    WriteBoardOutline(file, &m_clip.board_outlines);
    WriteSolderMaskCutouts(file, &m_clip.sm_cutouts);
    if (!m_clip.parts->SavePartsSection(file))
        ThrowSectionFailed("[parts]");
    if (m_clip.nets->SaveNetsSection(file) != NetsWriteResult::Ok)
        ThrowSectionFailed("[nets]");
    m_clip.texts->SaveTextsSection(file);
    file.WriteLine("[end]");
}
