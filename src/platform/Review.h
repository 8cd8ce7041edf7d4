#pragma once

#include <string>

#include "engine/tasks/Future.h"

namespace platform {

/// What the store hands back for one review: the ticket with which its sheet is then opened.
struct ReviewFlow {
    std::string ticket;
};

/// The store's own review sheet, in which the player rates the game without leaving it.
class Review {
public:
    virtual ~Review() = default;

    /// Asks the store for a review; fails where it will not give one.
    virtual engine::Future<ReviewFlow> RequestFlow() = 0;
    /// Opens the store's sheet; done once it has closed, whatever the player did in it.
    virtual engine::Future<> Launch(const ReviewFlow& flow) = 0;
};

}  // namespace platform
