/*
 * Gives the project file tests a document that talks to a scripted prompter and a log kept as a
 * string, so a test can open and save boards and then read what the user would have been told.
 * Boards are copied from the test data into a temporary folder, opened there, and turned into text
 * by Summary, which builds on Outline and Outlines; two boards count as the same when their texts
 * are equal. Options are not in that text, so tests compare them separately.
 */
#pragma once
// A document in a temporary folder of its own, with the small boards of tests/data/projects,
// and a summary of everything a board holds, to tell whether two boards are the same.

#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"
#include "platform/Log.h"
#include "platform/text/TextFile.h"
#include "project/CorvaneDoc.h"

#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

inline fs::path ProjectData(const std::string& name) {
    return fs::path(CORVANE_TEST_DATA) / "projects" / name;
}

// Binary mode keeps CR LF as it is on every platform. A file that cannot be opened reads as an
// empty string, not as an error, so compare with known content or check that the file exists.
inline std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are written out
    // before the next line opens the file. Existing content is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string Outline(const CPolyLine& p) {
    std::string out = fmt::format("poly layer {} hatch {} w {}:", p.GetLayerNumber(), p.GetHatch(),
                                  p.GetLineWidth());
    // Contour ends are marked, so one contour of eight corners and two of four give different
    // texts.
    for (int i = 0; i < p.CountCorners(); ++i)
        out += fmt::format(" ({} {} {}{})", p.GetCornerX(i), p.GetCornerY(i),
                           static_cast<int>(p.GetSideStyle(i)), p.IsContourEnd(i) ? " end" : "");
    return out + "\n";
}

inline std::string Outlines(const std::vector<CPolyLine>& list) {
    std::string out;
    for (const CPolyLine& p : list)
        out += Outline(p);
    return out;
}

/// Everything the board holds, one line per item, in a stable order.
inline std::string Summary(const CCorvaneDoc& doc) {
    std::string out = Outlines(doc.BoardOutlines()) + Outlines(doc.SolderMaskCutouts());
    for (const auto& [name, shape] : doc.Footprints()) {
        out += fmt::format("footprint {} pins", name);
        for (const padstack& pin : shape->pins)
            out += fmt::format(" {}@{},{}", pin.name, pin.x, pin.y);
        out += fmt::format(" outlines {}\n", shape->outlines.size());
    }
    // Parts, pins and texts are written in the order of their lists, so boards that differ only in
    // that order count as different.
    for (const cpart& p : doc.PartList().Parts())
        out += fmt::format("part {} [{}] [{}] {} at {} {} side {} angle {} glued {}\n", p.ref_des,
                           p.package, p.value, p.shape ? p.shape->name : "-", p.x, p.y, p.side,
                           p.angle, p.glued);
    for (const auto& [name, net] : doc.NetList().Nets()) {
        out += fmt::format("net {} widths {} {} {} visible {}\n", name, net->def_w, net->def_via_w,
                           net->def_via_hole_w, net->visible);
        for (const cpin& pin : net->pin)
            out += fmt::format("  pin {}.{}\n", pin.ref_des, pin.pin_name);
        for (const cconnect& c : net->connect) {
            // A connection without an end pin prints -1 in its place.
            out += fmt::format("  connect {} {} locked {}:", c.start_pin, c.end_pin.value_or(-1),
                               c.locked);
            // Segments are written between vertices: three vertices and two segments give vertex
            // 0, segment 0, vertex 1, segment 1, vertex 2. The check on seg.size() keeps the last
            // vertex from reading past the segments.
            for (std::size_t i = 0; i < c.vtx.size(); ++i) {
                const cvertex& v = c.vtx[i];
                out += fmt::format(" ({} {} via {} {} tee {})", v.x, v.y, v.via_w, v.via_hole_w,
                                   v.tee_ID);
                if (i < c.seg.size())
                    out += fmt::format(" -{}/{}-", c.seg[i].layer, c.seg[i].width);
            }
            out += '\n';
        }
        for (const carea& a : net->area)
            out += "  area " + Outline(*a.poly);
    }
    for (std::size_t i = 0; i < doc.TextList().GetNumTexts(); ++i) {
        const CText& t = doc.TextList().GetText(i);
        out += fmt::format("text [{}] {} {} layer {} angle {} mirror {} negative {} size {} {}\n",
                           t.m_str, t.m_x, t.m_y, t.m_layer, t.m_angle, t.m_mirror, t.m_negative,
                           t.m_font_size, t.m_stroke_width);
    }
    return out;
}

class ProjectFileTest : public ::testing::Test {
protected:
    // Whatever was shown while the document was built is dropped, so tests see only messages of
    // their own calls.
    ProjectFileTest() : doc(CORVANE_PROGRAM_FOLDER, prompter, log) { prompter.messages.clear(); }

    /// A copy of a data board in the test's folder, opened.
    fs::path OpenCopy(const std::string& data_name, const std::string& as = "board.cvp") {
        const fs::path path = folder / as;
        fs::copy_file(ProjectData(data_name), path, fs::copy_options::overwrite_existing);
        // An EXPECT because ASSERT macros work only in functions that return void; a test
        // therefore runs on even if the board did not open.
        EXPECT_TRUE(doc.FileOpen(path.string())) << Messages();
        return path;
    }

    std::string Messages() const {
        std::string all;
        for (const std::string& m : prompter.messages)
            all += m + "\n";
        return all;
    }

    // Order matters: members are built from top to bottom and destroyed in reverse, so the
    // prompter and the log exist before the document that gets them and outlive it.
    TempFolder folder;
    ScriptedPrompter prompter{{}, PromptAnswer::No};
    StringLog log;
    CCorvaneDoc doc;
};
