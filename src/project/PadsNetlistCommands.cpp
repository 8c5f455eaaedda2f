// File/Import netlist and File/Export netlist: the choices of their dialogs, the import's
// application of the file's parts and nets to the board with every step in the log, and the
// export's checked write.

#include "project/CorvaneDoc.h"

#include "model/nets/NetInfo.h"
#include "model/parts/PartList.h"
#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/text/TextFile.h"
#include "project/PadsNetlist.h"

#include <QtGlobal>

#include <fmt/format.h>

namespace {

// Also shown for a file that has the header but gives no record under the chosen flags. The macro
// only marks the text for translation under "Prompter"; the constant itself holds the English
// literal.
constexpr std::string_view NOT_A_NETLIST = QT_TRANSLATE_NOOP(
    "Prompter", "WARNING: This does not appear to be a legal PADS-PCB netlist file\n"
                "It does not contain the string \"*PADS-PCB*\" in the first few lines\n");

} // namespace

// Ties the reader to this document: package names are looked up through GetFootprintPtr, pins
// through the part list, and warnings go to the document's log. Records are appended to the two
// lists, and nothing on the board changes here. The context's functions capture this document and
// the context is a local, so neither outlives the call.
NetlistReadResult CCorvaneDoc::ImportPADSPCBNetlist(TextFileReader& file, int flags,
                                                    std::vector<part_info>* pl,
                                                    std::vector<net_info>* nl) {
    NetlistReadContext context{
        .footprint = [this](std::string_view name) -> const CShape* {
            // A null result does not drop the part: the reader logs the footprint as not found and
            // still adds the record, with a null shape.
            return GetFootprintPtr(name);
        },
        .board_part = nullptr,
        .log = m_log,
    };
    // Pins may name the board's parts as long as the import leaves them on the board.
    if (!(flags & IMPORT_PARTS) || (flags & (KEEP_PARTS_AND_CON | KEEP_PARTS_NO_CON)))
        context.board_part = [this](std::string_view ref) -> std::optional<const CShape*> {
            // A part without footprint gives an optional that holds null, which differs from the
            // empty optional for a part the board lacks. The reader passes that difference on to
            // NetPinProblem.
            if (const cpart* part = m_plist->FindPart(ref))
                return part->shape;
            return std::nullopt;
        };
    return ReadPadsPcbNetlist(file, flags, pl, nl, context);
}

// Collects the writer's notes in a string of their own instead of the document's log, so the
// caller can leave the log alone when the result is empty. A CorvaneError from the writer passes
// through to the caller.
std::string CCorvaneDoc::ExportPADSPCBNetlist(TextFileWriter& file, int flags,
                                              const std::vector<part_info>& pl,
                                              const std::vector<net_info>& nl) const {
    StringLog left_out;
    WritePadsPcbNetlist(file, flags, pl, nl, left_out);
    return left_out.Text();
}

