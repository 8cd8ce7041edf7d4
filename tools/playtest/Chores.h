#pragma once

#include "core/kinds/ResourceType.h"
#include "core/kinds/RewardedType.h"
#include "engine/scene/Scenes.h"
#include "hands/Hands.h"
#include "playtest/Guidance.h"

namespace level {
class BackpackController;
class Player;
}  // namespace level

namespace tools {

/// One leg of a chore: walk somewhere and stand there until something holds. Errands follow from how the ranch stands
/// and from nothing remembered, so that any of them can be broken off.
struct Errand {
    std::string name;
    Handle<GameObject> place;  ///< It may move. None for an errand on the screen alone.
    Hands::Condition isDone;
    float reach = 0.3f;               ///< Near enough to the place.
    float patience = 4;               ///< Seconds to stand there.
    std::function<int()> count;       ///< While it rises, he stands there for another spell of patience.
    std::string key;                  ///< The progress key that it buys, if any.
    bool servesStep = false;          ///< It makes what the step waits for, wherever its arrows point.
    std::function<void(Hands&)> act;  ///< Done on arrival, for what takes more than standing.
    std::string photo;                ///< Pictured on arrival under this name, when pictures are taken.
};

using Errands = std::vector<Errand>;

/// The kinds of offer that he takes whenever they show, as his seed chose them: one player likes the HUD's boosts and
/// the chests, another hires every hand, and some seeds take each kind.
class OfferTastes {
public:
    /// Every kind.
    OfferTastes() = default;
    static OfferTastes Of(std::uint64_t seed);

    bool Likes(core::RewardedType type) const { return (_kinds & unsigned(type)) != 0; }
    /// Whether he taps a gauge on the HUD that calls for a hand, besides walking to the hand's spot.
    bool TapsGauges() const { return _gauges; }
    /// The kinds that he likes, by name.
    std::string Describe() const;

private:
    unsigned _kinds = ~0U;
    bool _gauges = true;
};

/// The ranch as the playtester sees it when he looks up from an errand.
/// It holds plain pointers, so it is good only until the next frame runs.
class Survey {
public:
    Survey();

    /// The components of that type that are not hidden.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> all;
        for (const auto& [type, components] : _shown) {
            if (!dynamic_cast<T*>(components.front())) continue;
            for (Component* component : components) all.push_back(static_cast<T*>(component));
        }
        return all;
    }
    template <class T>
    T* First() const {
        const std::vector<T*> all = All<T>();
        return all.empty() ? nullptr : all.front();
    }

    const Guidance guidance = Guidance::Read();
    bool buysAhead = false;  ///< Of the quests that will ask for it.
    OfferTastes tastes;

private:
    void Add(const GameObject& object);

    std::vector<std::pair<const std::type_info*, std::vector<Component*>>> _shown;
};

level::Player& Hero();
/// What he carries on his back.
level::BackpackController& Stack();

/// A kind of work. It adds the errands that it has for the player just now.
using Chore = void (*)(const Survey&, Errands&);

// With the animals
void LeadRopedAnimal(const Survey& ranch, Errands& errands);
void PutDownArmful(const Survey& ranch, Errands& errands);
void RideToBuyerAndHome(const Survey& ranch, Errands& errands);
void FetchHay(const Survey& ranch, Errands& errands);
/// Troughs of goods other than hay, filled from the stack.
void FillTroughsFromStack(const Survey& ranch, Errands& errands);
void PickUpNewborns(const Survey& ranch, Errands& errands);
void RopeWaitingAnimals(const Survey& ranch, Errands& errands);
void SaddleUp(const Survey& ranch, Errands& errands);

