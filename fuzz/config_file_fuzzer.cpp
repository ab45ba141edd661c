// The configuration file import on any bytes, answering its questions as the first byte says:
// a failed import leaves the model as it was, a successful one leaves a model whose
// configuration string parses.

#include <optional>

#include "config/config_file.h"
#include "config/config_string.h"
#include "fuzz_checks.h"

namespace {
// Bit n of `answers` answers the n-th question; bit 7 asks for room for everything.
class AnswersFromInput : public FileFlowEffects {
  public:
    explicit AnswersFromInput(std::uint8_t answers) : answers_(answers) {}

    std::optional<std::filesystem::path> chooseSaveFile(const FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> chooseOpenFile(const FileDialogRequest&) override {
        return std::nullopt;
    }
    QuestionAnswer ask(const Question&) override {
        const bool yes = (answers_ >> (asked_++ % 7) & 1U) != 0;
        return yes ? QuestionAnswer::Yes : QuestionAnswer::No;
    }
    void showInformation(std::string_view, std::string_view) override {}
    void showWarning(std::string_view) override {}
    void showStatus(std::string_view) override {}

  private:
    std::uint8_t answers_;
    int asked_ = 0;
};

ButtonConfig startingModel(bool roomForEverything) {
    ButtonConfig cfg;
    if (roomForEverything) {
        cfg.ACTLIST_COUNT = ACTLIST_COUNT_MAX;
        cfg.ACTION_COUNT = ACTION_COUNT_MAX;
        cfg.btnPinsCnt = btnPinsCnt_max;
    }
    return cfg;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    silenceLogger();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    AnswersFromInput effects(data[0]);
    ButtonConfig cfg = startingModel((data[0] & 0x80U) != 0);
    const std::string before = getConfigStr(cfg);
    const ButtonConfig unchanged = cfg;
    if (!importConfigFile(fuzzBytes(data + 1, size - 1), cfg, effects)) {
        fuzzCheck(getConfigStr(cfg) == before && cfg.strings == unchanged.strings,
                  "a failed import changed the model");
        return 0;
    }
    ButtonConfig reparsed;
    fuzzCheck(parseConfigStr(getConfigStr(cfg), reparsed),
              "an imported model gives a configuration string that does not parse");
    return 0;
}
