#pragma once

#include <string>
#include <string_view>

#include "config/button_config.h"

// Ways the simulated device can misbehave, for tests and for trying the program's reactions.
struct VirtualDeviceFaults {
    bool silent = false;              // takes every command, answers nothing
    bool wrongCompanyString = false;  // the company string in other letter case
    bool oldFirmware = false;         // reports firmware 2.1.0
    bool slowPieces = false;          // answers in small pieces
    bool stalled = false;             // takes no bytes at all, so sends time out
    bool oddVersionText = false;      // a version text holding a byte that is not UTF-8
};

inline constexpr std::string_view VIRTUAL_FIRMWARE_VERSION = "2.3.0";
inline constexpr std::string_view VIRTUAL_OLD_FIRMWARE_VERSION = "2.1.0";
inline constexpr std::string_view VIRTUAL_ODD_VERSION_NOTE = "(virtual \xFF device)";
inline constexpr std::size_t VIRTUAL_PIECE_SIZE = 64;

// The device's side of the serial line, simulated: it takes the bytes the program sends and
// queues the answers a Tapperdoon would give.
class VirtualDevice {
  public:
    VirtualDevice();

    void receive(std::string_view bytes);
    bool hasOutput() const { return !output_.empty(); }
    // Everything queued, or only the next piece when answering in pieces.
    std::string takeOutput();
    void discardOutput() { output_.clear(); }

    // Decoded from the configuration strings the device holds.
    ButtonConfig workingMemory() const;
    ButtonConfig flash() const;
    const std::string& workingConfigStr() const { return working_; }
    int currentListIdx() const { return currentListIdx_; }
    std::string banner() const;

    VirtualDeviceFaults faults;

  private:
    struct CommandHandler;
    void runCommand(std::string_view command);
    bool takeConfigBytes();
    void answer(std::string_view text);
    template <typename Edit>
    void editWorking(Edit edit);

    void onIdentify(std::string_view arg);
    void onRead(std::string_view arg);
    void onWrite(std::string_view arg);
    void onFlash(std::string_view arg);
    void onFactory(std::string_view arg);
    void onPrint(std::string_view arg);
    void onListIndex(std::string_view arg);
    void onPollingInterval(std::string_view arg);
    void onString(std::string_view arg);
    void onPin(std::string_view arg);
    void onListCommand(std::string_view command);

    // What the device keeps is the configuration string it was given.
    std::string working_;
    std::string flash_;
    int currentListIdx_ = 0;
    bool awaitingConfig_ = false;
    std::string input_;
    std::string output_;
};

// The configuration a new device comes with.
ButtonConfig virtualFactoryConfig();
