#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace tarvo {

// A minimal observer list for the pure layers (no Qt below the windows). A connection ends
// when its Connection object is destroyed, so a window that goes away stops listening.
template <class... Args>
class Signal {
    struct Slots {
        int next = 0;
        std::map<int, std::function<void(Args...)>> slots;
    };

public:
    class Connection {
    public:
        Connection() = default;
        Connection(std::weak_ptr<Slots> slots, int id) : slots_(std::move(slots)), id_(id) {}
        Connection(Connection&& other) noexcept { *this = std::move(other); }
        Connection& operator=(Connection&& other) noexcept {
            if (this != &other) {
                disconnect();
                slots_ = std::move(other.slots_);
                id_ = other.id_;
                other.slots_.reset();
            }
            return *this;
        }
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;
        ~Connection() { disconnect(); }

        void disconnect() {
            if (auto s = slots_.lock()) s->slots.erase(id_);
            slots_.reset();
        }

    private:
        std::weak_ptr<Slots> slots_;
        int id_ = 0;
    };

    [[nodiscard]] Connection connect(std::function<void(Args...)> slot) {
        const int id = slots_->next++;
        slots_->slots.emplace(id, std::move(slot));
        return Connection(slots_, id);
    }

    // Calls every connected slot. Slots may connect or disconnect while this runs.
    void emit(Args... args) const {
        std::vector<int> ids;
        for (const auto& [id, fn] : slots_->slots) ids.push_back(id);
        for (int id : ids) {
            auto it = slots_->slots.find(id);
            if (it != slots_->slots.end()) {
                auto fn = it->second;
                fn(args...);
            }
        }
    }

private:
    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace tarvo
