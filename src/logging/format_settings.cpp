/*
 * Holds one process-wide FormatSettings, read from the user's on first use; NeutralFormatScope
 * saves it, forces defaults and restores it.
 */
#include "logging/format_settings.h"

#include "logging/platform.h"

FormatSettings& formatSettings() {
    static FormatSettings settings = userFormatSettings();
    return settings;
}

NeutralFormatScope::NeutralFormatScope() : saved_(formatSettings()) {
    formatSettings() = FormatSettings{};
}

NeutralFormatScope::~NeutralFormatScope() {
    formatSettings() = saved_;
}
