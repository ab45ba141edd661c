#pragma once

#include <cstdint>
#include <vector>

// What the key probing window does with a key event.
enum class KeyGate {
    Capture,  // the key goes to the capture
    Pass,     // the key operates the control that has the focus
    Leave,    // Ctrl+Tab: the capture area hands the focus on, and the Ctrl press is forgotten
};

// Which key events the key probing window captures. A key pressed while the focus is on one of
// the window's controls operates that control and is not captured. In the capture area every key
// is captured, except Tab while Ctrl is held: Ctrl+Tab leaves the area, as it leaves the grids.
// A release is captured exactly when its press was, so no key stays held in the capture.
class KeyCaptureGate {
  public:
    // Words as scanCodeWord gives them: scan code set 1, 0x8000 for an extended key.
    static constexpr std::uint16_t TAB = 0x0F;
    static constexpr std::uint16_t LEFT_CTRL = 0x1D;
    static constexpr std::uint16_t RIGHT_CTRL = 0x801D;

    KeyGate classify(std::uint16_t word, bool keyUp, bool inCaptureArea);
    void clear() { taken_.clear(); }

  private:
    bool held(std::uint16_t word) const;

    std::vector<std::uint16_t> taken_;
};
