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
    struct Entries {
        int next = 0;
        std::map<int, std::function<void(Args...)>> calls;
    };

public:
    class Connection {
    public:
        Connection() = default;
        Connection(std::weak_ptr<Entries> entries, int id)
            : entries_(std::move(entries)), id_(id) {}
        Connection(Connection&& other) noexcept { *this = std::move(other); }
        Connection& operator=(Connection&& other) noexcept {
            if (this != &other) {
                disconnect();
                entries_ = std::move(other.entries_);
                id_ = other.id_;
                other.entries_.reset();
            }
            return *this;
        }
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;
        ~Connection() { disconnect(); }

        void disconnect() {
            if (auto s = entries_.lock()) s->calls.erase(id_);
            entries_.reset();
        }

    private:
        std::weak_ptr<Entries> entries_;
        int id_ = 0;
    };

    [[nodiscard]] Connection connect(std::function<void(Args...)> fn) {
        const int id = entries_->next++;
        entries_->calls.emplace(id, std::move(fn));
        return Connection(entries_, id);
    }

    // Calls every connected function. They may connect or disconnect while this runs.
    // (Not named emit: that word is a macro wherever Qt headers are included.)
    void notify(Args... args) const {
        std::vector<int> ids;
        for (const auto& [id, fn] : entries_->calls)
            ids.push_back(id);
        for (int id : ids) {
            auto it = entries_->calls.find(id);
            if (it != entries_->calls.end()) {
                auto fn = it->second;
                fn(args...);
            }
        }
    }

private:
    std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
};

}  // namespace tarvo
