/*
 * Turns a step that asks for painting into errands, one for each activation plate, and carries
 * them out: once painting mode has begun, a finger is drawn over the board until the exit button
 * shows, and that is tapped. An errand is done only when the guidance has moved on to another key.
 */
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "meta/paint/PaintActivationPlate.h"
#include "meta/paint/PaintManager.h"
#include "meta/paint/PaintUI.h"
#include "playtest/Chores.h"

namespace tools {
namespace {

constexpr float kWaitForMode = 6;
constexpr float kWaitForButton = 6;
/// Back and forth over the board, as shares of the screen, until Done shows.
constexpr Vec2 kStroke[] = {{0.25f, 0.45f}, {0.75f, 0.5f}, {0.3f, 0.55f}, {0.7f, 0.4f}};

void Paint(Hands& hands) {
    const Handle<meta::PaintManager> manager = Shared<meta::PaintManagerRefSO>().Instance();
    // Returning early leaves the errand undone, and Playtester lets it rest before it is tried
    // again.
    if (!manager || !hands.WaitUntil([&] { return manager->IsPainting(); }, kWaitForMode)) return;
    meta::PaintUI* screen = Shared<Scenes>().Find<meta::PaintUI>();
    if (!screen) return;
    hands.Wait(1);  // The camera glides over to the board.
    Input& input = Shared<Input>();
    const Vec2 size = Input::ScreenSize();
    input.Press(kStroke[0] * size);
    // A turn is four points of 0.3 seconds, so three take about 3.6. The button is looked for only
    // between turns.
    for (int turn = 0; turn < 3 && !screen->ExitButton().Object().IsActive(); ++turn) {
        for (const Vec2& point : kStroke) {
            input.Drag(point * size);
            hands.Wait(0.3f);
        }
    }
    input.Release();
    hands.Tap(screen->ExitButton(), kWaitForButton);
}

}  // namespace

void PaintBoards(const Survey& ranch, Errands& errands) {
    const meta::PaintUI* screen = Shared<Scenes>().Find<meta::PaintUI>();
    if (!screen || screen->ProgressToShowExit() != ranch.guidance.key) return;
    for (meta::PaintActivationPlate* plate : ranch.All<meta::PaintActivationPlate>()) {
        // Captured by value, because isDone runs after this function has returned.
        const std::string key = screen->ProgressToShowExit();
        errands.push_back({.name = "paint " + plate->Object().Path(),
                           .place = plate->Object(),
                           .isDone = [key] { return Guidance::Read().key != key; },
                           .patience = 8,
                           .act = Paint});
    }
}

}  // namespace tools
