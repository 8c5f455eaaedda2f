// The project-wide commands: the layers, options, parts and nets dialogs, combining nets,
// adding a part and editing one, the footprint wizard, the library converter, the CAM files
// and the report. Each prepares what its dialog needs, runs it through DialogHooks, then
// applies what comes back and refreshes ratlines, undo, the modified state and the view.

#include "project/CorvaneDoc.h"

#include "model/footprints/FootLib.h"
#include "model/footprints/Shape.h"
#include "model/nets/NetInfo.h"
#include "model/parts/PartList.h"
#include "platform/Prompter.h"

#include <QtGlobal>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <set>

namespace {

/// One photoplot value: where the options and the CAM dialog keep it, and whether a change
/// of it alone marks the project modified (panel and paste-mask values do not).
struct CamValue {
    int ProjectOptions::*option;
    int CamSettings::*setting;
    bool marks_modified;
};

constexpr std::array<CamValue, 18> CAM_VALUES{{
    {&ProjectOptions::cam_units, &CamSettings::cam_units, true},
    {&ProjectOptions::fill_clearance, &CamSettings::fill_clearance, true},
    {&ProjectOptions::mask_clearance, &CamSettings::mask_clearance, true},
    {&ProjectOptions::thermal_width, &CamSettings::thermal_width, true},
    {&ProjectOptions::pilot_diameter, &CamSettings::pilot_diameter, true},
    {&ProjectOptions::min_silkscreen_width, &CamSettings::min_silkscreen_width, true},
    {&ProjectOptions::board_outline_width, &CamSettings::board_outline_width, true},
    {&ProjectOptions::hole_clearance, &CamSettings::hole_clearance, true},
    {&ProjectOptions::annular_ring_for_pins, &CamSettings::annular_ring_for_pins, true},
    {&ProjectOptions::annular_ring_for_vias, &CamSettings::annular_ring_for_vias, true},
    {&ProjectOptions::shrink_paste_mask, &CamSettings::shrink_paste_mask, false},
    {&ProjectOptions::cam_n_x, &CamSettings::cam_n_x, false},
    {&ProjectOptions::cam_n_y, &CamSettings::cam_n_y, false},
    {&ProjectOptions::cam_space_x, &CamSettings::cam_space_x, false},
    {&ProjectOptions::cam_space_y, &CamSettings::cam_space_y, false},
    {&ProjectOptions::cam_flags, &CamSettings::cam_flags, true},
    {&ProjectOptions::cam_layers, &CamSettings::cam_layers, true},
    {&ProjectOptions::cam_drill_file, &CamSettings::cam_drill_file, true},
}};

CamSettings CamSettingsOf(const ProjectOptions& options) {
    CamSettings settings;
    settings.cam_folder = options.CAM_folder;
    settings.show_zero_clearance_warning = options.bShowZeroClearanceWarning;
    for (const CamValue& value : CAM_VALUES)
        settings.*value.setting = options.*value.option;
    return settings;
}

/// Whether the settings differ from the options in the CAM folder or a value that counts.
bool CamChangeMarksModified(const ProjectOptions& options, const CamSettings& settings) {
    return settings.cam_folder != options.CAM_folder ||
           std::ranges::any_of(CAM_VALUES, [&](const CamValue& value) {
               return value.marks_modified && settings.*value.setting != options.*value.option;
           });
}

void TakeCamSettings(ProjectOptions& options, const CamSettings& settings) {
    options.CAM_folder = settings.cam_folder;
    options.bShowZeroClearanceWarning = settings.show_zero_clearance_warning;
    for (const CamValue& value : CAM_VALUES)
        options.*value.option = settings.*value.setting;
}

net_info* FindRecord(std::vector<net_info>& records, std::string_view name) {
    const auto found =
        std::ranges::find_if(records, [&](const net_info& r) { return r.name == name; });
    return found == records.end() ? nullptr : &*found;
}

/// The names of the nets the part's pins are in, each once, in pin order.
std::vector<std::string> NetsOfPart(const cpart& part) {
    std::vector<std::string> names;
    for (const part_pin& pin : part.m_arrPartPins)
        if (pin.net && std::ranges::find(names, pin.net->name) == names.end())
            names.push_back(pin.net->name);
    return names;
}

} // namespace

// --- Helpers shared by the commands -----------------------------------------------------

void CCorvaneDoc::RefreshRatlines() {
    if (GetLayerVisible(LAY_RAT_LINE) && m_options.auto_ratline_disable == 0)
        m_nlist->OptimizeAllNets(false, 0, true);
}

