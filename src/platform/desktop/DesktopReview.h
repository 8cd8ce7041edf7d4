#pragma once

#include "platform/Review.h"

namespace platform {

/// A desktop has no store to rate the game in: the sheet opens nothing, says so in the log, and is counted.
class DesktopReview final : public Review {
public:
    using Service = Review;

    engine::Future<ReviewFlow> RequestFlow() override;
    engine::Future<> Launch(const ReviewFlow& flow) override;

    int Launches() const { return _launches; }

private:
    int _launches = 0;
};

}  // namespace platform
