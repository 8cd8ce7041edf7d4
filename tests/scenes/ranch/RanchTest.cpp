#include <fstream>
#include <regex>

#include <fmt/format.h>

#include "animals/birds/ReleaseBirdsButton.h"
#include "art/buildings/BuildingKit.h"
#include "core/Layers.h"
#include "core/currencies/CurrencyViews.h"
#include "core/events/Channels.h"
#include "core/fillbars/TriggerFillBar.h"
#include "core/inventory/InventoryItem.h"
#include "core/inventory/InventoryViews.h"
#include "core/localisation/LocalizerSyncer.h"
#include "core/localisation/TextLocalizer.h"
#include "core/popups/CloseBackground.h"
#include "core/save/PlayerRecords.h"
#include "core/save/SaveFile.h"
#include "core/tickets/TicketsTutorial.h"
#include "core/tuning/DialogueContainerSO.h"
#include "core/tuning/LevelListSO.h"
#include "core/tuning/ProgressLists.h"
#include "core/tuning/TraderSettingsSO.h"
#include "core/tuning/WorkerUpgrades.h"
#include "core/widgets/FeedbackBanner.h"
#include "core/xp/XpLevelsSO.h"
#include "core/xp/XpUI.h"
#include "economy/fields/FarmPlowCar.h"
#include "economy/town/Building.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/model/Outlines.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScreenFit.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiSystem.h"
#include "level/carrying/BackpackController.h"
#include "level/piles/Warehouse.h"
#include "level/plates/ActivationPlate.h"
#include "level/plates/UpgradeModule.h"
#include "level/plates/UpgradePlate.h"
#include "level/player/Player.h"
#include "level/riding/DismountButton.h"
#include "level/ropes/LetGoButton.h"
#include "level/visuals/PlainSight.h"
#include "level/zones/ZoneHighlight.h"
#include "meta/map/MapOpenButton.h"
#include "meta/upgrades/UpgradeItemUI.h"
#include "progression/characters/DialogueController.h"
#include "progression/guides/HintLine.h"
#include "progression/quests/QuestArrows.h"
#include "progression/quests/QuestBubble.h"
#include "progression/quests/QuestTargets.h"
#include "progression/quests/QuestUI.h"
#include "progression/quests/QuestsController.h"
#include "progression/tutorial/TutorialListSO.h"
#include "progression/tutorial/TutorialStepController.h"
#include "progression/tutorial/TutorialViews.h"
#include "rewarded/safes/BuyZoneMoneySafe.h"
#include "scenes/hud/Hud.h"
#include "scenes/hud/Icons.h"
#include "scenes/level/GroundCards.h"
#include "scenes/level/Items.h"
#include "scenes/level/Piles.h"
#include "scenes/level/Purchases.h"
#include "scenes/player/PlayerPrefabs.h"
#include "scenes/ranch/Ranch.h"
#include "scenes/ui/Widgets.h"
#include "support/GameTest.h"
#include "units/trader/TraderViews.h"

namespace scenes {
namespace {

namespace fs = std::filesystem;

/// Seconds; some buildings appear only when the camera has come to look at them.
constexpr float kAllCameraShows = 120;

/// The smallest share of its size that a label may shrink its text to, in any language.
constexpr float kReadableShare = 0.65f;

/// In pixels, from the bottom left.
std::string Describe(const Rect& area) {
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", area.min.x, area.min.y, area.max.x, area.max.y);
}

/// In screen canvas units, how far two pieces of the HUD may overlap at their edges.
constexpr float kTouchingEdges = 2.5f;

/// The window sizes at which every text has to fit and the HUD's pieces keep apart: upright phones, short and tall,
/// and landscape screens, with tablets and phones of 16 : 10 and 4 : 3 both ways up.
constexpr Vec2 kScreens[] = {{540, 960},  {1080, 2400}, {1280, 720}, {2400, 1080},
                             {800, 1280}, {1280, 800},  {768, 1024}, {1024, 768}};

/// A label, and every English wording that the game may hand it.
struct Wordings {
    const Text* label = nullptr;
    std::vector<std::string> english;
};

std::vector<std::string> Joined(std::initializer_list<const std::vector<std::string>*> lists) {
    std::vector<std::string> all;
    for (const auto* list : lists) all.insert(all.end(), list->begin(), list->end());
    return all;
}

/// The labels of the ranch that show wordings of its content, each with all it may show.
std::vector<Wordings> ContentWordings(const TuningAssets& assets) {
    const Scenes& scenes = Shared<Scenes>();
    std::vector<Wordings> all;
    const auto add = [&](const Text* label, std::vector<std::string> english) {
        std::erase(english, "");
        all.push_back({label, std::move(english)});
    };

    std::vector<std::string> steps,
        hints{progression::HintLine::Setup().savingUpText, progression::HintLine::Setup().ticketsText};
    for (const progression::TutorialInfo& step : Shared<progression::TutorialListSO>().Steps) {
        steps.push_back(step.Description);
        hints.push_back(step.Hint);
    }
    std::vector<std::string> quests{progression::QuestUI::Setup().completedText}, bubbles;
    hints.push_back(Shared<progression::QuestListSO>().SavingUp.Hint);
    for (const progression::Quest& quest : Shared<progression::QuestListSO>().Quests) {
        quests.push_back(quest.DisplayDescription);
        for (const progression::QuestData& step : quest.Steps()) {
            bubbles.push_back(step.BubbleText);
            hints.push_back(step.Hint);
        }
    }
    std::vector<std::string> titles{XpSaveData().HeroName};
    for (const XpItem& level : Shared<XpLevelsSO>().List) titles.push_back(level.HeroName);
    for (const auto* view : scenes.FindAll<progression::TutorialDescription>()) add(view->DescriptionLabel(), steps);
    for (const auto* view : scenes.FindAll<progression::HintLine>()) add(view->Label(), hints);
    for (const auto* view : scenes.FindAll<progression::QuestUI>()) add(view->DescriptionLabel(), quests);
    for (const auto* view : scenes.FindAll<progression::QuestBubble>()) add(view->DescriptionLabel(), bubbles);
    for (const auto* view : scenes.FindAll<XpUI>()) add(view->HeroNameLabel(), titles);

    for (const auto* talker : scenes.FindAll<progression::DialogueController>()) {
        const DialogueContainerSO& said = talker->Dialogue();
        add(talker->Label(), Joined({&said.BeforeQuestPhrases, &said.QuestPhrases, &said.AfterQuestPhrases,
                                     &said.AnotherQuestRunPhrases}));
    }
    if (const auto* trader = assets.Find<TraderSettingsSO>()) {
        for (const auto* view : scenes.FindAll<units::TraderDialogue>()) add(view->Label(), trader->OpeningPhrases);
    }
    if (const auto* names = assets.Find<UpgradePlateNamesListSO>()) {
        std::vector<std::string> plates;
        for (const auto& [key, name] : names->Items) plates.push_back(name);
        for (const auto* plate : scenes.FindAll<level::UpgradePlate>()) add(plate->NameLabel(), plates);
    }
    if (const auto* upgrades = assets.Find<LevelWorkerUpgrades>()) {
        std::vector<std::string> workers, effects;
        for (const auto& [worker, byType] : upgrades->WorkersUpgrades) {
            for (const auto& [type, upgrade] : byType) {
                workers.push_back(upgrade.Name);
                effects.push_back(upgrade.Description);
            }
        }
        for (const auto* row : scenes.FindAll<meta::WorkerUpgradeItemUI>()) {
            add(row->NameLabel(), workers);
            add(row->DescriptionLabel(), effects);
        }
    }
    return all;
}

/// Those of the content, and each label that code binds to a text of the table, with that text.
std::vector<Wordings> AllWordings(const TuningAssets& assets) {
    std::vector<Wordings> all = ContentWordings(assets);
    for (const TextLocalizer* localizer : Shared<Scenes>().FindAll<TextLocalizer>()) {
        all.push_back({localizer->Object().Find<Text>(), {}});
    }
    return all;
}

/// The text of the table with that English wording, as the labels look it up.
const LocalisationData* ByEnglish(const std::string& wording) {
    for (const std::string& form : {wording, LocalizerSyncer::GetCorrectedString(wording)}) {
        for (const LocalisationData& text : Shared<LocalizerSyncer>().Texts()) {
            if (text.Items.At(SystemLanguage::English) == form) return &text;
        }
    }
    return nullptr;
}

const LocalisationData* ById(const std::string& id) {
    for (const LocalisationData& text : Shared<LocalizerSyncer>().Texts()) {
        if (text.Id == id) return &text;
    }
    return nullptr;
}

/// The literals of the game's sources that look like ids of texts: a feature's name of the table, a dot and more.
/// The sources lie beside the content that the tests read.
std::vector<std::string> IdsInTheCode() {
    std::set<std::string> features;
    for (const LocalisationData& text : Shared<LocalizerSyncer>().Texts())
        features.insert(text.Id.substr(0, text.Id.find('.')));
    const std::regex literal(R"re("([a-z]+)\.([A-Za-z_]+(?:\.[A-Za-z_]+)*)")re");
    const std::set<std::string> fileKinds{"yaml", "json", "data"};
    const fs::path sources = fs::canonical(fs::read_symlink("/proc/self/exe").parent_path() / "content") / ".." / "src";
    std::vector<std::string> ids;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(sources)) {
        if (file.path().extension() != ".cpp" && file.path().extension() != ".h") continue;
        std::ifstream stream(file.path());
        const std::string code{std::istreambuf_iterator<char>(stream), {}};
        for (auto match = std::sregex_iterator(code.begin(), code.end(), literal); match != std::sregex_iterator();
             ++match) {
            const std::string rest = (*match)[2];
            if (!features.contains((*match)[1]) || fileKinds.contains(rest.substr(rest.rfind('.') + 1))) continue;
            ids.push_back((*match)[1].str() + "." + rest);
        }
    }
    EXPECT_FALSE(ids.empty()) << "no sources at " << sources;
    return ids;
}

/// Whether a label shows `pattern` with its slots filled in.
bool Matches(std::string_view shown, std::string_view pattern) {
    const std::size_t slot = pattern.find('{');
    if (slot == pattern.npos || slot + 2 >= pattern.size() || pattern[slot + 2] != '}') return shown == pattern;
    if (!shown.starts_with(pattern.substr(0, slot))) return false;
    const std::string_view rest = pattern.substr(slot + 3);
    for (std::size_t at = slot; at <= shown.size(); ++at) {
        if (Matches(shown.substr(at), rest)) return true;
    }
    return false;
}

/// Two letters in a row make a word that a player would read.
bool HasWords(std::string_view text) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (isLetter(text[at - 1]) && isLetter(text[at])) return true;
    }
    return false;
}

