// The wizard's footprints of every package type, at their fewest and most pins and at a fine
// and a coarse pitch, placed on a board whose design rules a well-made footprint just meets:
// pads one rule's gap apart, rings one rule's width wide. The rule check of that board finds
// nothing, neither with the footprint placed whole (every pin on a net of its own, so rings
// are checked) nor taken apart into one part per pin (so that pads of the one footprint are
// measured against each other, as the check does for pads of two parts). Where the footprint
// is too long for any board the wizard refuses it instead.

#include "footprint_editor/dialogs/WizardRules.h"

#include "model/drc/DRErrorList.h"
#include "model/footprints/Shape.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "project/DocumentFixture.h"

#include <fmt/format.h>

#include <memory>
#include <set>

namespace {

/// The rules of the board file that the pads are sized against, nm.
constexpr Length PAD_GAP = 50000;
constexpr Length RING = 10000;
/// What the pads keep clear of the rules besides, so that no rounding reaches a limit.
constexpr Length SLACK = 1000;

struct DrcCase {
    WizardType type;
    int total;
    int per_row; ///< typed for the types that take it
    Length pitch;
    WizardPadShape shape;
    bool holes;
    bool builds; ///< false: too long for a footprint, refused
};

constexpr Length FINE = 100000;    // 0.1 mm
constexpr Length COARSE = 5000000; // 5 mm

using T = WizardType;
using S = WizardPadShape;

constexpr DrcCase CASES[] = {
    {T::Sip, 1, 0, FINE, S::Round, true, true},
    {T::Sip, 1, 0, COARSE, S::Rectangular, false, true},
    {T::Sip, 3600, 0, FINE, S::Rectangular, false, true},
    {T::Sip, 3600, 0, COARSE, S::Round, true, false},
    {T::Sip, 100, 0, COARSE, S::Octagon, true, true},
    {T::Dip, 2, 0, FINE, S::PinOneSquare, true, true},
    {T::Dip, 2, 0, COARSE, S::Rectangular, false, true},
    {T::Dip, 3600, 0, FINE, S::Oval, false, true},
    {T::Dip, 3600, 0, COARSE, S::Round, true, false},
    {T::Dip, 200, 0, COARSE, S::Round, true, true},
    {T::Quad, 2, 1, FINE, S::Rectangular, false, true},
    {T::Quad, 2, 1, COARSE, S::Oval, false, true},
    {T::Quad, 3600, 900, FINE, S::Rectangular, false, true},
    {T::Quad, 3600, 900, COARSE, S::Rectangular, false, false},
    {T::Quad, 400, 100, COARSE, S::RoundedRect, false, true},
    {T::Header, 1, 1, FINE, S::Round, true, true},
    {T::Header, 1, 1, COARSE, S::Square, true, true},
    {T::Header, 3600, 60, FINE, S::PinOneSquare, true, true},
    {T::Header, 3600, 1800, COARSE, S::Round, true, false},
    {T::Header, 200, 100, COARSE, S::Octagon, true, true},
    {T::Header2, 1, 1, FINE, S::Square, true, true},
    {T::Header2, 1, 1, COARSE, S::Round, true, true},
    {T::Header2, 3600, 60, FINE, S::Round, true, true},
    {T::Header2, 3600, 60, COARSE, S::PinOneSquare, true, true},
    {T::Header2, 200, 100, COARSE, S::Octagon, true, true},
    {T::GridArray, 1, 1, FINE, S::Round, false, true},
    {T::GridArray, 1, 1, COARSE, S::PinOneSquare, true, true},
    {T::GridArray, 3600, 60, FINE, S::PinOneSquare, false, true},
    {T::GridArray, 3600, 60, COARSE, S::Round, true, true},
    {T::Edge, 2, 0, FINE, S::Rectangular, false, true},
    {T::Edge, 2, 0, COARSE, S::Oval, false, true},
    {T::Edge, 3600, 0, FINE, S::RoundedRect, false, true},
    {T::Edge, 3600, 0, COARSE, S::Rectangular, false, false},
    {T::Edge, 200, 0, COARSE, S::Rectangular, false, true},
    {T::Edge2, 2, 0, FINE, S::Oval, false, true},
    {T::Edge2, 3600, 0, FINE, S::Rectangular, false, true},
    {T::Edge2, 3600, 0, COARSE, S::Oval, false, false},
    {T::Edge2, 200, 0, COARSE, S::RoundedRect, false, true},
};

std::string Name(const DrcCase& c) {
    return fmt::format("type {} with {} pins at {} nm", static_cast<int>(c.type), c.total, c.pitch);
}

std::string Mm(std::int64_t nm) {
    return fmt::format("{}", double(nm) / NM_PER_MM);
}

bool Stretched(S shape) {
    return shape == S::Rectangular || shape == S::RoundedRect || shape == S::Oval;
}

/// The form of a case in mm: pads one gap narrower than the pitch, long pads twice as long
/// as wide, holes one ring inside the pads, rows far enough apart that no pads of two rows
/// come nearer than pads of one row.
WizardForm CaseForm(const DrcCase& c) {
    WizardForm form = OpeningWizardForm();
    form.name = "WIZ";
    ChooseWizardUnits(form, MM);
    ChooseWizardType(form, c.type);
    ChooseWizardShape(form, c.shape);
    EditPinCount(form, PinCountBox::Total, std::to_string(c.total));
    if (c.per_row > 0)
        EditPinCount(form, PinCountBox::PerHorizontalRow, std::to_string(c.per_row));
    const std::int64_t x = c.pitch - PAD_GAP - SLACK;
    const std::int64_t y = Stretched(c.shape) ? 2 * x : x;
    using L = WizardLength;
    EditWizardLength(form, L::E, Mm(c.pitch));
    EditWizardLength(form, L::X, Mm(x));
    EditWizardLength(form, L::Y, Mm(y));
    EditWizardLength(form, L::R, Mm(x / 4));
    if (c.holes)
        EditWizardLength(form, L::Hole, Mm(x - 2 * RING - SLACK));
    // The pins of a QUAD's corners stand one gap apart from the next side's pads across the
    // corner; its first and last rows are spaced like any rows.
    const std::int64_t h = form.per_horizontal_row;
    const std::int64_t v = std::max<std::int64_t>(form.per_vertical_row, 1);
    const std::int64_t spread = x + y + 2 * PAD_GAP;
    EditWizardLength(form, L::C1, Mm(c.type == T::Quad ? (v - 1) * c.pitch + spread : y + c.pitch));
    EditWizardLength(form, L::C2, Mm((h - 1) * c.pitch + spread));
    return form;
}

/// The parts of one check on the board of the file: the board's outline, copper layers and
/// rules, with lists of its own that draw nothing.
struct BoardUnderCheck {
    explicit BoardUnderCheck(CCorvaneDoc& board) : doc(board) {
        parts.SetNetList(&nets);
        parts.SetNumCopperLayers(doc.Options().num_copper_layers);
        nets.SetNumCopperLayers(doc.Options().num_copper_layers);
    }

