#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

class EBadIndex : public std::out_of_range {
  public:
    EBadIndex() : std::out_of_range("Bad index passed to vector get!") {}
};

// An owning vector of objects whose get() reports a bad index with EBadIndex.
template <typename T>
class TManagedVector {
  public:
    explicit TManagedVector(std::size_t initialCapacity = 0) { items_.reserve(initialCapacity); }

    std::size_t add(std::unique_ptr<T> item) {
        items_.push_back(std::move(item));
        return items_.size() - 1;
    }

    T& get(std::size_t index) const {
        if (index >= items_.size()) {
            throw EBadIndex();
        }
        return *items_[index];
    }

    std::size_t count() const { return items_.size(); }
    // Frees the items first to last, as the logger expects of its sinks.
    void clear() {
        for (auto& item : items_) {
            item.reset();
        }
        items_.clear();
    }

    ~TManagedVector() { clear(); }
    TManagedVector(const TManagedVector&) = delete;
    TManagedVector& operator=(const TManagedVector&) = delete;

  private:
    std::vector<std::unique_ptr<T>> items_;
};