void CCorvaneDoc::RequestViewRepaint() {
    if (m_view)
        m_view->RequestRepaint();
}

void CCorvaneDoc::ClearClipboard() {
    m_clip.sm_cutouts.clear();
    m_clip.board_outlines.clear();
    m_clip.texts->RemoveAllTexts();
    m_clip.nets->RemoveAllNets();
    m_clip.parts->RemoveAllParts();
}

// --- Layers and options -----------------------------------------------------------------

void CCorvaneDoc::OnViewLayers() {
    if (!m_dialogs.layers || !m_dialogs.layers(m_options.NumBoardLayers(), m_options.layers))
        return;
    ApplyLayersToDisplayList();
    if (m_view) {
        m_view->RequestFullRepaint();
        m_view->ClearSelection();
    }
    ProjectModified(true, true);
    RequestViewRepaint();
}

void CCorvaneDoc::OnProjectOptions() {
    if (!m_dialogs.project_options)
        return;
    if (m_options.project_name.empty()) {
        std::string_view name = m_pcb_filename;
        if (name.ends_with(".cvp"))
            name.remove_suffix(4);
        m_options.project_name = name;
    }
    NewProjectChoice names{m_options.project_name, m_path_to_folder, m_options.full_library_folder};
    // The dialog edits a copy; only the values below are taken from it.
    ProjectOptions edited = m_options;
    if (!m_dialogs.project_options(names, edited))
        return;

    m_options.auto_ratline_disable = edited.auto_ratline_disable;
    m_options.auto_ratline_disable_min_pins = edited.auto_ratline_disable_min_pins;
    m_options.SMT_connect_copper = edited.SMT_connect_copper;
    m_nlist->SetSMTconnect(edited.SMT_connect_copper != 0);
    m_options.default_glue_width = edited.default_glue_width;
    ChangeCopperLayerCount(edited.num_copper_layers);

    m_options.project_name = names.project_name;
    if (names.library_folder != m_options.full_library_folder) {
        m_options.full_library_folder = names.library_folder;
        m_footlibfoldermap->SetDefaultFolder(names.library_folder);
        m_footlibfoldermap->SetLastFolder(names.library_folder);
    }
    m_options.trace_w = edited.trace_w;
    m_options.via_w = edited.via_w;
    m_options.via_hole_w = edited.via_hole_w;
    ApplyDefaultWidths();
    m_options.width_menu = edited.width_menu;
    m_options.autosave_interval = edited.autosave_interval;

    RefreshRatlines();
    if (m_view) {
        m_view->RequestFullRepaint();
        m_view->ClearSelection();
        m_view->ForceCursorMode(0);
    }
    ProjectModified(true, true);
    ResetUndoState();
}

void CCorvaneDoc::ChangeCopperLayerCount(int new_count) {
    const int old_count = m_options.num_copper_layers;
    int count = old_count;
    if (new_count < old_count) {
        const std::optional<std::vector<int>> mapping =
            m_dialogs.reassign_layers ? m_dialogs.reassign_layers(old_count, new_count)
                                      : std::nullopt;
        if (mapping) {
            m_nlist->RemapCopperLayers(new_count, *mapping, &m_prompter);
            count = new_count;
        }
        // The clipboard may hold traces on layers that go; it is emptied even on Cancel.
        ClearClipboard();
    } else if (new_count > old_count) {
        for (int layer = old_count + NUM_FIXED_BOARD_LAYERS;
             layer < new_count + NUM_FIXED_BOARD_LAYERS; ++layer)
            SetLayerVisible(layer, true);
        count = new_count;
    }
    SetNumCopperLayers(count);
    ApplyLayersToDisplayList();
}

// --- Parts and nets -------------------------------------------------------------------

void CCorvaneDoc::OnProjectParts() {
    if (!m_dialogs.part_list)
        return;
    std::vector<part_info> records;
    m_plist->FillPartInfoList(records, nullptr);
    if (!m_dialogs.part_list(records, m_footprint_cache, *m_footlibfoldermap, m_options.units))
        return;
    ResetUndoState();
    // The view may hold a part that the records remove.
    if (m_view)
        m_view->ClearSelection();
    m_plist->ApplyPartInfoList(records, 0, nullptr);
    // Pins of deleted parts, and of footprints that lost them: no project file holds them.
    m_nlist->RemovePinsOffTheBoard(nullptr);
    RefreshRatlines();
    ProjectModified(true, true);
    RequestViewRepaint();
}

