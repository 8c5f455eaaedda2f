/*
 * Records a footprint as a picture sized to the frame's inner box and replays it over black at
 * each paint. Painting never reads the shape; ShowFootprint and a resize do.
 */
#include "ui/FootprintPreview.h"

#include "model/footprints/ShapePreview.h"

#include <QPainter>

FootprintPreview::FootprintPreview(const CStrokeFont& font, QWidget* parent)
    : QFrame(parent), m_font(font) {
    setFrameShape(QFrame::Box);
    setMinimumSize(160, 120);
}

void FootprintPreview::ShowFootprint(const CShape* shape) {
    m_shape = shape;
    MakePicture();
    update();
}

void FootprintPreview::MakePicture() {
    const QRect box = contentsRect();
    m_picture = m_shape ? CreateMetafile(*m_shape, m_font, box.width(), box.height()) : QPicture();
}

void FootprintPreview::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(contentsRect(), Qt::black);
    PaintPreview(painter, m_picture, contentsRect());
}

void FootprintPreview::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // The old picture was made for the old size, so the kept shape pointer must still be valid
    // here.
    MakePicture();
}
