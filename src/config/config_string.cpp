/*
 * Builds and parses the configuration string. The string holds a header mark with list, command
 * and data-word counts, then the command lists, the pin records and the strings, each section
 * closed by its own marker. After them come the keyboard layout, the polling interval and an end
 * signature. getConfigStr writes each count capped to its maximum, followed by that many records.
 * parseConfigStr finds the header mark anywhere in its input and reads the sections in order into
 * a working copy. It copies that copy into the model only when every section and its end marker
 * were found.
 */
#include "config/config_string.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "config/config_bytes.h"
#include "logging/logger.h"

namespace {

void appendWord(std::string& out, std::uint16_t w) {
    // Low byte first, the order wordAtStrPos reads back.
    out += static_cast<char>(w & 0xFF);
    out += static_cast<char>(w >> 8);
}

void appendCommandLists(std::string& out, const ButtonConfig& cfg, int dataCount) {
    // These caps match the counts getConfigStr writes into the header, so the records written
    // agree with the counts announced.
    const int lists = std::min<int>(cfg.ACTLIST_COUNT, ACTLIST_COUNT_MAX);
    const int actions = std::min<int>(cfg.ACTION_COUNT, ACTION_COUNT_MAX);
    for (int i = 0; i < lists; ++i) {
        for (int j = 0; j < actions; ++j) {
            const Action& action = cfg.lists[i][j];
            out += static_cast<char>(action.type);
            for (int d = 0; d < dataCount; ++d) {
                appendWord(out, action.data[d]);
            }
        }
    }
    out += static_cast<char>(LISTS_END_ID);
}

void appendPins(std::string& out, const ButtonConfig& cfg) {
    const int pins = std::min<int>(cfg.btnPinsCnt, btnPinsCnt_max);
    out += static_cast<char>(pins);
    for (int k = 0; k < pins; ++k) {
        const auto bytes = pinToBytes(cfg.pins[k]);
        out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    out += static_cast<char>(PINS_END_ID);
}

// The length travels in one byte, so a longer string is cut rather than announced wrongly.
void appendStrings(std::string& out, const ButtonConfig& cfg) {
    const int count = std::min<int>(cfg.strLst_Count, strLst_Count_max);
    out += static_cast<char>(count);
    for (int k = 0; k < count; ++k) {
        std::string_view text = cfg.strings[k];
        if (text.size() > STRING_LENGTH_MAX) {
            logger().logFmt(LogLevel::WARNING,
                            "getConfigStr: string %d is %d bytes long, cut to %d bytes", k,
                            text.size(), STRING_LENGTH_MAX);
            text = text.substr(0, STRING_LENGTH_MAX);
        }
        // Strings are written in slot order, so each index byte equals the string's position k in
        // the list.
        out += static_cast<char>(k);
        out += static_cast<char>(text.size());
        out.append(text);
    }
    out += static_cast<char>(STRINGS_END_ID);
}

std::uint8_t clampedCount(std::uint8_t value, int max, const char* format) {
    // An over-large count is logged and replaced by the maximum, and the caller then reads only
    // that many records.
    if (value > max) {
        logger().logFmt(LogLevel::ERROR, format, value, max);
        return static_cast<std::uint8_t>(max);
    }
    return value;
}

void readHeader(const ConfigBytes& s, int m, ButtonConfig& cfg) {
    cfg.setActlist_count(clampedCount(s.at(m + 1), ACTLIST_COUNT_MAX,
                                      "Readconfig: ACTLIST_COUNT=%d wrong (must<=%d)"));
    cfg.setAction_count(clampedCount(s.at(m + 2), ACTION_COUNT_MAX,
                                     "Readconfig: ACTION_COUNT=%d wrong (must<=%d)"));
    cfg.DATA_COUNT =
        clampedCount(s.at(m + 3), DATA_COUNT_MAX, "Readconfig: DATA_COUNT=%d wrong (must be <=%d)");
    logger().logFmt(LogLevel::INFO, "Readconfig: data_Cnt_used=%d", cfg.DATA_COUNT);
}

// Returns the position after the commands.
int readCommandLists(const ConfigBytes& s, int pos, ButtonConfig& cfg) {
    // These are the clamped counts readHeader stored, not the file's raw bytes; the A3 marker is
    // then searched forward from wherever these commands end.
    for (int i = 0; i < cfg.ACTLIST_COUNT; ++i) {
        for (int j = 0; j < cfg.ACTION_COUNT; ++j) {
            Action& action = cfg.lists[i][j];
            action.type = s.at(pos++);
            for (int d = 0; d < cfg.DATA_COUNT; ++d) {
                const int w = wordAtStrPos(s.view(), pos);
                pos += 2;
                // A word past the end is logged and leaves the earlier value in the working copy,
                // while pos still moves on by 2.
                if (w == -1) {
                    logger().logFmt(LogLevel::ERROR,
                                    "Readconfig: wordAtStrPos failed (i=%d, j=%d, d=%d)", i, j, d);
                } else {
                    action.data[d] = static_cast<std::uint16_t>(w);
                }
            }
        }
    }
    return pos;
}

// Returns the position after the pin records, or nothing when one does not fit.
std::optional<int> readPins(const ConfigBytes& s, int pos, ButtonConfig& cfg) {
    cfg.btnPinsCnt =
        clampedCount(s.at(pos), btnPinsCnt_max, "Readconfig: btnPinsCnt=%d > btnPinsCnt_max=%d !");
    logger().logFmt(LogLevel::INFO, "Readconfig: btnPinsCnt_used=%d", cfg.btnPinsCnt);
    ++pos;
    for (int k = 0; k < cfg.btnPinsCnt; ++k) {
        // A record needs all its bytes: with pos=20 the last byte is at 20 + BTN_PIN_SIZE - 1,
        // which must not pass length().
        const int last = pos + static_cast<int>(BTN_PIN_SIZE) - 1;
        if (last > s.length()) {
            logger().logFmt(LogLevel::ERROR,
                            "Readconfig: error reading btnPin %d (string to short); start=%d, "
                            "length(s)=%d, toMove=%d",
                            k, pos, s.length(), BTN_PIN_SIZE);
            return std::nullopt;
        }
        cfg.pins[k] = pinAt(s, pos);
        pos += static_cast<int>(BTN_PIN_SIZE);
    }
    return pos;
}

// Reads string k at `pos` (its index byte); returns the position after it.
std::optional<int> readString(const ConfigBytes& s, int pos, int k, ButtonConfig& cfg) {
    if (s.length() < pos) {
        logger().logFmt(LogLevel::ERROR, "Readconfig: string length error: start=%d, len=%d", pos,
                        s.length());
        return std::nullopt;
    }
    const std::uint8_t index = s.at(pos);
    // The index byte is only checked against the count; the text goes to slot k, the entry's order
    // in the list.
    if (index >= cfg.strLst_Count) {
        logger().logFmt(LogLevel::ERROR, "Readconfig: string index %d wrong (must be <%d)", index,
                        cfg.strLst_Count);
        return std::nullopt;
    }
    ++pos;
    const int n = s.at(pos);
    // The n text bytes sit at pos+1 through pos+n. With pos=10 and n=3 the string needs length 13,
    // and the next entry starts at 14.
    if (n > 0 && s.length() < pos + n) {
        logger().logFmt(LogLevel::ERROR, "Readconfig: string length error: start=%d, j=%d, len=%d",
                        pos, s.length() - pos + 1, s.length());
        return std::nullopt;
    }
    cfg.strings[k].assign(s.from(pos + 1, n));
    return pos + n + 1;
}

std::optional<int> readStrings(const ConfigBytes& s, int pos, ButtonConfig& cfg) {
    cfg.strLst_Count = clampedCount(s.at(pos), strLst_Count_max,
                                    "Readconfig: strLst_Count=%d > strLst_Count_max (=%d)");
    ++pos;
    for (int k = 0; k < cfg.strLst_Count; ++k) {
        const auto next = readString(s, pos, k, cfg);
        if (!next) {
            return std::nullopt;
        }
        pos = *next;
    }
    return pos;
}

// Finds `marker` at or after `pos`; returns the position after it.
std::optional<int> afterMarker(const ConfigBytes& s, int pos, unsigned char marker,
                               const char* missingText) {
    const auto found = s.find(marker, pos);
    if (!found) {
        logger().log(LogLevel::ERROR, missingText);
        return std::nullopt;
    }
    return *found + 1;
}

bool parseInto(const ConfigBytes& s, ButtonConfig& cfg) {
    // Bytes before the header mark are skipped, so the string may be embedded in other input.
    const auto m = s.find(magic_header_id, 1);
    if (!m) {
        logger().log(LogLevel::ERROR, "Readconfig: no magic_header_id found");
        return false;
    }
    logger().logFmt(LogLevel::INFO, "Readconfig: magic_header_id pos=%d, sLen=%d", *m, s.length());
    readHeader(s, *m, cfg);
    auto pos = afterMarker(s, readCommandLists(s, *m + 4, cfg), LISTS_END_ID,
                           "Readconfig: no struct end $A3");
    // Each step runs only if the previous one succeeded; the first failure leaves pos empty and
    // every later step is skipped.
    if (pos) {
        pos = readPins(s, *pos, cfg);
    }
    if (pos) {
        pos = afterMarker(s, *pos, PINS_END_ID, "Readconfig: no struct end $B2");
    }
    if (pos) {
        pos = readStrings(s, *pos, cfg);
    }
    if (pos) {
        pos = afterMarker(s, *pos, STRINGS_END_ID, "Readconfig: strings end marker $DF not found");
    }
    if (!pos) {
        return false;
    }
    // The layout byte and the interval follow the strings' end mark directly, with no count or
    // marker of their own.
    cfg.keyboardLayout = s.at(*pos);
    const int intervalPos = *pos + 1;
    cfg.buttonStatePollingInterval =
        static_cast<std::uint16_t>(wordAtStrPos(s.view(), intervalPos));
    // A missing end signature is only logged; the parse still succeeds.
    if (!s.find(END_SIGNATURE_ID, intervalPos)) {
        logger().log(LogLevel::ERROR, "Readconfig: end signature $EF not found");
    }
    return true;
}

}  // namespace

std::string getConfigStr(const ButtonConfig& cfg) {
    // The data-word count is capped once here and used both in the header and for each command, so
    // the two cannot disagree.
    const int dataCount = std::min<int>(cfg.DATA_COUNT, DATA_COUNT_MAX);
    logger().logFmt(LogLevel::INFO,
                    "getConfigStr: ACTLIST_COUNT_used=%d  ACTION_COUNT_used=%d  DATA_COUNT_max=%d",
                    cfg.ACTLIST_COUNT, cfg.ACTION_COUNT, dataCount);
    std::string out;
    out += static_cast<char>(magic_header_id);
    out += static_cast<char>(std::min<int>(cfg.ACTLIST_COUNT, ACTLIST_COUNT_MAX));
    out += static_cast<char>(std::min<int>(cfg.ACTION_COUNT, ACTION_COUNT_MAX));
    out += static_cast<char>(dataCount);
    appendCommandLists(out, cfg, dataCount);
    appendPins(out, cfg);
    appendStrings(out, cfg);
    out += static_cast<char>(cfg.keyboardLayout);
    appendWord(out, cfg.buttonStatePollingInterval);
    out += static_cast<char>(END_SIGNATURE_ID);
    return out;
}

int wordAtStrPos(std::string_view s, int p) {
    // p counts from 1, so the two bytes are s[p-1] and s[p]. With p=3 in a 4-byte string the word
    // is s[2] + 256 * s[3], while p=4 returns -1.
    if (p < 1 || static_cast<std::size_t>(p) + 1 > s.size()) {
        return -1;
    }
    const auto lo = static_cast<std::uint8_t>(s[p - 1]);
    const auto hi = static_cast<std::uint8_t>(s[p]);
    return lo + 256 * hi;
}

bool parseConfigStr(std::string_view s, ButtonConfig& cfg) {
    // Parsing into a copy is what keeps cfg unchanged on failure, since parseInto writes fields as
    // it goes.
    ButtonConfig work = cfg;
    if (!parseInto(ConfigBytes(s), work)) {
        return false;
    }
    cfg = std::move(work);
    logger().log(LogLevel::INFO, "Button configuration successfully read");
    return true;
}
