// Construction, membership, element accessors and layer tables of the display list.

#include "foundation/display/DisplayList.h"

#include "foundation/display/ElementGrid.h"
#include "foundation/display/ElementShapes.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <new>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace {

bool layer_in_range(int layer) {
    return layer >= 0 && layer < MAX_LAYERS;
}

/// The colour a new list gives a layer until the document sets the real ones.
QRgb default_layer_color(int i) {
    return qRgb((i * 63) % 256, ((i / 4) * 127) % 256, ((i / 8) * 63) % 256);
}

/// Side of a cell of the selection layer's index: 2.54 mm, a click's neighbourhood.
constexpr int SELECTION_CELL_NM = 2540000;
/// Side of a cell of the other layers' indexes: 10.16 mm, so that most elements fall in one
/// cell and a window spans few.
constexpr int PAINT_CELL_NM = 10160000;

/// The elements filed in bulk that make starting one more thread worth it.
constexpr std::size_t ELEMENTS_PER_FILING_THREAD = 8192;

/// Calls `work` once for each of 0 .. count - 1 on at most `threads` threads, the calling one
/// among them, each taking the next number as it comes free.
void run_on_some_threads(std::size_t count, std::size_t threads,
                         const std::function<void(std::size_t)>& work) {
    // Every piece of run_on_threads has returned when it returns, so `next` outlives them.
    std::atomic<std::size_t> next{0};
    const auto take = [&](std::size_t) {
        for (std::size_t i = next++; i < count; i = next++)
            work(i);
    };
    try {
        run_on_threads(std::min(count, threads), take);
    } catch (const std::exception&) {
        // Memory ran out before any thread could start: the calling thread does the work, so
        // that no index is left prepared and not filled.
        take(0);
    }
}

/// Below this many empty slots a layer is never closed up.
constexpr std::size_t MIN_EMPTY_SLOTS_TO_CLOSE = 64;

} // namespace

CDisplayList::CDisplayList(int scale) : m_scale(scale), m_to_world(std::max(scale, 1)) {
    if (scale < 1)
        throw std::invalid_argument("display list scale must be at least 1");
    // The selection layer is indexed for the hit test, the others for painting.
    for (int i = 0; i < MAX_LAYERS; ++i)
        m_grids[i] = i == LAY_SELECTION
                         ? std::make_unique<ElementGrid>(SELECTION_CELL_NM / scale, element_hit_box)
                         : std::make_unique<ElementGrid>(PAINT_CELL_NM / scale, element_paint_box);
    for (int i = 0; i < MAX_LAYERS; ++i)
        m_color[i] = default_layer_color(i);
    m_visible.fill(true);
    std::iota(m_layer_at_position.begin(), m_layer_at_position.end(), 0);
    std::iota(m_position_of_layer.begin(), m_position_of_layer.end(), 0);
}

CDisplayList::~CDisplayList() = default;

// --- Membership ----------------------------------------------------------------------

dl_element* CDisplayList::AddElement(int list_layer, dl_element* el) {
    LayerTable& table = m_layers[list_layer];
    el->filing.seq = m_next_seq++;
    el->filing.index = static_cast<std::uint32_t>(table.elements.size());
    el->filing.list_layer = list_layer;
    table.elements.push_back(el);
    if (m_filing_held)
        m_elements_waiting = true;
    else
        m_grids[list_layer]->Insert(el);
    LayerChanged(list_layer);
    return el;
}

dl_element* CDisplayList::Add(id id, void* owner, int layer, int shape, bool visible, int w,
                              int holew, int x, int y, int x2, int y2, int xc, int yc, int radius,
                              int visibility_layer) {
    if (!layer_in_range(layer) || !layer_in_range(visibility_layer))
        return nullptr;
    // Made where it stays, without a copy.
    dl_element* el = ::new (m_pool.Take()) dl_element{.dlist = this,
                                                      .m_id = id,
                                                      .visible = visible,
                                                      .gtype = shape,
                                                      .ptr = owner,
                                                      .w = ToWorld(w),
                                                      .holew = ToWorld(holew),
                                                      .xc = ToWorld(xc),
                                                      .yc = ToWorld(yc),
                                                      .x = ToWorld(x),
                                                      .y = ToWorld(y),
                                                      .x2 = ToWorld(x2),
                                                      .y2 = ToWorld(y2),
                                                      .radius = ToWorld(radius),
                                                      .layer = layer,
                                                      .visibility_layer = visibility_layer};
    return AddElement(layer, el);
}

dl_element* CDisplayList::AddSelector(id id, void* owner, int real_layer, int shape, bool visible,
                                      int w, int holew, int x, int y, int x2, int y2, int xc,
                                      int yc, int radius) {
    // A selector lives in layer 0, is seen through its item's layer and names that layer.
    dl_element* el = Add(id, owner, LAY_SELECTION, shape, visible, w, holew, x, y, x2, y2, xc, yc,
                         radius, real_layer);
    if (el)
        el->layer = real_layer;
    return el;
}