std::vector<std::string> Slots(const std::string& text) {
    std::vector<std::string> slots;
    for (std::size_t at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) {
        if (at + 2 < text.size() && text[at + 2] == '}') slots.push_back(text.substr(at, 3));
    }
    std::ranges::sort(slots);
    return slots;
}

/// The text as a label would show it, with a wide number in each placeholder.
std::string Filled(const std::string& text) {
    std::string filled = text;
    for (std::size_t at = filled.find('{'); at != filled.npos; at = filled.find('{', at + 1)) {
        if (at + 2 < filled.size() && filled[at + 2] == '}') filled.replace(at, 3, "88:88");
    }
    return filled;
}

/// Where a label would set a text: the share of the label's own font size that it shrinks to.
float FittedShare(const Text& label, const std::string& text) {
    return TextBlock(Filled(text), label.Style(), label.Frame().Size()).fontSize / label.Style().size;
}

/// The last line of a wrapped text when it holds a single word, to which the line above could have passed its own last
/// word and still been the longer line; else nothing.
std::string LoneWord(const Text& label, const std::string& text) {
    const std::string filled = Filled(text);
    std::vector<std::size_t> starts;  // Of each character, in bytes.
    for (std::size_t at = 0; at < filled.size(); ++at) {
        if ((filled[at] & 0xC0) != 0x80) starts.push_back(at);
    }
    starts.push_back(filled.size());
    const TextBlock block(filled, label.Style(), label.Frame().Size());
    // Each word as first and last character.
    std::vector<std::vector<std::pair<int, int>>> lines;
    const TextBlock::Letter* previous = nullptr;
    for (const TextBlock::Letter& letter : block.letters) {
        const bool isNewLine = !previous || letter.pen.y != previous->pen.y;
        if (isNewLine) lines.emplace_back();
        if (isNewLine || letter.index != previous->index + 1) lines.back().emplace_back(letter.index, letter.index);
        lines.back().back().second = letter.index;
        previous = &letter;
    }
    if (lines.size() < 2 || lines.back().size() != 1 || lines[lines.size() - 2].size() < 2) return {};
    const auto span = [&](int first, int last) {
        return filled.substr(starts[first], starts[last + 1] - starts[first]);
    };
    const auto width = [&](const std::string& words) {
        return TextBlock::Measure(words, label.Style().Sized(block.fontSize), 1e6f).x;
    };
    const auto& above = lines[lines.size() - 2];
    const auto [first, last] = lines.back().front();
    const std::string alone = span(first, last);
    const bool couldShare =
        width(span(above.back().first, last)) <= width(span(above.front().first, above.end()[-2].second));
    return couldShare ? alone : std::string();
}

/// Whether two convex outlines on the screen overlap. They are apart when one of the directions across their edges
/// keeps their shadows apart; an edge of no length, such as a triangle's seen edge-on, gives none.
bool ConvexShapesMeet(const std::vector<Vec2>& one, const std::vector<Vec2>& other) {
    std::vector<Vec2> axes;
    for (const std::vector<Vec2>* shape : {&one, &other}) {
        for (std::size_t i = 0; i < shape->size(); ++i) {
            const Vec2 edge = (*shape)[(i + 1) % shape->size()] - (*shape)[i];
            if (glm::dot(edge, edge) > 1e-6f) axes.emplace_back(-edge.y, edge.x);
        }
    }
    const auto shadow = [](const std::vector<Vec2>& points, Vec2 axis) {
        Vec2 span(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
        for (const Vec2& point : points) {
            span = {std::min(span.x, glm::dot(point, axis)), std::max(span.y, glm::dot(point, axis))};
        }
        return span;
    };
    return std::ranges::none_of(axes, [&](Vec2 axis) {
        const Vec2 oneShadow = shadow(one, axis);
        const Vec2 otherShadow = shadow(other, axis);
        return oneShadow.y <= otherShadow.x || otherShadow.y <= oneShadow.x;
    });
}

/// A plate's four corners as the camera sees them, around its middle.
std::vector<Vec2> PlateCorners(const GameObject& plate, Vec3 middle) {
    std::vector<Vec2> corners;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        const Vec3 offset = plate.Rotation() * Vec3(corner.x, 0, corner.y) * (kPlateSize / 2);
        corners.emplace_back(Camera::Main().WorldToScreen(middle + offset));
    }
    return corners;
}

/// Whether `area`, in pixels, covers any of a plate whose middle is at `middle`, as the camera sees its four corners:
/// the rectangle around a plate turned on the ground holds bare ground at its corners.
bool CoversPlate(const Rect& area, const GameObject& plate, Vec3 middle) {
    return ConvexShapesMeet(PlateCorners(plate, middle),
                            {area.min, {area.min.x, area.max.y}, area.max, {area.max.x, area.min.y}});
}

/// The outline of a label's letters on a plate as the camera sees it: a text that fits stands in the middle of its
/// label, narrower than it; one that does not shrinks into it.
std::vector<Vec2> LetteringSeen(const Text& label) {
    const Vec2 frame = label.Frame().Size();
    const Vec2 preferred = label.PreferredSize();
    const float shrunk = std::min({1.f, frame.x / preferred.x, frame.y / preferred.y});
    const Vec2 half = preferred * shrunk / frame / 2.f;
    std::vector<Vec2> corners;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        corners.push_back(label.Frame().ScreenPoint(anchor::kCenter + corner * half));
    }
    return corners;
}

std::vector<Vec2> RectangleSeen(const UiRect& rect) {
    return {rect.ScreenPoint(anchor::kBottomLeft), rect.ScreenPoint(anchor::kTopLeft),
            rect.ScreenPoint(anchor::kTopRight), rect.ScreenPoint(anchor::kBottomRight)};
}

/// The rules that would otherwise stall play silently, for every ranch that is built.
class RanchTest : public support::GameTest {
protected:
    /// Opens each ranch for the first time and has it checked.
    void BuyEverything() {
        for (level::UpgradePlate* plate : Shared<Scenes>().FindAll<level::UpgradePlate>()) {
            while (plate->HaveUpgrades()) plate->Module().Unlock();
        }
        RunFor(kAllCameraShows);
    }

    /// Has the ranch checked before anything is bought, after each purchase that a plate on show offers, and with
    /// everything bought: what a yard or house looks like at a level between its first and its last counts as well.
    void ForEachStageOfBuying(const std::function<void(const std::string& stage)>& check) {
        RunFor(kAllCameraShows);  // Some buildings show only once the camera has come to them.
        for (int bought = 0;; ++bought) {
            check(fmt::format("after {} purchases", bought));
            const std::vector<level::UpgradePlate*> plates = Shared<Scenes>().FindAll<level::UpgradePlate>();
            const auto onSale = std::ranges::find_if(plates, [](const level::UpgradePlate* plate) {
                const Collider* tag = plate->Object().FindInChildren<Collider>();
                return plate->HaveUpgrades() && tag && tag->IsActiveAndEnabled();
            });
            if (onSale == plates.end()) break;
            (*onSale)->Module().Unlock();
            RunFor(6);
        }
        BuyEverything();
        check("with everything bought");
    }

    /// The triggers that the hero sets off, of every square and spot on the ground that he can step on now.
    static std::vector<const Collider*> ActiveCards() {
        std::vector<const Collider*> cards;
        const auto add = [&](const Component* owner) {
            for (const Component* part : owner->Object().Components()) {
                const auto* trigger = dynamic_cast<const Collider*>(part);
                if (trigger && trigger->IsTrigger() && trigger->IsActiveAndEnabled() && Hero().IsIn(trigger->Mask())) {
                    cards.push_back(trigger);
                }
            }
        };
        const Scenes& scenes = Shared<Scenes>();
        for (const auto* zone : scenes.FindAll<level::ZoneHighlight>()) add(zone);
        for (const auto* plate : scenes.FindAll<level::ActivationPlate>()) add(plate);
        for (const auto* zone : scenes.FindAll<TriggerFillBar>()) add(zone);
        for (const auto* spot : scenes.FindAll<TicketsTutorialSpot>()) add(spot);
        for (const auto* prize : scenes.FindAll<InventoryItem>()) add(prize);
        return cards;
    }

    static float GapXZ(const Bounds& a, const Bounds& b) {
        const float x = std::max({a.min.x - b.max.x, b.min.x - a.max.x, 0.f});
        const float z = std::max({a.min.z - b.max.z, b.min.z - a.max.z, 0.f});
        return std::hypot(x, z);
    }

    static void ExpectReachable(const GameObject& point, float tolerance) {
        const Vec3 position = point.Position();
        EXPECT_TRUE(Navigation::CanReach(Hero().Position(), position, tolerance))
            << point.Path() << " at " << position.x << ", " << position.z;
    }
};

TEST_F(RanchTest, EveryPlateHasAPriceAndAnUnlockEntry) {
    ForEachRanch([](const TuningAssets& assets) {
        const std::vector<level::UpgradePlate*> plates = Shared<Scenes>().FindAll<level::UpgradePlate>();
        EXPECT_FALSE(plates.empty());
        for (const level::UpgradePlate* plate : plates) {
            EXPECT_TRUE(assets.Get<PriceListSO>().GetItem(plate->Progress())) << plate->Progress();
            EXPECT_TRUE(assets.Get<UnlockListSO>().GetInfo(plate->Progress())) << plate->Progress();
        }
    });
}

TEST_F(RanchTest, EveryRanchIsEnteredOnceForTheFirstTime) {
    // Only the first ranch's own start or an arriving trolley marks the visit; without one, every later entry would
    // hand out the starting money again.
    ForEachRanch([](const TuningAssets&) { EXPECT_FALSE(SaveFile::Instance().isNewLevelLoadingFirstTime()); });
}

TEST_F(RanchTest, WithEverythingBoughtEveryPointThatIsWalkedToCanBeReached) {
    ForEachRanch([this](const TuningAssets&) {
        BuyEverything();
        for (const Handle<GameObject>& point : The<RanchSurvey>().walkPoints) {
            if (point) ExpectReachable(*point, 0.1f);
        }
    });
}

/// Where something that stops the hero stands on the ground, to measure the gaps between two of them: an outline, a
/// segment or a point, grown all round by a radius.
struct GroundPlan {
    Outline outline;
    float radius = 0;
    std::string name;

    static GroundPlan Of(const NavObstacle& obstacle) {
        const NavObstacle::Footprint footprint = obstacle.Measure();
        if (footprint.radius == 0) return {.outline = footprint.ToOutline(), .name = obstacle.Object().Path()};
        return {.outline = {{footprint.center.x, footprint.center.z}},
                .radius = footprint.radius,
                .name = obstacle.Object().Path()};
    }

