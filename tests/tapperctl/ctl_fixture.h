#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ctl_app.h"
#include "device/virtual_device_link.h"
#include "log_capture.h"
#include "scoped_env.h"
#include "temp_folder.h"

// A link to the fixture's virtual device that records what is sent and can lose the
// configuration string that follows "i;", as a device with a broken receive would, refuse to
// open with `openError`, or lose the device after `sendsBeforeGone` sends.
class LossyLink : public SerialLink {
  public:
    LossyLink(std::shared_ptr<VirtualDevice> device, std::vector<std::string>& sent,
              bool dropConfigStr, LinkError openError = LinkError::Ok,
              std::optional<int> sendsBeforeGone = std::nullopt)
        : inner_(std::move(device)),
          sent_(sent),
          dropConfigStr_(dropConfigStr),
          openError_(openError),
          sendsBeforeGone_(sendsBeforeGone) {}

    LinkResult Open(const std::string& port) override {
        if (openError_ != LinkError::Ok) {
            return {openError_};
        }
        return inner_.Open(port);
    }
    LinkResult Configure(const LineSettings& settings) override {
        return inner_.Configure(settings);
    }
    LinkResult Send(std::string_view data, std::chrono::milliseconds deadline) override {
        if (sendsBeforeGone_ && sends_++ >= *sendsBeforeGone_) {
            return {LinkError::DeviceGone};
        }
        const bool drop = dropConfigStr_ && !sent_.empty() && sent_.back() == "i;";
        sent_.emplace_back(data);
        return drop ? LinkResult{} : inner_.Send(data, deadline);
    }
    Received ReceiveAvailable(std::chrono::milliseconds timeout) override {
        return inner_.ReceiveAvailable(timeout);
    }
    LinkResult WaitReadable(std::chrono::milliseconds timeout) override {
        return inner_.WaitReadable(timeout);
    }
    LinkResult WaitWritable(std::chrono::milliseconds timeout) override {
        return inner_.WaitWritable(timeout);
    }
    void Close() override { inner_.Close(); }

  private:
    VirtualDeviceLink inner_;
    std::vector<std::string>& sent_;
    bool dropConfigStr_;
    LinkError openError_;
    std::optional<int> sendsBeforeGone_;
    int sends_ = 0;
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
                                      return std::make_unique<LossyLink>(
                                          device, sent, dropConfigStr, openError, sendsBeforeGone);
                                  },
                                  [this] { return described; }};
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
    // What the system tells of its ports.
    std::vector<PortInfo> described;
    LinkError openError = LinkError::Ok;
    TempFolder dir;
    ScopedEnv dataHome{DATA_HOME_VARIABLE, dir.file("data")};
    std::shared_ptr<VirtualDevice> device = std::make_shared<VirtualDevice>();
    std::vector<std::string> sent;
    std::vector<int> waits;
    bool dropConfigStr = false;
    std::optional<int> sendsBeforeGone;
    std::ostringstream out;
    std::ostringstream err;
};
