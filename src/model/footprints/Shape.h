#pragma once
// A footprint: the library definition of a part's land pattern. Its pins with their pads and
// holes, its silkscreen outlines and texts, where a placed part's reference and value texts
// go, its centroid and its adhesive spots. Placed parts point at a CShape; the footprint text
// format reads and writes it, and the description generator builds one from a short string.

#include "foundation/geometry/Clearance.h"
#include "foundation/outlines/PolyLine.h"
#include "foundation/text/Units.h"

#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class CTextList;
class Prompter;
class TextFileReader;
class TextFileWriter;

/// How a pad joins a copper area of its net.
enum class AreaConnection : int {
    ProjectDefault = 0,
    Never = 1,
    Thermal = 2,
    NoThermal = 3,
};

/// One pad of a pin on one layer. Lengths in nm.
struct pad {
    PadShape shape = PadShape::NONE;
    /// Rect, rounded rect and oval: reach from the pin toward -x at pin angle 0 (away from
    /// the package body).
    Length left_extent = 0;
    /// Rect, rounded rect and oval: reach toward +x at pin angle 0.
    Length right_extent = 0;
    /// Size across the pin axis; the diameter of round and octagon pads; the side of a square.
    Length width = 0;
    /// Rounded rect only.
    Length corner_radius = 0;
    AreaConnection area_connection = AreaConnection::ProjectDefault;

    /// The corner radius counts only for rounded rectangles.
    friend bool operator==(const pad& a, const pad& b);
};

/// One pin: name, drill, position and its seven pads.
struct padstack {
    /// At most PIN_NAME_MAX characters in files.
    std::string name;
    /// Drill diameter in nm; 0 makes a surface-mount pin.
    Length hole = 0;
    /// Position relative to the footprint origin, nm.
    Length x = 0;
    Length y = 0;
    /// 0, 90, 180 or 270: turns rect, rounded rect and oval pads clockwise.
    int angle = 0;
    pad top;
    pad top_mask{PadShape::DEFAULT};
    pad top_paste{PadShape::DEFAULT};
    pad bottom;
    pad bottom_mask{PadShape::DEFAULT};
    pad bottom_paste{PadShape::DEFAULT};
    /// The pad on every inner copper layer; used only when the pin has a hole.
    pad inner;

    friend bool operator==(const padstack&, const padstack&) = default;
};

/// A footprint's pins, a pin's index its position. Finding a pin by name goes through a table
/// made when first asked for; every access that could change a pin drops it, so that the
/// next search makes it afresh from the pins as they are then.
class PinList {
public:
    using value_type = padstack;
    using iterator = std::vector<padstack>::iterator;
    using const_iterator = std::vector<padstack>::const_iterator;
    using size_type = std::vector<padstack>::size_type;

    PinList() = default;
    PinList(const PinList& other) : m_pins(other.m_pins) {}
    PinList& operator=(const PinList& other);
    PinList& operator=(std::vector<padstack> pins);

    /// The first pin with exactly this name (case-sensitive).
    std::optional<int> IndexOf(std::string_view pin_name) const;

    operator const std::vector<padstack>&() const { return m_pins; }
    size_type size() const { return m_pins.size(); }
    bool empty() const { return m_pins.empty(); }
    const_iterator begin() const { return m_pins.begin(); }
    const_iterator end() const { return m_pins.end(); }
    const padstack& operator[](size_type i) const { return m_pins[i]; }
    const padstack& at(size_type i) const { return m_pins.at(i); }
    const padstack& front() const { return m_pins.front(); }
    const padstack& back() const { return m_pins.back(); }

    // Each of these may change a pin, and drops the table.
    iterator begin() { return Changing().begin(); }
    iterator end() { return Changing().end(); }
    padstack& operator[](size_type i) { return Changing()[i]; }
    padstack& at(size_type i) { return Changing().at(i); }
    padstack& front() { return Changing().front(); }
    padstack& back() { return Changing().back(); }
    void push_back(padstack pin) { Changing().push_back(std::move(pin)); }
    template <class... Args> padstack& emplace_back(Args&&... args) {
        return Changing().emplace_back(std::forward<Args>(args)...);
    }
    iterator insert(const_iterator at, padstack pin) {
        return Changing().insert(at, std::move(pin));
    }
    iterator erase(const_iterator at) { return Changing().erase(at); }
    iterator erase(const_iterator first, const_iterator last) {
        return Changing().erase(first, last);
    }
    void pop_back() { Changing().pop_back(); }
    void resize(size_type n) { Changing().resize(n); }
    void reserve(size_type n) { m_pins.reserve(n); }
    void clear() { Changing().clear(); }

