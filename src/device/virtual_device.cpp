/*
 * Simulates the device's side of the serial protocol in memory. receive collects bytes and cuts
 * them into commands at each ';'. runCommand echoes each command and dispatches it through a table
 * of handlers; anything unmatched is tried as a numeric action-list edit. The configuration is
 * kept only as encoded strings: working_ and flash_, where every edit decodes working_, changes
 * the ButtonConfig and re-encodes it, and "s" copies working into flash. After "i" the next bytes
 * are a raw configuration string, measured by measureConfigFrame before command scanning resumes.
 * Answers queue in output_ unless the device is faulted silent, and leave through takeOutput.
 */
#include "device/virtual_device.h"

#include <array>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "config/command_types.h"
#include "config/config_frame.h"
#include "config/config_string.h"
#include "config/parse_integer.h"
#include "config/serial_cmds.h"
#include "device/device_protocol.h"
#include "device/discovery.h"

namespace {
// Sent after the configuration string on a read, so its length has to equal ANSWER_TAIL_LENGTH.
constexpr std::string_view READ_TRAILER = "\r\nEND\r\n";
static_assert(READ_TRAILER.size() == ANSWER_TAIL_LENGTH);
constexpr std::string_view WRONG_CASE_COMPANY = "Morq GmbH hardware&software solutions";
// A pin command carries the pin index and then eight values; the stored triggerTime is not among
// them.
constexpr std::size_t PIN_FIELDS = 9;
// A list command needs the list index, the action index and the type; up to DATA_COUNT_MAX data
// values may follow.
constexpr std::size_t LIST_COMMAND_MIN_FIELDS = 3;

ButtonConfig decode(std::string_view configStr) {
    ButtonConfig cfg;
    parseConfigStr(configStr, cfg);
    return cfg;
}

// Keeps only the text after the last CR or LF and drops leading blanks and tabs, so "\r\n  o"
// becomes "o"; trailing blanks remain.
std::string_view lastLine(std::string_view text) {
    const auto br = text.find_last_of("\r\n");
    if (br != std::string_view::npos) {
        text.remove_prefix(br + 1);
    }
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    return text;
}

// Splits at each comma and parses every field with parseInteger; the first field it rejects makes
// the whole list nothing. Text without a comma gives a one-element list.
std::optional<std::vector<std::int32_t>> numberList(std::string_view csv) {
    std::vector<std::int32_t> values;
    while (true) {
        const auto comma = csv.find(',');
        const auto value = parseInteger(csv.substr(0, comma));
        if (!value) {
            return std::nullopt;
        }
        values.push_back(*value);
        if (comma == std::string_view::npos) {
            return values;
        }
        csv.remove_prefix(comma + 1);
    }
}

bool inRange(std::int32_t value, std::int32_t low, std::int32_t high) {
    return value >= low && value <= high;
}
}  // namespace

ButtonConfig virtualFactoryConfig() {
    ButtonConfig cfg;
    cfg.strings[0] = "Hello from the virtual Tapperdoon";
    cfg.lists[0][0] = Action{CMD_TYPE_STRING, {0, 0, 0}};
    cfg.lists[0][1] = Action{CMD_DELAY_MS, {250, 0, 0}};
    cfg.lists[0][2] = Action{CMD_SET_CURR_LIST_IDX, {1, 0, 0}};
    // List 1 is the one the editor opens with: Ctrl+C, volume up, a mouse click.
    cfg.lists[1][0] = Action{CMD_KEYBOARD, {0x2000, 'c', 0x8000}};
    cfg.lists[1][1] = Action{CMD_HID_CONSUMER, {0xE9, 0x80E9, 0}};
    cfg.lists[1][2] = Action{CMD_MOUSE, {10, 0, 1}};
    cfg.lists[1][3] = Action{CMD_SERIAL_TX, {0, 0, 0}};
    cfg.pins[0] = BtnPin{2, 2, 1, 0, -1, -1, 500, 0, 0};
    cfg.buttonStatePollingInterval = 10;
    return cfg;
}

// A table entry: with prefix false the command must equal name; with prefix true it only has to
// start with name, and the rest becomes the handler's argument.
struct VirtualDevice::CommandHandler {
    std::string_view name;
    bool prefix;
    void (VirtualDevice::*run)(std::string_view arg);
};

// Working memory and flash both start as the encoded factory configuration, the same state
// "factory" restores.
VirtualDevice::VirtualDevice() : working_(getConfigStr(virtualFactoryConfig())), flash_(working_) {}

ButtonConfig VirtualDevice::workingMemory() const {
    return decode(working_);
}

ButtonConfig VirtualDevice::flash() const {
    return decode(flash_);
}

