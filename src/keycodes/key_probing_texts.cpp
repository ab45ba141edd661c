#include "keycodes/key_probing_texts.h"

#include <fmt/printf.h>

std::string mousePositionText(int x, int y) {
    return fmt::sprintf("Mouse X: %d\r\nMouse Y: %d", x, y);
}
