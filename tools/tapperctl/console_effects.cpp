/*
 * Carries the device operations' status lines, information and questions to a console. Status goes
 * to the error stream with the prefix. After holdStatus, lines queue instead, until releaseStatus
 * prints or drops them. Information that matches the last printed status is not repeated.
 * Questions are answered from the switches, or else read from the input.
 */
#include "console_effects.h"

#include <istream>
#include <ostream>

void ConsoleEffects::showStatus(std::string_view text) {
    // While held, the text is queued without its prefix; the prefix is added when it is replayed.
    if (held_) {
        held_->emplace_back(text);
        return;
    }
    err_ << linePrefix_ + std::string(text) + '\n';
    lastStatus_ = text;
}

void ConsoleEffects::releaseStatus(bool show) {
    if (!held_) {
        return;
    }
    // held_ is reset before the replay so that showStatus prints these lines instead of queuing
    // them again.
    const std::vector<std::string> lines = std::move(*held_);
    held_.reset();
    if (show) {
        for (const std::string& line : lines) {
            showStatus(line);
        }
    }
}

// The boxes repeat what the status label already says; once is enough on a console.
void ConsoleEffects::showInformation(std::string_view, std::string_view text) {
    if (text != lastStatus_) {
        showStatus(text);
    }
}

void ConsoleEffects::showWarning(std::string_view text) {
    showInformation(WARNING_TITLE, text);
}

QuestionAnswer ConsoleEffects::ask(const Question& question) {
    // --yes wins over everything; without it and without a terminal, every question is No.
    if (answers_.yes) {
        return QuestionAnswer::Yes;
    }
    if (!answers_.interactive) {
        return QuestionAnswer::No;
    }
    err_ << question.text << " [y/N] " << std::flush;
    std::string reply;
    std::getline(in_, reply);
    // Only "y", "Y" or "yes" exactly count as Yes; anything else, including an empty line or end
    // of input, is No.
    return reply == "y" || reply == "Y" || reply == "yes" ? QuestionAnswer::Yes
                                                          : QuestionAnswer::No;
}