std::string VirtualDevice::banner() const {
    const std::string_view company =
        faults.wrongCompanyString ? WRONG_CASE_COMPANY : COMPANY_STRING;
    const std::string_view version =
        faults.oldFirmware ? VIRTUAL_OLD_FIRMWARE_VERSION : VIRTUAL_FIRMWARE_VERSION;
    const std::string_view note =
        faults.oddVersionText ? VIRTUAL_ODD_VERSION_NOTE : "(virtual device)";
    return fmt::format(
        "Tapperdoon VIRTUAL DEVICE - a simulation on the PC, no hardware attached\r\n"
        "{} firmware version {} {}{}",
        company, version, note, BANNER_LINE_END);
}

void VirtualDevice::answer(std::string_view text) {
    if (!faults.silent) {
        output_.append(text);
    }
}

// With slowPieces at most VIRTUAL_PIECE_SIZE bytes leave per call; 150 queued bytes take three
// calls of 64, 64 and 22.
std::string VirtualDevice::takeOutput() {
    const std::size_t n =
        faults.slowPieces ? std::min(output_.size(), VIRTUAL_PIECE_SIZE) : output_.size();
    std::string piece = output_.substr(0, n);
    output_.erase(0, n);
    return piece;
}

// Bytes may arrive split anywhere: an unfinished command waits in input_ until its ';' comes, and
// several commands in one call run in order.
void VirtualDevice::receive(std::string_view bytes) {
    input_.append(bytes);
    while (true) {
        // After "i;" the bytes belong to the configuration string, so they bypass the ';' scan
        // until the frame is complete or malformed.
        if (awaitingConfig_) {
            if (!takeConfigBytes()) {
                return;
            }
            continue;
        }
        const auto end = input_.find(';');
        if (end == std::string::npos) {
            return;
        }
        const std::string command = input_.substr(0, end);
        input_.erase(0, end + 1);
        // Only the last line runs, so stray text before a line break is dropped: "junk\r\nh" runs
        // "h".
        runCommand(lastLine(command));
    }
}

// False while the string after "i;" is still incomplete.
bool VirtualDevice::takeConfigBytes() {
    if (input_.empty()) {
        return false;
    }
    const ConfigFrame frame = measureConfigFrame(input_);
    if (frame.state == FrameState::Incomplete) {
        return false;
    }
    // Either way the wait ends; after a malformed frame the bytes stay in input_ and are scanned
    // as commands.
    awaitingConfig_ = false;
    if (frame.state == FrameState::Malformed) {
        answer("error: no valid configuration string after i;\r\n");
        return true;
    }
    working_ = input_.substr(0, frame.length);
    input_.erase(0, frame.length);
    answer(fmt::format("configuration received, {} bytes\r\n", frame.length));
    return true;
}

void VirtualDevice::runCommand(std::string_view command) {
    static constexpr std::array<CommandHandler, 10> handlers{{
        {"h", false, &VirtualDevice::onIdentify},
        {"o", false, &VirtualDevice::onRead},
        {"i", false, &VirtualDevice::onWrite},
        {"s", false, &VirtualDevice::onFlash},
        {"factory", false, &VirtualDevice::onFactory},
        {"?", false, &VirtualDevice::onPrint},
        {"cli=", true, &VirtualDevice::onListIndex},
        {"bsp=", true, &VirtualDevice::onPollingInterval},
        {"str", true, &VirtualDevice::onString},
        {"@", true, &VirtualDevice::onPin},
    }};
    if (command.empty()) {
        return;
    }
    // Every non-empty command is echoed with ";\r\n" before any answer or error.
    answer(std::string(command) + ";\r\n");
    for (const auto& handler : handlers) {
        // The first matching entry wins; a command no entry matches, such as "0,1,2", falls
        // through to the list edit below.
        if (handler.prefix ? command.starts_with(handler.name) : command == handler.name) {
            (this->*handler.run)(command.substr(handler.name.size()));
            return;
        }
    }
    onListCommand(command);
}

// Round-trips through ButtonConfig, so after any edit working_ holds getConfigStr's encoding, not
// the string last sent with "i".
template <typename Edit>
void VirtualDevice::editWorking(Edit edit) {
    ButtonConfig cfg = decode(working_);
    edit(cfg);
    working_ = getConfigStr(cfg);
}

void VirtualDevice::onIdentify(std::string_view) {
    answer(banner());
}

void VirtualDevice::onRead(std::string_view) {
    answer(working_);
    answer(READ_TRAILER);
}

void VirtualDevice::onWrite(std::string_view) {
    // Only arms the wait, with no answer yet; takeConfigBytes takes the string in this or a later
    // receive call.
    awaitingConfig_ = true;
}

void VirtualDevice::onFlash(std::string_view) {
    flash_ = working_;
    answer("saved to flash\r\n");
}

