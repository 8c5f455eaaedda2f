#pragma once
// The parts placed on the board: each `cpart` is one footprint (`CShape`) at a position, side
// and angle, with its reference designator, value and package, where its reference and value
// texts go, and one `part_pin` per footprint pin that knows the pin's board position and net.
// The board's list draws its parts into the board display list; the clipboard's list has no
// display list and never draws.
//
// The operations are spread over files by topic: PartList.cpp (the list, changes, queries),
// PartDisplay.cpp (drawing, visibility, highlights, rectangles), PartDrag.cpp (drags),
// PartTextStrokes.cpp (reference and value text strokes), PadGeometry.cpp (pads per layer and
// pin status), PartsSection.cpp (the project file), PartInfo.cpp (exchange records) and
// PartUndo.cpp (undo records); the design rule check keeps its own files.
//
// Lengths are nm, angles degrees clockwise. A pin index outside the footprint's pins throws
// std::out_of_range.

#include "model/RenamedRecord.h"
#include "model/nets/PartPinLinks.h"
#include "model/parts/PartPlacement.h"
#include "model/texts/Stroke.h"

#include "foundation/geometry/Clearance.h"
#include "foundation/ids/Id.h"
#include "foundation/text/Units.h"

#include <QtGlobal>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CDisplayList;
class CNetList;
class CPolyLine;
class CShape;
class CStrokeFont;
class DRErrorList;
class Log;
class Prompter;
struct MessageSwitch;
class TextFileReader;
class TextFileWriter;
enum class AreaConnection : int;
struct DesignRules;
struct UndoData;
struct cnet;
struct dl_element;
struct padstack;
struct pad;
struct undo_part;

// --- Names of the numbers --------------------------------------------------------------

/// The most parts a list holds.
inline constexpr int MAX_PARTS = 5000;

/// The message of a refused new part.
inline constexpr std::string_view MAX_PARTS_MESSAGE =
    QT_TRANSLATE_NOOP("Prompter", "Maximum number of parts exceeded");

/// The longest value a part may have, in characters: far more than a board shows, and few
/// enough that drawing it, and every removal of its strokes, stays instant. Files, dialogs and
/// netlists holding a longer one are refused.
inline constexpr std::size_t PART_VALUE_MAX = 1000;

/// Whether `value` (UTF-8) has more than PART_VALUE_MAX characters.
bool part_value_too_long(std::string_view value);

/// Sub-types of the display ids of a part's elements: {ID_PART, subtype, index, sub-subtype,
/// sub-index}.
enum PartIdSubtype : std::int32_t {
    PART_OUTLINE = 0,        ///< an outline side
    PART_PAD = 1,            ///< a pad or the hole of pin `index`
    PART_SEL_PAD = 2,        ///< the selection box of pin `index`
    PART_REF_TEXT = 4,       ///< a reference text stroke
    PART_VALUE_TEXT = 5,     ///< a value text stroke
    PART_FOOTPRINT_TEXT = 6, ///< a stroke of footprint text `index`, sub-index the stroke
    PART_SEL = 8,            ///< the part's selection box
    PART_SEL_REF = 9,        ///< the reference text's selection box
    PART_SEL_VALUE = 10,     ///< the value text's selection box
};

/// The sub-subtype of every text element of a part (strokes and text selection boxes).
inline constexpr std::int32_t PART_TEXT_ELEMENT = 2;

/// Result of CPartList::AddPartToDisplay.
enum class PartDrawResult : int {
    Drawn = 0,
    NoDisplayList = 1,
    NoFootprint = 2, ///< nothing is drawn
};

/// The non-copper pad layers that GetPadGeometry takes besides copper layers 12 and up.
enum PadLayerCode : int {
    LAY_MASK_TOP = -100,
    LAY_MASK_BOTTOM = -101,
    LAY_PASTE_TOP = -102,
    LAY_PASTE_BOTTOM = -103,
};

/// Bits of CPartList::GetPinConnectionStatus; 0 for a pin without net.
enum PinConnectionStatus : int {
    PIN_ON_NET = 1,  ///< the pin is on a net
    PIN_TRACE = 2,   ///< a trace of the net starts or ends at the pin on the layer
    PIN_IN_AREA = 4, ///< a copper area of the net on the layer contains the pin
};

