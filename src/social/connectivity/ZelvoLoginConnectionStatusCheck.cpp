/*
 * Probes the backend with one ping: any reply means online, an RPC failure offline.
 */
#include "social/connectivity/ZelvoLoginConnectionStatusCheck.h"

#include "social/proto/oxbrin.pb.h"
#include "social/service/OxbrinUtils.h"

namespace social {
namespace {

constexpr float kDefaultTimeoutSeconds = 10;

}  // namespace

Task<ConnectionStatus> ZelvoLoginConnectionStatusCheck::Check(CancellationToken cancellation) {
    const v1::PingRequest request;
    const CallOptions options{.deadline = OxbrinUtils::GetRequestTimeout(kDefaultTimeoutSeconds),
                              .cancellation = cancellation};
    try {
        co_await _channel->Call(rpc::kPing, request, options);
        co_return ConnectionStatus::Online;
    } catch (const RpcException&) {
        // Only `RpcException` is turned into a status; other exceptions go on to the caller, where
        // `ConnectivityChecker` handles them.
        co_return ConnectionStatus::Offline;
    }
}

}  // namespace social
