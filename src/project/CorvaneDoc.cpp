// The document's lifetime, its change report and titles, the layer tables, and the
// footprints it keeps for the board.

#include "project/CorvaneDoc.h"

#include "model/footprints/FootLib.h"
#include "model/parts/PartList.h"
#include "platform/Log.h"
#include "platform/Prompter.h"
#include "platform/folders/UserFolders.h"

#include <QColor>

#include <fmt/format.h>

CCorvaneDoc::CCorvaneDoc(std::filesystem::path program_folder, Prompter& prompter, Log& log,
                         QObject* parent)
    : QObject(parent), m_prompter(prompter), m_log(log), m_app_dir(std::move(program_folder)),
      m_window_title(NO_PROJECT_TITLE) {
    m_smfontutil = std::make_unique<CStrokeFont>(m_app_dir, m_prompter);
    m_dlist = std::make_unique<CDisplayList>(PCBU_PER_WU);
    m_dlist_fp = std::make_unique<CDisplayList>(PCBU_PER_WU);
    m_footlibfoldermap = std::make_unique<CFootLibFolderMap>();
    // Installed for every user, the user's own library folder offers the starter library too,
    // read where it was installed.
    const std::filesystem::path program_lib = ProgramNeighbour(m_app_dir, LIBRARY_FOLDER_NAME);
    if (const std::filesystem::path user_lib = UserFolder(m_app_dir, LIBRARY_FOLDER_NAME);
        user_lib != program_lib)
        m_footlibfoldermap->SetStarterFolder(user_lib.string(), program_lib.string());

    m_plist = std::make_unique<CPartList>(m_dlist.get(), m_smfontutil.get(), m_prompter);
    m_nlist = std::make_unique<CNetList>(m_dlist.get(), m_plist.get());
    m_plist->SetNetList(m_nlist.get());
    m_plist->SetFootprintCache(&m_footprint_cache);
    m_tlist = std::make_unique<CTextList>(m_dlist.get(), m_smfontutil.get());
    m_drelist = std::make_unique<DRErrorList>();
    m_drelist->SetLists(m_plist.get(), m_nlist.get(), m_dlist.get());

    m_undo_list = std::make_unique<CUndoList>(UNDO_LIST_MAX_ITEMS);
    m_redo_list = std::make_unique<CUndoList>(UNDO_LIST_MAX_ITEMS);

    m_clip = MakeClipboard();

    InitializeNewProjectOrDefaults();
}

// The members are declared in the order of dependence, so the default order of destruction
// frees the clipboard and the undo lists first, then the design-rule errors, texts, nets,
// parts, the outlines, the display lists, the font, and the footprints last.
CCorvaneDoc::~CCorvaneDoc() = default;

// --- The change report ------------------------------------------------------------------

void CCorvaneDoc::ProjectModified(bool modified, bool clear_redo) {
    if (modified) {
        if (clear_redo && m_redo_list->ItemCount() > 0)
            m_redo_list->Clear();
        if (m_project_modified) {
            m_project_modified_since_autosave = true;
        } else {
            m_project_modified = true;
            m_project_modified_since_autosave = true;
            m_window_title += '*';
        }
    } else {
        m_project_modified = false;
        m_project_modified_since_autosave = false;
        if (m_window_title.size() > 1 && m_window_title.back() == '*')
            m_window_title.pop_back();
        m_undo_list->Clear();
        m_redo_list->Clear();
    }
    emit titleChanged(QString::fromStdString(m_window_title));
    SendUndoState();
}

void CCorvaneDoc::ResetUndoState() {
    m_undo_list->Clear();
    m_redo_list->Clear();
    SendUndoState();
}

void CCorvaneDoc::SendUndoState() {
    emit undoStateChanged(m_undo_list->ItemCount() > 0, m_redo_list->ItemCount() > 0);
}

void CCorvaneDoc::SetWindowTitle(std::string title) {
    m_window_title = std::move(title);
    emit titleChanged(QString::fromStdString(m_window_title));
}

// --- The footprint editor's title -----------------------------------------------------

void CCorvaneDoc::SetFootprintEditorTitle(std::string_view name) {
    m_fp_window_title = fmt::format("Footprint Editor - {}", name);
    emit titleChanged(QString::fromStdString(m_fp_window_title));
}

void CCorvaneDoc::FootprintModified(bool modified) {
    m_footprint_modified = modified;
    const bool starred = !m_fp_window_title.empty() && m_fp_window_title.back() == '*';
    if (modified && !starred)
        m_fp_window_title += '*';
    else if (!modified && starred)
        m_fp_window_title.pop_back();
    emit titleChanged(QString::fromStdString(m_fp_window_title));
}

// --- Layer tables ---------------------------------------------------------------------

