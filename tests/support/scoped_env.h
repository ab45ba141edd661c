#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets an environment variable for the scope (nullptr: removes it) and puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        set(value);
    }
    ScopedEnv(const char* name, const std::string& value) : ScopedEnv(name, value.c_str()) {}
    ~ScopedEnv() { set(old_ ? old_->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    void set(const char* value) {
#ifdef _WIN32
        _putenv_s(name_, value != nullptr ? value : "");
#else
        if (value != nullptr) {
            setenv(name_, value, 1);
        } else {
            unsetenv(name_);
        }
#endif
    }

    const char* name_;
    std::optional<std::string> old_;
};

// The variables that name the user's data folder (userDataBaseDir in logging/platform.h) and
// settings folder (userSettingsFolder in device/settings_folder.h).
#ifdef _WIN32
inline constexpr const char* DATA_HOME_VARIABLE = "LOCALAPPDATA";
inline constexpr const char* CONFIG_HOME_VARIABLE = "APPDATA";
#else
inline constexpr const char* DATA_HOME_VARIABLE = "XDG_DATA_HOME";
inline constexpr const char* CONFIG_HOME_VARIABLE = "XDG_CONFIG_HOME";
#endif