    /// How far a point is from it; 0 inside.
    float DistanceTo(Vec2 point) const {
        if (outline.size() >= 3 && engine::DistanceTo(outline, point) == 0) return 0;
        float nearest = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < outline.size(); ++i) {
            nearest = std::min(nearest, glm::distance(point, Nearest(outline[i], Next(i), point)));
        }
        return std::max(nearest - radius, 0.f);
    }

    Vec2 Next(std::size_t i) const { return outline[(i + 1) % outline.size()]; }

    static Vec2 Nearest(Vec2 from, Vec2 to, Vec2 point) {
        const Vec2 side = to - from;
        const float share = glm::dot(side, side) > 0 ? Clamp01(glm::dot(point - from, side) / glm::dot(side, side)) : 0;
        return from + side * share;
    }

    static bool Cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
        const auto turn = [](Vec2 o, Vec2 p, Vec2 q) {
            const float z = (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
            return z > 0 ? 1 : z < 0 ? -1 : 0;
        };
        return turn(a, b, c) * turn(a, b, d) < 0 && turn(c, d, a) * turn(c, d, b) < 0;
    }
};

/// The open stretch between two of them at its narrowest, on the world's (x, z).
struct Gap {
    float width = 0;
    Vec2 middle{0};
    Vec2 across{0};  ///< From the first towards the second.

    /// Points along the open stretch from one side to the other, short of where it meets either.
    std::vector<Vec2> Stretch(float shortOfSides) const {
        constexpr int kSteps = 8;
        std::vector<Vec2> points;
        const float half = width / 2 - shortOfSides;
        for (int i = 0; i <= kSteps && half > 0; ++i) {
            points.push_back(middle + across * half * (2 * float(i) / kSteps - 1));
        }
        return points;
    }
};

Gap GapBetween(const GroundPlan& one, const GroundPlan& other) {
    for (const auto& [inner, outer] : {std::pair(&one, &other), std::pair(&other, &one)}) {
        for (const Vec2& corner : inner->outline) {
            if (outer->DistanceTo(corner) == 0) return {0, corner};
        }
    }
    float nearest = std::numeric_limits<float>::infinity();
    Vec2 from{0}, to{0};
    const auto consider = [&](Vec2 a, Vec2 b) {
        if (glm::distance(a, b) < nearest) std::tie(nearest, from, to) = std::tuple(glm::distance(a, b), a, b);
    };
    for (std::size_t i = 0; i < one.outline.size(); ++i) {
        const Vec2 a = one.outline[i], b = one.Next(i);
        for (std::size_t j = 0; j < other.outline.size(); ++j) {
            const Vec2 c = other.outline[j], d = other.Next(j);
            if (GroundPlan::Cross(a, b, c, d)) return {0, a};
            consider(a, GroundPlan::Nearest(c, d, a));
            consider(b, GroundPlan::Nearest(c, d, b));
            consider(GroundPlan::Nearest(a, b, c), c);
            consider(GroundPlan::Nearest(a, b, d), d);
        }
    }
    const float width = std::max(nearest - one.radius - other.radius, 0.f);
    const Vec2 towards = nearest > 0 ? (to - from) / nearest : Vec2(0);
    return {width, from + towards * (one.radius + width / 2), towards};
}

/// What stops the hero as it is drawn: obstacles, and the holes in the ground of ponds, creeks and the feet of heights.
struct Stops {
    std::vector<const NavObstacle*> obstacles;
    std::vector<Outline> holes;   ///< On the world's (x, z).
    std::vector<Outline> ground;  ///< Where his middle may be, on the world's (x, z).

    static Stops Now() {
        Stops stops;
        for (const NavObstacle* obstacle : Shared<Scenes>().FindAll<NavObstacle>()) {
            if (obstacle->IsActiveAndEnabled()) stops.obstacles.push_back(obstacle);
        }
        for (const NavSurface* surface : Shared<Scenes>().FindAll<NavSurface>()) {
            const Vec2 offset(surface->Position().x, surface->Position().z);
            const auto moved = [&](Outline outline) {
                for (Vec2& point : outline) point += offset;
                return outline;
            };
            for (const Outline& hole : surface->Holes()) stops.holes.push_back(moved(hole));
            for (const Outline& area : surface->Areas()) stops.ground.push_back(moved(area));
        }
        return stops;
    }

    std::vector<GroundPlan> Plans() const {
        std::vector<GroundPlan> plans;
        for (const NavObstacle* obstacle : obstacles) plans.push_back(GroundPlan::Of(*obstacle));
        for (const Outline& hole : holes) {
            plans.push_back({.outline = hole, .name = fmt::format("the hole through {}, {}", hole[0].x, hole[0].y)});
        }
        return plans;
    }

    bool IsOnGround(Vec2 point) const {
        const auto holds = [&](const Outline& outline) { return engine::DistanceTo(outline, point) == 0; };
        return std::ranges::any_of(ground, holds) && std::ranges::none_of(holes, holds);
    }

    float DistanceTo(Vec3 point) const {
        float nearest = std::numeric_limits<float>::infinity();
        for (const NavObstacle* obstacle : obstacles) nearest = std::min(nearest, obstacle->DistanceTo(point));
        for (const Outline& hole : holes) nearest = std::min(nearest, engine::DistanceTo(hole, {point.x, point.z}));
        return nearest;
    }

    /// What is nearest to a point, for a failure's message.
    std::string NearestTo(Vec3 point) const {
        std::string name;
        float nearest = std::numeric_limits<float>::infinity();
        for (const NavObstacle* obstacle : obstacles) {
            if (obstacle->DistanceTo(point) < nearest) name = obstacle->Object().Path();
            nearest = std::min(nearest, obstacle->DistanceTo(point));
        }
        for (const Outline& hole : holes) {
            if (engine::DistanceTo(hole, {point.x, point.z}) < nearest) {
                name = fmt::format("the hole through {}, {}", hole.front().x, hole.front().y);
            }
            nearest = std::min(nearest, engine::DistanceTo(hole, {point.x, point.z}));
        }
        return name;
    }

    /// Where to stand off each, and which way is towards it: four sides of an obstacle, and along the edge of a hole.
    std::vector<std::pair<Vec3, Vec3>> Approaches() const {
        constexpr float kSpacing = 2;
        constexpr float kStandOff = 1.5f;
        std::vector<std::pair<Vec3, Vec3>> approaches;
        for (const NavObstacle* obstacle : obstacles) {
            for (float yaw = 0; yaw < 360; yaw += 90) {
                approaches.emplace_back(obstacle->Position() + Yaw(yaw) * kForward * 3.f, -(Yaw(yaw) * kForward));
            }
        }
        for (const Outline& hole : holes) {
            float due = 0;
            for (std::size_t i = 0; i < hole.size(); ++i) {
                const Vec2 from = hole[i], side = hole[(i + 1) % hole.size()] - from;
                for (; due < glm::length(side); due += kSpacing) {
                    const Vec2 edge = from + glm::normalize(side) * due;
                    Vec2 out = glm::normalize(Vec2(side.y, -side.x));
                    if (engine::DistanceTo(hole, edge + out * 0.1f) == 0) out = -out;
                    const Vec2 start = edge + out * kStandOff;
                    approaches.emplace_back(Vec3(start.x, 0, start.y), -Vec3(out.x, 0, out.y));
                }
                due -= glm::length(side);
            }
        }
        return approaches;
    }
};

/// Only his walking agent stops him, and it must keep what stops him out of his body, also where he slides along it or
/// round its end, before anything is built and after everything is.
TEST_F(RanchTest, AtNoStageDoesAnythingThatStopsTheHeroGoIntoHisBodyWhenHeWalksIntoItOrAlongIt) {
    ForEachRanch([this](const TuningAssets&) {
        const auto walkIntoEverything = [this](const char* stage) {
            const Stops stops = Stops::Now();
            for (const auto& [start, towards] : stops.Approaches()) {
                const std::optional<Vec3> footing = Navigation::SamplePosition(start, 1, kHeroClearance);
                if (!footing) continue;  // Off the ground, or in another hole.
                Hero().Get<NavAgent>().Warp(*footing);
                const Vec3 aside = Yaw(90) * towards;
                for (const Vec3& push : {towards, towards + aside, towards - aside}) {
                    for (int frame = 0; frame < 15; ++frame) {
                        hands.Push(Normalized(push));
                        ASSERT_GT(stops.DistanceTo(Hero().Position()), kHeroBodyRadius)
                            << stops.NearestTo(Hero().Position()) << ", walked into from " << start.x << ", " << start.z
                            << " " << stage;
                    }
                }
                hands.Lift();
            }
        };
        RunFor(kAllCameraShows);  // He may arrive seated.
        walkIntoEverything("before anything is bought");
        BuyEverything();
        walkIntoEverything("with everything bought");
    });
}

/// A house's later levels add lanterns and pennant poles at its sides, which must not be walked through.
TEST_F(RanchTest, WithEverythingBoughtWhatAnyLevelOfABuildingDrawsBelowAWalkersShouldersStopsTheHero) {
    int levels = 0;  // Oklahoma has no such house.
    ForEachRanch([&](const TuningAssets&) {
        BuyEverything();
        const Stops stops = Stops::Now();
        for (const ModelRenderer* drawing : Shared<Scenes>().FindAll<ModelRenderer>()) {
            if (!drawing->IsActiveAndEnabled()) continue;
            for (const char* level : {"Level2", "Level3"}) {
                for (const float side : {-1.f, 1.f}) {
                    const Bounds half{{std::min(side, 0.f) * 1e3f, -1e3f, -1e3f},
                                      {std::max(side, 0.f) * 1e3f, 1e3f, 1e3f}};
                    const Bounds reach = drawing->Model()->BoundsBelow(level, kBodyHeight, half);
                    if (reach.IsEmpty()) continue;
                    ++levels;
                    for (const Vec3& corner :
                         {reach.min, reach.max, Vec3(reach.min.x, 0, reach.max.z), Vec3(reach.max.x, 0, reach.min.z)}) {
                        const Vec3 point = drawing->Object().ToWorld(corner);
                        EXPECT_LT(stops.DistanceTo(point), 0.01f)
                            << drawing->Object().Path() << "'s " << level << " at " << point.x << ", " << point.z;
                    }
                }
            }
        }
    });
    EXPECT_GT(levels, 0);
}

