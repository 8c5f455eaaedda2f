// The status-bar texts of the footprint view.

#include "footprint_editor/FootprintStatusText.h"

#include "foundation/text/NumberText.h"
#include "ui/SideStyleText.h"

#include <QCoreApplication>

#include <fmt/format.h>

namespace {

/// The texts of this file, in the translation context "CFootprintView".
struct StatusText {
    // The class name given here is the context under which translations are looked up, so changing
    // it would detach the texts from their existing translations.
    Q_DECLARE_TR_FUNCTIONS(CFootprintView)
};

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

/// A length in the editor's units with its unit word in lower case: "12.7 mil".
QString LengthText(Length value, Units units) {
    return Q(length_to_text(value, units, true, true, UnitSpacing::Blank, 3, true));
}

// Null when `index`, counted from 0, names no outline. The callers turn that into an empty text,
// so a stale selection is never used to reach into the vector.
const CPolyLine* Outline(const CShape& fp, int index) {
    if (index < 0 || std::size_t(index) >= fp.outlines.size())
        return nullptr;
    return &fp.outlines[std::size_t(index)];
}

/// `format` is translated and holds %1 for the pin's name.
QString PinText(const QString& format, const FootprintViewState& s, const CShape& fp) {
    if (s.m_selId.i < 0 || s.m_selId.i >= fp.GetNumPins())
        return {};
    return format.arg(Q(fp.GetPinNameByIndex(s.m_selId.i)));
}

// The selection counts from 0 and the text from 1: i = 0 with ii = 2 reads "Polyline 1, corner 3".
QString CornerText(const FootprintViewState& s, const CShape& fp) {
    const CPolyLine* poly = Outline(fp, s.m_selId.i);
    if (!poly || s.m_selId.ii < 0 || s.m_selId.ii >= poly->CountCorners())
        return {};
    return StatusText::tr("Polyline %1, corner %2").arg(s.m_selId.i + 1).arg(s.m_selId.ii + 1);
}

// The side number is checked against the corner count, so with 4 corners 0 to 3 pass and 4 gives
// an empty text before the style is asked for.
QString SideText(const FootprintViewState& s, const CShape& fp) {
    const CPolyLine* poly = Outline(fp, s.m_selId.i);
    if (!poly || s.m_selId.ii < 0 || s.m_selId.ii >= poly->CountCorners())
        return {};
    return StatusText::tr("Polyline %1, side %2, style = %3")
        .arg(s.m_selId.i + 1)
        .arg(s.m_selId.ii + 1)
        .arg(SideStyleText(poly->GetSideStyle(s.m_selId.ii)));
}

QString MovingCornerText(const FootprintViewState& s, const CShape& fp) {
    if (!Outline(fp, s.m_selId.i))
        return {};
    // The corner comes first in this sentence, so the arguments are in the opposite order to those
    // of CornerText.
    return StatusText::tr("Moving corner %1 of polyline %2")
        .arg(s.m_selId.ii + 1)
        .arg(s.m_selId.i + 1);
}

QString CentroidText(const FootprintViewState& s, const CShape& fp) {
    const Centroid& c = fp.centroid;
    const QString where = c.type == CentroidType::Set ? StatusText::tr("defined")
                                                      : StatusText::tr("default position");
    // The three-string `arg` fills %1 to %3 in one pass, so a percent sign inside an inserted text
    // is not taken for a marker; the angle then fills %4, the only one left.
    return StatusText::tr("Centroid (%1), x %2, y %3, angle %4")
        .arg(where, LengthText(c.x, s.m_units), LengthText(c.y, s.m_units))
        .arg(c.angle);
}

QString AdhesiveText(const FootprintViewState& s, const CShape& fp) {
    const int j = s.m_selId.i;
    if (j < 0 || std::size_t(j) >= fp.adhesive_spots.size())
        return {};
    const glue& g = fp.adhesive_spots[std::size_t(j)];
    // A width below 1 nm, 0 included, stands for the project's default and is shown as words
    // instead of a length.
    const QString width =
        g.width < 1 ? StatusText::tr("<project default>") : LengthText(g.width, s.m_units);
    if (g.position_type == GluePosition::Set)
        return StatusText::tr("Adhesive spot %1: w %2, x %3, y %4")
            .arg(j + 1)
            .arg(width, LengthText(g.x, s.m_units), LengthText(g.y, s.m_units));
    // A spot whose position type is not Set follows the centroid, so its stored x and y are left
    // out of the text.
    return StatusText::tr("Adhesive spot %1: w %2 at <centroid>").arg(j + 1).arg(width);
}

} // namespace

QString FootprintCursorText(char axis, Length value, Units units) {
    // Whole mils come from integer division: at 25400 nm per mil, 50799 nm shows 1 and -25399 nm
    // shows 0.
    if (units == MIL)
        return QStringLiteral("%1: %2").arg(QChar(axis)).arg(value / NM_PER_MIL);
    // The number is padded to 8 characters, so the text keeps its width while the pointer moves:
    // 12345000 nm gives "12.345" with two blanks before it.
    return QStringLiteral("%1: %2")
        .arg(QChar(axis))
        .arg(Q(fmt::format("{:8.3f}", double(value) / double(NM_PER_MM))));
}

QString FootprintActiveLayerText(int layer) {
    switch (layer) {
    case FP_TOP_COPPER:
        return StatusText::tr("Top");
    case FP_INNER_COPPER:
        return StatusText::tr("Inner");
    case FP_BOTTOM_COPPER:
        return StatusText::tr("Bottom");
    default:
        return {};
    }
}

// `m_selId.i` indexes a different list in each mode (pins, outlines or adhesive spots), so the
// mode and the selection must belong together when this is called.
QString FootprintSelectionStatus(const FootprintViewState& s, const CShape& fp) {
    switch (s.m_cursorMode) {
    case FP_NONE_SELECTED:
        return StatusText::tr("No selection");
    case FP_PAD_SELECTED:
        return PinText(StatusText::tr("Pin %1"), s, fp);
    case FP_CORNER_SELECTED:
        return CornerText(s, fp);
    case FP_SIDE_SELECTED:
        return SideText(s, fp);
    case FP_CENTROID_SELECTED:
        return CentroidText(s, fp);
    case FP_ADHESIVE_SELECTED:
        return AdhesiveText(s, fp);
    case FP_DRAG_PAD:
        return PinText(StatusText::tr("Moving pin %1"), s, fp);
    case FP_DRAG_CORNER:
        return MovingCornerText(s, fp);
    // Reference, value and free-text selections end here, as do the drags other than those of a
    // pad or a corner; the empty text clears the pane.
    default:
        return {};
    }
}
