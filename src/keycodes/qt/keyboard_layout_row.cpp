/*
 * Builds the row with the drawn keyboard and, beside it, the red warning about raw codes and the
 * keyboard layout box. The box is filled from keyboardLayoutNames in order, so an item's position
 * is the index that layoutChosen reports and showLayout sets. Held keys are passed straight to the
 * picture.
 */
#include "keycodes/qt/keyboard_layout_row.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "keycodes/code_table_titles.h"
#include "keycodes/key_probing_texts.h"
#include "keycodes/qt/keyboard_picture.h"
#include "logging/qt/qt_text.h"
#include "logging/qt/text_color.h"
#include "logging/qt/whole_texts.h"

namespace {
constexpr int minimumLayoutNameLength = 20;
}  // namespace

KeyboardLayoutRow::KeyboardLayoutRow(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ImageKeyb_ = new KeyboardPicture(this);
    ImageKeyb_->setObjectName("ImageKeyb");
    auto* side = new QVBoxLayout;
    auto* Label1 = new QLabel(shownText(rawCodesWarningText), this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    setTextColor(*Label1, Qt::red);
    auto* LabelKeybLayout = new QLabel(shownText(keyboardLayoutLabelText), this);
    LabelKeybLayout->setObjectName("LabelKeybLayout");
    LabelKeybLayout->setWordWrap(true);
    ComboBoxKeybLayout_ = new QComboBox(this);
    ComboBoxKeybLayout_->setObjectName("ComboBoxKeybLayout");
    // The box is at least 20 characters wide, however short or long the layout names are.
    ComboBoxKeybLayout_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBoxKeybLayout_->setMinimumContentsLength(minimumLayoutNameLength);
    // activated is emitted only for the user's choice, so showLayout's setCurrentIndex announces
    // nothing.
    connect(ComboBoxKeybLayout_, &QComboBox::activated, this, &KeyboardLayoutRow::layoutChosen);
    // The side column is at its narrowest as wide as the layout box.
    keepLinesAt(Label1, ComboBoxKeybLayout_->minimumSizeHint().width());
    side->addWidget(Label1);
    side->addStretch(1);
    side->addWidget(LabelKeybLayout);
    side->addWidget(ComboBoxKeybLayout_);
    // The picture's share of the width matches the height it gets at the designed size.
    layout->addWidget(ImageKeyb_, 5);
    layout->addLayout(side, 2);
    listLayouts();
}

void KeyboardLayoutRow::listLayouts() {
    for (std::string_view name : keyboardLayoutNames) {
        ComboBoxKeybLayout_->addItem(shownText(name));
    }
    wholeNameInToolTip(ComboBoxKeybLayout_);
}

void KeyboardLayoutRow::setHeldKeys(std::span<const std::uint16_t> usages) {
    ImageKeyb_->setHeldKeys(usages);
}

void KeyboardLayoutRow::showLayout(int index) {
    ComboBoxKeybLayout_->setCurrentIndex(index);
}