/// How a pin joins a copper area on a copper layer.
enum class ThermalKind : int {
    None = 0,   ///< it does not join an area on this layer
    Relief = 1, ///< through a thermal relief
    Solid = 2,  ///< solidly
};

/// Flags of CPartList::ApplyPartInfoList; other bits are ignored.
enum PartInfoFlags : int {
    KEEP_PARTS_AND_CON = 0x8, ///< a part missing from the list stays with its connections
    KEEP_PARTS_NO_CON = 0x10, ///< a part missing from the list stays, its pins leave the nets
    KEEP_FP = 0x20,           ///< an existing part keeps its footprint
};

/// Undo record types of parts: what the recorded edit did, so what undoing it must do.
enum PartUndoType : int {
    UNDO_PART_DELETE = 1, ///< recorded before a part is deleted: undo makes it again
    UNDO_PART_MODIFY = 2, ///< recorded before a part is changed: undo restores it
    UNDO_PART_ADD = 3,    ///< recorded after a part was added: undo removes it
};

/// The document's footprint cache: footprints by name.
using FootprintCache = std::map<std::string, std::unique_ptr<CShape>, std::less<>>;

// --- The records -------------------------------------------------------------------------

/// What the design rule check notes on a pin while it runs.
struct drc_pin {
    Length hole_size = 0;
    Length min_x = 0;
    Length max_x = 0;
    Length min_y = 0;
    Length max_y = 0;
    Length max_r = 0;         ///< largest pad half-size
    std::uint32_t layers = 0; ///< bit i for copper layer 12 + i
};

/// One pin of a placed part.
struct part_pin {
    Length x = 0; ///< board position, written when the part is drawn or moved
    Length y = 0;
    cnet* net = nullptr; ///< not owned; null when the pin is on no net
    drc_pin drc;
    dl_element* dl_sel = nullptr;    ///< selection box, owned
    dl_element* dl_hole = nullptr;   ///< hole, owned
    std::vector<dl_element*> dl_els; ///< pads, owned; index = copper layer - 12
};

/// Where a part's reference or value text goes, relative to the footprint origin and in
/// footprint coordinates.
struct PartText {
    bool visible = false;
    Length x = 0;
    Length y = 0;
    int angle = 0;
    Length size = 0; ///< character height; 0 draws nothing
    Length w = 0;    ///< stroke width

    friend bool operator==(const PartText&, const PartText&) = default;
};

/// What the design rule check notes on a part while it runs.
struct PartDrcData {
    bool hole_flag = false; ///< some pin has a hole
    Length min_x = 0;
    Length max_x = 0;
    Length min_y = 0;
    Length max_y = 0;
    std::uint32_t layers = 0; ///< bit i for copper layer 12 + i
};

/// One placed part. Parts live in their list at fixed addresses; they are neither copied
/// nor moved.
struct cpart {
    cpart() = default;
    cpart(const cpart&) = delete;
    cpart& operator=(const cpart&) = delete;

    PartPlacement Placement() const { return {{x, y}, side, angle}; }

    id m_id{ID_PART};
    bool drawn = false;   ///< the display elements exist
    bool visible = false; ///< as given when the part was set up; undo keeps it
    Length x = 0;         ///< board position of the footprint origin
    Length y = 0;
    int side = 0;  ///< 0 top, 1 bottom
    int angle = 0; ///< degrees clockwise
    bool glued = false;
    PartText m_ref;
    PartText m_value;
    dl_element* dl_sel = nullptr; ///< selection box, owned
    /// Unique on the board (checked, not enforced). The list finds parts by it through an
    /// index: change it only through CPartList::SetPartData or CPartList::RenamePart.
    std::string ref_des;
    dl_element* dl_ref_sel = nullptr;
    std::string value;
    dl_element* dl_value_sel = nullptr;
    std::string package;
    const CShape* shape = nullptr; ///< the footprint, not owned; null for none
    std::vector<stroke> ref_text_stroke;
    std::vector<stroke> value_stroke;
    std::vector<stroke> m_outline_stroke; ///< outline sides, then footprint text strokes
    std::vector<part_pin> m_arrPartPins;  ///< one per footprint pin, in footprint order
    int utility = 0;
    PartDrcData drc;
    bool bPreserve = false; ///< kept by the last ApplyPartInfoList although not in its list
};

