#pragma once

#include "level/plates/TagShake.h"
#include "level/trolley/TrolleyCar.h"

namespace engine {
class Text;
}

namespace core {
struct BuildingReceiptsSO;
struct PriceListSO;
}  // namespace core

namespace level {

class ActivationPlate;
class SimpleProgressCaller;
class UpgradeModule;

/// The way out of a ranch. The player pays the fare on its plate, everybody climbs aboard, it rolls away and the map
/// opens. Where the ranch has a town, that must stand first.
class Trolley final : public Component {
public:
    struct Setup {
        Handle<TrolleyCar> car;
        std::vector<Handle<Animator>> passengers;
        Handle<GameObject> seatCam;
        Handle<GameObject> moveCam;
        Handle<GameObject> movePoint;
        float delayBeforeMove = 0.5f;
        float moveSpeed = 2;
        float showMapIn = 1.5f;
        Handle<UpgradeModule> upgradeModule;  ///< Its key has the price, and counts the departure.
        const PriceListSO* priceList = nullptr;
        const BuildingReceiptsSO* buildingReceipts = nullptr;
        Handle<ActivationPlate> activationPlate;  ///< None where a receipt plate takes the fare.
        Handle<GameObject> canvas;
        Handle<Text> costText;
        Handle<Text> populationText;
        Handle<SimpleProgressCaller> onCollectProgress;
        std::string trolleyTutorial;
    };

    explicit Trolley(Setup setup) : _setup(std::move(setup)) {}

    /// 0 for a key without a price.
    int GetCost() const;
    /// Takes the fare, which the caller has checked, and sets off.
    void PayAndSeat();
    bool IsBoarded() const { return _isIn; }

private:
    void OnCreated() override;
    void OnFrame() override;

    bool CanPay() const;
    void OnEntered();
    void OnNoMoney();
    void OnInteractionComplete();
    void Seat();
    void FinishLevel() const;
    Routine BoardAndLeave();

    Setup _setup;
    TagShake _shake;
    bool _isIn = false;
    bool _isClearedUp = false;
};

}  // namespace level
