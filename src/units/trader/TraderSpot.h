#pragma once

#include "core/Game.h"

namespace engine {
class Animator;
class NavObstacle;
}  // namespace engine

namespace units {

class Trader;
class TraderOrderRewardView;

/// The trader's cart, whose shutters stand open while he trades.
class TraderCart final : public Component {
public:
    struct Setup {
        Handle<Animator> animator;
        Handle<NavObstacle> obstacle;
    };

    explicit TraderCart(Setup setup) : _setup(std::move(setup)) {}

    void Open();
    void Close();
    void EnableObstacle();
    void DisableObstacle();

private:
    Setup _setup;
};

/// Where the trader stops. His cart, his price board and the place to stand appear when he first arrives, and go when
/// his last order is filled.
class TraderSpot final : public Component {
public:
    struct Setup {
        Handle<Trader> trader;
        Handle<TraderCart> cart;
        Handle<TraderOrderRewardView> rewardView;
        Handle<GameObject> plate;
    };

    explicit TraderSpot(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;

    void OnArrived();
    void OnOrderShown();
    void OnTradeCompleted();
    void ShowEnvironment();
    void HideEnvironment(bool instantly);

    Setup _setup;
    bool _environmentShown = false;
};

}  // namespace units
