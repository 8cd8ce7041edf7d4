#pragma once

#include "level/carrying/IConsumer.h"

namespace level {

/// Makes its object the carrier of a stack, and nothing more.
class Consumer final : public Component, public IConsumer {
public:
    explicit Consumer(Handle<BackpackController> backpack) : _backpack(std::move(backpack)) {}

    BackpackController& Backpack() const override { return *_backpack; }

private:
    Handle<BackpackController> _backpack;
};

}  // namespace level