    friend bool operator==(const PinList& a, const PinList& b) { return a.m_pins == b.m_pins; }
    friend bool operator==(const PinList& a, const std::vector<padstack>& b) {
        return a.m_pins == b;
    }

private:
    std::vector<padstack>& Changing();

    std::vector<padstack> m_pins;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    /// Name to the index of the first pin of that name; valid while m_by_name_made.
    mutable std::unordered_map<std::string, int, NameHash, std::equal_to<>> m_by_name;
    mutable bool m_by_name_made = false;
};

/// Where an adhesive spot sits.
enum class GluePosition : int {
    AtCentroid = 0, ///< follows the footprint's centroid
    Set = 1,        ///< at its own x, y
};

/// One adhesive spot.
struct glue {
    GluePosition position_type = GluePosition::AtCentroid;
    /// Spot diameter in nm; 0 means the project's default size.
    Length width = 0;
    Length x = 0;
    Length y = 0;

    friend bool operator==(const glue&, const glue&) = default;
};

/// Where a placed part's reference or value text goes, relative to the footprint origin.
struct TextPlacement {
    Length size = 0; ///< character height
    Length x = 0;
    Length y = 0;
    int angle = 0;
    Length stroke_width = 0;

    friend bool operator==(const TextPlacement&, const TextPlacement&) = default;
};

enum class CentroidType : int {
    Default = 0, ///< the centre of the pads
    Set = 1,     ///< placed by the user
};

struct Centroid {
    CentroidType type = CentroidType::Default;
    Length x = 0;
    Length y = 0;
    /// 0, 90, 180 or 270, counted counter-clockwise: the footprint's axis.
    int angle = 0;

    friend bool operator==(const Centroid&, const Centroid&) = default;
};

/// Result of reading one footprint block; the values are those callers have always tested.
enum class FootprintReadResult : int {
    Ok = 0,
    CannotOpen = 1, ///< no file was given and the library path cannot be opened
    FileError = 2,  ///< no line at the start, or the file failed while reading
    BadText = 3,    ///< unreadable number, too many pins, misplaced pad line, no such pad shape,
                    ///< bad "str"
    NotThisFootprint = 4, ///< the first line is no "name" line, or names another footprint
};

/// What reading one footprint block gave. It compares and converts as its result code; for
/// bad text the message names the footprint and the line, for the caller to show.
struct FootprintRead {
    FootprintReadResult result = FootprintReadResult::Ok;
    /// Empty unless the result is BadText.
    std::string message;

    operator FootprintReadResult() const { return result; }
};

enum class FootprintWriteResult : int {
    Ok = 0,
    /// The file failed, or a text cannot be written so that it reads back; lines written so
    /// far stay in the file.
    Failed = 1,
};

/// Result of building a footprint from a description string.
enum class DescriptionResult : int {
    Built = 0,
    Refused = 1,
};

/// Longest footprint name that files hold.
inline constexpr int FOOTPRINT_NAME_MAX = 59;
/// Longest pin name that files hold.
inline constexpr int PIN_NAME_MAX = 39;
/// The name of a reset footprint; dialogs take it as "no footprint chosen".
inline constexpr std::string_view EMPTY_SHAPE_NAME = "EMPTY_SHAPE";
/// The footprint editor's top silk layer, where footprint texts live.
inline constexpr int FOOTPRINT_TEXT_LAYER = 4;

/// The extent that nothing has been added to yet: any point grows it to that point.
inline constexpr Rect EMPTY_EXTENT{INT_MAX, INT_MIN, INT_MIN, INT_MAX};

class CShape {
public:
    CShape();
    virtual ~CShape();
    CShape(const CShape&) = delete;
    CShape& operator=(const CShape&) = delete;

    /// Back to the reset values: "EMPTY_SHAPE" in MIL, default text placements, no pins,
    /// outlines, texts or adhesive spots.
    virtual void Clear();

    /// Takes every field of `src`. Texts are copied onto the footprint text layer, undrawn.
    virtual void Copy(const CShape& src);