/// A field's plough cart parks beyond either end of it, facing the field, with its harrow folded up behind; nothing
/// that stops the hero, such as a fence, stands where it is drawn there, and neither its pony nor its harrow hangs
/// over the field's bed and the first row of crops.
TEST_F(RanchTest, WithEverythingBoughtNoPloughCartParksInAFenceOrOverItsField) {
    constexpr float kStep = 0.1f;
    int parkings = 0;
    ForEachRanch([&](const TuningAssets&) {
        BuyEverything();
        const Stops stops = Stops::Now();
        for (const economy::FarmPlowCar* car : Shared<Scenes>().FindAll<economy::FarmPlowCar>()) {
            GameObject& self = car->Object();
            std::vector<const GameObject*> ends;
            for (const GameObject* child : self.Parent()->Children()) {
                if (child->Name() == "Parking") ends.push_back(child);
            }
            ASSERT_EQ(ends.size(), 2);
            const Bounds bed = self.Parent()->Child("FieldBed").Get<ModelRenderer>().WorldBounds();
            for (std::size_t end = 0; end < ends.size(); ++end) {
                ++parkings;
                const Vec3 at = ends[end]->Position();
                self.SetPositionAndRotation(at, LookRotation(Flat(ends[1 - end]->Position() - at)));
                for (const ModelRenderer* drawing : self.FindAllInChildren<ModelRenderer>()) {
                    const Bounds drawn = drawing->WorldBounds();
                    EXPECT_GT(GapXZ(drawn, bed), 0)
                        << drawing->Object().Path() << " parked at " << at.x << ", " << at.z << " hangs "
                        << std::min(drawn.max.z - bed.min.z, bed.max.z - drawn.min.z) << " m over its field";
                    std::optional<Vec3> inside;
                    for (float x = drawn.min.x; x <= drawn.max.x && !inside; x += kStep) {
                        for (float z = drawn.min.z; z <= drawn.max.z && !inside; z += kStep) {
                            if (stops.DistanceTo({x, 0, z}) == 0) inside = Vec3(x, 0, z);
                        }
                    }
                    EXPECT_FALSE(inside) << drawing->Object().Path() << " parked at " << at.x << ", " << at.z
                                         << " stands in " << stops.NearestTo(*inside) << " at " << inside->x << ", "
                                         << inside->z;
                }
            }
        }
    });
    EXPECT_GT(parkings, 0);
}

/// Between two things that stop the hero, a gap on his ground is either shut, to the eye as well, or wide enough for
/// him to walk through without brushing both sides. One in between looks like a way and is none, or wedges him in.
TEST_F(RanchTest, AtNoStageIsAGapBetweenWhatStopsTheHeroOpenToTheEyeButTooNarrowToWalk) {
    constexpr float kTouching = 0.05f;
    ForEachRanch([this](const TuningAssets&) {
        const auto expectNoFalseWay = [](const std::string& stage) {
            const Stops stops = Stops::Now();
            const std::vector<GroundPlan> plans = stops.Plans();
            for (std::size_t i = 0; i < plans.size(); ++i) {
                for (std::size_t j = i + 1; j < plans.size(); ++j) {
                    const Gap gap = GapBetween(plans[i], plans[j]);
                    if (gap.width < kShutGap || gap.width >= kWayGap) continue;
                    if (!stops.IsOnGround(gap.middle)) continue;
                    // A third that stands across it splits it into gaps of its own. One that only meets a side there,
                    // as the next stretch of a fence does at its corner, or closes off one end of it, as the front
                    // fence does behind a trough that stands a little too far from the side fence, does not.
                    const std::vector<Vec2> stretch = gap.Stretch(kTouching);
                    const bool isFilled = std::ranges::any_of(plans, [&](const GroundPlan& plan) {
                        return &plan != &plans[i] && &plan != &plans[j] &&
                               std::ranges::any_of(stretch, [&](Vec2 at) { return plan.DistanceTo(at) < kTouching; });
                    });
                    if (isFilled) continue;
                    ADD_FAILURE() << fmt::format("{:.2f} m between {} and {} at {:.1f}, {:.1f} {}", gap.width,
                                                 plans[i].name, plans[j].name, gap.middle.x, gap.middle.y, stage);
                }
            }
        };
        ForEachStageOfBuying(expectNoFalseWay);
    });
}

/// A hero who stands on one square, even at its edge, must not set off another: he would take, drop or buy by accident.
/// Squares as drawn must therefore lie more than twice his reach apart; his triggers stand out beyond them by as much
/// as his reach does beyond his body. The squares of one building may lie closer, such as a nest's two, between which
/// its keeper stands in both.
TEST_F(RanchTest, AtEveryStageOfBuyingNoSquareOnTheGroundIsWithinTheHerosReachOfAnother) {
    ForEachRanch([this](const TuningAssets&) {
        const auto expectApart = [](const std::string& stage) {
            const std::vector<const Collider*> cards = ActiveCards();
            for (std::size_t i = 0; i < cards.size(); ++i) {
                for (std::size_t j = i + 1; j < cards.size(); ++j) {
                    const GameObject &one = cards[i]->Object(), &other = cards[j]->Object();
                    if (one.Parent() == other.Parent()) continue;
                    const float triggersApart = GapXZ(cards[i]->WorldBounds(), cards[j]->WorldBounds());
                    const float apart = triggersApart + 2 * (kHeroReach - kHeroBodyRadius);
                    EXPECT_GT(apart, 2 * kHeroReach) << one.Path() << " and " << other.Path() << " " << stage;
                }
            }
        };
        ForEachStageOfBuying(expectApart);
    });
}

TEST_F(RanchTest, EveryTextIsInEveryLanguageWithTheSamePlaceholdersAndEveryIdInTheCodeIsAText) {
    Launch();
    for (const LocalisationData& text : Shared<LocalizerSyncer>().Texts()) {
        const std::string& english = text.Items.At(SystemLanguage::English);
        for (const SystemLanguage language : SaveFile::AvailableLanguages()) {
            const std::string translation = text.Items.ValueOr(language, "");
            EXPECT_NE(translation, "") << text.Id << " in " << NameOf(language);
            EXPECT_EQ(Slots(translation), Slots(english)) << text.Id << " in " << NameOf(language);
            EXPECT_EQ(std::ranges::count(translation, '\n'), std::ranges::count(english, '\n')) << text.Id;
        }
    }

    for (const std::string& id : IdsInTheCode()) EXPECT_TRUE(ById(id)) << "the code asks for " << id;
}

TEST_F(RanchTest, EveryTextThatARanchShowsIsInTheTableAndNothingShowsEnglishInFinnish) {
    ForEachRanch([this](const TuningAssets& assets) {
        BuyEverything();
        std::set<const Text*> contentLabels;
        for (const Wordings& wordings : ContentWordings(assets)) {
            contentLabels.insert(wordings.label);
            for (const std::string& english : wordings.english) {
                EXPECT_TRUE(ByEnglish(english)) << "no text reads: " << english;
            }
        }
        for (const TextLocalizer* label : Shared<Scenes>().FindAll<TextLocalizer>()) {
            EXPECT_TRUE(ById(label->GetId())) << "no text has the id " << label->GetId();
        }

        Shared<LocalizerSyncer>().ChangeLanguage(SystemLanguage::Finnish);
        RunFor(1.5f);
        std::vector<std::string> finnish;
        for (const LocalisationData& text : Shared<LocalizerSyncer>().Texts()) {
            finnish.push_back(text.Items.At(SystemLanguage::Finnish));
        }
        for (const SystemLanguage language : SaveFile::AvailableLanguages()) finnish.emplace_back(OwnName(language));
        finnish.emplace_back("Dusty Spur");
        for (const Text* label : Shared<Scenes>().FindAll<Text>()) {
            const std::string& shown = label->String();
            // A hidden speech bubble may keep its last words until it shows again; its wordings are checked above.
            if (contentLabels.contains(label) || !HasWords(shown)) continue;
            EXPECT_TRUE(std::ranges::any_of(finnish, [&](const std::string& text) { return Matches(shown, text); }))
                << label->Object().Path() << " shows " << shown;
        }
    });
}

TEST_F(RanchTest, WithEverythingBoughtNoTwoOfTheHudsPiecesCoverEachOtherOnAnyScreen) {
    ForEachRanch([this](const TuningAssets&) {
        BuyEverything();
        // Those that show only at times, all at once.
        std::vector<const GameObject*> pieces;
        const auto showAll = [&]<class T>(std::type_identity<T>) {
            for (T* piece : Shared<Scenes>().FindAll<T>()) {
                piece->Object().SetActive(true);
                piece->Object().SetLocalScale(1);  // Popped up.
                pieces.push_back(&piece->Object());
            }
        };
        showAll(std::type_identity<level::LetGoButton>());
        showAll(std::type_identity<level::DismountButton>());
        showAll(std::type_identity<animals::ReleaseBirdsButton>());
        showAll(std::type_identity<FeedbackBanner>());
        for (CurrencyViewActivator* counter : Shared<Scenes>().FindAll<CurrencyViewActivator>()) {
            counter->ManualActivate();
        }
        // Shown from the second ranch on; the HUD keeps signs off it already.
        for (meta::MapOpenButton* button : Shared<Scenes>().FindAll<meta::MapOpenButton>()) {
            button->Object().SetActive(true);
        }
        // The tools, once the player has one.
        for (InventoryView* tools : Shared<Scenes>().FindAll<InventoryView>()) {
            tools->Object().Get<CanvasGroup>().SetAlpha(1);
        }
        for (const Vec2& screen : kScreens) {
            SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
            Shared<Input>().SetScreenSize(screen);
            RunFor(0.1f);
            std::vector<Rect> areas = Shared<UiSystem>().SignFreeAreas();
            for (const GameObject* piece : pieces) {
                const UiRect& rect = piece->Get<UiRect>();
                areas.push_back({rect.ScreenPoint(anchor::kBottomLeft), rect.ScreenPoint(anchor::kTopRight)});
            }
            // Their edges may touch, or overlap by the width of an outline.
            for (Rect& area : areas) area = area.Inset(Insets::All(kTouchingEdges * Canvas::ScaleFactor()));
            for (int one = 0; one < Count(areas); ++one) {
                for (int other = one + 1; other < Count(areas); ++other) {
                    EXPECT_TRUE(areas[one].Intersection(areas[other]).IsEmpty())
                        << "pieces " << one << " and " << other << " at " << Describe(areas[one]) << " and "
                        << Describe(areas[other]);
                }
            }
        }
    });
}

