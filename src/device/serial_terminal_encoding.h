#pragma once

#include <string>
#include <string_view>

// One typed line as the bytes it stands for.
struct EncodedLine {
    std::string bytes;
    // Why the line stands for no bytes (then `bytes` is not to be sent); empty when it can go.
    std::string refusal;
};

// How the serial terminal turns typed text into bytes and received bytes into text. The
// terminal keeps the line breaks to itself: a line handed in holds none, and neither do the
// received bytes handed in. The device layer knows no keyboard layout, so the front end that
// knows the configuration hands the terminal its encoding.
class TerminalEncoding {
  public:
    virtual ~TerminalEncoding() = default;
    virtual EncodedLine lineBytes(std::string_view line) const = 0;
    virtual std::string lineText(std::string_view bytes) const = 0;
};

// A terminal that knows no keyboard layout: a line goes out exactly as typed, and received
// bytes show as printable ASCII and tabs, every other byte as "\xNN".
class PlainTerminalEncoding final : public TerminalEncoding {
  public:
    EncodedLine lineBytes(std::string_view line) const override { return {std::string(line), {}}; }
    std::string lineText(std::string_view bytes) const override;
};
