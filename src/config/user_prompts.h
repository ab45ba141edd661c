#pragma once

#include <string_view>
#include "logging/ui_text.h"

enum class QuestionAnswer { Yes, No, Cancel, Details };

inline constexpr std::string_view INFORMATION_TITLE = TAPPER_TR("Config", "Information");
inline constexpr std::string_view CONFIRMATION_TITLE = TAPPER_TR("Config", "Confirmation");
inline constexpr std::string_view WARNING_TITLE = TAPPER_TR("Config", "Warning");

struct Question {
    std::string_view title = CONFIRMATION_TITLE;
    std::string_view text;
    bool withCancel = false;
    // What Enter answers; questions that destroy the user's work default to No.
    QuestionAnswer defaultAnswer = QuestionAnswer::Yes;
    // A further button that answers Details (the asker shows more, then asks again); none when
    // empty.
    std::string_view detailsButton = {};
};

// What the core tells the user and asks them. The windows show boxes and the status label; the
// command line prints; tests record.
class UserPrompts {
  public:
    virtual ~UserPrompts() = default;

    // The main window's status label (shown in red).
    virtual void showStatus(std::string_view text) = 0;
    // A box with an OK button.
    virtual void showInformation(std::string_view title, std::string_view text) = 0;
    // A box with an OK button that tells of a failure, titled WARNING_TITLE.
    virtual void showWarning(std::string_view text) = 0;
    virtual QuestionAnswer ask(const Question& question) = 0;
};
