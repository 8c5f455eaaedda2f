#pragma once
// The identifier of a drawable item by its place in the model: which owner, which kind of
// item, which one. Display elements carry it and hit tests return it; indices are rewritten
// when items are removed, so an id names a place, not an object.

#include <cstdint>

struct id {
    std::int32_t type = 0;
    std::int32_t st = 0;  ///< subtype
    std::int32_t i = 0;   ///< index
    std::int32_t sst = 0; ///< sub-subtype
    std::int32_t ii = 0;  ///< sub-index

    constexpr id() = default;
    constexpr id(std::int32_t type_, std::int32_t st_ = 0, std::int32_t i_ = 0,
                 std::int32_t sst_ = 0, std::int32_t ii_ = 0)
        : type(type_), st(st_), i(i_), sst(sst_), ii(ii_) {}

    friend constexpr bool operator==(const id&, const id&) = default;
};

/// Values of `id::type` on the board.
enum IdType : std::int32_t {
    ID_NONE = 0,
    ID_BOARD = 1,     ///< board outline
    ID_PART = 2,      ///< part; in the footprint editor a pin, outline or text
    ID_NET = 3,
    ID_TEXT = 4,
    ID_DRC = 5,
    ID_SM_CUTOUT = 6,
    ID_CENTROID = 7,  ///< footprint editor
    ID_GLUE = 8,      ///< footprint editor
};

/// Sub-subtypes that an outline stamps on its display elements.
enum IdOutlineElement : std::int32_t {
    ID_SIDE = 1,
    ID_SEL_SIDE = 2,
    ID_SEL_CORNER = 3,
    ID_HATCH = 4,
};
