#pragma once
// The violations found by the design rule check. Each error keeps its log line, the one or two
// objects that clash (by name and display id) and where, and draws a circle marker on the DRC
// error layer with a selector, so that the user can click it and have it and its objects
// highlighted. The list refuses an error that repeats one it holds.
//
// DRErrorList.cpp keeps the list and its repeat rules; DRErrorDisplay.cpp the markers,
// highlights and origin moves.

#include "foundation/ids/Id.h"
#include "foundation/text/Units.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class CDisplayList;
class CNetList;
class CPartList;
struct dl_element;

/// What was violated; the values are the error's sub-subtype and choose its repeat rule and
/// what a highlight shows. 4, 6, 7 and 8 are not used.
enum class DrcErrorType : int {
    PAD_PAD = 0,
    PADHOLE_PAD = 1,
    PADHOLE_PADHOLE = 2,
    SEG_PAD = 3, ///< trace to pad or pad hole
    VIA_PAD = 5, ///< via pad or hole to pad or pad hole
    SEG_SEG = 9,
    SEG_VIA = 10,
    SEG_VIAHOLE = 11,
    VIA_VIA = 12,
    VIA_VIAHOLE = 13,
    VIAHOLE_VIAHOLE = 14,
    TRACE_WIDTH = 15,
    RING_PAD = 16,
    RING_VIA = 17,
    BOARDEDGE_PAD = 18,
    BOARDEDGE_PADHOLE = 19,
    BOARDEDGE_VIA = 20,
    BOARDEDGE_VIAHOLE = 21,
    BOARDEDGE_TRACE = 22,
    BOARDEDGE_COPPERAREA = 23,
    COPPERAREA_COPPERAREA = 24,
    COPPERAREA_INSIDE_COPPERAREA = 25,
    UNROUTED = 26,
};

/// Sub-types of an error's display ids: {ID_DRC, subtype, unique value, type, number}.
enum DrcIdSubtype : std::int32_t {
    ID_DRC_MARKER = 1,
    ID_DRC_SELECTOR = 2,
};

/// The sub-subtype of a via in an error's object id (a segment has ID_SEG).
inline constexpr std::int32_t DRC_VIA = 5;

// The ids by which errors name the objects that clash. Pins count within their part,
// connections and areas within their net.
constexpr id drc_pin_id(int pin) {
    return id(ID_PART, 1, pin);
}
constexpr id drc_segment_id(int ic, int is) {
    return id(ID_NET, 1, ic, 1, is);
}
constexpr id drc_via_id(int ic, int iv) {
    return id(ID_NET, 1, ic, DRC_VIA, iv);
}
constexpr id drc_area_side_id(int ia, int side) {
    return id(ID_NET, 2, ia, ID_SIDE, side);
}
constexpr id drc_area_corner_id(int ia, int corner) {
    return id(ID_NET, 2, ia, ID_SEL_CORNER, corner);
}

/// One violation as the check hands it to the list.
struct DrcViolation {
    DrcErrorType type = DrcErrorType::PAD_PAD;
    std::string message;              ///< the log line, ending in "\r\n"
    std::string name1;                ///< part reference or net name of the first object
    std::optional<std::string> name2; ///< that of the second object; none for one object
    id id1;                           ///< the objects' ids; a one-object error passes its id twice
    id id2;
    Point p1;               ///< where the first object clashes
    Point p2;               ///< and the second (used only with a second name)
    Length marker_size = 0; ///< least marker diameter; 0 for the default
    int layer = 0;          ///< copper layer of the clash, 0 when not tied to one
};

/// One error. It owns its marker and selector in the list's display list.
struct DRError {
    DRError() = default;
    /// Removes the marker and the selector from their display list.
    ~DRError();
    DRError(const DRError&) = delete;
    DRError& operator=(const DRError&) = delete;

    DrcErrorType Type() const { return static_cast<DrcErrorType>(m_id.sst); }
    int Number() const { return m_id.ii; }
    bool HasSecondName() const { return name2.has_value(); }
    /// Moves the error by (dx, dy) world units of its display list (nothing else without one).
    void MoveOrigin(int dx, int dy);

    int layer = 0;
    id m_id;         ///< {ID_DRC, ID_DRC_SELECTOR, unique value, type, number}
    std::string str; ///< the log line
    std::string name1;
    std::optional<std::string> name2;
    id id1;
    id id2;       ///< zero for a one-object error
    Length x = 0; ///< marker centre, nm
    Length y = 0;
    dl_element* dl_el = nullptr;  ///< the marker on LAY_DRC_ERROR; null without display list
    dl_element* dl_sel = nullptr; ///< its selector
    CDisplayList* m_dlist = nullptr;
};

class DRErrorList {
public:
    DRErrorList();
    /// Destroys every error.
    ~DRErrorList();
    DRErrorList(const DRErrorList&) = delete;
    DRErrorList& operator=(const DRErrorList&) = delete;

    /// The lists whose objects highlights find; any may be null. Errors added later draw into
    /// the display list.
    void SetLists(CPartList* plist, CNetList* nlist, CDisplayList* dlist);

    /// The new error numbered `number`, or null (nothing made) when it repeats one held.
    DRError* Add(int number, DrcViolation violation);
    /// Takes the error out of the list and destroys it; nothing for one not held.
    void Remove(const DRError* error);
    void Clear();

    /// In order of addition.
    const std::vector<std::unique_ptr<DRError>>& Errors() const { return m_list; }
    int GetSize() const { return static_cast<int>(m_list.size()); }

    // --- Display (DRErrorDisplay.cpp) -----------------------------------------------------
    /// Copies the error's marker and the elements of its objects onto the highlight layer.
    void HighlightError(const DRError& error);
    /// While the marker key is down every marker is a large filled circle.
    void ShowMarkersEnlarged();
    void ShowMarkersNormal();
    /// Moves every error by (dx, dy) world units of the display list.
    void MoveOrigin(int dx, int dy);

private:
    /// The keys under which an error repeats another: two errors with a key in common are
    /// the same error.
    static std::vector<std::string> RepeatKeys(const DRError& error);
    void AddMarker(DRError& error, Length marker_size, Point p1, Point p2);
    /// The element that stands for object `obj` named `name` on `layer`; null when missing.
    const dl_element* FindPinElement(const std::string& ref, const id& obj, int layer) const;
    const dl_element* FindNetElement(const std::string& net, const id& obj) const;
    void HighlightAreaSide(const std::string& net, const id& obj) const;
    void CopyToHighlight(const DRError& error, const dl_element* el) const;

    CPartList* m_plist = nullptr;
    CNetList* m_nlist = nullptr;
    CDisplayList* m_dlist = nullptr;
    std::vector<std::unique_ptr<DRError>> m_list;
    std::unordered_map<std::string, const DRError*> m_keys; ///< every key of every error held
    int m_next_unique = 1;
};
