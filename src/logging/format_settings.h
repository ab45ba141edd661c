#pragma once

// The separators that numbers, dates and times are written with. They start as the user's and
// are forced to ".", "/" and ":" while the start-up banner is written.
struct FormatSettings {
    char decimalSeparator = '.';
    char dateSeparator = '/';
    char timeSeparator = ':';

    bool operator==(const FormatSettings&) const = default;
};

// The settings in force for the whole process.
FormatSettings& formatSettings();

// Forces the neutral separators for its lifetime and puts the previous ones back afterwards.
class NeutralFormatScope {
  public:
    NeutralFormatScope();
    ~NeutralFormatScope();
    NeutralFormatScope(const NeutralFormatScope&) = delete;
    NeutralFormatScope& operator=(const NeutralFormatScope&) = delete;

  private:
    FormatSettings saved_;
};
