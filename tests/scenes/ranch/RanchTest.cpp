#include "scenes/ranch/RanchTest.h"

#include <fstream>
#include <regex>

#include "core/localisation/TextLocalizer.h"
#include "core/save/SaveFile.h"
#include "core/tuning/DialogueContainerSO.h"
#include "core/tuning/ProgressLists.h"
#include "core/tuning/TraderSettingsSO.h"
#include "core/tuning/WorkerUpgrades.h"
#include "core/widgets/StorageItemUI.h"
#include "core/xp/XpLevelsSO.h"
#include "core/xp/XpUI.h"
#include "economy/town/TownDisplays.h"
#include "engine/input/Input.h"
#include "engine/ui/TextBlock.h"
#include "meta/upgrades/UpgradeItemUI.h"
#include "progression/characters/DialogueController.h"
#include "progression/guides/HintLine.h"
#include "progression/quests/QuestBubble.h"
#include "progression/quests/QuestUI.h"
#include "progression/tutorial/TutorialListSO.h"
#include "progression/tutorial/TutorialViews.h"
#include "scenes/ui/Widgets.h"
#include "units/trader/TraderViews.h"

namespace scenes {
namespace {

namespace fs = std::filesystem;

/// The smallest share of its size that a label may shrink its text to, in any language.
constexpr float kReadableShare = 0.65f;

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
        finnish.emplace_back(StorageItemUI::kFullText);
        for (const char* text :
             {economy::BuildingStatusOverlay::kArriveInText, economy::BuildingStatusOverlay::kBlockedText,
              economy::BuildingStatusOverlay::kArrivingText}) {
            finnish.emplace_back(text);
        }
        for (const Text* label : Shared<Scenes>().FindAll<Text>()) {
            const std::string& shown = label->String();
            // A hidden speech bubble may keep its last words until it shows again; its wordings are checked above.
            if (contentLabels.contains(label) || !HasWords(shown)) continue;
            EXPECT_TRUE(std::ranges::any_of(finnish, [&](const std::string& text) { return Matches(shown, text); }))
                << label->Object().Path() << " shows " << shown;
        }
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
