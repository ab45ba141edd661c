#pragma once

#include <cstdint>
#include <functional>

#include "device/serial_terminal_encoding.h"

// The serial terminal's text in the strings grid's form (keycodes/string_text.h) for the
// configuration's keyboard layout: a typed character goes out as the byte the layout types it
// with, "\xNN" as the byte NN and "\\" as a backslash; a character the layout cannot type, or
// an unfinished escape, refuses the line with the strings grid's reason. Received bytes show as
// the strings grid shows a string.
class LayoutTerminalEncoding final : public TerminalEncoding {
  public:
    // `layout` is asked at every use, so that a layout chosen in the editor applies at once.
    explicit LayoutTerminalEncoding(std::function<std::uint8_t()> layout)
        : layout_(std::move(layout)) {}

    EncodedLine lineBytes(std::string_view line) const override;
    std::string lineText(std::string_view bytes) const override;

  private:
    std::function<std::uint8_t()> layout_;
};
