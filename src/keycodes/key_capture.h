#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How one key event changes the list of held keys the user sees.
struct MemoUpdate {
    bool replace = false;  // empty the list before adding
    std::vector<std::string> lines;
};

// The keys held now and the combination captured at the first release, as HID usages (0x8000 in
// capturedKeys: release all keys; 0: a free slot).
class KeyCapture {
  public:
    static constexpr std::size_t PRESSED_SLOTS = 6;
    static constexpr std::size_t CAPTURED_SLOTS = 7;

    // A key went down or up; none when the list of held keys stays as it is. A release whose
    // press was not seen changes nothing.
    std::optional<MemoUpdate> keyEvent(std::uint16_t scanWord, bool keyUp);
    void clear();

    std::array<std::uint16_t, PRESSED_SLOTS> pressedKeys{};
    std::array<std::uint16_t, CAPTURED_SLOTS> capturedKeys{};

  private:
    std::optional<MemoUpdate> keyUp(std::uint16_t usage);
    std::optional<MemoUpdate> keyDown(std::uint16_t usage);
};

std::string heldKeyLine(std::uint16_t usage);
inline constexpr const char* releaseAllKeysLine = "button_dataCode=0x8000   Release all keys";
