/*
 * Builds the device's serial command listing in three sections: command lists, strings and pins,
 * with each line ending in CR LF. Every loop stops at the configured count or the array maximum,
 * whichever is smaller.
 */
#include "config/serial_cmds.h"

#include <algorithm>
#include <exception>

#include "logging/printf_text.h"

namespace {

void appendCommandLists(std::string& out, const ButtonConfig& cfg) {
    out += "-COMMAND LISTS-------------------------\r\n";
    const int lists = std::min<int>(cfg.ACTLIST_COUNT, ACTLIST_COUNT_MAX);
    const int actions = std::min<int>(cfg.ACTION_COUNT, ACTION_COUNT_MAX);
    const int words = std::min<int>(cfg.DATA_COUNT, DATA_COUNT_MAX);
    for (int l = 0; l < lists; ++l) {
        for (int a = 0; a < actions; ++a) {
            const Action& action = cfg.lists[l][a];
            // Empty actions (type 0) are left out. A kept action prints its list, action, type and
            // every data word in hex, e.g. "1,4,2,0x1F,0x0; ".
            if (action.type == 0) {
                continue;
            }
            out += printfText("%d,%d,%d", l, a, action.type);
            for (int k = 0; k < words; ++k) {
                out += printfText(",0x%X", action.data[k]);
            }
            out += "; \r\n";
        }
    }
    out += "\r\n";
}

void appendStrings(std::string& out, const ButtonConfig& cfg, const StringRendering& render) {
    out += "-STRINGS-------------------------\r\n";
    const int count = std::min<int>(cfg.strLst_Count, strLst_Count_max);
    for (int s = 0; s < count; ++s) {
        const std::string& bytes = cfg.strings[s];
        if (bytes.empty()) {
            continue;
        }
        // This test runs on the stored bytes before rendering, and such a string becomes a "-"
        // line that names it.
        if (breaksSerialCommand(bytes)) {
            out += printfText(
                "-str%d NOT LISTED: its text holds a semicolon or a line break, which would end "
                "the command early\r\n",
                s);
            continue;
        }
        // Without a renderer the bytes are printed as they are, with no note.
        const RenderedString shown = render ? render(bytes) : RenderedString{bytes, {}};
        if (!shown.note.empty()) {
            out += printfText("-str%d %s\r\n", s, shown.note);
        }
        out += printfText("str%d=%s;\r\n", s, shown.text);
    }
    out += "\r\n\r\n";
}

void appendPins(std::string& out, const ButtonConfig& cfg) {
    out += "-PHYSICAL PIN CONFIGURATION-------------------------\r\n";
    const int count = std::min<int>(cfg.btnPinsCnt, btnPinsCnt_max);
    for (int p = 0; p < count; ++p) {
        const BtnPin& pin = cfg.pins[p];
        // Each pin becomes "@index," followed by eight of its fields.
        out += printfText("@%d,%d,%d,%d,%d,%d,%d,%d,%d; \r\n", p, pin.physPin, pin.pinMode,
                          pin.bitflags, pin.listTrigger, pin.listRepeat, pin.listRelease,
                          pin.repeatDelay, pin.triggerThreshold);
    }
    out += "-----------------------------------------------\r\n\r\n";
}

}  // namespace

bool breaksSerialCommand(const std::string& bytes) {
    // Any semicolon, CR or LF counts, since each would end the command early.
    return bytes.find_first_of(";\r\n") != std::string::npos;
}

std::string ConfigToSerialCmds(const ButtonConfig& cfg, const StringRendering& render) {
    std::string out;
    try {
        appendCommandLists(out, cfg);
        appendStrings(out, cfg, render);
        appendPins(out, cfg);
    } catch (const std::exception& e) {
        out.append("\r\n").append(e.what()).append("\r\n");
    }
    return out;
}
