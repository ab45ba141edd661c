/*
 * Measures a configuration string by walking its counts and section markers without decoding any
 * contents. This lets a receiver tell whether its bytes are a whole string, a beginning still
 * waiting for bytes, or not a configuration string at all. The Reader treats missing bytes as
 * zeros and records that it ran out. Its marker and count checks then pass, so a short string is
 * reported Incomplete rather than Malformed.
 */
#include "config/config_frame.h"

#include <cstdint>

#include "config/button_config.h"
#include "config/config_string.h"

namespace {
constexpr unsigned LISTS_END = 0xA3;
constexpr unsigned PINS_END = 0xB2;
constexpr unsigned STRINGS_END = 0xDF;
constexpr unsigned END_SIGNATURE = 0xEF;
// The keyboard-layout byte plus the two-byte polling interval that lie between the strings' end
// mark and the end signature.
constexpr std::size_t LAYOUT_AND_INTERVAL = 3;

// Reads on past the end as zeros and notes that it did, so the counts can be followed to the
// end before deciding whether the string is short or wrong.
class Reader {
  public:
    explicit Reader(std::string_view s) : s_(s) {}

    unsigned byte() {
        if (pos_ >= s_.size()) {
            ranOut_ = true;
            // pos_ still advances so that pos() keeps counting the bytes the string would need.
            ++pos_;
            return 0;
        }
        return static_cast<std::uint8_t>(s_[pos_++]);
    }
    void skip(std::size_t n) {
        pos_ += n;
        ranOut_ = ranOut_ || pos_ > s_.size();
    }
    // False only for a wrong byte that did arrive.
    bool marker(unsigned expected) {
        const unsigned b = byte();
        return ranOut_ || b == expected;
    }
    bool count(unsigned max) {
        const unsigned n = byte();
        last_ = n;
        return ranOut_ || n <= max;
    }
    unsigned last() const { return last_; }
    bool ranOut() const { return ranOut_; }
    std::size_t pos() const { return pos_; }

  private:
    std::string_view s_;
    std::size_t pos_ = 0;
    unsigned last_ = 0;
    bool ranOut_ = false;
};

bool readLists(Reader& r) {
    if (!r.marker(magic_header_id) || !r.count(ACTLIST_COUNT_MAX)) {
        return false;
    }
    const std::size_t lists = r.last();
    if (!r.count(ACTION_COUNT_MAX)) {
        return false;
    }
    const std::size_t actions = r.last();
    if (!r.count(DATA_COUNT_MAX)) {
        return false;
    }
    // Each command is one type byte plus two bytes per data word: 2 lists of 3 commands with 2
    // words skip 2*3*5 = 30 bytes.
    r.skip(lists * actions * (1 + 2 * std::size_t{r.last()}));
    return r.marker(LISTS_END);
}

bool readPins(Reader& r) {
    if (!r.count(btnPinsCnt_max)) {
        return false;
    }
    r.skip(r.last() * BTN_PIN_SIZE);
    return r.marker(PINS_END);
}

bool readStrings(Reader& r) {
    if (!r.count(strLst_Count_max)) {
        return false;
    }
    const unsigned strings = r.last();
    // Once out of bytes, every further entry would read as zero length, so the loop stops instead
    // of stepping through them.
    for (unsigned k = 0; k < strings && !r.ranOut(); ++k) {
        r.skip(1);
        r.skip(r.byte());
    }
    return r.marker(STRINGS_END);
}
}  // namespace

ConfigFrame measureConfigFrame(std::string_view s) {
    Reader r(s);
    if (!readLists(r) || !readPins(r) || !readStrings(r)) {
        return {FrameState::Malformed, 0};
    }
    r.skip(LAYOUT_AND_INTERVAL);
    if (!r.marker(END_SIGNATURE)) {
        return {FrameState::Malformed, 0};
    }
    // On completion, pos is just past the end signature, so the length includes that byte.
    return r.ranOut() ? ConfigFrame{FrameState::Incomplete, 0}
                      : ConfigFrame{FrameState::Complete, r.pos()};
}

std::optional<std::size_t> completeConfigLength(std::string_view bytes, std::size_t start) {
    if (start >= bytes.size()) {
        return std::nullopt;
    }
    const ConfigFrame frame = measureConfigFrame(bytes.substr(start));
    if (frame.state != FrameState::Complete) {
        return std::nullopt;
    }
    return frame.length;
}
