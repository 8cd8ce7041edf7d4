#pragma once

#include "level/piles/BaseWarehouse.h"
#include "level/plates/TagShake.h"

namespace engine {
class Text;
}

namespace core {
struct BuildingReceiptsSO;
struct TrolleyReceiptSO;
}  // namespace core

namespace level {

class ActivationPlate;
class Trolley;

/// The plate of a trolley that wants cargo as well as its fare. Standing on it opens the delivery, and what has been
/// delivered is saved. It pays and sets off once the goods, the money and the town's population are all there: when
/// the player stands on it, or as the last goods land while he is still there.
class TrolleyReceiptPlate final : public BaseWarehouse {
public:
    struct Setup {
        const TrolleyReceiptSO* trolleyReceipt = nullptr;
        const BuildingReceiptsSO* buildingReceipts = nullptr;  ///< None on a ranch without a town.
        Handle<Trolley> trolley;
        Handle<ActivationPlate> activationPlate;
        Handle<GameObject> itemDropTr;
        Handle<GameObject> canvas;
        std::vector<Handle<Text>> lines;  ///< One for each kind of goods on the receipt.
        Handle<Text> moneyText;
        Handle<Text> populationText;  ///< None without a town.
    };

    explicit TrolleyReceiptPlate(Setup setup) : _setup(std::move(setup)) {}

    /// It takes several kinds, and never gives any back.
    ResourceType Type() const override { return {}; }
    bool CanTake() const override { return false; }
    void MoveFromWarehouse(IConsumer& /*consumer*/) override {}

    bool IsNeeded(ResourceType type) const;
    bool CanAdd() const override { return _canDropItems; }
    bool MoveToWarehouse(IConsumer& consumer) override;
    Event<> OnItemAdded;

private:
    void OnCreated() override;

    void OnActivated();
    /// Goods have landed on the cart.
    void OnDelivered();
    bool CheckForCompletion();
    int Population() const;
    int RequiredPopulation() const;
    void Refresh();

    Setup _setup;
    TagShake _shake;
    bool _canDropItems = false;
};

}  // namespace level
