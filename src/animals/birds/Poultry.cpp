/*
 * Shared helpers for the bird buildings: random ground points, boosted durations, saved timers and
 * build reports.
 */
#include "animals/birds/Poultry.h"

#include "core/analytics/Analytics.h"
#include "core/common/Extensions.h"
#include "core/save/SaveFile.h"

namespace animals {

Vec3 RandomPointIn(const Areas& areas) {
    return GetRandomFromBounds(areas.at(Rng().Range(0, Count(areas))), 0);
}

float BoostedForBirds(float seconds) {
    const SaveFile& save = SaveFile::Instance();
    // The two boosts are percentages that are added before dividing. With 25 and 25 the divisor is
    // 1.5, so 60 seconds become 40.
    return seconds / (1 + (save.xpData.BoostBirds + float(save.overallBoost)) / 100);
}

std::shared_ptr<DurationData> SavedTimer(SharedRecords<DurationData>& timers, const std::string& key) {
    for (const std::shared_ptr<DurationData>& timer : timers) {
        if (timer->Index == key) return timer;
    }
    return AddRecord(timers, {.Index = key});
}

void ReportBirdBuilding(const std::string& key) {
    std::string name = Analytics::Underscored(key);
    for (const std::string_view word : {"Upgrade", "Bird"}) {
        // The search resumes where the word was cut out, so repeated occurrences go too.
        for (size_t at = name.find(word); at != name.npos; at = name.find(word, at)) name.erase(at, word.size());
    }
    Analytics::Design("Build_birds", "Name", name);
}

}  // namespace animals
