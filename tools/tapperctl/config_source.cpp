/*
 * Loads and saves configurations in two formats, chosen by the file name: a name ending in .json
 * goes through JSON, and any other name goes through the configuration-file format. Every load
 * reads at most a fixed number of bytes, so an oversized file or a device is refused. JSON nesting
 * is checked before parsing, and each failure becomes a CtlFailure that names the file. The
 * configuration-file import runs with ImportEverything, which answers every question Yes, into a
 * model sized to the largest counts; the counts the file actually held then replace those maxima.
 * Saving refuses a directory before writing.
 */
#include "config_source.h"

#include <fstream>
#include <optional>

#include <fmt/format.h>

#include "config/config_file.h"
#include "config/file_flow_effects.h"
#include "config/replacing_file_writer.h"
#include "config_json.h"
#include "ctl_failure.h"
#include "json_nesting.h"
#include "json_text.h"
#include "logging/path_text.h"

namespace {

// A configuration's JSON is some 40 KB and nests 5 deep; far beyond either is not one.
constexpr std::size_t JSON_FILE_SIZE_MAX = std::size_t{1} << 20;
// nestingBeyond checks this depth before the parser sees the text, so deep nesting is reported
// with a line and column.
constexpr int JSON_DEPTH_MAX = 16;
// Only quoted in the message, as the depth a real configuration has.
constexpr int CONFIG_JSON_DEPTH = 5;
// Caps how much of the parser's message goes into the failure text.
constexpr std::size_t MESSAGE_MAX = 200;

// Imports every section without asking; there is no window to show anything in.
class ImportEverything : public FileFlowEffects {
  public:
    // Both file dialogs return no path, so any step that would need the user to pick a file gets
    // none.
    std::optional<std::filesystem::path> chooseSaveFile(const FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> chooseOpenFile(const FileDialogRequest&) override {
        return std::nullopt;
    }
    // Every question gets Yes, so each section the file holds is imported; information, warnings
    // and status are dropped.
    QuestionAnswer ask(const Question&) override { return QuestionAnswer::Yes; }
    void showInformation(std::string_view, std::string_view) override {}
    void showWarning(std::string_view) override {}
    void showStatus(std::string_view) override {}
};

std::string nameOf(const std::filesystem::path& path) {
    return path.string();
}

bool isDirectory(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

// Gives the real size only when the path is a regular file whose size could be read; for anything
// else, such as a pipe, it says only that the file exceeds the limit. Example: a regular file of
// 2097152 bytes with limit 1048576 gives "... has 2097152 bytes, more than any configuration in
// JSON (1048576): is it the right file?".
std::string tooBigText(const std::filesystem::path& path, std::size_t limit,
                       std::string_view what) {
    std::error_code ec;
    const bool regular = std::filesystem::is_regular_file(path, ec);
    const auto size = regular ? std::filesystem::file_size(path, ec) : 0;
    const std::string holds = regular && !ec
                                  ? "has " + std::to_string(size) + " bytes"
                                  : "holds more than " + std::to_string(limit) + " bytes";
    return nameOf(path) + " " + holds + ", more than any " + std::string(what) + " (" +
           std::to_string(limit) + "): is it the right file?";
}

// At most `limit` + 1 bytes are read, so that a huge file or a device such as /dev/zero is
// refused at once.
std::string readAtMost(const std::filesystem::path& path, std::size_t limit,
                       std::string_view what) {
    // A directory gets its own message instead of the generic open or read failure.
    if (isDirectory(path)) {
        throw CtlFailure(nameOf(path) + " is a directory: name a file");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        throw CtlFailure("cannot open " + nameOf(path) + ": check the name and your rights to it");
    }
    // The buffer is one byte longer than the limit, so filling it proves the input is too big
    // without reading the rest. Example: with limit 10, an 11-byte file gives gcount 11 and is
    // refused, and a 10-byte file gives 10 and is returned.
    std::string bytes(limit + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Only bad() is treated as failure; stopping at end of file before the buffer is full sets eof
    // and fail, which is the normal case for a file within the limit.
    if (in.bad()) {
        throw CtlFailure("cannot read " + nameOf(path));
    }
    // Shrinks the buffer to the bytes actually read, so no padding zeros are returned.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > limit) {
        throw CtlFailure(tooBigText(path, limit, what));
    }
    return bytes;
}

void writeWholeFile(const std::filesystem::path& path, const std::string& text) {
    refuseDirectoryToWrite(path);
    ReplacingFileWriter file(path);
    // A failure to open, write or commit gives the same message, and evaluation stops at the first
    // step that fails.
    if (!file.isOpen() || !file.write(text) || !file.commit()) {
        throw CtlFailure("cannot write " + nameOf(path) +
                         ": check that the folder exists and that you may write there");
    }
}

Json parseJson(const std::filesystem::path& path, const std::string& text) {
    if (const auto place = nestingBeyond(text, JSON_DEPTH_MAX)) {
        throw CtlFailure(fmt::format(
            "{} is not a configuration: line {}, column {} nests deeper than {} levels (a "
            "configuration nests {})",
            nameOf(path), place->line, place->column, JSON_DEPTH_MAX, CONFIG_JSON_DEPTH));
    }
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        throw CtlFailure(nameOf(path) + " is not valid JSON: " + excerpt(e.what(), MESSAGE_MAX));
    }
}

// The largest counts, so that the import takes whatever the file holds.
ButtonConfig roomForEverything() {
    // Every count starts at its maximum so the import has room for whatever the file holds;
    // loadConfigFile narrows the counts afterwards.
    ButtonConfig cfg;
    cfg.ACTLIST_COUNT = ACTLIST_COUNT_MAX;
    cfg.ACTION_COUNT = ACTION_COUNT_MAX;
    cfg.DATA_COUNT = DATA_COUNT_MAX;
    cfg.btnPinsCnt = btnPinsCnt_max;
    cfg.strLst_Count = strLst_Count_max;
    return cfg;
}

}  // namespace

void refuseDirectoryToWrite(const std::filesystem::path& path) {
    if (isDirectory(path)) {
        throw CtlFailure("cannot write " + nameOf(path) + ": it is a directory; name a file");
    }
}

bool isJsonName(const std::filesystem::path& path) {
    // The extension is lowercased before the comparison, so ".JSON" also counts; a name with no
    // extension is read as a configuration file.
    return asciiLower(path.extension().string()) == ".json";
}

ButtonConfig loadConfigFile(const std::filesystem::path& path) {
    const std::string bytes = readAtMost(path, CONFIG_FILE_SIZE_MAX, "configuration file");
    // The window's import, with its messages: what the window loads, this loads.
    ButtonConfig cfg = roomForEverything();
    ImportEverything effects;
    ConfigFileCounts counts;
    // A false result throws, so a partly imported model is never returned.
    if (!importConfigFile(bytes, cfg, effects, &counts)) {
        throw CtlFailure(nameOf(path) +
                         " is not a complete configuration file (see the errors above); "
                         "nothing was loaded");
    }
    // The file's own counts replace the maxima, so the model has the file's dimensions and not the
    // room made for it.
    cfg.ACTLIST_COUNT = counts.lists;
    cfg.ACTION_COUNT = counts.commands;
    cfg.DATA_COUNT = counts.dataWords;
    cfg.btnPinsCnt = counts.pins;
    cfg.strLst_Count = counts.strings;
    return cfg;
}

void saveConfigFile(const std::filesystem::path& path, const ButtonConfig& cfg) {
    // Checked first, so a directory gets a clear message instead of the generic write failure.
    refuseDirectoryToWrite(path);
    if (!WriteConfigToFile(path, cfg)) {
        throw CtlFailure("cannot write " + nameOf(path) +
                         ": check that the folder exists and that you may write there");
    }
}

ButtonConfig loadJsonFile(const std::filesystem::path& path) {
    const Json json =
        parseJson(path, readAtMost(path, JSON_FILE_SIZE_MAX, "configuration in JSON"));
    try {
        return configFromJson(json);
    } catch (const ConfigJsonError& e) {
        throw CtlFailure(nameOf(path) + " does not fit a configuration: " + e.what());
    }
}

void saveJsonFile(const std::filesystem::path& path, const ButtonConfig& cfg) {
    writeWholeFile(path, readableJson(configToJson(cfg)));
}

ButtonConfig loadConfig(const std::filesystem::path& path) {
    return isJsonName(path) ? loadJsonFile(path) : loadConfigFile(path);
}

void saveConfig(const std::filesystem::path& path, const ButtonConfig& cfg) {
    if (isJsonName(path)) {
        saveJsonFile(path, cfg);
    } else {
        saveConfigFile(path, cfg);
    }
}
