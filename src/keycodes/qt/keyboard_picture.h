#pragma once

#include <QFont>
#include <QTransform>
#include <QWidget>

#include <cstdint>
#include <span>
#include <vector>

class QPainter;
struct KeyCap;

// The drawn English ISO keyboard, scaled to the space it has; held keys light up.
class KeyboardPicture : public QWidget {
    Q_OBJECT
  public:
    explicit KeyboardPicture(QWidget* parent = nullptr);

    void setHeldKeys(std::span<const std::uint16_t> usages);
    const std::vector<std::uint16_t>& heldKeys() const { return held_; }

    QSize sizeHint() const override;
    // From the layout's quarter key widths to the widget's pixels.
    QTransform pictureTransform() const;
    // How a key's label is drawn at the widget's present size: in the widget's own font (the
    // application's default) where the key has room for it; a longer label gets a smaller font,
    // down to three quarters of the default size, and beyond that is drawn narrower.
    struct LabelStyle {
        QFont font;
        qreal narrowing = 1.0;  // the label's width is scaled by this
    };
    LabelStyle labelStyle(const KeyCap& key) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool isHeld(std::uint16_t usage) const;
    void drawLabel(QPainter& painter, const KeyCap& key, const QRectF& area) const;

    std::vector<std::uint16_t> held_;
};