    /// The footprint whole, every pin on a net of its own.
    void PlaceWhole(const CShape& fp, Point at) {
        ASSERT_TRUE(parts.AddPart(&fp, "U1", "PKG", at.x, at.y, 0, 0, true, false));
        for (int i = 0; i < fp.GetNumPins(); ++i) {
            cnet& net = *nets.AddNet(fmt::format("N{}", i), 1, 0, 0, 0);
            nets.AddPinToNet(net, "U1", fp.pins[i].name, false);
        }
    }

    /// One part for each pin of the footprint, where the pin would be.
    void PlacePinByPin(const CShape& fp, Point at) {
        for (int i = 0; i < fp.GetNumPins(); ++i) {
            auto& one = footprints.emplace_back(std::make_unique<CShape>());
            one->name = fp.name;
            one->pins = {fp.pins[i]};
            ASSERT_TRUE(parts.AddPart(one.get(), fmt::format("P{}", i), "PKG", at.x, at.y, 0, 0,
                                      true, false));
        }
    }

    /// The check's messages, the first few of them.
    std::string Check() {
        StringLog log;
        DRErrorList errors;
        parts.RunDesignRuleCheck(&log, doc.Options().num_copper_layers, MM, false,
                                 doc.BoardOutlines(), doc.Options().drc, errors);
        std::string found;
        for (const auto& error : errors.Errors())
            if (found.size() < 2000)
                found += error->str;
        return found;
    }

    CCorvaneDoc& doc;
    ScriptedPrompter prompter;
    std::vector<std::unique_ptr<CShape>> footprints;
    CPartList parts{nullptr, nullptr, prompter};
    CNetList nets{nullptr, &parts};
};

/// Where the footprint goes so that its pads lie round the board's centre.
Point Centred(const CShape& fp) {
    const Rect b = fp.GetAllPadBounds();
    return {Length(-(std::int64_t{b.left} + b.right) / 2),
            Length(-(std::int64_t{b.bottom} + b.top) / 2)};
}

class WizardDrc : public DocumentTest {
protected:
    void SetUp() override {
        MakeDocument();
        const fs::path board = ProjectsFolder() / "wizard_board.cvp";
        fs::create_directories(ProjectsFolder());
        fs::copy_file(fs::path(CORVANE_TEST_DATA) / "footprint_editor" / "wizard_board.cvp", board);
        ASSERT_TRUE(doc->OpenRecentFile(board.string()));
        ASSERT_EQ(doc->Options().drc.pad_pad, PAD_GAP);
        ASSERT_EQ(doc->Options().drc.annular_ring_pins, RING);
    }
};

TEST_F(WizardDrc, FootprintsOfEveryTypeMeetTheRulesTheyWereMadeFor) {
    for (const DrcCase& c : CASES) {
        ScriptedPrompter wizard_prompter;
        CShape fp;
        const bool built = MakeWizardFootprint(CaseForm(c), fp, wizard_prompter);
        ASSERT_EQ(built, c.builds)
            << Name(c) << ": "
            << (wizard_prompter.messages.empty() ? std::string("no message")
                                                 : wizard_prompter.messages.front());
        if (!built) {
            EXPECT_EQ(wizard_prompter.messages.size(), 1u) << Name(c);
            continue;
        }
        ASSERT_EQ(fp.GetNumPins(), c.total) << Name(c);
        std::set<std::string> names;
        for (const padstack& pin : fp.pins)
            names.insert(pin.name);
        EXPECT_EQ(names.size(), fp.pins.size()) << Name(c) << ": pin names repeat";

        const Point at = Centred(fp);
        {
            BoardUnderCheck whole(*doc);
            whole.PlaceWhole(fp, at);
            EXPECT_EQ(whole.Check(), "") << Name(c) << ", placed whole";
        }
        {
            BoardUnderCheck apart(*doc);
            apart.PlacePinByPin(fp, at);
            EXPECT_EQ(apart.Check(), "") << Name(c) << ", pin by pin";
        }
    }
}

} // namespace