void CCorvaneDoc::OnProjectNets() {
    if (!m_dialogs.net_list)
        return;
    std::vector<net_info> records;
    m_nlist->FillNetInfoList(records);
    if (!m_dialogs.net_list(records, *m_plist, m_options.width_menu))
        return;
    ResetUndoState();
    // The view may hold a net that the records remove.
    if (m_view)
        m_view->ClearSelection();
    m_nlist->ApplyNetInfoList(records, 0, nullptr, m_options.trace_w, m_options.via_w,
                              m_options.via_hole_w);
    ProjectModified(true, true);
    RefreshRatlines();
    RequestViewRepaint();
}

void CCorvaneDoc::OnProjectCombineNets() {
    if (!m_dialogs.combine_nets)
        return;
    const std::optional<NetCombineChoice> choice = m_dialogs.combine_nets(*m_nlist, *m_plist);
    if (!choice)
        return;
    std::vector<net_info> records;
    m_nlist->FillNetInfoList(records);
    net_info* keep = FindRecord(records, choice->keep);
    if (!keep) {
        m_prompter.Message(fmt::format("Net \"{}\" doesn't exist", choice->keep));
        return;
    }
    for (const std::string& name : choice->combine) {
        net_info* joined = FindRecord(records, name);
        // A name given twice is joined once.
        if (!joined || joined == keep || joined->deleted)
            continue;
        keep->pins.insert(keep->pins.end(), joined->pins.begin(), joined->pins.end());
        keep->modified = true;
        joined->deleted = true;
    }
    // Taken before the records are applied: the traces and areas move from it.
    CNetList before(nullptr, m_plist.get());
    before.CopyFrom(*m_nlist);

    ShowAndClearLog();
    if (m_view)
        m_view->ClearSelection();
    m_nlist->ApplyNetInfoList(records, 0, &m_log, 0, 0, 0);
    m_options.netlist_import_flags = COMBINE_NETS_FLAGS;
    m_nlist->MoveTracesToNewNets(before, COMBINE_NETS_FLAGS, nullptr);
    ResetUndoState();
    ProjectModified(true, true);
    RefreshRatlines();
    RequestViewRepaint();
}

// --- Adding and editing a part ----------------------------------------------------------

void CCorvaneDoc::OnAddPart() {
    // A new project takes parts only once it has been saved and so has its folder.
    if (!m_dialogs.add_part || m_pending_first_save)
        return;
    std::vector<part_info> records;
    m_plist->FillPartInfoList(records, nullptr);
    const std::optional<AddPartAnswer> answer = m_dialogs.add_part(
        records, std::nullopt, m_footprint_cache, *m_footlibfoldermap, m_options.units);
    if (!answer || records.empty())
        return;
    m_plist->ApplyPartInfoList(records, 0, nullptr);
    cpart* part = m_plist->FindPart(records.back().ref_des);
    ProjectModified(true, true);
    if (!part)
        return;
    // A part dragged to its position is recorded as added when it is dropped: a cancelled
    // drag removes it and leaves nothing to undo or redo.
    if (m_view && answer->drag_to_position) {
        m_view->SelectPart(part);
        m_view->MoveSelectedPart(true);
        return;
    }
    UndoScope scope;
    scope.parts.push_back({UNDO_PART_ADD, part->ref_des, std::nullopt});
    PushUndoEvent(scope);
    if (m_view)
        m_view->SelectPart(part);
}

void CCorvaneDoc::OnPartProperties() {
    if (!m_dialogs.add_part || !m_view)
        return;
    const cpart* selected = m_view->SelectedPart();
    if (!selected)
        return;
    std::vector<part_info> records;
    const std::optional<int> index = m_plist->FillPartInfoList(records, selected);
    if (!index)
        return;
    const std::optional<AddPartAnswer> answer =
        m_dialogs.add_part(records, index, m_footprint_cache, *m_footlibfoldermap, m_options.units);
    if (!answer)
        return;
    const std::string new_ref_des = records[static_cast<std::size_t>(*index)].ref_des;
    UndoScope scope;
    scope.parts.push_back({UNDO_PART_MODIFY, selected->ref_des, new_ref_des});
    scope.nets = NetsOfPart(*selected);
    PushUndoEvent(scope);
    m_plist->ApplyPartInfoList(records, 0, nullptr);
    // A footprint with fewer pins leaves net pins that no project file holds.
    m_nlist->RemovePinsOffTheBoard(nullptr);
    cpart* part = m_plist->FindPart(new_ref_des);
    m_view->SelectPart(part);
    // Marked in every case: an edit followed by a move must not be lost without a prompt.
    RefreshRatlines();
    RequestViewRepaint();
    ProjectModified(true, true);
    if (part && answer->drag_to_position)
        m_view->MoveSelectedPart(false);
}

