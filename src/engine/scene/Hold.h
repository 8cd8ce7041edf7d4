#pragma once

#include <memory>

namespace engine {

/// One claim on a `Holds`. It lets go when released, assigned over, moved from or destroyed, so whoever keeps it as a
/// member can never leave the thing held after he is gone. Outliving the `Holds` it came from is harmless.
class Hold {
public:
    Hold() = default;
    Hold(Hold&& other) noexcept : _count(std::move(other._count)) { other._count.reset(); }
    Hold& operator=(Hold&& other) noexcept {
        if (this != &other) {
            Release();
            _count = std::move(other._count);
            other._count.reset();
        }
        return *this;
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { Release(); }

    void Release() {
        if (const std::shared_ptr<int> count = _count.lock()) --*count;
        _count.reset();
    }
    bool IsHolding() const { return !_count.expired(); }

private:
    friend class Holds;
    explicit Hold(const std::shared_ptr<int>& count) : _count(count) { ++*count; }

    std::weak_ptr<int> _count;
};

/// Something that any number of holders may hold at once, in any order: it is held while one of their `Hold`s lives.
class Holds {
public:
    Holds() = default;
    Holds(const Holds&) = delete;
    Holds& operator=(const Holds&) = delete;

    [[nodiscard]] Hold Take() { return Hold(_count); }
    bool IsHeld() const { return *_count > 0; }
    int Count() const { return *_count; }

private:
    std::shared_ptr<int> _count = std::make_shared<int>(0);
};

}  // namespace engine