TEST_F(RanchTest, WithEverythingBoughtEverySignDrawsWithinWhatItKeepsOnTheScreen) {
    // In canvas units of its sign, as if popped up; a sign keeps only its own children on the screen and off the HUD.
    const auto areaIn = [](const GameObject& widget, const GameObject& sign) {
        Rect area = widget.Get<UiRect>().Area();
        for (const GameObject* at = &widget; at != &sign; at = at->Parent()) {
            const Vec2 scale = at->LocalScale().x == 0 ? Vec2(1) : Vec2(at->LocalScale());
            const Vec2 a = Vec2(at->LocalPosition()) + area.min * scale;
            const Vec2 b = Vec2(at->LocalPosition()) + area.max * scale;
            area = {glm::min(a, b), glm::max(a, b)};
        }
        return area;
    };
    ForEachRanch([&](const TuningAssets&) {
        BuyEverything();
        for (const Canvas* sign : Shared<Scenes>().FindAll<Canvas>()) {
            if (!sign->KeepsOnScreen()) continue;
            std::optional<Rect> kept;
            for (const GameObject* child : sign->Object().Children()) {
                if (!child->Find<UiRect>()) continue;
                const Rect area = areaIn(*child, sign->Object());
                kept = kept ? Rect{glm::min(kept->min, area.min), glm::max(kept->max, area.max)} : area;
            }
            if (!kept) continue;
            const Rect allowed = kept->Inset(Insets::All(-kTouchingEdges));
            for (const Image* picture : sign->Object().FindAllInChildren<Image>()) {
                // A bubble's tail reaches out to its owner, below what the sign is measured by.
                if (picture->Sprite() == ui::sprites::BubbleTail()) continue;
                const Rect area = areaIn(picture->Object(), sign->Object());
                EXPECT_EQ(allowed.Intersection(area).Size(), area.Size())
                    << picture->Object().Path() << " at " << Describe(area) << " outside " << Describe(*kept);
            }
        }
    });
}

TEST_F(RanchTest, WithEverythingBoughtWhatSignsKeepOffCoversAllThatThoseHudPiecesDraw) {
    ForEachRanch([this](const TuningAssets&) {
        BuyEverything();
        for (const Vec2& screen : {kScreens[0], kScreens[2]}) {
            SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
            Shared<Input>().SetScreenSize(screen);
            RunFor(0.1f);
            const std::vector<Rect>& kept = Shared<UiSystem>().SignFreeAreas();
            const float touching = kTouchingEdges * Canvas::ScaleFactor();
            for (const Image* picture : Hud::Of(Hero()).Screen().Object().FindAllInChildren<Image>()) {
                const UiRect& rect = picture->Object().Get<UiRect>();
                if (!picture->IsActiveAndEnabled() || picture->Object().WorldScale().x == 0) continue;
                const Rect area{rect.ScreenPoint(anchor::kBottomLeft), rect.ScreenPoint(anchor::kTopRight)};
                for (const Rect& piece : kept) {
                    if (!piece.Contains(rect.ScreenPoint())) continue;
                    EXPECT_EQ(piece.Inset(Insets::All(-touching)).Intersection(area).Size(), area.Size())
                        << picture->Object().Path() << " at " << Describe(area) << " outside " << Describe(piece);
                }
            }
        }
    });
}

TEST_F(RanchTest, EveryWindowKeepsItsLetteringsSizeOnEveryScreen) {
    // What the test below checks of a label holds of its window, so long as the window is not shrunk to fit. One whose
    // lists stand in two columns on a wide screen grows into the room that they free: up and down or across its place.
    constexpr float kFilledHeight = 0.8f;
    constexpr float kFilledWidth = 0.9f;
    const auto seen = [](const GameObject& widget) {
        const UiRect& rect = widget.Get<UiRect>();
        return Rect{rect.ScreenPoint(anchor::kBottomLeft), rect.ScreenPoint(anchor::kTopRight)};
    };
    const auto isInTwoColumns = [](const ScreenFit& window) {
        return std::ranges::any_of(window.Object().FindAllInChildren<ScrollView>(), [](const ScrollView* list) {
            return list->Content().Object().Get<Layout>().Columns() == 2;
        });
    };
    ForEachRanch([&](const TuningAssets&) {
        BuyEverything();
        const std::vector<ScreenFit*> windows = Shared<Scenes>().FindAll<ScreenFit>();
        EXPECT_FALSE(windows.empty());
        for (const ScreenFit* window : windows) {
            for (GameObject* at = &window->Object(); at; at = at->Parent()) at->SetActive(true);
        }
        for (const Vec2& screen : kScreens) {
            SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
            Shared<Input>().SetScreenSize(screen);
            RunFor(0.1f);
            for (const ScreenFit* window : windows) {
                const Rect shown = seen(window->Object());
                const Vec2 place = seen(*window->Object().Parent()).Size();
                if (!isInTwoColumns(*window)) {
                    EXPECT_EQ(window->Fitted(), 1) << window->Object().Path() << " at " << Describe(shown);
                    continue;
                }
                EXPECT_GE(window->Fitted(), 1) << window->Object().Path() << " at " << Describe(shown);
                EXPECT_TRUE(shown.Size().y >= kFilledHeight * place.y || shown.Size().x >= kFilledWidth * place.x)
                    << window->Object().Path() << " at " << Describe(shown) << " in " << place.x << "x" << place.y;
            }
        }
    });
}

/// The pixels that a piece of a screen canvas or a sign covers as it is drawn.
Rect DrawnArea(const UiRect& rect) {
    const Vec2 a = rect.ScreenPoint(anchor::kBottomLeft);
    const Vec2 b = rect.ScreenPoint(anchor::kTopRight);
    return {glm::min(a, b), glm::max(a, b)};
}

/// The pixels that a sign's pictures cover as they are drawn, slid and shrunk; none while it shows none.
std::optional<Rect> ShownArea(const GameObject& sign) {
    std::optional<Rect> area;
    for (const Image* picture : sign.FindAllInChildren<Image>()) {
        if (!picture->Object().IsActive()) continue;
        const Rect shown = DrawnArea(picture->Object().Get<UiRect>());
        area = area ? Rect{glm::min(area->min, shown.min), glm::max(area->max, shown.max)} : shown;
    }
    return area;
}

/// Each place where a purchase chest comes out, with the module of the purchase that its quest step asks for.
struct ChestPlace {
    const GameObject* place;
    rewarded::BuyZoneMoneySafe* safe;
    level::UpgradeModule* module;
};

std::vector<ChestPlace> PurchaseChestPlaces() {
    std::vector<ChestPlace> all;
    const std::vector<level::UpgradeModule*> modules = Shared<Scenes>().FindAll<level::UpgradeModule>();
    for (const auto* group : Shared<Scenes>().FindAll<rewarded::BuyZoneMoneySafeManager>()) {
        for (const rewarded::BuyZoneMoneySafeData& chest : group->SafesData()) {
            for (const GameObject* place : chest.transform->Children()) {
                const progression::QuestData* step = Shared<progression::QuestListSO>().FindQuestData(place->Name());
                EXPECT_TRUE(step && step->IsEarn) << place->Path();
                if (!step || !step->IsEarn) continue;
                const auto module = std::ranges::find_if(modules, [&](const level::UpgradeModule* candidate) {
                    return candidate->Progress() == step->Condition && candidate->Plate();
                });
                EXPECT_NE(module, modules.end()) << place->Path();
                if (module != modules.end()) all.push_back({place, chest.safe.Get(), *module});
            }
        }
    }
    return all;
}

// A chest that offers part of a purchase's price comes out beside the purchase's plate. Its banner, which shows while
// the hero is near, leaves the plate's picture and price in sight over his last steps up to it and while he stands on
// it, on an upright screen, where it slides in from the edge, and on a wide one.
TEST_F(RanchTest, EveryPurchaseChestLeavesItsPlateInSightWhileTheHeroWalksUpToIt) {
    const rewarded::BuyZoneMoneySafeInstanceSettings atOnce;
    ForEachRanch([&](const TuningAssets&) {
        RunFor(kAllCameraShows);
        for (const ChestPlace& chest : PurchaseChestPlaces()) {
            SCOPED_TRACE(chest.place->Path());
            GameObject& plateObject = chest.module->Plate()->Object().Child("Activation plate");
            const auto& plate = The<level::PlainSight>(plateObject);
            chest.safe->Show(100, *chest.place, atOnce);
            for (const Vec2& screen : {kScreens[0], kScreens[2]}) {
                Shared<Input>().SetScreenSize(screen);
                for (const float before : {3.f, 1.5f, 0.f}) {
                    SCOPED_TRACE(fmt::format("{} m before the plate on {}x{}", before, screen.x, screen.y));
                    The<level::Player>().Warp(plate.Middle() - kForward * before);
                    RunFor(2);  // The camera catches up, and the banner pops up.
                    const std::optional<Rect> banner = ShownArea(chest.safe->Object().Child("Banner"));
                    const std::optional<Rect> seen = plate.SeenBy(Camera::Main());
                    ASSERT_TRUE(seen);
                    if (!banner) continue;  // Out of sight, as for a chest far off on the screen's side.
                    EXPECT_FALSE(CoversPlate(*banner, plateObject, plate.Middle()))
                        << "the banner at " << Describe(*banner) << " over the plate at " << Describe(*seen);
                }
            }
            chest.safe->Hide(0);
            RunFor(1);
        }
    });
}

/// The triangles of a pointer as the camera sees them, were it `lift` higher and turned `turn` degrees further about
/// the upright through its tip; none when it is behind the camera.
std::vector<std::vector<Vec2>> PointerSeen(const ModelRenderer& pointer, float lift, float turn) {
    const Camera::Projector eye = Camera::Main().Projecting();
    const Vec3 tip = pointer.Object().Position();
    const Quat turned = glm::angleAxis(glm::radians(turn), kUp);
    std::vector<std::vector<Vec2>> triangles;
    for (int part = 0; part < Count(pointer.Model()->parts); ++part) {
        if (!pointer.IsPartShown(part)) continue;
        const Mesh& mesh = pointer.Model()->parts[part].mesh;
        const Mat4 toWorld = pointer.PartMatrix(part);
        for (std::size_t corner = 0; corner < mesh.indices.size(); corner += 3) {
            std::vector<Vec2>& seen = triangles.emplace_back();
            for (std::size_t i = corner; i < corner + 3; ++i) {
                const Vec3 world = Vec3(toWorld * Vec4(mesh.vertices[mesh.indices[i]].position, 1));
                const Vec3 screen = eye.ToScreen(tip + turned * (world - tip) + kUp * lift);
                if (screen.z <= 0) return {};
                seen.emplace_back(screen);
            }
        }
    }
    return triangles;
}

/// Something drawn on the ground that has to stay readable, by what it says, and its outline as the camera sees it.
using Reading = std::pair<std::string, std::vector<Vec2>>;

