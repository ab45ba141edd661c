/*
 * Draws the keyboard from the keyboardPictureKeys table, whose coordinates are scaled uniformly to
 * fit the widget and centred, and fills held keys in orange. A key can be several table entries
 * with the same usage: its first entry draws the united outline and the label, later ones are
 * skipped. A label first gets a smaller font, down to three quarters of the widget's font, and is
 * then squeezed horizontally if it still does not fit.
 */
#include "keycodes/qt/keyboard_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "keycodes/keyboard_picture_layout.h"
#include "logging/qt/qt_text.h"

namespace {

// Each rectangle shrinks by this much on every side, e.g. a key at x 0 and 4 wide covers 0.1 to
// 3.9.
constexpr qreal keyGap = 0.1;  // in quarter key widths
constexpr qreal cornerRadius = 0.5;
constexpr qreal labelInset = 1.5;  // pixels between a key's edge and its label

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
            // Uniting the parts merges the rectangles that share a usage into one path with one
            // outline.
            outline = outline.united(part);
        }
    }
    return outline;
}

// True only for the first table entry with that entry's usage.
bool isFirstRectOfKey(std::size_t index) {
    const auto* first = std::find_if(
        keyboardPictureKeys.begin(), keyboardPictureKeys.end(),
        [&](const KeyCap& key) { return key.usage == keyboardPictureKeys[index].usage; });
    return first == keyboardPictureKeys.begin() + index;
}

QRectF labelArea(const QRectF& keyArea) {
    return keyArea.adjusted(labelInset, labelInset, -labelInset, -labelInset);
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

// Small, so that the window's other rows keep the room they need; the picture takes what is left.
QSize KeyboardPicture::sizeHint() const {
    // Five pixels per picture unit.
    return {keyboardPictureWidth * 5, keyboardPictureHeight * 5};
}

bool KeyboardPicture::isHeld(std::uint16_t usage) const {
    return std::find(held_.begin(), held_.end(), usage) != held_.end();
}

QTransform KeyboardPicture::pictureTransform() const {
    // The smaller ratio keeps the whole keyboard visible; e.g. a 60 by 20 picture in a 600 by 300
    // widget gets scale min(10, 15) = 10 and is moved down by (300 − 200) / 2 = 50.
    const qreal scale =
        std::min(width() / qreal(keyboardPictureWidth), height() / qreal(keyboardPictureHeight));
    return QTransform::fromTranslate((width() - scale * keyboardPictureWidth) / 2,
                                     (height() - scale * keyboardPictureHeight) / 2)
        .scale(scale, scale);
}

KeyboardPicture::LabelStyle KeyboardPicture::labelStyle(const KeyCap& key) const {
    const QRectF area = labelArea(pictureTransform().mapRect(keyRect(key)));
    const QString label = toQString(key.label);
    QFont font = this->font();
    const int fullSize = QFontInfo(font).pixelSize();
    // Three quarters rounded up: a 13 pixel font gives (39 + 3) / 4 = 10.
    const int smallest = (fullSize * 3 + 3) / 4;
    // Starts at the label area's height held between the smallest size and the full size, e.g. an
    // 8 pixel high area with a 13 pixel font starts at 10.
    font.setPixelSize(std::max(smallest, std::min(fullSize, static_cast<int>(area.height()))));
    while (font.pixelSize() > smallest &&
           QFontMetricsF(font).horizontalAdvance(label) > area.width()) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    const qreal width = QFontMetricsF(font).horizontalAdvance(label);
    // Still too wide at the smallest size, the label is narrowed by area width over text width,
    // e.g. 30 / 40 = 0.75.
    return {font, width > area.width() ? area.width() / width : 1.0};
}

void KeyboardPicture::drawLabel(QPainter& painter, const KeyCap& key, const QRectF& area) const {
    const LabelStyle style = labelStyle(key);
    const QPointF centre = area.center();
    // Scales x about the area's centre, so the label stays centred; it replaces the picture
    // transform, which paintEvent sets again for each key.
    painter.setTransform(QTransform::fromTranslate(centre.x(), centre.y())
                             .scale(style.narrowing, 1.0)
                             .translate(-centre.x(), -centre.y()));
    painter.setFont(style.font);
    painter.setPen(QColor(40, 40, 40));
    // The text rectangle is widened by the inverse factor so that after scaling it spans the area
    // again, e.g. 30 / 0.75 = 40.
    const qreal widened = area.width() / style.narrowing;
    painter.drawText(QRectF(centre.x() - widened / 2, area.top(), widened, area.height()),
                     Qt::AlignCenter, toQString(key.label));
}

void KeyboardPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QTransform toWidget = pictureTransform();
    QPen outlinePen(QColor(110, 110, 110));
    // A cosmetic pen stays one pixel wide whatever the picture's scale.
    outlinePen.setCosmetic(true);
    for (std::size_t i = 0; i < keyboardPictureKeys.size(); ++i) {
        const KeyCap& key = keyboardPictureKeys[i];
        if (!isFirstRectOfKey(i)) {
            continue;
        }
        // Set again for each key because drawLabel leaves its own transform on the painter.
        painter.setTransform(toWidget);
        painter.setPen(outlinePen);
        painter.setBrush(isHeld(key.usage) ? QColor(255, 190, 40) : QColor(250, 250, 250));
        painter.drawPath(keyOutline(key.usage));
        // The label area comes from the key's first rectangle only, so a key made of several
        // rectangles has its label in that first one.
        drawLabel(painter, key, labelArea(toWidget.mapRect(keyRect(key))));
    }
}