/// Exchange record of one part between the part list, the part dialogs and netlist import.
struct part_info {
    cpart* part = nullptr; ///< null for a part still to be made
    std::string ref_des;
    Length ref_size = 0; ///< 0 for a part without footprint
    Length ref_width = 0;
    std::string package;
    std::string value;
    bool value_vis = false;
    const CShape* shape = nullptr; ///< null for none
    bool deleted = false;
    bool shape_changed = false; ///< apply the footprint even when it is the part's own
    bool bOffBoard = false;     ///< place the new part automatically beside the board
    Length x = 0;
    Length y = 0;
    int angle = 0;
    int side = 0;
};

/// PinConnectionStatus bits of a part's pins: [footprint pin][copper layer - 12].
using PartPinStatus = std::vector<std::vector<int>>;

/// PinConnectionStatus bits of the pins of every part with a footprint on one layer:
/// [part][footprint pin] (CPartList::GetLayerPinConnectionStatus).
using LayerPinStatus = std::unordered_map<const cpart*, std::vector<int>>;

/// What a pin has on one layer (CPartList::GetPadGeometry).
struct PinPad {
    bool present = false; ///< the pin has something on the layer
    PadGeometry pad;      ///< shape, board centre, width, length, radius and angle (0 or 90)
    Length hole = 0;
    cnet* net = nullptr;
    int connection_status = 0; ///< PinConnectionStatus bits
    AreaConnection pad_connect{};
    ThermalKind thermal = ThermalKind::None;
};

/// The footprint pad that lies on copper layer `layer` (12 and up) for a part on `side`: on
/// the outer layers the top or bottom pad as the side turns them, on inner layers (and for a
/// side other than 0 or 1) the inner pad of a pin with a hole; null when there is none.
const pad* copper_pad_on_layer(const padstack& ps, int side, int layer);

/// Footprint pad `p` of pin `ps` where it lies on the board for a part placed at `where`: the
/// one answer that the screen, the rule check and the Gerber writer draw and measure. A
/// rectangle, rounded rectangle or oval reaches its left extent back from the pin and its
/// right extent forward along its turned axis, so its centre lies half the difference
/// forward of the pin and its length is both extents; angle 90 when that axis runs along y.
PadGeometry board_pad_geometry(const PartPlacement& where, const padstack& ps, const pad& p);

/// A ratline of a part drag: from a trace vertex that stays to a pin that moves.
struct PartDragRatline {
    Point fixed;  ///< board position of the vertex
    Point offset; ///< the pin's position less the part's origin

    friend bool operator==(const PartDragRatline&, const PartDragRatline&) = default;
};

/// The strokes of one part text and its rectangle.
struct PartTextStrokes {
    std::vector<stroke> strokes; ///< board coordinates, shape DL_LINE, no elements
    /// The text bounds grown by half the stroke width, in the text's own frame (before it
    /// is turned and placed): left/bottom the lower left, right/top the upper right.
    Rect rect;
};

/// Turns a part text into board strokes. The text is laid out with the program's stroke font,
/// turned clockwise by `text_angle`, moved by `text_offset` (footprint coordinates) and then
/// placed like a footprint point by `part` (mirrored on the bottom side).
PartTextStrokes generate_part_text_strokes(std::string_view text, Length size, int text_angle,
                                           Point text_offset, Length stroke_width,
                                           const PartPlacement& part, const CStrokeFont& font);

/// Whether that text, drawn by generate_part_text_strokes, lies within the range of a Length.
bool part_text_fits(std::string_view text, Length size, int text_angle, Point text_offset,
                    Length stroke_width, const PartPlacement& part, const CStrokeFont& font);

/// What of a part would reach beyond the range of coordinates.
enum class PartReach { Fits, Footprint, Reference, Value };

/// Whether the footprint's extent and selection box, placed so, lie within the range of a
/// Length (the footprint part of CPartList::CheckPartReach).
bool footprint_fits_at(const CShape& shape, const PartPlacement& where);

// --- The list ----------------------------------------------------------------------------

