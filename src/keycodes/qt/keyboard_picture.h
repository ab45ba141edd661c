#pragma once

#include <QTransform>
#include <QWidget>

#include <cstdint>
#include <span>
#include <vector>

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

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool isHeld(std::uint16_t usage) const;

    std::vector<std::uint16_t> held_;
};
