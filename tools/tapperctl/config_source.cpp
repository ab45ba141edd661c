#include "config_source.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "config/config_file.h"
#include "config/config_string.h"
#include "config/file_flow_effects.h"
#include "config/replacing_file_writer.h"
#include "config_json.h"
#include "ctl_failure.h"

namespace {

// Imports every section without asking; there is no window to show anything in.
class ImportEverything : public FileFlowEffects {
  public:
    std::optional<std::filesystem::path> chooseSaveFile(const FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> chooseOpenFile(const FileDialogRequest&) override {
        return std::nullopt;
    }
    QuestionAnswer ask(const Question&) override { return QuestionAnswer::Yes; }
    void showInformation(std::string_view, std::string_view) override {}
    void showStatus(std::string_view) override {}
    void updateGUI() override {}
};

std::string nameOf(const std::filesystem::path& path) {
    return path.string();
}

std::string readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        throw CtlFailure("cannot open " + nameOf(path) + ": check the name and your rights to it");
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        throw CtlFailure("cannot read " + nameOf(path));
    }
    return bytes.str();
}

void writeWholeFile(const std::filesystem::path& path, const std::string& text) {
    ReplacingFileWriter file(path);
    if (!file.isOpen() || !file.write(text) || !file.commit()) {
        throw CtlFailure("cannot write " + nameOf(path) +
                         ": check that the folder exists and that you may write there");
    }
}

// The largest counts, so that the import takes whatever the file holds.
ButtonConfig roomForEverything() {
    ButtonConfig cfg;
    cfg.ACTLIST_COUNT = ACTLIST_COUNT_MAX;
    cfg.ACTION_COUNT = ACTION_COUNT_MAX;
    cfg.DATA_COUNT = DATA_COUNT_MAX;
    cfg.btnPinsCnt = btnPinsCnt_max;
    cfg.strLst_Count = strLst_Count_max;
    return cfg;
}

}  // namespace

bool isJsonName(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".json";
}

ButtonConfig loadConfigFile(const std::filesystem::path& path) {
    const std::string bytes = readWholeFile(path);
    if (bytes.size() > CONFIG_FILE_SIZE_MAX) {
        throw CtlFailure(nameOf(path) + " has " + std::to_string(bytes.size()) +
                         " bytes, more than any configuration file (" +
                         std::to_string(CONFIG_FILE_SIZE_MAX) + "): is it the right file?");
    }
    ButtonConfig cfg = roomForEverything();
    ImportEverything effects;
    ButtonConfig counts;
    if (!fileToMem(path, cfg, effects) || !parseConfigStr(bytes, counts)) {
        throw CtlFailure(nameOf(path) +
                         " is not a complete configuration file (see the errors above); "
                         "nothing was loaded");
    }
    cfg.ACTLIST_COUNT = counts.ACTLIST_COUNT;
    cfg.ACTION_COUNT = counts.ACTION_COUNT;
    cfg.DATA_COUNT = counts.DATA_COUNT;
    cfg.btnPinsCnt = counts.btnPinsCnt;
    cfg.strLst_Count = counts.strLst_Count;
    return cfg;
}

void saveConfigFile(const std::filesystem::path& path, const ButtonConfig& cfg) {
    if (!WriteConfigToFile(path, cfg)) {
        throw CtlFailure("cannot write " + nameOf(path) +
                         ": check that the folder exists and that you may write there");
    }
}

ButtonConfig loadJsonFile(const std::filesystem::path& path) {
    const std::string text = readWholeFile(path);
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& e) {
        throw CtlFailure(nameOf(path) + " is not valid JSON: " + e.what());
    }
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