class CPartList : public PartPinLinks {
public:
    /// Either pointer may be null: a list without display list never draws, one without font
    /// draws no texts. The prompter tells of a refused part and a missing section.
    CPartList(CDisplayList* dlist, const CStrokeFont* smfontutil, Prompter& prompter);
    /// Removes every part from the tail.
    ~CPartList() override;
    CPartList(const CPartList&) = delete;
    CPartList& operator=(const CPartList&) = delete;

    // --- Settings (PartList.cpp) ----------------------------------------------------------
    void SetNetList(CNetList* nlist) { m_nlist = nlist; }
    CNetList* GetNetList() const { return m_nlist; }
    void SetFootprintCache(const FootprintCache* cache) { m_footprint_cache = cache; }
    const FootprintCache* GetFootprintCache() const { return m_footprint_cache; }
    void SetNumCopperLayers(int layers) { m_layers = layers; }
    int GetNumCopperLayers() const { return m_layers; }
    /// Ring added round the hole of a connected pin that has no pad on a copper layer.
    void SetPinAnnularRing(Length ring) { m_annular_ring = ring; }
    Length GetPinAnnularRing() const { return m_annular_ring; }
    CDisplayList* GetDisplayList() const { return m_dlist; }
    const CStrokeFont* GetStrokeFont() const { return m_smfontutil; }

    // --- The parts, in the order they were made (PartList.cpp) ------------------------------
    int GetNumParts() const { return static_cast<int>(m_parts.size()); }
    /// `for (cpart& part : list.Parts())`; the list itself cannot be changed through it.
    std::list<cpart>& Parts() { return m_parts; }
    const std::list<cpart>& Parts() const { return m_parts; }
    cpart* GetFirstPart();
    /// The part after `part`, null after the last.
    cpart* GetNextPart(const cpart& part);

    // --- Creating and removing (PartList.cpp) ----------------------------------------------
    /// An empty part at the tail, found under `ref_des`; at MAX_PARTS parts it tells
    /// MAX_PARTS_MESSAGE and returns null, changing nothing.
    cpart* NewPart(std::string_view ref_des = {});
    /// NewPart, then SetPartData; null at the limit.
    cpart* AddPart(const CShape* shape, std::string_view ref_des, std::string_view package,
                   Length x, Length y, int side, int angle, bool visible, bool glued);
    /// Sets every field of the part from the footprint (text placements, pins) and the
    /// arguments, the angle as given; draws it when it has a footprint and the list draws.
    void SetPartData(cpart& part, const CShape* shape, std::string_view ref_des,
                     std::string_view package, Length x, Length y, int side, int angle,
                     bool visible, bool glued);
    /// Removes the part's display elements and deletes it; nothing for a part of another
    /// list.
    void RemovePart(cpart& part);
    void RemoveAllParts();

    // --- Changing (PartList.cpp) ----------------------------------------------------------
    /// Stores the angle as 0 to 359 and draws the part again.
    void MovePart(cpart& part, Length x, Length y, int angle, int side);
    /// Shifts every part with a footprint and its pins; parts without footprint stay.
    void MoveOrigin(Length dx, Length dy);
    /// Sets the value and its text placement (angle as given); redraws a drawn part.
    void SetValue(cpart& part, std::string_view value, Length x, Length y, int angle, Length size,
                  Length w, bool visible);
    /// (x, y) is the board position of the text origin; the angle is stored as 0 to 359.
    void MoveRefText(cpart& part, Length x, Length y, int angle, Length size, Length w);
    void MoveValue(cpart& part, Length x, Length y, int angle, Length size, Length w);
    /// Only for a part with a footprint.
    void ResizeRefText(cpart& part, Length size, Length w, bool visible);
    /// Gives the part the footprint, resizes its pins, draws it and lets the nets follow.
    void PartFootprintChanged(cpart& part, const CShape* shape);
    /// PartFootprintChanged for every part whose footprint has the same name.
    void FootprintChanged(const CShape& shape);
    void MarkAllParts(int mark);
    /// Gives the part another reference designator; the nets are not told.
    void RenamePart(cpart& part, std::string_view ref_des);

