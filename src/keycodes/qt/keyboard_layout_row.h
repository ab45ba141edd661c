#pragma once

#include <QWidget>

#include <cstdint>
#include <span>

class KeyboardPicture;
class QComboBox;

// The drawn keyboard (ImageKeyb) and beside it the warning about raw codes (Label1) and the
// choice of the device's keyboard layout (LabelKeybLayout, ComboBoxKeybLayout).
class KeyboardLayoutRow : public QWidget {
    Q_OBJECT
  public:
    explicit KeyboardLayoutRow(QWidget* parent);

    void setHeldKeys(std::span<const std::uint16_t> usages);
    // The layout's item in the choice, without announcing it.
    void showLayout(int index);

  Q_SIGNALS:
    void layoutChosen(int index);

  private:
    void listLayouts();

    KeyboardPicture* ImageKeyb_ = nullptr;
    QComboBox* ComboBoxKeybLayout_ = nullptr;
};
