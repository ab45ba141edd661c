#pragma once

#include <stdexcept>

// A device or file operation that failed; the message says what failed and what to do.
class CtlFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// An argument the command line cannot mean.
class CtlUsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
