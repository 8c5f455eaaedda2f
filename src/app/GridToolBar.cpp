#include "app/GridToolBar.h"

#include <fmt/format.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// Widths in pixels of the toolbar's fixed places.
constexpr int UNITS_LABEL_WIDTH = 40;
constexpr int VISIBLE_LABEL_WIDTH = 80;
constexpr int PLACEMENT_LABEL_WIDTH = 64;
constexpr int ROUTING_LABEL_WIDTH = 50;
constexpr int ANGLE_LABEL_WIDTH = 45;
constexpr int SHORT_LIST_WIDTH = 45; // units and angle
constexpr int GRID_LIST_WIDTH = 68;
constexpr int CHECK_BOX_WIDTH = 80;
/// A label keeps this far from the edges of its place, a check box starts this far in.
constexpr int LABEL_INSET = 5;
constexpr int CHECK_BOX_INSET = 8;
/// How far an open list reaches down, pixels.
constexpr int OPEN_LIST_HEIGHT = 300;

/// The toolbar font's line height, pixels.
constexpr int FONT_LINE_HEIGHT = 14;

enum UnitsItem { UNITS_MIL = 0, UNITS_MM = 1 };
enum AngleItem { ANGLE_45 = 0, ANGLE_90 = 1, ANGLE_OFF = 2 };

QFont ToolBarFont() {
    QFont font(QStringLiteral("Arial"));
    // Where Arial is missing, the font matcher takes the system's sans-serif face.
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    // The height is that of a line (ascent and descent), not of the em square.
    for (int pixels = FONT_LINE_HEIGHT; pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() <= FONT_LINE_HEIGHT)
            break;
    }
    return font;
}

/// The width of a control: the table's, or more where the font that stands in for Arial needs
/// it, so that no text is cut off.
void SetWidth(QWidget& control, int width) {
    control.setFixedWidth(std::max(width, control.sizeHint().width()));
}

void TrimTrailing(std::string& text, char c) {
    while (!text.empty() && text.back() == c)
        text.pop_back();
}

int AngleItemOf(int snap_angle) {
    if (snap_angle == 45)
        return ANGLE_45;
    if (snap_angle == 90)
        return ANGLE_90;
    return ANGLE_OFF;
}

void Fill(QComboBox& box, const GridListView& view) {
    box.clear();
    for (const std::string& text : view.texts)
        box.addItem(QString::fromStdString(text));
    box.setCurrentIndex(view.selected.value_or(-1));
}

} // namespace

std::string GridEntryText(double entry) {
    const bool metric = entry < 0;
    const double value = std::abs(entry) / (metric ? NM_PER_MM : NM_PER_MIL);
    std::string text = fmt::format("{:9.3f}", value);
    text.erase(0, text.find_first_not_of(' '));
    TrimTrailing(text, ' ');
    TrimTrailing(text, '0');
    TrimTrailing(text, '.');
    if (metric)
        text += " mm";
    return text;
}

GridListView MakeGridListView(const std::vector<double>& entries, double spacing) {
    GridListView view;
    view.texts.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        view.texts.push_back(GridEntryText(entries[i]));
        if (std::abs(entries[i]) == spacing)
            view.selected = static_cast<int>(i);
    }
    return view;
}