namespace {

/// The slot of a layer number; negative numbers are outside like those above 31.
LayerState* Slot(LayerTable& table, int layer) {
    const auto index = static_cast<unsigned>(layer);
    return index < table.size() ? &table[index] : nullptr;
}

const LayerState* Slot(const LayerTable& table, int layer) {
    const auto index = static_cast<unsigned>(layer);
    return index < table.size() ? &table[index] : nullptr;
}

Rgb ColorOf(const LayerTable& table, int layer) {
    const LayerState* slot = Slot(table, layer);
    return slot ? slot->color : UNUSED_LAYER_COLOR;
}

bool SetColorOf(LayerTable& table, int layer, Rgb color) {
    LayerState* slot = Slot(table, layer);
    if (!slot)
        return false;
    slot->color = color;
    return true;
}

bool VisibleOf(const LayerTable& table, int layer) {
    const LayerState* slot = Slot(table, layer);
    return slot && slot->visible;
}

void SetVisibleOf(LayerTable& table, int layer, bool visible) {
    if (LayerState* slot = Slot(table, layer))
        slot->visible = visible;
}

} // namespace

Rgb CCorvaneDoc::GetLayerColor(int layer) const {
    return ColorOf(m_options.layers, layer);
}
bool CCorvaneDoc::SetLayerColor(int layer, Rgb color) {
    return SetColorOf(m_options.layers, layer, color);
}
bool CCorvaneDoc::GetLayerVisible(int layer) const {
    return VisibleOf(m_options.layers, layer);
}
void CCorvaneDoc::SetLayerVisible(int layer, bool visible) {
    SetVisibleOf(m_options.layers, layer, visible);
}

Rgb CCorvaneDoc::GetFootprintLayerColor(int layer) const {
    return ColorOf(m_options.fp_layers, layer);
}
bool CCorvaneDoc::SetFootprintLayerColor(int layer, Rgb color) {
    return SetColorOf(m_options.fp_layers, layer, color);
}
bool CCorvaneDoc::GetFootprintLayerVisible(int layer) const {
    return VisibleOf(m_options.fp_layers, layer);
}
void CCorvaneDoc::SetFootprintLayerVisible(int layer, bool visible) {
    SetVisibleOf(m_options.fp_layers, layer, visible);
}

void CCorvaneDoc::ApplyLayersToDisplayList() {
    for (int layer = 0; layer < m_options.NumBoardLayers(); ++layer) {
        const Rgb c = GetLayerColor(layer);
        m_dlist->SetLayerColor(layer, QColor(c.r, c.g, c.b));
        m_dlist->SetLayerVisible(layer, GetLayerVisible(layer));
    }
}

// --- Options reaching the model -------------------------------------------------------

void CCorvaneDoc::SetNumCopperLayers(int layers) {
    m_options.num_copper_layers = layers;
    m_plist->SetNumCopperLayers(layers);
    m_nlist->SetNumCopperLayers(layers);
}

void CCorvaneDoc::ApplyDefaultWidths() {
    m_nlist->SetDefaultWidths(m_options.trace_w, m_options.via_w, m_options.via_hole_w);
}

void CCorvaneDoc::ApplyOptionsToModel() {
    SetNumCopperLayers(m_options.num_copper_layers);
    m_nlist->SetSMTconnect(m_options.SMT_connect_copper != 0);
    ApplyDefaultWidths();
    m_plist->SetPinAnnularRing(m_options.annular_ring_for_pins);
    m_nlist->SetViaAnnularRing(m_options.annular_ring_for_vias);
}

// --- Footprints -------------------------------------------------------------------------

void CCorvaneDoc::SetLibraryFolder(const std::string& path) {
    m_footlibfoldermap->SetDefaultFolder(path);
    if (!m_footlibfoldermap->IsFolderIndexed(path))
        m_footlibfoldermap->AddFolder(path);
}

void CCorvaneDoc::PurgeFootprintCache() {
    auto used_by = [](CPartList& list, const CShape* shape) {
        for (const cpart& part : list.Parts())
            if (part.shape == shape)
                return true;
        return false;
    };
    for (auto it = m_footprint_cache.begin(); it != m_footprint_cache.end();) {
        const CShape* shape = it->second.get();
        if (used_by(*m_plist, shape) || used_by(*m_clip.parts, shape))
            ++it;
        else
            it = m_footprint_cache.erase(it);
    }
}

CShape* CCorvaneDoc::GetFootprintPtr(std::string_view name) {
    if (auto found = m_footprint_cache.find(name); found != m_footprint_cache.end())
        return found->second.get();
    const std::string& folder_path = m_footlibfoldermap->GetDefaultFolder();
    if (folder_path.empty())
        return nullptr;
    const CFootLibFolder& folder = m_footlibfoldermap->GetFolder(folder_path, m_log, m_prompter);
    const std::optional<FootprintLocation> location = folder.SearchFileForFootprint(name);
    if (!location)
        return nullptr;
    auto shape = std::make_unique<CShape>();
    if (shape->MakeFromFile(location->full_path, location->start_offset, name, m_prompter) !=
        FootprintReadResult::Ok) {
        m_prompter.Message(fmt::format("Unable to make shape {} from file", name));
        return nullptr;
    }
    CShape* result = shape.get();
    m_footprint_cache.insert_or_assign(std::string(name), std::move(shape));
    ProjectModified(true, true);
    return result;
}