bool CDisplayList::Holds(const dl_element* el) const {
    if (el == nullptr || el->dlist != this || !layer_in_range(el->filing.list_layer))
        return false;
    const LayerTable& table = m_layers[el->filing.list_layer];
    return el->filing.index < table.elements.size() && table.elements[el->filing.index] == el;
}

void CDisplayList::CloseUpSlots(LayerTable& table) {
    if (table.empty < MIN_EMPTY_SLOTS_TO_CLOSE || 2 * table.empty < table.elements.size())
        return;
    std::erase(table.elements, nullptr);
    for (std::size_t i = 0; i < table.elements.size(); ++i)
        table.elements[i]->filing.index = static_cast<std::uint32_t>(i);
    table.empty = 0;
}

id CDisplayList::Remove(dl_element* element) {
    if (!Holds(element))
        return id{};
    const id removed = element->m_id;
    const int layer = element->filing.list_layer;
    LayerChanged(layer);
    m_grids[layer]->Erase(element);
    LayerTable& table = m_layers[layer];
    table.elements[element->filing.index] = nullptr;
    m_pool.Give(element);
    ++table.empty;
    CloseUpSlots(table);
    return removed;
}

void CDisplayList::RemoveAllFromLayer(int layer) {
    if (!layer_in_range(layer))
        return;
    LayerChanged(layer);
    m_grids[layer]->Clear();
    for (dl_element* el : m_layers[layer].elements)
        if (el)
            m_pool.Give(el);
    m_layers[layer] = LayerTable{};
}

void CDisplayList::RemoveAll() {
    ++m_board_revision;
    for (LayerTable& table : m_layers)
        table = LayerTable{};
    m_pool.Clear();
    for (const std::unique_ptr<ElementGrid>& grid : m_grids)
        grid->Clear();
    m_drag.lines = {};
    m_drag.line_capacity = 0;
    m_drag.ratlines = {};
    m_drag.ratline_capacity = 0;
}

std::vector<dl_element*> CDisplayList::GetLayerElements(int layer) const {
    std::vector<dl_element*> out;
    if (!layer_in_range(layer))
        return out;
    out.reserve(m_layers[layer].elements.size() - m_layers[layer].empty);
    for (dl_element* el : m_layers[layer].elements)
        if (el)
            out.push_back(el);
    return out;
}

// --- Filing in the layers' indexes ------------------------------------------------------

void CDisplayList::EndFilingHold() {
    m_filing_held = false;
    FileWaitingElements();
}

void CDisplayList::FileInBulk() const {
    // Each layer's index and its elements' filings are touched by one thread at a time: each
    // index first works out its elements' cells and makes their room, then the shares of its
    // rows are filled, the shares of every layer spread over the threads. A layer gets shares
    // by its part of the elements, so that the selection layer, the biggest, is split. A
    // thread is started only for so many elements: for fewer, starting it costs more than
    // it spares.
    std::size_t total = 0;
    for (const LayerTable& table : m_layers)
        total += table.elements.size();
    const std::size_t threads =
        std::clamp<std::size_t>(total / ELEMENTS_PER_FILING_THREAD, 1,
                                std::size_t(std::max(QThread::idealThreadCount(), 1)));
    std::array<std::size_t, MAX_LAYERS> shares{};
    std::size_t all_shares = 0;
    for (int layer = 0; layer < MAX_LAYERS; ++layer) {
        shares[layer] =
            1 + m_layers[layer].elements.size() * threads / std::max<std::size_t>(total, 1);
        all_shares += shares[layer];
    }
    // Made before any index is touched: once an index has prepared, its shares must be filled.
    std::vector<std::pair<int, std::size_t>> work;
    work.reserve(all_shares);
    std::array<int, MAX_LAYERS> by_size{};
    std::iota(by_size.begin(), by_size.end(), 0);
    // The biggest layers first, so that no thread is left with a big one at the end.
    std::stable_sort(by_size.begin(), by_size.end(), [&](int a, int b) {
        return m_layers[a].elements.size() > m_layers[b].elements.size();
    });
    std::array<std::exception_ptr, MAX_LAYERS> failed;
    run_on_some_threads(MAX_LAYERS, threads, [&](std::size_t n) {
        const int layer = by_size[n];
        try {
            m_grids[layer]->PrepareBulk(m_layers[layer].elements, shares[layer]);
        } catch (...) {
            failed[layer] = std::current_exception();
        }
    });
    for (int layer = 0; layer < MAX_LAYERS; ++layer)
        for (std::size_t share = 0; share < m_grids[layer]->BulkShares(); ++share)
            work.emplace_back(layer, share);
    run_on_some_threads(work.size(), threads, [&](std::size_t n) {
        m_grids[work[n].first]->FillBulkShare(work[n].second);
    });
    // A layer that could not prepare (memory ran out) keeps its elements waiting.
    for (const std::exception_ptr& e : failed)
        if (e)
            std::rethrow_exception(e);
    m_elements_waiting = false;
}

FilingHold::FilingHold(CDisplayList& dl) : m_dl(dl) {
    m_dl.HoldFiling();
}

FilingHold::~FilingHold() {
    try {
        m_dl.EndFilingHold();
    } catch (const std::exception&) {
        // Memory ran out: what still waits is filed when the index is next asked.
    }
}

