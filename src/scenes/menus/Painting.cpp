#include "art/paint/Painting.h"
#include "core/Layers.h"
#include "core/localisation/TextLocalizer.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/paint/PaintableSurface.h"
#include "engine/render/ModelRenderer.h"
#include "meta/paint/PaintActivationPlate.h"
#include "meta/paint/PaintBrush.h"
#include "meta/paint/PaintManager.h"
#include "meta/paint/PaintUI.h"
#include "meta/paint/PaintableObject.h"
#include "scenes/level/Purchases.h"
#include "scenes/menus/Menus.h"
#include "scenes/quests/Pointers.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

using meta::PaintableObject;

/// The thing stands where its plate is, so that quests point there; the board is behind it.
constexpr Vec3 kBoardAt{0, 0, 3.4f};
constexpr Vec3 kPotsAt{-2.3f, 0, 2.7f};
/// What the board covers on the ground, posts and roof included, with the way round it.
constexpr Vec2 kFootprint{4.6f, 1.2f};
/// Round the board's face, so that the roof and the posts show too.
constexpr Vec2 kFramed{4.4f, 3.9f};
/// Below the buttons of painting mode, along the bottom of the screen.
constexpr float kButtonsRise = 90;
constexpr Vec2 kButtonSize{250, 96};
/// As many as the board's faces take on the largest paint texture, for strokes with smooth edges.
constexpr float kTexels = 80;

const std::string kRigName = "Painting";

/// The brush, the screen with Clear and Exit, and what runs painting mode: one for the whole ranch.
void BuildRig(Ranch& ranch, const std::string& drawKey) {
    GameObject& rig = ranch.Root().AddChild(kRigName);

    GameObject& brushRig = rig.AddChild("Brush rig");
    GameObject& brush = brushRig.AddChild("Brush");
    GameObject& shaken = brush.AddChild("Shake");
    ModelRenderer& model = AddModel(shaken, art::PaintBrush());
    model.Object().SetLayer(layer::kPreview);
    GameObject& ball = brush.AddChild("Paint");
    ball.Add<engine::PaintSphere>({.color = art::kBrushPaint});
    meta::PaintBrush& painter =
        brush.Add<meta::PaintBrush>({.rotatingTr = shaken,
                                     .mask = MaskOf(layer::kDefault),
                                     .model = model.Object().Add<Animator>({.graph = art::PaintBrushGraph()}),
                                     .paintSphere = ball.Get<engine::PaintSphere>(),
                                     .modelTr = model.Object(),
                                     .progressDraw = drawKey});
    brushRig.SetActive(false);

    GameObject& screen = ui::Screen(rig, "Paint screen", ui::order::kWindow).Object();
    CanvasGroup& group = ui::FadingGroup(screen);
    ui::Dimmer(group, 0);  // Clear, and catching the finger that paints, so that it reaches nothing under it.
    const auto button = [&](Vec2 anchor, float x, const char* text, ui::Hue hue) -> Button& {
        const ui::ButtonParts parts =
            ui::TextButton(group, "", hue, UiPlace::At(anchor, {x, kButtonsRise}, kButtonSize));
        Localize(parts.text, text);
        return parts.button;
    };
    Button& clear = button(anchor::kBottomLeft, 40 + kButtonSize.x / 2, "paint.clear", ui::Hue::Red);
    Button& exit = button(anchor::kBottomRight, -40 - kButtonSize.x / 2, "paint.exit", ui::Hue::Green);
    screen.Add<meta::PaintUI>(
        {.canvas = group, .exitButton = exit, .clearButton = clear, .progressToShowExit = drawKey});

    rig.Add<meta::PaintManager>({.paintObj = brushRig, .brush = painter});
    rig.Add<meta::PaintManagerRefSetter>();
}

void PaintingPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    const std::string drawKey = thing.Or("key", std::string());
    if (!ranch.Root().FindChild(kRigName)) BuildRig(ranch, drawKey);

    ranch.Clear(self, kFootprint + 1.f, kBoardAt);
    self.Add<NavObstacle>({.size = kFootprint, .center = {kBoardAt.x, kBoardAt.z + 0.05f}});
    AddStaticModel(self, art::PaintPots(), kPotsAt, 30);

    // Both looks show the one painting.
    GameObject& board = self.AddChild("Board", kBoardAt);
    GameObject& everyday = board.AddChild("Everyday");
    auto& shown = everyday.Add<engine::PaintableSurface>({.model = art::PaintBoard(), .texelsPerUnit = kTexels});
    GameObject& paintable = board.AddChild("Paintable");
    auto& painted = paintable.Add<engine::PaintableSurface>(
        {.model = art::PaintBoard(), .texelsPerUnit = kTexels, .texture = shown.SharedTexture()});
    paintable.SetLayer(layer::kDefault);
    everyday.SetLayer(layer::kPreview);  // Out of the brush's way, should both ever be on.

    GameObject& aim = board.AddChild("Aim", {0, art::kPaintBoardMiddle, 0});
    GameObject& camera = board.AddChild("Camera");
    camera.SetActive(false);
    camera.Add<VirtualCamera>({.follow = aim, .blendIn = 0.8f, .priority = 1});

    auto& object =
        board.Add<PaintableObject>({.paintableTexture = painted,
                                    .camera = camera,
                                    .displayName = thing.Or("name", std::string("Board")),
                                    .swapTo = everyday,
                                    .paintable = paintable,
                                    .file = "paintings/" + ranch.Name() + "-" + thing["id"].As<std::string>() + ".png",
                                    .frame = kFramed});

    level::ActivationPlate& plate = AddActivationPlate(self, kZero, BrushIcon());
    self.Add<meta::PaintActivationPlate>({.triggerFill = plate,
                                          .paintableObject = object,
                                          .progressToShow = thing.Or("show", std::string()),
                                          .pointedBy = drawKey});
    SetPointerTipOverSquare(self, kPlateSize);
    ranch.Clear(self, Vec2(kPlateSize));
    ranch.MustBeReachable(self);
}

}  // namespace

Sprite BrushIcon() {
    static const Sprite icon = art::sprites::ModelIcon(art::PaintBrush);
    return icon;
}

void AddPaintingPrefabs(PrefabCatalogue& prefabs) {
    prefabs["Painting"] = PaintingPrefab;
}

}  // namespace scenes