/// Turns in which the pointer is judged, over half a turn, after which it looks the same again.
constexpr int kPointerTurns = 12;
/// Seconds, to see a pointer at its lowest and its highest as it bobs.
constexpr float kPointerBobbing = 1.3f;
/// Where the middle of a place on the ground is seen, in shares of the screen's width and height.
constexpr Vec2 kPlacesSeenAt[] = {{0.2f, 0.12f}, {0.5f, 0.12f}, {0.8f, 0.12f}, {0.2f, 0.3f},  {0.5f, 0.3f},
                                  {0.8f, 0.3f},  {0.2f, 0.5f},  {0.5f, 0.5f},  {0.8f, 0.5f},  {0.2f, 0.7f},
                                  {0.5f, 0.7f},  {0.8f, 0.7f},  {0.2f, 0.88f}, {0.5f, 0.88f}, {0.8f, 0.88f}};

/// What of `readings` the pointer covers in any of its turns were it `lift` higher, if anything.
std::string PointerCovers(const ModelRenderer& pointer, float lift, const std::vector<Reading>& readings) {
    for (int turn = 0; turn < kPointerTurns; ++turn) {
        for (const std::vector<Vec2>& triangle : PointerSeen(pointer, lift, 180.f * turn / kPointerTurns)) {
            for (const auto& [what, reading] : readings) {
                if (ConvexShapesMeet(triangle, reading)) return what;
            }
        }
    }
    return {};
}

/// Moves the main camera from where it settled so that it sees `point` on the ground at `seenAt` of `screen`, as it
/// stands while the hero walks by: it moves, but never turns.
void LookSoThatItIsSeenAt(Vec3 settled, Vec3 point, Vec2 seenAt, Vec2 screen) {
    GameObject& eye = Camera::Main().Object();
    eye.SetPosition(settled);
    const Ray ray = Camera::Main().ScreenToRay(seenAt * screen);
    const Vec3 ground = ray.At(-ray.origin.y / ray.direction.y);
    eye.SetPosition(settled + Vec3(point.x - ground.x, 0, point.z - ground.z));
}

/// The bounds of points on the screen.
Rect Spanning(const std::vector<Vec2>& points) {
    Rect span{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& point : points) span = {glm::min(span.min, point), glm::max(span.max, point)};
    return span;
}

/// Whether a pointer's tip seen at `tip` stands over what spans `span` on the screen: between its sides, and not above
/// it by more than it is high.
bool PointsAt(Vec2 tip, const Rect& span) {
    return tip.x > span.min.x && tip.x < span.max.x && tip.y > span.min.y && tip.y < span.max.y + span.Size().y;
}

// The arrow that turns and bobs over a plate whose price a quest asks the player to earn is drawn in front of all. It
// leaves the plate's name and price to read, and still stands over the plate, wherever on the screen the plate is
// seen, upright and wide.
TEST_F(RanchTest, AtEveryStageOfBuyingAPlatesArrowLeavesItsNameAndPriceToRead) {
    constexpr Vec2 kSizes[] = {kScreens[0], kScreens[1], kScreens[2]};
    struct Shown {
        const level::UpgradePlate* plate = nullptr;
        const ModelRenderer* pointer = nullptr;
        std::vector<const Text*> labels;   // The name and the price.
        std::vector<const UiRect*> coins;  // Beside the price.
        float lowest = std::numeric_limits<float>::max();
        float highest = std::numeric_limits<float>::lowest();
    };
    // What of the plate the arrow covers at one of its heights, if anything.
    const auto covered = [](const Shown& shown, float lift) {
        std::vector<Reading> readings;
        for (const Text* label : shown.labels) readings.emplace_back(label->String(), LetteringSeen(*label));
        for (const UiRect* coin : shown.coins) readings.emplace_back("the coin", RectangleSeen(*coin));
        return PointerCovers(*shown.pointer, lift, readings);
    };
    int judged = 0;
    ForEachRanch([&](const TuningAssets&) {
        std::set<std::pair<const level::UpgradePlate*, int>> done;
        ForEachStageOfBuying([&](const std::string& stage) {
            std::vector<Shown> shown;
            for (level::UpgradePlate* plate : Shared<Scenes>().FindAll<level::UpgradePlate>()) {
                const GameObject& tag = plate->Object().Child("Activation plate");
                GameObject* arrow = plate->Object().FindChild("Quest arrow");
                if (!arrow || !plate->HaveUpgrades() || !tag.IsActive()) continue;
                if (!done.emplace(plate, plate->Module().GetProgress()).second) continue;
                // Shown as if its quest were on.
                arrow->Get<progression::QuestUpgradePlateArrow>().SetEnabled(false);
                arrow->SetLocalScale(1);
                GameObject& pointer = arrow->Child("Pointer");
                pointer.SetActive(true);
                Shown& one = shown.emplace_back(Shown{.plate = plate, .pointer = &The<ModelRenderer>(pointer)});
                for (const Text* label : tag.FindAllInChildren<Text>()) {
                    if (!label->IsActiveAndEnabled() || label->String().empty()) continue;
                    one.labels.push_back(label);
                    if (label == plate->NameLabel()) continue;
                    for (const Image* coin : label->Object().Parent()->FindAllInChildren<Image>()) {
                        if (coin->IsActiveAndEnabled()) one.coins.push_back(&coin->Frame());
                    }
                }
            }
            if (shown.empty()) return;
            for (float run = 0; run < kPointerBobbing; run += 0.05f) {
                RunFor(0.05f);
                for (Shown& one : shown) {
                    const float y = one.pointer->Object().Position().y;
                    std::tie(one.lowest, one.highest) = std::tuple(std::min(one.lowest, y), std::max(one.highest, y));
                }
            }
            for (const Vec2& screen : kSizes) {
                Shared<Input>().SetScreenSize(screen);
                RunFor(1);  // The camera settles.
                GameObject& eye = Camera::Main().Object();
                const Vec3 settled = eye.Position();
                for (const Shown& one : shown) {
                    const GameObject& tag = one.plate->Object().Child("Activation plate");
                    const Vec3 middle = tag.Position();
                    const Vec3 tip = one.pointer->Object().Position();
                    for (const Vec2& seenAt : kPlacesSeenAt) {
                        LookSoThatItIsSeenAt(settled, middle, seenAt, screen);
                        const Rect span = Spanning(PlateCorners(tag, middle));
                        const Rect whole{Vec2(0), screen};
                        if (!whole.Contains(span.min) || !whole.Contains(span.max)) continue;
                        ++judged;
                        const std::string where = fmt::format(
                            "{} at step {}, seen at {:.2f}, {:.2f} of {}x{}, {}", one.plate->Object().Path(),
                            one.plate->Module().GetProgress(), seenAt.x, seenAt.y, screen.x, screen.y, stage);
                        const Vec2 seenTip = Camera::Main().WorldToScreen(tip);
                        EXPECT_TRUE(PointsAt(seenTip, span))
                            << "the tip at " << seenTip.x << ", " << seenTip.y << " beside the plate at "
                            << Describe(span) << ": " << where;
                        for (const float height : {one.lowest, (one.lowest + one.highest) / 2, one.highest}) {
                            const std::string what = covered(one, height - tip.y);
                            EXPECT_EQ(what, "")
                                << fmt::format("the tip {:.2f} m up covers it: ", height - middle.y) << where;
                            if (!what.empty()) break;
                        }
                    }
                }
                eye.SetPosition(settled);
            }
        });
    });
    EXPECT_GT(judged, 0);
}

/// Every place on the ranch that the quest marker can stand over: the places of the steps that are not purchases, where
/// their loads are fetched, and where the arrows lead meanwhile. Only those that show now.
std::vector<const GameObject*> QuestMarkerPlaces() {
    std::vector<const GameObject*> all;
    const auto add = [&](const GameObject* place) {
        if (place && place->IsActive() && std::ranges::find(all, place) == all.end()) all.push_back(place);
    };
    const progression::QuestTargets& targets = Shared<progression::QuestTargets>();
    const progression::QuestListSO& list = Shared<progression::QuestListSO>();
    for (const auto* quests : {&list.Quests, &list.AbHorsesSwitchQuests, &list.AbXpProgressionQuests}) {
        for (const progression::Quest& quest : *quests) {
            for (const progression::QuestData& step : quest.Steps()) {
                if (step.IsEarn || !step.ShowBubble) continue;
                add(step.Target());
                for (const std::string* key :
                     {&step.FetchCondition, &step.MeanwhileCondition, &step.MeanwhileFetchCondition}) {
                    if (!key->empty()) add(targets.TargetOf(*key, 1));
                }
            }
        }
    }
    return all;
}

/// The ground's lettering and icons within `reach` of `place`, as the camera sees them: what zones, plates and piles
/// say lying on the ground, over which the pointers are drawn. A sign standing up is drawn over the pointers instead.
std::vector<Reading> GroundReadingsNear(const GameObject& place, float reach) {
    std::vector<Reading> readings;
    for (const Canvas* canvas : Shared<UiSystem>().WorldCanvases()) {
        if (canvas->IsOnTop() || !canvas->IsActiveAndEnabled() || canvas->Object().WorldScale().x == 0 ||
            DistanceXZ(canvas->Position(), place.Position()) > reach) {
            continue;
        }
        for (const Text* label : canvas->Object().FindAllInChildren<Text>()) {
            if (label->IsActiveAndEnabled() && !label->String().empty()) {
                readings.emplace_back(label->Object().Path() + " '" + label->String() + "'", LetteringSeen(*label));
            }
        }
        for (const Image* icon : canvas->Object().FindAllInChildren<Image>()) {
            if (icon->IsActiveAndEnabled() && icon->Object().Name() == "Icon") {
                readings.emplace_back(icon->Object().Path(), RectangleSeen(icon->Frame()));
            }
        }
    }
    return readings;
}

/// What the player sees of a place on the screen: the square drawn on the ground there, of a zone or a plate, or
/// else a zone's square round it.
Rect PlaceSeen(const GameObject& place) {
    for (const Handle<level::PlainSight>& square : Shared<level::PlainSightList>().Patches()) {
        if (!square->IsActiveAndEnabled() || !square->IsFlat() ||
            DistanceXZ(square->Middle(), place.Position()) > kZoneSize / 2) {
            continue;
        }
        if (const std::optional<Rect> seen = square->SeenBy(Camera::Main())) return *seen;
    }
    std::vector<Vec2> corners;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        corners.emplace_back(Camera::Main().WorldToScreen(place.Position() * Vec3(1, 0, 1) +
                                                          Vec3(corner.x, 0, corner.y) * (kZoneSize / 2)));
    }
    return Spanning(corners);
}

