#pragma once
// The preview of a footprint beside a footprint tree: the footprint's picture scaled into
// the box, black while there is none.

#include <QFrame>
#include <QPicture>

class CShape;
class CStrokeFont;

class FootprintPreview : public QFrame {
    Q_OBJECT

public:
    FootprintPreview(const CStrokeFont& font, QWidget* parent = nullptr);

    /// Draws `shape` from now on, which must live while it is shown (show it again after it
    /// changes); null shows the empty box.
    void ShowFootprint(const CShape* shape);
    /// Whether a picture is shown.
    bool HasPicture() const { return !m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void MakePicture();

    const CStrokeFont& m_font;
    const CShape* m_shape = nullptr;
    QPicture m_picture;
};
