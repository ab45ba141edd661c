#include "keycodes/qt/keyboard_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "keycodes/keyboard_picture_layout.h"
#include "logging/qt/qt_text.h"

namespace {

constexpr qreal keyGap = 0.15;  // in quarter key widths
constexpr qreal cornerRadius = 0.5;

QRectF keyRect(const KeyCap& key) {
    return QRectF(key.x + keyGap, key.y + keyGap, key.width - 2 * keyGap, key.height - 2 * keyGap);
}

// The outline of a key: its rectangles united, so that the ISO Enter is one L-shaped key.
QPainterPath keyOutline(std::uint16_t usage) {
    QPainterPath outline;
    for (const KeyCap& key : keyboardPictureKeys) {
        if (key.usage == usage) {
            QPainterPath part;
            part.addRoundedRect(keyRect(key), cornerRadius, cornerRadius);
            outline = outline.united(part);
        }
    }
    return outline;
}

bool isFirstRectOfKey(std::size_t index) {
    const auto* first = std::find_if(
        keyboardPictureKeys.begin(), keyboardPictureKeys.end(),
        [&](const KeyCap& key) { return key.usage == keyboardPictureKeys[index].usage; });
    return first == keyboardPictureKeys.begin() + index;
}

// Long labels shrink to fit their key.
void drawLabel(QPainter& painter, const QRectF& area, const QString& label, int pixelSize) {
    constexpr int smallestPixels = 6;
    const QRectF inner = area.adjusted(2, 2, -2, -2);
    QFont font = painter.font();
    font.setPixelSize(std::max(smallestPixels, pixelSize));
    while (font.pixelSize() > smallestPixels &&
           QFontMetricsF(font).horizontalAdvance(label) > inner.width()) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 40));
    painter.drawText(inner, Qt::AlignCenter, label);
}

}  // namespace

KeyboardPicture::KeyboardPicture(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void KeyboardPicture::setHeldKeys(std::span<const std::uint16_t> usages) {
    held_.clear();
    std::copy_if(usages.begin(), usages.end(), std::back_inserter(held_),
                 [](std::uint16_t u) { return u != 0; });
    update();
}

QSize KeyboardPicture::sizeHint() const {
    return {keyboardPictureWidth * 8, keyboardPictureHeight * 8};
}

bool KeyboardPicture::isHeld(std::uint16_t usage) const {
    return std::find(held_.begin(), held_.end(), usage) != held_.end();
}

QTransform KeyboardPicture::pictureTransform() const {
    const qreal scale =
        std::min(width() / qreal(keyboardPictureWidth), height() / qreal(keyboardPictureHeight));
    return QTransform::fromTranslate((width() - scale * keyboardPictureWidth) / 2,
                                     (height() - scale * keyboardPictureHeight) / 2)
        .scale(scale, scale);
}

void KeyboardPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QTransform toWidget = pictureTransform();
    QPen outlinePen(QColor(110, 110, 110));
    outlinePen.setCosmetic(true);
    const int labelPixels = static_cast<int>(toWidget.m11() * 1.6);
    for (std::size_t i = 0; i < keyboardPictureKeys.size(); ++i) {
        const KeyCap& key = keyboardPictureKeys[i];
        if (!isFirstRectOfKey(i)) {
            continue;
        }
        painter.setTransform(toWidget);
        painter.setPen(outlinePen);
        painter.setBrush(isHeld(key.usage) ? QColor(255, 190, 40) : QColor(250, 250, 250));
        painter.drawPath(keyOutline(key.usage));
        painter.resetTransform();
        drawLabel(painter, toWidget.mapRect(keyRect(key)), toQString(key.label), labelPixels);
    }
}