/// The hero's figure as the camera sees it, hat and all: the corners round the box that he fills.
std::vector<Vec2> HeroSeen(const GameObject& hero) {
    std::vector<Vec2> corners;
    for (const float x : {-1.f, 1.f}) {
        for (const float y : {0.f, 1.f}) {
            for (const float z : {-1.f, 1.f}) {
                const Vec3 corner{x * kHeroSeenRadius, y * kHeroSeenHeight, z * kHeroSeenRadius};
                corners.emplace_back(Camera::Main().WorldToScreen(hero.Position() + corner));
            }
        }
    }
    const Rect span = Spanning(corners);
    return {span.min, {span.min.x, span.max.y}, span.max, {span.max.x, span.min.y}};
}

/// Shows a pointer drawn in front of all over one place after another, as if the step there were on, and judges what
/// it covers there.
class PointerOverPlaceTest : public RanchTest {
protected:
    static constexpr float kNear = 3;  ///< Metres round the place within which what lies on the ground belongs to it.
    static constexpr float kWalkedOff = 0.3f;  ///< Metres an animal may go from where the hero stood by her.

    /// `pointerObject`, shown over `place` from the bottom of its bob to the top, leaves the icon of a square there and
    /// whatever a plate or a square near it says to read, and still stands over the place, wherever on the screen the
    /// place is seen, upright and wide. It also keeps clear of the hero standing on the place, or hides.
    void ExpectClearOver(const GameObject& place, GameObject& pointerObject, const std::string& whose) {
        const ModelRenderer& pointer = The<ModelRenderer>(pointerObject);
        float lowest = std::numeric_limits<float>::max(), highest = std::numeric_limits<float>::lowest();
        for (float run = 0; run < kPointerBobbing; run += 0.05f) {
            RunFor(0.05f);
            const float y = pointerObject.Position().y;
            std::tie(lowest, highest) = std::tuple(std::min(lowest, y), std::max(highest, y));
        }
        for (const Vec2& screen : {kScreens[0], kScreens[1], kScreens[2]}) {
            Shared<Input>().SetScreenSize(screen);
            RunFor(1);  // The camera settles.
            const Vec3 settled = Camera::Main().Object().Position();
            const Vec3 tip = pointerObject.Position();
            for (const Vec2& seenAt : kPlacesSeenAt) {
                LookSoThatItIsSeenAt(settled, place.Position(), seenAt, screen);
                const Rect span = PlaceSeen(place);
                const Rect whole{Vec2(0), screen};
                if (!whole.Contains(span.min) || !whole.Contains(span.max)) continue;
                ++_judged;
                const std::string where = fmt::format("{} over {} seen at {:.2f}, {:.2f} of {}x{}", whose, place.Path(),
                                                      seenAt.x, seenAt.y, screen.x, screen.y);
                const Vec2 seenTip = Camera::Main().WorldToScreen(tip);
                // Over an animal it stands high, clear of her and of her bubble.
                const bool isOver = place.Layer() == layer::kAnimal
                                        ? seenTip.x > span.min.x && seenTip.x < span.max.x && seenTip.y > span.max.y
                                        : PointsAt(seenTip, span);
                EXPECT_TRUE(isOver) << "the tip at " << seenTip.x << ", " << seenTip.y << " beside the place at "
                                    << Describe(span) << ": " << where;
                const std::vector<Reading> readings = GroundReadingsNear(place, kNear);
                for (const float height : {lowest, (lowest + highest) / 2, highest}) {
                    const std::string what = PointerCovers(pointer, height - tip.y, readings);
                    EXPECT_EQ(what, "") << fmt::format("the tip {:.2f} m up covers it: ", height) << where;
                    if (!what.empty()) break;
                }
            }
            Camera::Main().Object().SetPosition(settled);
        }
        // The hero on the place, in its middle or on the side nearer the camera, where it hangs beyond him.
        for (const Vec3& spot : {kZero, -kForward * kZoneSize / 2.f}) {
            const std::optional<Vec3> standing =
                Navigation::SamplePosition(place.Position() + spot, 0.3f, kHeroClearance);
            if (!standing) continue;
            Hero().Get<NavAgent>().Warp(*standing);
            const Vec3 under = place.Position();
            for (const Vec2& screen : {kScreens[0], kScreens[1], kScreens[2]}) {
                Shared<Input>().SetScreenSize(screen);
                RunFor(1);  // The camera follows him.
                // An animal that has walked off from him is another case: the pointer over her shows again.
                if (!pointer.IsEnabled() || DistanceXZ(place.Position(), under) > kWalkedOff) continue;
                ++_judged;
                const Vec3 tip = pointerObject.Position();
                for (const float height : {lowest, (lowest + highest) / 2, highest}) {
                    EXPECT_EQ(PointerCovers(pointer, height - tip.y, {{"the hero", HeroSeen(Hero())}}), "")
                        << fmt::format("the tip {:.2f} m up, the hero {:.1f} m before ", height, -spot.z) << whose
                        << " over " << place.Path() << " on " << screen.x << "x" << screen.y;
                }
            }
        }
    }

    int _judged = 0;
};

// The quest marker stands over the place of a step that is not a purchase: a take or drop square, a pile, a house's
// door, a stall, the trader, a yard, a field.
TEST_F(PointerOverPlaceTest, TheQuestMarkerLeavesTheIconsAndWordsOfItsPlaceToRead) {
    ForEachRanch([&](const TuningAssets&) {
        GameObject& markerObject = Shared<Scenes>().ActiveRoot().Child("Quests").Child("Quest marker");
        auto& marker = markerObject.Get<progression::QuestMarker>();
        marker.SetEnabled(false);  // Shown over each place in turn, as if its step were on.
        GameObject& pointerObject = markerObject.Child("Tip").Child("Pointer");
        RunFor(kAllCameraShows);
        for (const bool bought : {false, true}) {
            if (bought) BuyEverything();
            pointerObject.SetActive(true);
            for (const GameObject* place : QuestMarkerPlaces()) {
                marker.PointAt(*place);
                ExpectClearOver(
                    *place, pointerObject,
                    bought ? "with everything bought, the quest marker" : "before any purchase, the quest marker");
            }
        }
    });
    EXPECT_GT(_judged, 0);
}

// The tutorial's pointers stand over the squares, troughs and animals of its steps, on the ranches that have one.
TEST_F(PointerOverPlaceTest, TheTutorialsPointersLeaveTheIconsAndWordsOfTheirPlacesToRead) {
    int places = 0;
    ForEachRanch([&](const TuningAssets&) {
        RunFor(kAllCameraShows);
        for (const bool bought : {false, true}) {
            if (bought) BuyEverything();
            // Those of one place hang alike.
            std::set<const GameObject*> done;
            for (const auto* step : Shared<Scenes>().FindAll<progression::TutorialStepController>()) {
                if (!step->Object().IsActive() || !done.insert(&step->Object()).second) continue;
                ++places;
                GameObject& pointer = *step->Pointer();
                const bool wasShown = pointer.IsActiveSelf();
                pointer.SetActive(true);
                ExpectClearOver(
                    step->Object(), pointer,
                    fmt::format("{}, the pointer of {}", bought ? "with everything bought" : "before any purchase",
                                step->StepName()));
                pointer.SetActive(wasShown);
            }
        }
    });
    EXPECT_GT(places, 0);
    EXPECT_GT(_judged, 0);
}

// The chest stays by what was bought until it is opened, and the hero comes to it from the squares round about: the
// egg square of the nest that he has just bought, a take or drop square of the building beside it. Wherever he stands
// by it, before the purchase and after, its banner is drawn clear of every square near him, on all three screens.
TEST_F(RanchTest, EveryPurchaseChestsBannerKeepsOffTheSquaresNearTheHeroWhoStandsByIt) {
    const float kNearHero = level::SignsKeepOffSquares::Setup().reach;
    constexpr float kBannerShows = 6;  ///< Metres from the chest.
    const rewarded::BuyZoneMoneySafeInstanceSettings atOnce;
    int seen = 0;
    ForEachRanch([&](const TuningAssets&) {
        RunFor(kAllCameraShows);
        SetMoney(0);  // Standing on a plate buys nothing, so no camera goes off to show it.
        for (const ChestPlace& chest : PurchaseChestPlaces()) {
            chest.safe->Show(100, *chest.place, atOnce);
            for (const bool bought : {false, true}) {
                if (bought) {
                    chest.module->Unlock();
                    RunFor(6);  // What was bought shows, and the camera that shows it comes back.
                }
                // In front of the chest, and on each square from which its banner shows.
                std::vector<Vec3> spots{chest.place->Child("Front").Position()};
                for (const Handle<level::PlainSight>& square : Shared<level::PlainSightList>().Patches()) {
                    if (square->IsActiveAndEnabled() && square->IsFlat() &&
                        DistanceXZ(square->Middle(), chest.place->Position()) < kBannerShows) {
                        spots.push_back(square->Middle());
                    }
                }
                for (const Vec3& spot : spots) {
                    const std::optional<Vec3> standing = Navigation::SamplePosition(spot, 1, kHeroClearance);
                    if (!standing) continue;
                    Hero().Get<NavAgent>().Warp(*standing);
                    for (const Vec2& screen : {kScreens[0], kScreens[1], kScreens[2]}) {
                        SCOPED_TRACE(fmt::format("{} {} at ({:.1f}, {:.1f}) on {}x{}", chest.place->Path(),
                                                 bought ? "bought" : "not bought", spot.x, spot.z, screen.x, screen.y));
                        Shared<Input>().SetScreenSize(screen);
                        RunFor(2);  // The camera catches up, and the banner pops up and settles.
                        // Its body: the tail points down at the chest, whatever lies there.
                        const Image& body =
                            chest.safe->Object().Child("Banner").Child("Sign").Children()[0]->Get<Image>();
                        // On its glow, the hero has the chest's offer open over the ranch.
                        if (!body.Object().IsActive() || Shared<DimmedScreens>().count > 0) continue;
                        const Rect banner = DrawnArea(body.Object().Get<UiRect>());
                        ++seen;
                        for (const Handle<level::PlainSight>& square : Shared<level::PlainSightList>().Patches()) {
                            if (!square->IsActiveAndEnabled() || !square->IsFlat() ||
                                DistanceXZ(square->Middle(), Hero().Position()) > kNearHero) {
                                continue;
                            }
                            const std::optional<Rect> area = square->SeenBy(Camera::Main());
                            if (!area) continue;
                            EXPECT_TRUE(area->Intersection(banner).IsEmpty())
                                << "the banner at " << Describe(banner) << " over " << square->Object().Path() << " at "
                                << Describe(*area);
                        }
                    }
                }
            }
            chest.safe->Hide(0);
            RunFor(1);
        }
    });
    EXPECT_GT(seen, 0);
}

