#pragma once

#include <span>
#include <string_view>

#include "logging/ui_text.h"

// The contexts under which the core marks the texts the windows show (TAPPER_TR).
std::span<const std::string_view> coreTextContexts();

// The shapes of the core's composed texts that the windows show, so that a window can find the
// parts of a composed text and show it in the user's language: the templates the core fills
// (fillTemplate), and those of texts the core still joins piece by piece.
std::span<const UiText> coreTextTemplates();
