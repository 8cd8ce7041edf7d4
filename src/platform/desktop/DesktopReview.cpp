/*
 * Completes both steps of a review before returning, so the caller receives futures that already
 * hold their result; a launch is also counted and logged.
 */
#include "platform/desktop/DesktopReview.h"

#include "engine/base/Log.h"

namespace platform {

engine::Future<ReviewFlow> DesktopReview::RequestFlow() {
    const engine::Completion<ReviewFlow> request;
    request.SetResult({.ticket = "desktop"});
    return request.GetFuture();
}

engine::Future<> DesktopReview::Launch(const ReviewFlow& /*flow*/) {
    ++_launches;
    engine::Log(engine::LogLevel::Info, "The store's review would open here; a desktop has none, so nothing opens");
    const engine::Completion<> sheet;
    sheet.SetResult();
    return sheet.GetFuture();
}

}  // namespace platform