/// A building's emblem, such as the birth house's heart, is seen from every square near it where the hero may stand,
/// on every screen: no piece of the HUD hides it there, unless it gives way and lets it show through.
TEST_F(RanchTest, WithEverythingBoughtNoPieceOfTheHudHidesAnEmblemFromASquareNearIt) {
    constexpr float kShowsThrough = 0.5f;
    constexpr Vec2 kSizes[] = {kScreens[0], kScreens[1], kScreens[2]};
    int seen = 0;
    ForEachRanch([&](const TuningAssets&) {
        BuyEverything();
        // The town's buildings show their name boards once they are finished.
        for (economy::Building* building : Shared<Scenes>().FindAll<economy::Building>()) building->SetAsBuilt();
        // Shown from the second ranch on.
        for (meta::MapOpenButton* button : Shared<Scenes>().FindAll<meta::MapOpenButton>()) {
            button->Object().SetActive(true);
        }
        // The counters of tickets and badges, shown once there are some, hang lowest into the ranch's view.
        for (CurrencyViewActivator* counter : Shared<Scenes>().FindAll<CurrencyViewActivator>()) {
            counter->ManualActivate();
        }
        // A painted name board counts as an emblem.
        const auto emblemsOf = [](const ModelRenderer& building) {
            return std::ranges::count_if(std::array{art::kEmblemPart, art::kNameBoardPart},
                                         [&](std::string_view part) { return building.Model()->FindPart(part) >= 0; });
        };
        std::vector<const level::PlainSight*> emblems, squares;
        for (const level::PlainSight* sight : Shared<Scenes>().FindAll<level::PlainSight>()) {
            if (!sight->IsActiveAndEnabled()) continue;
            const ModelRenderer* building = sight->Object().Find<ModelRenderer>();
            (building && emblemsOf(*building) > 0 ? emblems : squares).push_back(sight);
        }
        for (const ModelRenderer* building : Shared<Scenes>().FindAll<ModelRenderer>()) {
            if (!building->IsActiveAndEnabled()) continue;
            const auto sights = std::ranges::count_if(building->Object().Components(), [](const Component* part) {
                return dynamic_cast<const level::PlainSight*>(part) != nullptr;
            });
            EXPECT_EQ(sights, emblemsOf(*building)) << building->Object().Path() << "'s emblems";
        }
        // Faded with each group it is in.
        const auto alphaOf = [](const Image& picture) {
            float alpha = picture.Alpha();
            for (const GameObject* at = &picture.Object(); at; at = at->Parent()) {
                if (const CanvasGroup* group = at->Find<CanvasGroup>()) alpha *= group->Alpha();
            }
            return alpha;
        };
        for (const level::PlainSight* square : squares) {
            const std::optional<Vec3> standing = Navigation::SamplePosition(square->Middle(), 1, kHeroClearance);
            if (!standing) continue;
            Hero().Get<NavAgent>().Warp(*standing);
            for (const Vec2& screen : kSizes) {
                Shared<Input>().SetScreenSize(screen);
                RunFor(1.5f);  // The camera follows, and then the HUD fades.
                for (const level::PlainSight* emblem : emblems) {
                    if (!emblem->MattersAt(Hero().Position())) continue;
                    const std::optional<Rect> area = emblem->SeenBy(Camera::Main());
                    if (!area || area->Intersection({Vec2(0), screen}).IsEmpty()) continue;
                    ++seen;
                    for (const Image* picture : Hud::Of(Hero()).Screen().Object().FindAllInChildren<Image>()) {
                        if (!picture->IsActiveAndEnabled() || picture->Object().WorldScale().x == 0) continue;
                        if (alphaOf(*picture) <= kShowsThrough) continue;
                        const UiRect& rect = picture->Object().Get<UiRect>();
                        const Rect drawn =
                            Rect{rect.ScreenPoint(anchor::kBottomLeft), rect.ScreenPoint(anchor::kTopRight)}.Inset(
                                Insets::All(kTouchingEdges * Canvas::ScaleFactor()));
                        EXPECT_TRUE(drawn.Intersection(*area).IsEmpty())
                            << picture->Object().Path() << " hides " << emblem->Object().Path() << "'s emblem from "
                            << square->Object().Path() << fmt::format(" at {}x{}", screen.x, screen.y);
                    }
                }
            }
        }
    });
    EXPECT_GT(seen, 0);
}

/// The fullest stack that a ranch lets the hero carry, of the tallest goods that it gives him, stays on the screen and
/// clear of the HUD on an upright phone, a tall one and a wide screen.
TEST_F(RanchTest, TheFullestStackOfTheTallestGoodsStaysOnTheScreenAndOffTheHud) {
    constexpr float kShowsThrough = 0.5f;
    // Carried as the bird itself, which sits lower in a stack than the item of its kind.
    constexpr ResourceType kCarriedAsBird = ResourceType::BirdGobbler;
    const auto drawnArea = [](const level::BackpackItem& item) {
        std::optional<Rect> area;
        for (const ModelRenderer* model : item.Object().FindAllInChildren<ModelRenderer>()) {
            if (!model->IsActiveAndEnabled()) continue;
            const Bounds bounds = model->WorldBounds();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                                 corner & 4 ? bounds.max.z : bounds.min.z};
                const Vec2 seen(Camera::Main().WorldToScreen(point));
                area = area ? Rect{glm::min(area->min, seen), glm::max(area->max, seen)} : Rect{seen, seen};
            }
        }
        return area;
    };
    ForEachRanch([&](const TuningAssets&) {
        BuyEverything();
        SetProgress("Upgrade Capacity", std::numeric_limits<int>::max());
        Shared<HeroUpgradeEvent>().Invoke();
        RunFor(0.1f);  // Until his house is built, it lets him carry more than that.
        level::BackpackController& stack = The<level::Player>().Backpack();
        const std::vector<VirtualCamera*> cameras = Shared<Scenes>().FindAll<VirtualCamera>();
        const auto following = std::ranges::find_if(cameras, [](auto* camera) { return camera->IsLive(); });
        ASSERT_NE(following, cameras.end());
        const VirtualCamera& camera = **following;
        const Vec3 usualAim = camera.AimOffset();
        const Vec3 usualFollow = camera.FollowOffset();

        std::optional<ResourceType> tallest;
        for (const level::Warehouse* pile : Shared<Scenes>().FindAll<level::Warehouse>()) {
            if (pile->Type() == kCarriedAsBird || !ResourceModel(pile->Type())) continue;
            if (!tallest || ItemExtent(pile->Type()).y > ItemExtent(*tallest).y) tallest = pile->Type();
        }
        ASSERT_TRUE(tallest);
        SCOPED_TRACE(fmt::format("{} {}", stack.Capacity(), NameOf(*tallest)));
        stack.AddItems(*tallest, stack.Capacity(), Hero().Position());
        RunFor(2);
        ASSERT_EQ(Count(stack.Items()), stack.Capacity());

        for (const Vec2& screen : {kScreens[0], kScreens[1], kScreens[2]}) {
            SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
            Shared<Input>().SetScreenSize(screen);
            RunFor(2);  // The camera glides over to frame the stack.
            std::vector<std::pair<const Image*, Rect>> hud;
            for (const Image* picture : Hud::Of(Hero()).Screen().Object().FindAllInChildren<Image>()) {
                if (!picture->IsActiveAndEnabled() || picture->Object().WorldScale().x == 0) continue;
                float alpha = picture->Alpha();  // Faded with each group it is in.
                for (const GameObject* at = &picture->Object(); at; at = at->Parent()) {
                    if (const CanvasGroup* group = at->Find<CanvasGroup>()) alpha *= group->Alpha();
                }
                if (alpha <= kShowsThrough) continue;
                const UiRect& rect = picture->Object().Get<UiRect>();
                hud.emplace_back(picture,
                                 Rect{rect.ScreenPoint(anchor::kBottomLeft), rect.ScreenPoint(anchor::kTopRight)}.Inset(
                                     Insets::All(kTouchingEdges * Canvas::ScaleFactor())));
            }
            for (const Handle<level::BackpackItem>& item : stack.Items()) {
                const std::optional<Rect> drawn = drawnArea(*item);
                ASSERT_TRUE(drawn) << item->Object().Path();
                EXPECT_EQ(drawn->Intersection({Vec2(0), screen}), *drawn)
                    << item->Object().Path() << " at " << Describe(*drawn) << " leaves the screen";
                for (const auto& [picture, area] : hud) {
                    EXPECT_TRUE(area.Intersection(*drawn).IsEmpty())
                        << picture->Object().Path() << " at " << Describe(area) << " covers " << item->Object().Path()
                        << " at " << Describe(*drawn);
                }
            }
        }
        // Once his goods are gone, the camera glides back to where it stood.
        stack.ClearBackpack();
        RunFor(4);
        EXPECT_LT(Length(camera.AimOffset() - usualAim), 0.01f);
        EXPECT_LT(Length(camera.FollowOffset() - usualFollow), 0.01f);
    });
}

TEST_F(RanchTest, EveryTextFitsItsLabelInEveryLanguageAndWindow) {
    ForEachRanch([this](const TuningAssets& assets) {
        BuyEverything();
        for (const Vec2& screen : kScreens) {
            SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
            Shared<Input>().SetScreenSize(screen);
            RunFor(0.1f);
            for (const Wordings& wordings : AllWordings(assets)) {
                const Text* label = wordings.label;
                if (!label) continue;
                const TextLocalizer* localizer = label->Object().Find<TextLocalizer>();
                std::vector<const LocalisationData*> texts;
                if (localizer) texts.push_back(ById(localizer->GetId()));
                for (const std::string& english : wordings.english) texts.push_back(ByEnglish(english));
                EXPECT_GT(label->Frame().Size().x, 0) << label->Object().Path();
                for (const LocalisationData* text : texts) {
                    if (!text) continue;  // Reported by the test above.
                    for (const auto& [language, translation] : text->Items) {
                        EXPECT_GE(FittedShare(*label, translation), kReadableShare)
                            << label->Object().Path() << " in " << NameOf(language) << ": " << translation;
                        if (!label->Style().wraps) continue;
                        EXPECT_THAT(LoneWord(*label, translation), testing::IsEmpty())
                            << label->Object().Path() << " leaves a word alone in " << NameOf(language) << ": "
                            << translation;
                    }
                }
            }
        }
    });
}

}  // namespace
}  // namespace scenes
