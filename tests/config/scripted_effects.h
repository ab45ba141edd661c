/*
 * Stands in for FileFlowEffects in tests. Both file dialogs return fileToChoose. Questions take
 * their answers in turn from the answers queue and fall back to defaultAnswer once it is empty.
 * Every dialog request, question, message and status is appended to a vector for the test to
 * inspect afterwards, with warnings stored in information under WARNING_TITLE beside ordinary
 * messages.
 */
#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/file_flow_effects.h"

// Answers dialogs and questions from a script and records everything shown.
class ScriptedEffects : public FileFlowEffects {
  public:
    struct Shown {
        std::string title;
        std::string text;
        bool operator==(const Shown&) const = default;
    };

    std::optional<std::filesystem::path> chooseSaveFile(const FileDialogRequest& request) override {
        dialogs.push_back(request);
        return fileToChoose;
    }
    std::optional<std::filesystem::path> chooseOpenFile(const FileDialogRequest& request) override {
        dialogs.push_back(request);
        return fileToChoose;
    }
    // Records the question before answering. With answers {false} and defaultAnswer true, the
    // first ask gives No and each later one gives Yes.
    QuestionAnswer ask(const Question& question) override {
        questions.push_back({std::string(question.title), std::string(question.text)});
        bool answer = defaultAnswer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        return answer ? QuestionAnswer::Yes : QuestionAnswer::No;
    }
    void showInformation(std::string_view title, std::string_view text) override {
        information.push_back({std::string(title), std::string(text)});
    }
    void showWarning(std::string_view text) override {
        information.push_back({std::string(WARNING_TITLE), std::string(text)});
    }
    void showStatus(std::string_view text) override { statuses.emplace_back(text); }

    std::optional<std::filesystem::path> fileToChoose;
    std::deque<bool> answers;
    bool defaultAnswer = true;

    std::vector<FileDialogRequest> dialogs;
    std::vector<Shown> questions;
    std::vector<Shown> information;
    std::vector<std::string> statuses;
};
