/*
 * A Qt widget that draws the keyboard from keyboardPictureKeys in picture units and highlights
 * held keys. setHeldKeys stores the nonzero usages and schedules a repaint. paintEvent scales the
 * picture to fit the widget, keeping its proportions and centring it. A key may consist of several
 * KeyCap rows that share a usage, so each key is drawn once, at its first row, as the union of all
 * its rectangles.
 */
#include "keycodes/keyboard_picture.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "keycodes/keyboard_picture_layout.h"
#include "ui/qt_text.h"

namespace {

// The gap is taken off every side, so a key shrinks by twice this in width and height.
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
            // Uniting the rounded rectangles merges overlapping parts into one path, so an
            // L-shaped key is drawn with a single outline.
            outline = outline.united(part);
        }
    }
    return outline;
}

// Searches from the start of the table on every call, so the paint loop is quadratic in the number
// of rows.
bool isFirstRectOfKey(std::size_t index) {
    const auto* first = std::find_if(
        keyboardPictureKeys.begin(), keyboardPictureKeys.end(),
        [&](const KeyCap& key) { return key.usage == keyboardPictureKeys[index].usage; });
    // True when row index is the earliest row with its usage; later rows of the same key are
    // already part of that key's united outline.
    return first == keyboardPictureKeys.begin() + index;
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
    // Eight pixels per picture unit.
    return {keyboardPictureWidth * 8, keyboardPictureHeight * 8};
}

bool KeyboardPicture::isHeld(std::uint16_t usage) const {
    return std::find(held_.begin(), held_.end(), usage) != held_.end();
}

QTransform KeyboardPicture::pictureTransform() const {
    // Example: a picture 100 by 25 units in an 800 by 300 widget gives scale min(8, 12) = 8, an x
    // offset of 0 and a y offset of (300 - 200) / 2 = 50.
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
    QFont font = painter.font();
    // The label font is 1.4 picture units tall in pixels, at least 6 pixels; m11 is the horizontal
    // scale, which equals the vertical one here.
    font.setPixelSize(std::max(6, static_cast<int>(toWidget.m11() * 1.4)));
    painter.setFont(font);
    painter.setPen(QColor(90, 90, 90));
    for (std::size_t i = 0; i < keyboardPictureKeys.size(); ++i) {
        const KeyCap& key = keyboardPictureKeys[i];
        if (!isFirstRectOfKey(i)) {
            continue;
        }
        // Outlines are drawn in picture units through the transform, but the label is drawn
        // untransformed into the mapped rectangle, so its pixel font size is not scaled a second
        // time.
        painter.setTransform(toWidget);
        painter.setBrush(isHeld(key.usage) ? QColor(255, 190, 40) : QColor(248, 248, 248));
        painter.drawPath(keyOutline(key.usage));
        painter.resetTransform();
        // The label is centred in the key's first rectangle only, not in its whole united outline.
        painter.drawText(toWidget.mapRect(keyRect(key)), Qt::AlignCenter, toQString(key.label));
    }
}