    /// Whether the two footprints are alike: names and free texts, the selection rectangle,
    /// text placements, pins, outlines, texts, centroid and adhesive spots (not the units,
    /// nor a text's negative flag).
    bool Compare(const CShape& other) const;

    int GetNumPins() const { return static_cast<int>(pins.size()); }
    /// The first pin with exactly this name (case-sensitive).
    std::optional<int> GetPinIndexByName(std::string_view pin_name) const;
    /// Throws std::out_of_range for an index outside the pins.
    std::string GetPinNameByIndex(int pin) const;

    /// Makes room for a pin named prefix + number: when that name is taken, the chain of
    /// consecutive numbers above it moves up by one (the first gap ends it).
    void ShiftPinNames(std::string_view prefix, int number);

    /// Extent of the pin's main pad (top, or bottom when only that exists), turned by the
    /// pin angle. Throws std::out_of_range for an index outside the pins.
    Rect GetPadBounds(int pin) const;
    /// Union of GetPadBounds over pins first .. first + count - 1.
    Rect GetPadRowBounds(int first, int count) const;
    /// Union over all pins; EMPTY_EXTENT without pins.
    Rect GetAllPadBounds() const;
    /// Pads, outlines (grown by half their line width when asked) and text strokes; 0, 0 to
    /// 100 mil square when nothing contributes. The text placements take no part.
    Rect GetBounds(bool include_line_widths = true) const;
    Rect GetCornerBounds() const { return GetBounds(false); }
    /// Centre of all pads, halves truncated toward zero; (0, 0) without pins.
    Point GetDefaultCentroid() const;
    /// Sets `sel_rect` to the bounds grown by 10 mil; false (and no change) for a footprint
    /// without pins, texts and outlines.
    bool GenerateSelectionRectangle();

    /// Subtracts (dx, dy) from every coordinate of the footprint.
    void Shift(Length dx, Length dy);
    /// Whether Shift(dx, dy) keeps every coordinate of the footprint within the range of a
    /// Length; a shift beyond it would wrap coordinates around to the far side.
    bool CanShift(Length dx, Length dy) const;
    /// The point (x, y) becomes the origin.
    void MoveOrigin(Length x, Length y) { Shift(x, y); }

    /// Writes the footprint as one block of the footprint text format, lengths in the
    /// footprint's units (MM footprints in NM). Names cut to FOOTPRINT_NAME_MAX. Refuses
    /// (Failed) a footprint whose name, author, source, description, pin name or text cannot
    /// be written between quotes. Bad mask or paste shapes are written after a message.
    FootprintWriteResult WriteFootprint(TextFileWriter& file, Prompter& prompter) const;

    /// Reads one block from the current position of an open file. When `wanted_name` is not
    /// empty the block must carry exactly that name. At a following "name:" or "[section]"
    /// line the file is put back to the start of that line. Except for CannotOpen, the
    /// footprint is reset first and keeps what was read up to a failure. Messages tell of
    /// names cut to their largest length; bad text is told only in the result.
    FootprintRead MakeFromFile(TextFileReader& file, std::string_view wanted_name,
                               Prompter& prompter);
    /// The same from a library file (ISO 8859-1) opened here, starting at a byte offset that
    /// the library index recorded.
    FootprintRead MakeFromFile(const std::filesystem::path& library, std::uint64_t offset,
                               std::string_view wanted_name, Prompter& prompter);

    /// Builds the footprint from a description such as "DIP_8_RT300" under the given name
    /// (cut to FOOTPRINT_NAME_MAX). Resets the footprint first; shows no message.
    DescriptionResult MakeFromString(std::string_view shape_name, std::string_view description);

    std::string name;
    std::string author;
    std::string source;
    std::string description;
    /// The units in which the footprint's lengths are written and shown.
    Units units = MIL;
    /// Selection rectangle: left = x1, bottom = y1 (lower left), right = x2, top = y2.
    Rect sel_rect;
    TextPlacement ref_text;
    TextPlacement value_text;
    Centroid centroid;
    /// A pin's index is its position here.
    PinList pins;
    /// Silkscreen outlines.
    std::vector<CPolyLine> outlines;
    /// Footprint texts, in a list with neither display list nor stroke font. Never null.
    std::unique_ptr<CTextList> texts;
    std::vector<glue> adhesive_spots;
};