// With goods
void BuildHouse(const Survey& ranch, Errands& errands);
void BuildTown(const Survey& ranch, Errands& errands);
void LoadTrolley(const Survey& ranch, Errands& errands);
void DeliverGoods(const Survey& ranch, Errands& errands);
void FetchOrderedGoods(const Survey& ranch, Errands& errands);
void FetchGoods(const Survey& ranch, Errands& errands);
/// Goods that something other than the market waits for: from the piles, the fields or the factories that make them.
void FetchForTheStack(const Survey& ranch, core::ResourceType goods, Errands& errands);
void DrivePlow(const Survey& ranch, Errands& errands);
void GatherCropsAtHand(const Survey& ranch, Errands& errands);
void WorkFields(const Survey& ranch, Errands& errands);
void PickUpGifts(const Survey& ranch, Errands& errands);
void TalkToPeople(const Survey& ranch, Errands& errands);
void DigPits(const Survey& ranch, Errands& errands);
/// With sheriff badges in hand, goes to the diorama house and stands in its entrance until the screen opens.
void BuildDioramas(const Survey& ranch, Errands& errands);
/// The diorama screen is open: he went there to build, or he stopped on the house's entrance on his way elsewhere.
bool IsAtDioramas();
/// Builds what his badges pay for on the open diorama screen, and closes it. `look` is told when there is something
/// to see: the screen as it has opened, and the badges in flight.
void BuildOn(Hands& hands, const std::function<void(const std::string&)>& look);
/// Once on a ranch whose skins house is open, when his nuggets buy an outfit or a coat there: walks in, buys the
/// cheapest and walks out.
void VisitSkinsHouse(const Survey& ranch, Errands& errands);
/// Walks to the missions' notice board while its sign says that a mission is done, and claims it there.
void ClaimDailyMissions(const Survey& ranch, Errands& errands);
/// In the open shop, claims every mission done and the calendar's reward of the day, going to their pages when their
/// tabs ask for it. Says whether he claimed anything.
bool ClaimWhatTheShopOffers(Hands& hands);
/// Paints the board that the quest asks for, by dragging over it, and leaves by Done.
void PaintBoards(const Survey& ranch, Errands& errands);

/// Fishes where the quest or the lack of money asks for fish: touches as the fish bites, and leaves by Exit.
void GoFishing(const Survey& ranch, Errands& errands);
/// While he stays at a fishing spot, from the walk to its point to the walk back, his stick is held, and that is no
/// popup.
bool IsFishing();
/// A stay that he came upon on his way, as he stopped on a spot's plate: he fishes it out as one that he meant.
void FishOn(Hands& hands);

// In the mine
void WorkTheMine(const Survey& ranch, Errands& errands);

// With the birds
void TendBirds(const Survey& ranch, Errands& errands);
void CatchBirds(const Survey& ranch, Errands& errands);
/// A bird of that kind for a factory that makes it into goods, whatever the flock needs, so long as it keeps two.
void CatchBirdFor(const Survey& ranch, core::ResourceType bird, Errands& errands);

// With bandits
void ChaseBandits(const Survey& ranch, Errands& errands);
void JailCaptives(const Survey& ranch, Errands& errands);

// With offers on the ranch
/// Walks to the offers that stand on the ranch and that he likes: the hands at their spots, the sheriff, the building
/// materials' piles, the golden boots, the chests and the birds' spawners; he takes each with a ticket or a video.
void TakeWorldOffers(const Survey& ranch, Errands& errands);
/// Sells the golden newborn in his arms, for a ticket or a video, as soon as the HUD offers it.
void SellGoldenBaby(const Survey& ranch, Errands& errands);
/// Digs a golden pit and catches the golden pig, and takes them for a ticket or a video.
void TakeGoldenOffers(const Survey& ranch, Errands& errands);
/// Seconds that he reads an offer's popup, once it is open, before he takes it.
inline constexpr float kReadingTime = 1;
using OfferLook = std::function<void(const std::string&)>;
/// Names to `look` each rewarded placement in sight, by a name of its own: the offers' popups once their buttons have
/// popped in, the HUD's offers, timers and gauges, and, while no window covers the ranch, what it offers or has hired
/// well inside the picture.
void LookAtOffers(const OfferLook& look);
/// Once an offer's popup is open, whichever of the two, within `patience` seconds: takes it with a ticket when he has
/// one, or else watches the video, and waits for it to close. Says whether it opened.
bool AcceptOffer(Hands& hands, float patience = 3);

// With money
void CollectTakings(const Survey& ranch, Errands& errands);
void Buy(const Survey& ranch, Errands& errands);

}  // namespace tools