    // --- Queries (PartList.cpp) -----------------------------------------------------------
    cpart* FindPart(std::string_view ref_des) const override;
    int CountPartsUsingFootprint(const CShape* shape) const;
    int GetSide(const cpart& part) const override { return part.side; }
    int GetAngle(const cpart& part) const { return part.angle; }
    int GetRefAngle(const cpart& part) const { return part.m_ref.angle; }
    int GetValueAngle(const cpart& part) const { return part.m_value.angle; }
    /// Board positions; a part without footprint has no pins, centroid or adhesive spots.
    Point GetPinPoint(const cpart& part, int pin) const override;
    /// Throws std::out_of_range for a name the footprint lacks.
    Point GetPinPointByName(const cpart& part, std::string_view pin_name) const override;
    Point GetCentroidPoint(const cpart& part) const;
    Point GetGluePoint(const cpart& part, int spot) const;
    Point GetRefTextPoint(const cpart& part) const;
    Point GetValuePoint(const cpart& part) const;
    /// LAY_PAD_THRU for a pin with a hole, else the copper layer its pad faces.
    int GetPinLayer(const cpart& part, int pin) const override;
    int GetPinLayerByName(const cpart& part, std::string_view pin_name) const override;
    /// Null for a name the footprint lacks or a pin on no net.
    cnet* GetPinNet(const cpart& part, std::string_view pin_name) const;
    cnet* GetPinNetByIndex(const cpart& part, int pin) const override;
    bool IsKeptByImport(const cpart& part) const override { return part.bPreserve; }
    /// The largest of the top pad, bottom pad and hole; 0 for a name the footprint lacks.
    Length GetPinWidth(const cpart& part, std::string_view pin_name) const override;
    /// The point turned clockwise about `centre` by angle / 90 quarter turns.
    static Point RotatePoint(Point p, int angle, Point centre);
    /// The rectangle turned like RotatePoint, kept normalised.
    static Rect RotateRect(Rect r, int angle, Point centre);

    // --- What the net list asks (PartList.cpp) ----------------------------------------------
    std::string GetRefDes(const cpart& part) const override { return part.ref_des; }
    const CShape* GetFootprint(const cpart& part) const override { return part.shape; }
    std::optional<std::string> GetFootprintName(const cpart& part) const override;
    int GetNumPins(const cpart& part) const override {
        return static_cast<int>(part.m_arrPartPins.size());
    }
    std::optional<int> GetPinIndex(const cpart& part, std::string_view pin_name) const override;
    void SetPinNet(cpart& part, int pin, cnet* net) override;
    /// The pad on copper `layer` as a copper area sees it; nothing for an unknown pin.
    PinAreaPad GetPinAreaPad(const cpart& part, std::string_view pin_name,
                             int layer) const override;

    // --- Drawing (PartDisplay.cpp) --------------------------------------------------------
    /// Draws the part afresh (removing old elements first) and writes its pins' positions.
    PartDrawResult AddPartToDisplay(cpart& part);
    /// Removes every element of a drawn part; the stroke arrays keep their strokes.
    void RemovePartFromDisplay(cpart& part);
    /// Shows or hides outline, texts, pads, holes and the thermals of the part's pins.
    void MakePartVisible(cpart& part, bool visible);
    void HighlightPart(const cpart& part);
    void HighlightRefText(const cpart& part);
    void HighlightValue(const cpart& part);
    void HighlightPartAndTexts(const cpart& part);
    void HighlightPad(const cpart& part, int pin);
    void HighlightNetPads(const cnet& net);
    /// The rectangle of every part's selection box and reference box; nullopt when none is
    /// drawn.
    std::optional<Rect> GetPartBoundaries() const;
    /// The part's selection box, normalised; nullopt without footprint or box.
    std::optional<Rect> GetPartBoundingRect(const cpart& part) const;
    /// The value text's rectangle in its own frame, computed without drawing.
    Rect GetValueBoundingRect(const cpart& part) const;

    // --- The range of coordinates (PartReach.cpp) ------------------------------------------
    /// Whether a part of this footprint, placed so and with these texts, keeps every point it
    /// draws within the range of a Length: the footprint's extent and selection box, and, on
    /// a list with a font, the reference (`ref_des`) and value texts. Readers and dialogs
    /// refuse a part that does not, since its sums would overflow.
    PartReach CheckPartReach(const CShape* shape, const PartPlacement& where,
                             const PartText& ref, std::string_view ref_des,
                             const PartText& value_text, std::string_view value) const;