void CCorvaneDoc::OnFileImportNetlist() {
    if (!m_dialogs.import_netlist_file)
        return;
    const std::string& last = m_options.netlist_file_path;
    const std::optional<NetlistFileChoice> choice = m_dialogs.import_netlist_file(
        last.empty() ? m_path_to_folder + "/" : last, m_options.netlist_import_flags);
    if (!choice)
        return;
    // Stored before the file is opened, so the new flags stay even when the file is then refused
    // or the confirmation is cancelled.
    m_options.netlist_import_flags = choice->flags;
    std::optional<TextFileReader> file;
    try {
        file.emplace(choice->path);
    } catch (const CorvaneError& e) {
        m_prompter.Message(fmt::format("Unable to open file\n{}", e.what()));
        return;
    }
    // Refused before anything changes: the undo lists, the stored path and the board stay.
    if (!IsPadsPcbNetlist(*file) || !NetlistHasRecords(*file, m_options.netlist_import_flags)) {
        // With IMPORT_NETS alone, a file that lists only parts ends here too, since its part lines
        // are then not read.
        m_prompter.Message(NOT_A_NETLIST);
        return;
    }
    m_options.netlist_file_path = choice->path;

    int flags = m_options.netlist_import_flags;
    // A board without parts and nets has nothing to lose, so it is imported with the first
    // dialog's flags and no confirmation.
    if ((m_plist->GetNumParts() > 0 || !m_nlist->Nets().empty()) && m_dialogs.import_options) {
        const std::optional<int> confirmed = m_dialogs.import_options(flags);
        if (!confirmed)
            return;
        flags = *confirmed | IMPORT_CONFIRMED;
        m_options.netlist_import_flags = flags;
    }
    // No cancel is possible from here on. Flags and path are already stored, so a save made next
    // includes them while the board is still the old one.
    ResetUndoState();
    if (flags & SAVE_BEFORE_IMPORT)
        OnFileSave();

    if (m_view)
        m_view->ClearSelection();
    ShowAndClearLog();
    m_log.AddLine(fmt::format("Reading netlist file \"{}\":\r\n", choice->path));
    std::vector<part_info> parts;
    std::vector<net_info> nets;
    // The result needs no check: the header was found above, and both checks put the file back
    // where it was.
    ImportPADSPCBNetlist(*file, flags, &parts, &nets);

    // Parts go first, because the nets applied below are linked to the parts that are then on the
    // board.
    if (flags & IMPORT_PARTS) {
        m_log.AddLine("\r\nImporting parts into project:\r\n");
        m_plist->ApplyPartInfoList(parts, flags, &m_log);
        // A part made anew without footprint, or given one without some of its pins, leaves
        // net pins that no project file holds.
        m_nlist->RemovePinsOffTheBoard(&m_log);
    }
    if (flags & IMPORT_NETS) {
        m_log.AddLine("\r\nImporting nets into project:\r\n");
        // Taken before the records are applied: the traces and areas move from it.
        CNetList before(nullptr, m_plist.get());
        before.CopyFrom(*m_nlist);
        m_nlist->ApplyNetInfoList(nets, flags, &m_log, 0, 0, 0);
        m_log.AddLine("\r\nMoving traces and copper areas whose nets have changed:\r\n");
        m_nlist->MoveTracesToNewNets(before, flags, &m_log);
        for (cnet* net = m_nlist->FirstNet(); net; net = m_nlist->NextNet())
            m_nlist->LinkNetToParts(*net);
    }
    std::string tees = "\r\n";
    m_nlist->CheckTeesAndBranches(&tees);
    m_log.AddLine(tees);
    m_log.AddLine("\r\n************** DONE ****************\r\n");

    m_nlist->OptimizeAllNets(false, 0, true);
    if (m_view)
        m_view->OnViewShowAll();
    ProjectModified(true, true);
    RequestViewRepaint();
    if (m_shell)
        m_shell->ShowLogWindow();
}

// True means the file was written, even if some records were left out; false means a cancelled
// dialog or an error already shown to the user.
bool CCorvaneDoc::OnFileExportNetlist() {
    if (!m_dialogs.export_netlist_file)
        return false;
    // Values start switched off: a part with value 10k and footprint 0805 is written as "0805"
    // with flags 0x3, and as "10k@0805" once EXPORT_VALUES makes them 0x7.
    const std::optional<NetlistFileChoice> choice =
        m_dialogs.export_netlist_file(m_path_to_folder, NEW_EXPORT_FLAGS);
    if (!choice)
        return false;
    try {
        CheckCanWrite(choice->path);
    } catch (const CorvaneError& e) {
        m_prompter.Message(fmt::format("Unable to open file\n{}", e.what()));
        return false;
    }
    std::vector<part_info> parts;
    m_plist->FillPartInfoList(parts, nullptr);
    std::vector<net_info> nets;
    m_nlist->FillNetInfoList(nets);
    std::string left_out;
    try {
        TextFileWriter file(choice->path);
        left_out = ExportPADSPCBNetlist(file, choice->flags, parts, nets);
        // Reached only when the whole text was written; a name that the file's encoding cannot
        // hold throws before it, and the notes gathered so far are not logged.
        file.Commit();
    } catch (const CorvaneError& e) {
        m_prompter.Message(
            fmt::format("Unable to write netlist file \"{}\"\n{}", choice->path, e.what()));
        return false;
    }
    // The log stays as it was unless something could not be written.
    if (!left_out.empty()) {
        ShowAndClearLog();
        m_log.AddLine(fmt::format("Writing netlist file \"{}\":\r\n"
                                  "left out what a PADS-PCB netlist cannot hold\r\n",
                                  choice->path));
        m_log.AddLine(left_out);
    }
    return true;
}
