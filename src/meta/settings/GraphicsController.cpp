/*
 * Keeps the graphics level in the save, copies its row of render settings to the renderer and
 * tells listeners. The player's choice and the automatic raise both go through Choose, which marks
 * the automatic step as done, so it cannot override the player later.
 */
#include "meta/settings/GraphicsController.h"

#include <numeric>

#include "core/save/SaveFile.h"
#include "engine/render/RenderSettings.h"

namespace meta {
namespace {

constexpr int kMinutesToMeasure = 5;
constexpr float kSmoothFrameRate = 50;

/// By level.
constexpr RenderSettings kQualities[] = {
    {.shadows = false, .antiAliasing = false, .renderScale = 0.85f},
    {.shadows = true, .antiAliasing = true, .renderScale = 0.85f},
    {.shadows = true, .antiAliasing = true, .renderScale = 1},
};

SettingsSaveData& Saved() {
    return SaveFile::Instance().SettingsSaveData;
}

}  // namespace

GraphicsLevel GraphicsController::Level() {
    return GraphicsLevel(Saved().GraphicsLevel);
}

void GraphicsController::Choose(GraphicsLevel level) {
    Saved().GraphicsLevel = int(level);
    Saved().HasAutoSetGraphics = true;
    SetGraphics();
}

void GraphicsController::AutoSetGraphicsLevel() {
    if (Saved().HasAutoSetGraphics || SaveFile::Instance().playMinutes < kMinutesToMeasure) return;
    // Marked before the samples are looked at, so a save without any does not try again.
    Saved().HasAutoSetGraphics = true;
    const std::vector<float> rates = std::exchange(Saved().AverageFPS, {});
    if (rates.empty()) return;
    const float mean = std::accumulate(rates.begin(), rates.end(), 0.f) / float(rates.size());
    // Rates of 45, 52 and 56 average 51 and raise the level; an average of 49 leaves it alone.
    if (mean >= kSmoothFrameRate) Choose(GraphicsLevel::Normal);
}

void GraphicsController::SetGraphics() {
    const int level = Saved().GraphicsLevel;
    // A saved number outside the table leaves the renderer as it is, though listeners are still
    // told.
    if (level >= 0 && level < Count(kQualities)) Shared<RenderSettings>() = kQualities[level];
    OnGraphicsChanged.Invoke();
}

}  // namespace meta