// --- Element accessors ---------------------------------------------------------------

void CDisplayList::ElementChanged(const dl_element* el) {
    LayerChanged(el->filing.list_layer);
}

void CDisplayList::ElementMoved(dl_element* el) {
    ElementChanged(el);
    if (Holds(el)) {
        m_grids[el->filing.list_layer]->Erase(el);
        if (m_filing_held)
            m_elements_waiting = true;
        else
            m_grids[el->filing.list_layer]->Insert(el);
    }
}

void CDisplayList::SetElementShape(dl_element* el, int shape) {
    if (el == nullptr)
        return;
    el->gtype = shape;
    ElementMoved(el);
}

void CDisplayList::SetElementVisible(dl_element* el, bool visible) {
    if (el == nullptr)
        return;
    el->visible = visible;
    ElementChanged(el);
}

void CDisplayList::SetElementOrientationFlag(dl_element* el, int flag) {
    if (el == nullptr)
        return;
    el->orig_layer_flag = flag;
    ElementChanged(el);
}

void CDisplayList::SetElementWidth(dl_element* el, int w) {
    if (el == nullptr)
        return;
    el->w = ToWorld(w);
    ElementMoved(el);
}

void CDisplayList::SetElementHoleWidth(dl_element* el, int holew) {
    if (el == nullptr)
        return;
    el->holew = ToWorld(holew);
    ElementChanged(el);
}

void CDisplayList::SetElementX(dl_element* el, int x) {
    if (el == nullptr)
        return;
    el->x = ToWorld(x);
    ElementMoved(el);
}

void CDisplayList::SetElementY(dl_element* el, int y) {
    if (el == nullptr)
        return;
    el->y = ToWorld(y);
    ElementMoved(el);
}

void CDisplayList::SetElementX2(dl_element* el, int x2) {
    if (el == nullptr)
        return;
    el->x2 = ToWorld(x2);
    ElementMoved(el);
}

void CDisplayList::SetElementY2(dl_element* el, int y2) {
    if (el == nullptr)
        return;
    el->y2 = ToWorld(y2);
    ElementMoved(el);
}

void CDisplayList::SetElementId(dl_element* el, id id) {
    if (el == nullptr)
        return;
    el->m_id = id;
    ElementChanged(el);
}

int CDisplayList::GetElementWidth(const dl_element* el) const {
    return el ? ToBoard(el->w) : 0;
}
int CDisplayList::GetElementHoleWidth(const dl_element* el) const {
    return el ? ToBoard(el->holew) : 0;
}
int CDisplayList::GetElementXc(const dl_element* el) const {
    return el ? ToBoard(el->xc) : 0;
}
int CDisplayList::GetElementYc(const dl_element* el) const {
    return el ? ToBoard(el->yc) : 0;
}
int CDisplayList::GetElementX(const dl_element* el) const {
    return el ? ToBoard(el->x) : 0;
}
int CDisplayList::GetElementY(const dl_element* el) const {
    return el ? ToBoard(el->y) : 0;
}
int CDisplayList::GetElementX2(const dl_element* el) const {
    return el ? ToBoard(el->x2) : 0;
}
int CDisplayList::GetElementY2(const dl_element* el) const {
    return el ? ToBoard(el->y2) : 0;
}
int CDisplayList::GetElementRadius(const dl_element* el) const {
    return el ? ToBoard(el->radius) : 0;
}
int CDisplayList::GetElementLayer(const dl_element* el) const {
    return el ? el->layer : 0;
}
id CDisplayList::GetElementId(const dl_element* el) const {
    return el ? el->m_id : id{};
}

// --- Layers --------------------------------------------------------------------------

bool CDisplayList::SetLayerColor(int layer, QColor color) {
    if (!layer_in_range(layer))
        return false;
    m_color[layer] = color.rgb();
    ++m_board_revision;
    return true;
}

QColor CDisplayList::GetLayerColor(int layer) const {
    return layer_in_range(layer) ? QColor(m_color[layer]) : QColor(Qt::white);
}

void CDisplayList::SetLayerVisible(int layer, bool visible) {
    if (!layer_in_range(layer))
        return;
    m_visible[layer] = visible;
    ++m_board_revision;
}

bool CDisplayList::GetLayerVisible(int layer) const {
    return layer_in_range(layer) && m_visible[layer];
}

bool CDisplayList::SetDrawingOrder(const std::array<int, MAX_LAYERS>& layer_at_position) {
    std::array<int, MAX_LAYERS> inverse;
    inverse.fill(-1);
    for (int pos = 0; pos < MAX_LAYERS; ++pos) {
        const int layer = layer_at_position[pos];
        if (!layer_in_range(layer) || inverse[layer] != -1)
            return false;
        inverse[layer] = pos;
    }
    m_layer_at_position = layer_at_position;
    m_position_of_layer = inverse;
    ++m_board_revision;
    return true;
}

int CDisplayList::GetLayerDrawPosition(int layer) const {
    return layer_in_range(layer) ? m_position_of_layer[layer] : -1;
}
