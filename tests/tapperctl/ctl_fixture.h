#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ctl_app.h"
#include "device/virtual_device_link.h"
#include "log_capture.h"
#include "scoped_env.h"
#include "temp_folder.h"

// A link to the fixture's virtual device that records what is sent and can lose the
// configuration string that follows "i;", as a device with a broken receive would, or refuse
// to open with `openError`.
class LossyLink : public SerialLink {
  public:
    LossyLink(std::shared_ptr<VirtualDevice> device, std::vector<std::string>& sent,
              bool dropConfigStr, LinkError openError = LinkError::Ok)
        : inner_(std::move(device)),
          sent_(sent),
          dropConfigStr_(dropConfigStr),
          openError_(openError) {}

    void Open(const std::string& port) override {
        if (openError_ != LinkError::Ok) {
            setLastError(openError_);
            return;
        }
        pass([&] { inner_.Open(port); });
    }
    void Configure(const LineSettings& settings) override { inner_.Configure(settings); }
    void SendText(std::string_view data) override {
        const bool drop = dropConfigStr_ && !sent_.empty() && sent_.back() == "i;";
        sent_.emplace_back(data);
        if (drop) {
            setLastError(LinkError::Ok);
            return;
        }
        inner_.DeadlockTimeout = DeadlockTimeout;
        pass([&] { inner_.SendText(data); });
    }
    std::string ReceiveAvailable(std::chrono::milliseconds timeout) override {
        std::string answer;
        pass([&] { answer = inner_.ReceiveAvailable(timeout); });
        return answer;
    }
    bool WaitReadable(std::chrono::milliseconds timeout) override {
        return inner_.WaitReadable(timeout);
    }
    bool WaitWritable(std::chrono::milliseconds timeout) override {
        return inner_.WaitWritable(timeout);
    }
    void Close() override {
        pass([&] { inner_.Close(); });
    }

  private:
    template <typename Operation>
    void pass(Operation operation) {
        operation();
        setLastError(inner_.LastErrorCode());
    }

    VirtualDeviceLink inner_;
    std::vector<std::string>& sent_;
    bool dropConfigStr_;
    LinkError openError_;
};

// Runs the tasks one after the other, in order: what the fixture's one device needs.
inline void runInTurn(const std::vector<std::function<void()>>& tasks) {
    for (const auto& task : tasks) {
        task();
    }
}

// runTapperctl in this process against one virtual device, with the waits recorded; backups go
// below the fixture's folder.
class CtlFixture : public ::testing::Test {
  protected:
    int run(const std::vector<std::string>& args, const std::string& input = {},
            bool interactive = false) {
        out.str({});
        err.str({});
        std::istringstream in(input);
        CtlIo io{out, err, in, interactive};
        const CtlEnvironment env{
            [this](const ConnectOptions&) {
                return SearchPlan{[this] { return ports; },
                                  [this] {
                                      return std::make_unique<LossyLink>(device, sent,
                                                                         dropConfigStr, openError);
                                  }};
            },
            [](const CtlLogOptions&) {},
            [this](std::chrono::milliseconds time) {
                waits.push_back(static_cast<int>(time.count()));
            },
            runInTurn,
        };
        return runTapperctl(args, io, env);
    }

    LogCapture log;
    std::vector<std::string> ports{"ttyV0"};
    LinkError openError = LinkError::Ok;
    TempFolder dir;
    ScopedEnv dataHome{DATA_HOME_VARIABLE, dir.file("data")};
    std::shared_ptr<VirtualDevice> device = std::make_shared<VirtualDevice>();
    std::vector<std::string> sent;
    std::vector<int> waits;
    bool dropConfigStr = false;
    std::ostringstream out;
    std::ostringstream err;
};
