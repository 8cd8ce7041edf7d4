#include <gmock/gmock.h>

#include "core/localisation/LocalizerSyncer.h"
#include "core/save/SaveFile.h"
#include "core/tuning/LevelListSO.h"
#include "core/tuning/ProgressLists.h"
#include "engine/navigation/Navigation.h"
#include "level/plates/UpgradeModule.h"
#include "level/plates/UpgradePlate.h"
#include "scenes/ranch/Ranch.h"
#include "support/GameTest.h"

namespace scenes {
namespace {

/// Seconds; some buildings appear only when the camera has come to look at them.
constexpr float kAllCameraShows = 120;

/// The rules that would otherwise stall play silently, for every ranch that is built.
class RanchTest : public support::GameTest {
protected:
    /// Opens each ranch for the first time and has it checked.
    void ForEachRanch(const std::function<void(const TuningAssets&)>& check) {
        Launch();
        const std::vector<Level> levels = Shared<Tuning>().Global().Get<LevelListSO>().Levels;
        for (int index = 0; index < Count(levels); ++index) {
            if (!levels[index].isBuilt) continue;
            SCOPED_TRACE(levels[index].name);
            Start([&] {
                SaveFile::Instance().level = index;
                SaveFile::Instance().CreateCachedLevelData();
            });
            check(Shared<Tuning>().Ranch(levels[index].name));
        }
    }

    void BuyEverything() {
        for (level::UpgradePlate* plate : Shared<Scenes>().FindAll<level::UpgradePlate>()) {
            while (plate->HaveUpgrades()) plate->Module().Unlock();
        }
        RunFor(kAllCameraShows);
    }

    static void ExpectReachable(const GameObject& point, float tolerance) {
        const Vec3 position = point.Position();
        EXPECT_TRUE(Navigation::CanReach(Hero().Position(), position, tolerance))
            << point.Path() << " at " << position.x << ", " << position.z;
    }
};

TEST_F(RanchTest, EveryPlateHasAPriceAnUnlockEntryAndATranslatedName) {
    ForEachRanch([](const TuningAssets& assets) {
        OrderedSet<std::string> wordings;
        for (const LocalisationData& text : Shared<LocalizerSyncer>().Texts()) {
            wordings.Add(text.Items.ValueOr(SystemLanguage::English, ""));
        }
        const std::vector<level::UpgradePlate*> plates = Shared<Scenes>().FindAll<level::UpgradePlate>();
        EXPECT_FALSE(plates.empty());
        for (const level::UpgradePlate* plate : plates) {
            EXPECT_TRUE(assets.Get<PriceListSO>().GetItem(plate->Progress())) << plate->Progress();
            EXPECT_TRUE(assets.Get<UnlockListSO>().GetInfo(plate->Progress())) << plate->Progress();
            // A name without a text would show in English in every language.
            const std::string name = assets.Get<UpgradePlateNamesListSO>().GetName(plate->Progress());
            if (name.empty()) continue;
            EXPECT_TRUE(wordings.Contains(name) || wordings.Contains(LocalizerSyncer::GetCorrectedString(name)))
                << name;
        }
    });
}

TEST_F(RanchTest, WithEverythingBoughtEveryPointThatIsWalkedToCanBeReached) {
    ForEachRanch([this](const TuningAssets&) {
        BuyEverything();
        for (const Handle<GameObject>& point : The<RanchSurvey>().walkPoints) {
            if (point) ExpectReachable(*point, 0.1f);
        }
    });
}

}  // namespace
}  // namespace scenes