    // --- Drags (PartDrag.cpp) -------------------------------------------------------------
    /// Hides the part and drags its outline and pads; with ratlines, also the ratlines and
    /// first or last segments of the connections at its pins, the latter hidden. With
    /// `limit_by_pins`, nets of more than `pin_limit` pins get no ratlines.
    void StartDraggingPart(cpart& part, bool with_ratlines, bool limit_by_pins = false,
                           int pin_limit = 0);
    /// The ratlines of a part drag: one for every connection end at a pin of the part,
    /// except a trace of at most two segments between two of its own pins and a lone stub
    /// segment without tee. Nets not shown, or above the pin limit, give none.
    std::vector<PartDragRatline> GetDragRatlines(const cpart& part, bool limit_by_pins = false,
                                                 int pin_limit = 0) const;
    void StartDraggingRefText(cpart& part);
    void StartDraggingValue(cpart& part);
    /// Shows what the start hid and ends the drag.
    void CancelDraggingPart(cpart& part);
    void CancelDraggingRefText(cpart& part);
    void CancelDraggingValue(cpart& part);
    void StopDragging();

    // --- Pads per layer and pin status (PadGeometry.cpp) ----------------------------------
    /// What the pin has on copper layer 12 and up or a PadLayerCode. A part without
    /// footprint has nothing.
    PinPad GetPadGeometry(const cpart& part, int pin, int layer, bool th_thermals,
                          bool smt_thermals, Length mask_clearance, Length paste_shrink) const;
    /// The same with the pin's PinConnectionStatus bits on the layer already known, for a
    /// caller that found them for every pin at once (GetAllPinConnectionStatus).
    PinPad GetPadGeometry(const cpart& part, int pin, int layer, int connection_status,
                          bool th_thermals, bool smt_thermals, Length mask_clearance,
                          Length paste_shrink) const;
    /// The PinConnectionStatus bits of every pin of every part with a footprint on copper
    /// layers 12 to 11 + `layers`, found in one sweep over the nets instead of one per pin.
    std::unordered_map<const cpart*, PartPinStatus> GetAllPinConnectionStatus(int layers) const;
    /// The PinConnectionStatus bits of every pin of every part with a footprint on `layer`
    /// (any layer number), each what GetPinConnectionStatus gives, found in one sweep over
    /// the nets of the pins: a layer's writer asks for each pin in constant time.
    LayerPinStatus GetLayerPinConnectionStatus(int layer) const;
    /// PinConnectionStatus bits.
    int GetPinConnectionStatus(const cpart& part, std::string_view pin_name, int layer) const;
    bool TestHitOnPad(const cpart& part, std::string_view pin_name, Length x, Length y,
                      int layer) const override;

    // --- The "[parts]" section (PartsSection.cpp) -----------------------------------------
    /// False when the file failed; the remaining records are then not written.
    bool SavePartsSection(TextFileWriter& file) const;
    std::string FormatPartRecord(const cpart& part) const;
    /// Reads from the file's position; leaves it at the start of the next section's line.
    /// Throws CorvaneError on a truncated file or bad text; the parts read stay. A part whose
    /// reference an earlier part has (the file keeps REF_DES_MAX characters of it) is kept
    /// under a new name; the renamed records are returned in file order.
    std::vector<RenamedRecord> LoadPartsSection(TextFileReader& file);
    /// A new part from the lines of one record; null at the part limit.
    cpart* ParsePartRecord(std::string_view record);

    // --- Exchange records (PartInfo.cpp) --------------------------------------------------
    /// One entry per part in list order; the index of `part`'s entry.
    std::optional<int> FillPartInfoList(std::vector<part_info>& pl, const cpart* part) const;
    /// Makes the list agree with `pl` (PartInfoFlags); decisions go to the log when given.
    void ApplyPartInfoList(std::vector<part_info>& pl, int flags, Log* log);

    // --- Undo records (PartUndo.cpp) ------------------------------------------------------
    /// A record of the part (none for UNDO_PART_ADD) found again under `new_ref_des`, else
    /// under the part's own reference designator.
    std::unique_ptr<undo_part> MakePartUndoRecord(const cpart* part,
                                                  std::optional<std::string_view> new_ref_des);
    /// The undo list's callback of part records (an UndoCallback).
    static void PartUndoCallback(int type, std::unique_ptr<UndoData> record, bool undo);

