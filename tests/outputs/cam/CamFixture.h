/*
 * Opens a private copy of a sample project in a real document and hands the CAM job what the
 * document loaded. CamBoard does this in its constructor, so a test starts with a ready job, an
 * empty log and no recorded messages. A test then takes DefaultSettings for its output folder,
 * runs the job and reads the results with ReadBytes. The job works on the document's own lists:
 * parts or nets a test changes through doc afterwards show in the next run.
 */
#pragma once
// A small four-layer board opened in a document, the CAM job's view of it, and a folder for
// the job's files. The program folder is the build's, which holds the stroke font and the
// renderer; no configuration of the machine is read.

#include "outputs/cam/CamJob.h"
#include "platform/Log.h"
#include "project/CorvaneDoc.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace cam_test {

namespace fs = std::filesystem;

// Binary mode keeps CR LF as written, which the line-end checks rely on. A file that cannot be
// opened reads as an empty string.
inline std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The settings of a new project, with the folder given.
inline CamSettings DefaultSettings(const fs::path& folder) {
    // Taken from default-built project options, so a changed project default reaches the tests
    // without an edit here.
    const ProjectOptions options;
    CamSettings settings;
    settings.cam_folder = folder.string();
    settings.cam_units = options.cam_units;
    settings.fill_clearance = options.fill_clearance;
    settings.mask_clearance = options.mask_clearance;
    settings.thermal_width = options.thermal_width;
    settings.pilot_diameter = options.pilot_diameter;
    settings.min_silkscreen_width = options.min_silkscreen_width;
    settings.board_outline_width = options.board_outline_width;
    settings.hole_clearance = options.hole_clearance;
    settings.annular_ring_for_pins = options.annular_ring_for_pins;
    settings.annular_ring_for_vias = options.annular_ring_for_vias;
    settings.cam_flags = options.cam_flags;
    settings.cam_layers = options.cam_layers;
    settings.cam_drill_file = options.cam_drill_file;
    return settings;
}

class CamBoard {
public:
    CamBoard() {
        // Must come before the document is built. The variables belong to the whole process and
        // stay set after this board is gone; the next CamBoard points them at its own folder.
        for (const char* name :
             {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
            qputenv(name, (m_config.Path() / name).string().c_str());
        doc = std::make_unique<CCorvaneDoc>(fs::path(CORVANE_PROGRAM_FOLDER), prompter, log);
        const fs::path project = m_project_folder / "board.cvp";
        // The copy keeps the shared test data untouched, since a job with no folder set makes its
        // CAM folder beside the project.
        fs::copy_file(fs::path(CORVANE_TEST_DATA) / "projects" / "every_line.cvp", project);
        // GoogleTest's fatal assertions cannot be used in a constructor, so a failure is thrown.
        if (!doc->FileOpen(project.string()))
            throw std::runtime_error("the test board cannot be opened");
        // Whatever opening the project said is dropped, so that tests can compare whole logs and
        // message counts.
        prompter.messages.clear();
        log.Clear();
        job = std::make_unique<CamJob>(CamJob{.program_version = PROGRAM_VERSION,
                                              .project_folder = doc->ProjectFolder(),
                                              .program_folder = doc->ProgramFolder(),
                                              .copper_layers = doc->Options().num_copper_layers,
                                              .smt_connect_copper = 0,
                                              .board_outlines = doc->BoardOutlines(),
                                              .sm_cutouts = doc->SolderMaskCutouts(),
                                              .parts = doc->PartList(),
                                              .nets = doc->NetList(),
                                              .texts = doc->TextList(),
                                              .board_display_list = doc->BoardDisplayList()});
    }

    fs::path ProjectFolder() const { return m_project_folder.Path(); }

    ScriptedPrompter prompter;
    StringLog log;
    // Pointers, because both need the temporary folders declared below and are filled only in the
    // constructor's body.
    std::unique_ptr<CCorvaneDoc> doc;
    std::unique_ptr<CamJob> job;

private:
    TempFolder m_config;
    TempFolder m_project_folder;
};

} // namespace cam_test