void VirtualDevice::onFactory(std::string_view) {
    working_ = getConfigStr(virtualFactoryConfig());
    flash_ = working_;
    // Only "factory" resets the current list index; "s" and "i" leave it alone.
    currentListIdx_ = 0;
    answer("factory settings restored\r\n");
}

void VirtualDevice::onPrint(std::string_view) {
    answer(ConfigToSerialCmds(decode(working_)));
}

void VirtualDevice::onListIndex(std::string_view arg) {
    const auto n = parseInteger(arg);
    // The index lives only in currentListIdx_, never in the configuration strings.
    if (!n || !inRange(*n, 0, ACTLIST_COUNT_MAX - 1)) {
        answer("error: list index out of range\r\n");
        return;
    }
    currentListIdx_ = *n;
    answer(fmt::format("CurrentListIdx={}\r\n", *n));
}

void VirtualDevice::onPollingInterval(std::string_view arg) {
    const auto n = parseInteger(arg);
    // The interval is stored in 16 bits, so 0 to 65535 are accepted and 65536 is refused rather
    // than wrapped.
    if (!n || !inRange(*n, 0, 0xFFFF)) {
        answer("error: polling interval out of range\r\n");
        return;
    }
    editWorking([&](ButtonConfig& cfg) {
        cfg.buttonStatePollingInterval = static_cast<std::uint16_t>(*n);
    });
    answer(fmt::format("bsp={}\r\n", *n));
}

// Expects "<index>=<text>" after "str"; the text may be empty and keeps any further '='
// characters, so "3=a=b" stores "a=b".
void VirtualDevice::onString(std::string_view arg) {
    const auto eq = arg.find('=');
    const auto index = parseInteger(arg.substr(0, eq));
    // The size check runs only once eq is known to be found, so the subtraction cannot wrap.
    if (eq == std::string_view::npos || !index || !inRange(*index, 0, strLst_Count_max - 1) ||
        arg.size() - eq - 1 > STRING_LENGTH_MAX) {
        answer("error: bad string command\r\n");
        return;
    }
    editWorking([&](ButtonConfig& cfg) { cfg.strings[*index] = std::string(arg.substr(eq + 1)); });
    answer("ok\r\n");
}

void VirtualDevice::onPin(std::string_view arg) {
    const auto v = numberList(arg);
    if (!v || v->size() != PIN_FIELDS || !inRange((*v)[0], 0, btnPinsCnt_max - 1)) {
        answer("error: bad pin command\r\n");
        return;
    }
    editWorking([&](ButtonConfig& cfg) {
        const auto& f = *v;
        // The eight given values fill the pin's fields in order, with the existing triggerTime
        // slotted in before the last.
        cfg.pins[f[0]] = BtnPin{static_cast<std::uint8_t>(f[1]),  static_cast<std::uint8_t>(f[2]),
                                static_cast<std::uint8_t>(f[3]),  static_cast<std::int8_t>(f[4]),
                                static_cast<std::int8_t>(f[5]),   static_cast<std::int8_t>(f[6]),
                                static_cast<std::uint16_t>(f[7]), cfg.pins[f[0]].triggerTime,
                                static_cast<std::uint16_t>(f[8])};
        // Setting a pin beyond the count raises btnPinsCnt to index + 1: pin 5 with a count of 2
        // makes it 6. It never lowers the count.
        cfg.btnPinsCnt =
            std::max<std::uint8_t>(cfg.btnPinsCnt, static_cast<std::uint8_t>(f[0] + 1));
    });
    answer("ok\r\n");
}

// Handles "list,action,type[,data...]": "1,0,3,65,0" sets action 0 of list 1 to type 3 with data
// 65 and 0. Data slots not given keep their old values.
void VirtualDevice::onListCommand(std::string_view command) {
    const auto v = numberList(command);
    if (!v || v->size() < LIST_COMMAND_MIN_FIELDS ||
        v->size() > LIST_COMMAND_MIN_FIELDS + DATA_COUNT_MAX ||
        !inRange((*v)[0], 0, ACTLIST_COUNT_MAX - 1) || !inRange((*v)[1], 0, ACTION_COUNT_MAX - 1) ||
        !inRange((*v)[2], 0, 0xFF)) {
        // Any text that is neither a known command nor a valid list command ends here.
        answer("error: unknown command\r\n");
        return;
    }
    editWorking([&](ButtonConfig& cfg) {
        const auto& f = *v;
        Action& action = cfg.lists[f[0]][f[1]];
        action.type = static_cast<std::uint8_t>(f[2]);
        for (std::size_t d = LIST_COMMAND_MIN_FIELDS; d < f.size(); ++d) {
            action.data[d - LIST_COMMAND_MIN_FIELDS] = static_cast<std::uint16_t>(f[d]);
        }
    });
    answer("ok\r\n");
}