    // --- Checks of the whole list (PartChecks.cpp) ---------------------------------------
    /// Appends a report of repeated reference designators, parts without footprint and pins
    /// whose net disagrees with the net list; every line ends in "\r\n". Returns the error
    /// count; changes nothing.
    int VerifyParts(std::string& log) const;
    /// Whether a part uses a 100 mil header footprint with the 28 mil holes of an outdated
    /// library. When one does and the warning is switched on, tells the user through the
    /// prompter; a tick in "Don't show this message again" switches it off.
    bool WarnObsoleteHeaderFootprints(MessageSwitch& warning) const;

    // --- The design rule check (its own files) -------------------------------------------
    void RunDesignRuleCheck(Log* log, int copper_layers, Units units, bool check_unrouted,
                            const std::vector<CPolyLine>& board_outlines, const DesignRules& dr,
                            DRErrorList& drelist);

    // --- A part's place in the list (PartOrder.cpp) ----------------------------------------
    /// The part's position in list order, 0 for the first; nullopt for a part of no list.
    std::optional<std::size_t> PartIndex(const cpart& part) const;
    /// Moves the part to position `index` of the list (the last place when past the end);
    /// the order of the others is kept. Undoing a deletion puts a part back where it stood.
    void MovePartToIndex(cpart& part, std::size_t index);

private:
    using PartSlot = std::list<cpart>::iterator;

    // PartDisplay.cpp
    void AddPartSelector(cpart& part);
    void AddTextElements(cpart& part, const PartText& text, const std::string& str,
                         PartIdSubtype subtype, int layer);
    void AddOutlineElements(cpart& part, int layer);
    void AddFootprintTextElements(cpart& part, int layer);
    void AddPinElements(cpart& part, int pin);
    void RemoveStrokeElements(std::vector<stroke>& strokes);
    /// Outlines a selection box on the highlight layer, shown while `layer` is.
    void HighlightBox(const dl_element* box, int shape, int layer);
    // PartDrag.cpp
    /// Shows or hides the trace ends at the part's pins that a part drag replaces.
    void ShowDraggedConnections(cpart& part, bool visible, bool limit_by_pins, int pin_limit);
    void StartDraggingText(std::vector<stroke>& strokes, const dl_element* box);
    void CancelDraggingText(std::vector<stroke>& strokes);
    // PartsSection.cpp
    /// Renames each part of `read` (the parts just read, with where their records start)
    /// whose reference an earlier part holds; returns what it renamed.
    std::vector<RenamedRecord>
    RenameRepeatedReferences(const std::vector<std::pair<cpart*, std::uint64_t>>& read);
    // PartList.cpp
    /// SetPartData without drawing: the part is left undrawn.
    void SetPartFields(cpart& part, const CShape* shape, std::string_view ref_des,
                       std::string_view package, Length x, Length y, int side, int angle,
                       bool visible, bool glued);
    void MoveText(cpart& part, PartText& text, Length x, Length y, int angle, Length size,
                  Length w);
    Point TextPoint(const cpart& part, const PartText& text) const;
    /// Draws the part when the list draws and the part has a footprint.
    void Redraw(cpart& part);
    /// Writes every pin's board position, drawn or not.
    void UpdatePinPoints(cpart& part);

    /// Transparent hashing, so that FindPart looks a string_view up without a copy.
    struct RefDesHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    /// Adds the part to m_by_ref under its reference designator, in list order.
    void IndexPart(cpart& part);
    /// Takes the part out of m_by_ref.
    void UnindexPart(const cpart& part);

    std::list<cpart> m_parts;
    std::unordered_map<const cpart*, PartSlot> m_slot; ///< where each part is in m_parts
    /// The parts by reference designator, each name's parts in list order (more than one
    /// only on a board with a repeated name, where FindPart gives the first).
    std::unordered_map<std::string, std::vector<cpart*>, RefDesHash, std::equal_to<>> m_by_ref;
    int m_layers = 0; ///< copper layer count
    Length m_annular_ring = 0;
    CNetList* m_nlist = nullptr; ///< not owned; it holds this list as its part list
    CDisplayList* m_dlist = nullptr;
    const CStrokeFont* m_smfontutil = nullptr;
    const FootprintCache* m_footprint_cache = nullptr;
    Prompter& m_prompter;
};