CMyToolBar::CMyToolBar(QWidget* parent, QAction* add_part, QAction* add_net, QAction* add_area,
                       QAction* add_text)
    : QToolBar(tr("Grids"), parent) {
    // The main window keeps the toolbar layout under this name.
    setObjectName(QStringLiteral("gridToolBar"));
    setFont(ToolBarFont());
    // A command that the program does not offer yet comes as null and gets no button.
    for (QAction* action : {add_part, add_net, add_area, add_text})
        if (action)
            addAction(action);

    const int visible_items = std::max(1, OPEN_LIST_HEIGHT / QFontMetrics(font()).height());
    const auto add_label = [this](const QString& text, int width) {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setContentsMargins(LABEL_INSET, 0, LABEL_INSET, 0);
        SetWidth(*label, width);
        addWidget(label);
    };
    const auto add_list = [&](const char* name, int width, const QStringList& items, auto signal) {
        auto* box = new QComboBox(this);
        box->setObjectName(QLatin1String(name));
        box->addItems(items);
        SetWidth(*box, width);
        box->setMaxVisibleItems(visible_items);
        // Only a selection the user confirms counts; SetLists selects silently.
        connect(box, &QComboBox::activated, this, signal);
        addWidget(box);
        return box;
    };
    const auto add_check_box = [this](const char* name, const QString& text, QCheckBox*& box) {
        auto* place = new QWidget(this);
        auto* layout = new QHBoxLayout(place);
        layout->setContentsMargins(CHECK_BOX_INSET, 0, 0, 0);
        box = new QCheckBox(text, place);
        box->setObjectName(QLatin1String(name));
        layout->addWidget(box);
        SetWidth(*place, CHECK_BOX_WIDTH);
        return addWidget(place);
    };

    add_label(tr("Units"), UNITS_LABEL_WIDTH);
    m_units = add_list("units", SHORT_LIST_WIDTH, {tr("mil"), tr("mm")}, &CMyToolBar::unitsChosen);
    m_units->setCurrentIndex(UNITS_MIL);
    // The grid lists are as wide as a usual metric entry needs; they stay empty until
    // SetLists fills them.
    const QStringList sample{QString::fromStdString(GridEntryText(-25000))};
    add_label(tr("Grids: Visible"), VISIBLE_LABEL_WIDTH);
    m_visible = add_list("visibleGrid", GRID_LIST_WIDTH, sample, &CMyToolBar::visibleGridChosen);
    add_label(tr("Placement"), PLACEMENT_LABEL_WIDTH);
    m_placement =
        add_list("placementGrid", GRID_LIST_WIDTH, sample, &CMyToolBar::placementGridChosen);
    add_label(tr("Routing"), ROUTING_LABEL_WIDTH);
    m_routing = add_list("routingGrid", GRID_LIST_WIDTH, sample, &CMyToolBar::routingGridChosen);
    add_label(tr("Angle"), ANGLE_LABEL_WIDTH);
    m_angle = add_list("angle", SHORT_LIST_WIDTH, {tr("45"), tr("90"), tr("Off")},
                       &CMyToolBar::snapAngleChosen);
    for (QComboBox* grid_list : {m_visible, m_placement, m_routing})
        grid_list->clear();
    m_keep_trace_action = add_check_box("keepTrace", tr("Keep Trace"), m_keep_trace);
    m_highlight_action = add_check_box("highlight", tr("Highlight"), m_highlight);
    connect(m_highlight, &QCheckBox::clicked, this, &CMyToolBar::highlightToggled);
    connect(m_keep_trace, &QCheckBox::toggled, this, &CMyToolBar::keepTraceToggled);
}

void CMyToolBar::SetLists(const std::vector<double>& visible, const std::vector<double>& placement,
                          const std::vector<double>* routing, double visible_spacing,
                          double placement_spacing, double routing_spacing, int snap_angle,
                          int units) {
    m_units->setCurrentIndex(units == NM || units == MM ? UNITS_MM : UNITS_MIL);
    Fill(*m_visible, MakeGridListView(visible, visible_spacing));
    Fill(*m_placement, MakeGridListView(placement, placement_spacing));
    if (routing) {
        Fill(*m_routing, MakeGridListView(*routing, routing_spacing));
    } else {
        m_routing->clear();
        m_routing->addItem(tr("---"));
        m_routing->setCurrentIndex(0);
    }
    m_angle->clear();
    m_angle->addItems({tr("45"), tr("90"), tr("Off")});
    m_angle->setCurrentIndex(AngleItemOf(snap_angle));
}

void CMyToolBar::SetUnits(int units) {
    const int item = units == MIL ? UNITS_MIL : UNITS_MM;
    m_units->setCurrentIndex(item);
    emit unitsChosen(item);
}

bool CMyToolBar::GetKeepTrace() const {
    return m_keep_trace->isChecked();
}

bool CMyToolBar::GetHighlight() const {
    return m_highlight->isChecked();
}

void CMyToolBar::SetControlsEnabled(bool enabled) {
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_units, m_visible, m_placement, m_routing, m_angle, m_keep_trace, m_highlight})
        control->setEnabled(enabled);
}

void CMyToolBar::ShowBoardEditorBoxes(bool show) {
    m_keep_trace_action->setVisible(show);
    m_highlight_action->setVisible(show);
}
