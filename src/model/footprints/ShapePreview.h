#pragma once
// The small picture of a footprint that the dialogs show while the user chooses one: copper
// pads coloured by side (top green, bottom red, through-hole blue with a black hole), the
// silkscreen outlines, the "REF" placeholder and the footprint texts in yellow and the
// selection rectangle in white, on black. The value text, the centroid and the adhesive
// spots are left out, and texts are shown unmirrored.
//
// One picture unit is one mil and y grows downward. The picture's bounding rectangle has the
// proportions of the box it is made for, centred on the footprint, which fills about five
// sixths of it; a dialog scales it into its box with PaintPreview.

#include <QPicture>

class CShape;
class CStrokeFont;
class QPainter;
class QRect;

/// How much larger than the footprint the picture is, across its tighter direction.
inline constexpr double PREVIEW_MARGIN = 1.2;

/// The picture for a preview box of `width` by `height` pixels, laying texts out with `font`.
/// A box without area gives a null picture.
QPicture CreateMetafile(const CShape& shape, const CStrokeFont& font, int width, int height);

/// Plays the picture scaled into `box` (in the painter's coordinates) and clipped to it;
/// nothing for a null picture.
void PaintPreview(QPainter& painter, const QPicture& picture, const QRect& box);
