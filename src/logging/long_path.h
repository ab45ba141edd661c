#pragma once

#include <stdexcept>
#include <string>

// File tests and folder creation that also work past the usual path length limit on Windows
// (there they go through `toLongPath`); paths are UTF-8.

// An input/output error with the system's error code, as the folder creation raises it.
class EInOutError : public std::runtime_error {
  public:
    EInOutError(const std::string& message, int code)
        : std::runtime_error(message), errorCode(code) {}
    int errorCode;
};

bool longFileExists(const std::string& path);
bool longDirectoryExists(const std::string& path);

// Creates the one folder; its parent must exist.
bool longCreateDir(const std::string& path);

// Creates the folder with every missing parent. False when the drive does not exist or a
// folder cannot be created; throws EInOutError("Cannot create empty directory", 3) for "".
bool longForceDirectories(const std::string& path);