// --- Footprints, libraries, outputs ---------------------------------------------------

void CCorvaneDoc::OnToolsFootprintWizard() {
    if (m_dialogs.footprint_wizard)
        m_dialogs.footprint_wizard(m_footprint_cache, *m_footlibfoldermap);
}

void CCorvaneDoc::OnFileConvertLibrary() {
    if (!m_dialogs.convert_library)
        return;
    for (const std::string& written : m_dialogs.convert_library())
        m_footlibfoldermap->LibraryFileWritten(written, m_prompter);
}

namespace {

/// The footprints the parts use, each once, in the order of the part list.
std::vector<const CShape*> FootprintsOfParts(const CPartList& parts) {
    std::vector<const CShape*> footprints;
    std::set<std::string, std::less<>> seen;
    for (const cpart& part : parts.Parts())
        if (part.shape && seen.insert(part.shape->name).second)
            footprints.push_back(part.shape);
    return footprints;
}

} // namespace

bool CCorvaneDoc::CanSaveProjectAsLibrary() const {
    return m_project_open && m_dialogs.save_project_as_library &&
           std::ranges::any_of(m_plist->Parts(), [](const cpart& part) { return part.shape; });
}

void CCorvaneDoc::OnFileSaveProjectAsLibrary() {
    if (!CanSaveProjectAsLibrary())
        return;
    const std::string& libraries = m_footlibfoldermap->GetLastFolder();
    const std::optional<std::string> written = m_dialogs.save_project_as_library(
        FootprintsOfParts(*m_plist), libraries.empty() ? m_path_to_folder : libraries);
    if (written)
        m_footlibfoldermap->LibraryFileWritten(*written, m_prompter);
}

void CCorvaneDoc::OnFileGenerateCamFiles() {
    if (!m_dialogs.cam)
        return;
    if (m_board_outline.empty()) {
        m_prompter.Message(QT_TRANSLATE_NOOP(
            "Prompter", "A board outline must be present for CAM file generation"));
        return;
    }
    if (m_options.CAM_folder.empty())
        m_options.CAM_folder = m_path_to_folder + "/CAM";
    const CamJob job{.program_version = PROGRAM_VERSION,
                     .project_folder = m_path_to_folder,
                     .program_folder = m_app_dir,
                     .copper_layers = m_options.num_copper_layers,
                     .smt_connect_copper = m_options.SMT_connect_copper,
                     .board_outlines = m_board_outline,
                     .sm_cutouts = m_sm_cutout,
                     .parts = *m_plist,
                     .nets = *m_nlist,
                     .texts = *m_tlist,
                     .board_display_list = *m_dlist};
    CamSettings settings = CamSettingsOf(m_options);
    m_nlist->OptimizeAllNets(false, 0, true);
    if (!m_dialogs.cam(job, settings))
        return;
    if (CamChangeMarksModified(m_options, settings))
        ProjectModified(true, true);
    TakeCamSettings(m_options, settings);
    m_plist->SetPinAnnularRing(m_options.annular_ring_for_pins);
    m_nlist->SetViaAnnularRing(m_options.annular_ring_for_vias);
}

void CCorvaneDoc::OnFileGenerateReportFile() {
    if (m_dialogs.report)
        m_options.report_options = m_dialogs.report(*this, m_options.report_options);
}

// --- Router layer names -----------------------------------------------------------------

int CCorvaneDoc::LayerNumberFromName(std::string_view name) const {
    if (name == "Top")
        return LAY_TOP_COPPER;
    // A board of one copper layer has only its top.
    if (name == "Bottom")
        return m_options.num_copper_layers >= 2 ? LAY_BOTTOM_COPPER : -1;
    constexpr std::string_view INNER = "Inner_";
    if (!name.starts_with(INNER))
        return -1;
    // Only a plain number of an inner layer the board has: no sign, unit or trailing text.
    const std::string_view digits = name.substr(INNER.size());
    int inner = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), inner);
    if (error != std::errc() || end != digits.data() + digits.size())
        return -1;
    if (inner < 1 || inner > m_options.num_copper_layers - 2)
        return -1;
    return LAY_BOTTOM_COPPER + inner;
}
