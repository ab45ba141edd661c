#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// A list of callbacks, each kept for as long as the subscription that registered it lives, so a
// window that goes away can never be called back.
template <typename... Args>
class ChangeSignal {
    struct Slots {
        std::map<std::uint64_t, std::function<void(Args...)>> callbacks;
        std::uint64_t next = 0;
    };

  public:
    class Subscription {
      public:
        Subscription() = default;
        ~Subscription() { reset(); }
        Subscription(Subscription&& other) noexcept
            : slots_(std::move(other.slots_)), id_(other.id_) {}
        Subscription& operator=(Subscription&& other) noexcept {
            if (this != &other) {
                reset();
                slots_ = std::move(other.slots_);
                id_ = other.id_;
            }
            return *this;
        }
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;

        void reset() {
            if (const auto slots = slots_.lock()) {
                slots->callbacks.erase(id_);
            }
            slots_.reset();
        }

      private:
        friend class ChangeSignal;
        Subscription(std::weak_ptr<Slots> slots, std::uint64_t id)
            : slots_(std::move(slots)), id_(id) {}

        std::weak_ptr<Slots> slots_;
        std::uint64_t id_ = 0;
    };

    [[nodiscard]] Subscription subscribe(std::function<void(Args...)> callback) {
        const std::uint64_t id = slots_->next++;
        slots_->callbacks.emplace(id, std::move(callback));
        return Subscription(slots_, id);
    }

    // In the order of subscribing; a callback that unsubscribes another during the call keeps
    // it from being called.
    void emit(Args... args) const {
        std::vector<std::uint64_t> ids;
        for (const auto& entry : slots_->callbacks) {
            ids.push_back(entry.first);
        }
        for (const std::uint64_t id : ids) {
            const auto found = slots_->callbacks.find(id);
            if (found != slots_->callbacks.end()) {
                const auto callback = found->second;
                callback(args...);
            }
        }
    }

  private:
    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};
