#pragma once

#include <vector>

#include "social/providers/IAuthProvider.h"

namespace social {

/// An entry of the queue. It owns one provider and hands out the same one every time.
class AuthProviderAsset {
public:
    virtual ~AuthProviderAsset() = default;

    virtual IAuthProvider& GetAuthProvider() = 0;
};

template <class Provider>
class AuthProviderAssetOf final : public AuthProviderAsset {
public:
    Provider& GetAuthProvider() override { return _provider; }

private:
    Provider _provider;
};

/// The providers that the automatic login tries, in order: the first signs in, later ones are linked to its account.
class AuthProvidersQueue {
public:
    using Assets = std::vector<std::shared_ptr<AuthProviderAsset>>;

    explicit AuthProvidersQueue(Assets assets = {}) : _queue(std::move(assets)) {}

    const Assets& QueueProviderAssets() const { return _queue; }
    void SetAuthProviders(Assets assets) { _queue = std::move(assets); }

    std::vector<IAuthProvider*> QueueProviders() const {
        std::vector<IAuthProvider*> providers;
        for (const auto& asset : _queue) providers.push_back(&asset->GetAuthProvider());
        return providers;
    }

private:
    Assets _queue;
};

}  // namespace social
