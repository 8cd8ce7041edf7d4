/*
 * Checks that each ranch's plates, workers and first entry have the data they need, and that its
 * texts are in the table, translated and fit their labels. The wording helpers pair each label
 * with what it may show, ByEnglish and ById turn that into table entries, and AsShown fills in the
 * rest before a string is measured. TEST_F tests walk the ranches in one run or read only the
 * table, while TEST_P tests take one ranch from GetParam, which has no value in a TEST_F. Both
 * text tests buy everything before they gather labels.
 */
#include "scenes/ranch/RanchTest.h"

#include <fstream>
#include <regex>

#include "ads/offers/OfferViews.h"
#include "ads/service/AdsPopup.h"
#include "core/localisation/TextLocalizer.h"
#include "core/save/SaveFile.h"
#include "core/tuning/DialogueContainerSO.h"
#include "core/tuning/ProgressLists.h"
#include "core/tuning/TraderSettingsSO.h"
#include "core/tuning/UnitSettings.h"
#include "core/tuning/WorkerUpgrades.h"
#include "core/widgets/StorageItemUI.h"
#include "core/xp/XpLevelsSO.h"
#include "core/xp/XpUI.h"
#include "economy/town/TownDisplays.h"
#include "economy/town/Train.h"
#include "engine/input/Input.h"
#include "meta/upgrades/UpgradeItemUI.h"
#include "progression/characters/DialogueController.h"
#include "progression/guides/HintLine.h"
#include "progression/quests/QuestBubble.h"
#include "progression/quests/QuestUI.h"
#include "progression/tutorial/TutorialListSO.h"
#include "progression/tutorial/TutorialViews.h"
#include "scenes/ui/Widgets.h"
#include "support/TextFit.h"
#include "units/trader/TraderViews.h"

namespace scenes {
namespace {

namespace fs = std::filesystem;

// Takes pointers because an initializer list would otherwise copy every vector; the lists have to
// outlive the call. Their order and any repeated wordings are kept.
std::vector<std::string> Joined(std::initializer_list<const std::vector<std::string>*> lists) {
    std::vector<std::string> all;
    for (const auto* list : lists) all.insert(all.end(), list->begin(), list->end());
    return all;
}

/// The labels of the ranch that show wordings of its content, each with all it may show.
std::vector<Wordings> ContentWordings(const TuningAssets& assets) {
    const Scenes& scenes = Shared<Scenes>();
    std::vector<Wordings> all;
    // The list comes in by value, so that several labels can be given the same one and the blanks
    // are struck from each label's own copy. A step without a hint thus adds no wording, instead
    // of a blank that would be looked up in the table and reported.
    const auto add = [&](const Text* label, std::vector<std::string> english) {
        std::erase(english, "");
        all.push_back({label, std::move(english)});
    };

    // The hint line draws on several sources, so its list grows through the tutorial and quest
    // loops below. It has to be complete before the views are added, since each takes a copy of
    // the list as it is then.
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
    // The title held in the save comes first, because the hero has it before any level of the list
    // gives him another.
    std::vector<std::string> titles{XpSaveData().HeroName};
    for (const XpItem& level : Shared<XpLevelsSO>().List) titles.push_back(level.HeroName);
    for (const auto* view : scenes.FindAll<progression::TutorialDescription>()) add(view->DescriptionLabel(), steps);
    for (const auto* view : scenes.FindAll<progression::HintLine>()) add(view->Label(), hints);
    for (const auto* view : scenes.FindAll<progression::QuestUI>()) add(view->DescriptionLabel(), quests);
    for (const auto* view : scenes.FindAll<progression::QuestBubble>()) add(view->DescriptionLabel(), bubbles);
    for (const auto* view : scenes.FindAll<XpUI>()) add(view->HeroNameLabel(), titles);

    // Each talker has its own phrases, so its label is paired with those alone and not with the
    // phrases of the whole ranch.
    for (const auto* talker : scenes.FindAll<progression::DialogueController>()) {
        const DialogueContainerSO& said = talker->Dialogue();
        add(talker->Label(), Joined({&said.BeforeQuestPhrases, &said.QuestPhrases, &said.AfterQuestPhrases,
                                     &said.AnotherQuestRunPhrases}));
    }
    // Find may give null where a ranch has no such settings, and then there is nothing to pair.
    // The same goes for the plate names and the worker upgrades below.
    if (const auto* trader = assets.Find<TraderSettingsSO>()) {
        for (const auto* view : scenes.FindAll<units::TraderDialogue>()) add(view->Label(), trader->OpeningPhrases);
    }
    if (const auto* names = assets.Find<UpgradePlateNamesListSO>()) {
        std::vector<std::string> plates;
        for (const auto& [key, name] : names->Items) plates.push_back(name);
        for (const auto* plate : scenes.FindAll<level::UpgradePlate>()) add(plate->NameLabel(), plates);
    }
    // Names and descriptions are gathered over all workers and upgrade types, and each row gets
    // the full lists. A row must therefore have room for the longest of them, not just for the
    // worker it shows now.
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

/// The labels on which code writes texts of the table that it looks up by id, with what it fills in.
std::vector<Wordings> CodeWordings() {
    const Scenes& scenes = Shared<Scenes>();
    std::vector<Wordings> all;
    for (const auto* train : scenes.FindAll<economy::Train>()) {
        all.push_back({.label = train->TimerLabel(), .ids = {train->ArrivingTextId()}});
    }
    // The opener is an English wording that AsShown translates and puts at {0} of the lock note. A
    // row with an empty opener has nothing to fill in and is passed over.
    for (const auto* row : scenes.FindAll<meta::UpgradeItemUI>()) {
        if (row->Opener().empty()) continue;
        all.push_back({.label = row->LockNoteLabel(), .ids = {row->LockNoteId()}, .arguments = {row->Opener()}});
    }
    // This suffix follows the text without a slot in it, so AsShown appends it in every language
    // and the measured width includes the space and both digits.
    for (const auto* popup : scenes.FindAll<ads::AdsPopup>()) {
        all.push_back({.label = popup->Label(), .ids = {popup->TextId()}, .after = " 88"});
    }
    // Any offer may open in any of the windows.
    for (const auto* offer : scenes.FindAll<ads::OfferWindow>()) {
        // The ids are listed by hand: a new offer's title, and its description in the list below,
        // must be added here to be measured in each window.
        all.push_back(
            {.label = offer->TitleLabel(),
             .ids = {"offers.money_chest", "offers.purchase_chest", "offers.golden_boots", "offers.nugget_chest",
                     "offers.productivity_boost", "offers.marketer", "offers.hay_hand", "offers.corn_hand",
                     "offers.fish_hand", "offers.sheriff", "offers.endless_stack", "offers.feed_all",
                     "offers.fill_the_yard", "offers.golden_pit", "offers.building_materials"}});
        all.push_back(
            {.label = offer->DescriptionLabel(),
             .ids = {"offers.run_faster", "offers.produce_faster", "offers.stocks_the_stalls",
                     "offers.fills_the_troughs", "offers.fills_the_feeders", "offers.fills_the_troughs_with_fish",
                     "offers.lassoes_bandits", "offers.carry_more", "offers.fills_every_feeder"}});
    }
    return all;
}

/// Those of the content and of the code, and each label that code binds to a text of the table, with that text.
std::vector<Wordings> AllWordings(const TuningAssets& assets) {
    std::vector<Wordings> all = ContentWordings(assets);
    std::ranges::move(CodeWordings(), std::back_inserter(all));
    // No wording or id is given here: the fit test finds the localizer on the label's object and
    // takes the id from it. Find gives null if the object has no Text, and that test skips such an
    // entry.
    for (const TextLocalizer* localizer : Shared<Scenes>().FindAll<TextLocalizer>()) {
        all.push_back({localizer->Object().Find<Text>(), {}});
    }
    return all;
}

/// The text of the table with that English wording, as the labels look it up.
const LocalisationData* ByEnglish(const std::string& wording) {
    // The whole table is searched for the wording as given before its corrected form is tried, so
    // an exact match wins even if it stands later. Among texts with the same English, the first in
    // the table is returned; null means that neither form is there.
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
    // Only the part before the first dot is kept, so "offers.marketer" gives "offers". These names
    // tell ids apart from other dotted literals in the sources.
    std::set<std::string> features;
    for (const LocalisationData& text : Shared<LocalizerSyncer>().Texts())
        features.insert(text.Id.substr(0, text.Id.find('.')));
    // The quotes are part of the pattern, so the whole literal has to look like an id: one with a
    // space, a digit or a slash is passed over, and so is an id that code joins from pieces. Group
    // 1 is the feature, group 2 all that follows the first dot.
    const std::regex literal(R"re("([a-z]+)\.([A-Za-z_]+(?:\.[A-Za-z_]+)*)")re");
    const std::set<std::string> fileKinds{"yaml", "json", "data"};
    // Starts from the running binary and not from the working directory, so the tests can be run
    // from anywhere. The content path is resolved first, links included, so that ".." leads to the
    // parent of the real directory.
    const fs::path sources = fs::canonical(fs::read_symlink("/proc/self/exe").parent_path() / "content") / ".." / "src";
    std::vector<std::string> ids;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(sources)) {
        if (file.path().extension() != ".cpp" && file.path().extension() != ".h") continue;
        std::ifstream stream(file.path());
        const std::string code{std::istreambuf_iterator<char>(stream), {}};
        for (auto match = std::sregex_iterator(code.begin(), code.end(), literal); match != std::sregex_iterator();
             ++match) {
            const std::string rest = (*match)[2];
            // The last part decides whether the literal is a file name: "quests.yaml" is dropped
            // even if "quests" is a feature. With no further dot in the rest, rfind gives npos,
            // and adding 1 wraps it to 0, so the whole rest is compared.
            if (!features.contains((*match)[1]) || fileKinds.contains(rest.substr(rest.rfind('.') + 1))) continue;
            ids.push_back((*match)[1].str() + "." + rest);
        }
    }
    // Without this, a source tree in which no id is found would let the check of the ids pass with
    // nothing checked.
    EXPECT_FALSE(ids.empty()) << "no sources at " << sources;
    return ids;
}

/// Whether a label shows `pattern` with its slots filled in.
bool Matches(std::string_view shown, std::string_view pattern) {
    // A slot is a brace, one character and a closing brace. When the first brace is not of that
    // form, or there is none, the pattern has to equal the label's text exactly.
    const std::size_t slot = pattern.find('{');
    if (slot == pattern.npos || slot + 2 >= pattern.size() || pattern[slot + 2] != '}') return shown == pattern;
    if (!shown.starts_with(pattern.substr(0, slot))) return false;
    const std::string_view rest = pattern.substr(slot + 3);
    // Tries every length for the filled-in part, the empty one included. For "Costs 25 now"
    // against "Costs {0} now", the rest " now" fails at "25 now" and at "5 now", then matches at "
    // now". Going up to size() itself lets a pattern that ends in a slot match, and the recursion
    // deals with further slots.
    for (std::size_t at = slot; at <= shown.size(); ++at) {
        if (Matches(shown.substr(at), rest)) return true;
    }
    return false;
}

/// Two letters in a row make a word that a player would read.
bool HasWords(std::string_view text) {
    // Only ASCII letters count, and they must be neighbours: "x2" and "3 / 10" have no words, "10
    // kg" has. Starting at 1 makes an empty or one-character text return false.
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (isLetter(text[at - 1]) && isLetter(text[at])) return true;
    }
    return false;
}

// Sorted, so that a translation may put its slots in another order: "{1} of {0}" and "{0} of {1}"
// both give {0}, {1}. Repeats are kept, so a slot used twice in one language has to be used twice
// in the other.
std::vector<std::string> Slots(const std::string& text) {
    std::vector<std::string> slots;
    for (std::size_t at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) {
        if (at + 2 < text.size() && text[at + 2] == '}') slots.push_back(text.substr(at, 3));
    }
    std::ranges::sort(slots);
    return slots;
}

/// The text in a language as its label would show it: with each of the wordings that code puts in its first
/// placeholder, in that language, and with what code writes after it.
std::vector<std::string> AsShown(const Wordings& wordings, const std::string& text, SystemLanguage language) {
    // Without arguments there is one string to show; with them, one for each argument. An argument
    // that is not in the table, or lacks this language, goes in as its English wording, and a text
    // without {0} stays as it is.
    if (wordings.arguments.empty()) return {text + wordings.after};
    std::vector<std::string> shown;
    for (const std::string& argument : wordings.arguments) {
        const LocalisationData* translated = ByEnglish(argument);
        std::string filled = text;
        if (const std::size_t slot = filled.find("{0}"); slot != filled.npos) {
            filled.replace(slot, 3, translated ? translated->Items.ValueOr(language, argument) : argument);
        }
        shown.push_back(filled + wordings.after);
    }
    return shown;
}

// A plate's progress key is what joins it to both lists. The check for an empty list of plates
// comes first, since the loop would pass on a ranch where none was found.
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

/// A worker's speed before any purchase and after each: one more than the steps that the menu sells.
TEST_F(RanchTest, EveryWorkersSpeedListIsOneLongerThanItsPriceList) {
    ForEachRanch([](const TuningAssets& assets) {
        const auto* table = assets.Find<LevelWorkerUpgrades>();
        // Leaves only this ranch's check, so the walk goes on to the next ranch. Whether a ranch
        // that hires workers may lack the table is decided by the next test.
        if (!table) return;
        for (const auto& [worker, upgrades] : table->WorkersUpgrades) {
            for (const auto& [kind, upgrade] : upgrades) {
                const PriceItem* prices = assets.Get<PriceListSO>().GetItem(upgrade.Progress);
                // An ASSERT, because the next line reads through the pointer. On failure it
                // returns from the lambda, so the remaining upgrades of this ranch go unchecked.
                ASSERT_TRUE(prices) << upgrade.Progress;
                // With three costs on the price list, for example, the upgrade needs four entries.
                EXPECT_EQ(Count(upgrade.Upgrades), Count(prices->Costs) + 1) << upgrade.Progress;
            }
        }
    });
}

/// Every kind of worker that a ranch hires has its row in the upgrades menu, where its speed is bought.
TEST_F(RanchTest, EveryKindOfWorkerThatARanchHiresCanBeUpgraded) {
    ForEachRanch([](const TuningAssets& assets) {
        const auto* table = assets.Find<LevelWorkerUpgrades>();
        for (const WorkerSettings& worker : assets.Get<WorkersSettingsSO>().Items) {
            // The table is tested inside the loop, so a ranch that hires nobody passes without
            // one, while a ranch with workers and no table fails once for each of them.
            EXPECT_TRUE(table && table->WorkersUpgrades.Find(worker.Type)) << NameOf(worker.Type);
        }
    });
}

TEST_F(RanchTest, EveryRanchIsEnteredOnceForTheFirstTime) {
    // Only the first ranch's own start or an arriving trolley marks the visit; without one, every later entry would
    // hand out the starting money again.
    int ranches = 0;
    ForEachRanch([&](const TuningAssets&) {
        EXPECT_FALSE(SaveFile::Instance().isNewLevelLoadingFirstTime());
        ++ranches;
    });
    // Also ties the constant to the number of ranches that ForEachRanch really walks. When a ranch
    // is added, the constant has to grow with it, or the tests of one ranch would leave the new
    // one out.
    EXPECT_EQ(ranches, kRanchesWalked) << "the tests of one ranch are run for the first " << kRanchesWalked;
}

// Launching the game is enough, since the table is shared and no ranch's labels are looked at.
TEST_F(RanchTest, EveryTextIsInEveryLanguageWithTheSamePlaceholdersAndEveryIdInTheCodeIsAText) {
    Launch();
    for (const LocalisationData& text : Shared<LocalizerSyncer>().Texts()) {
        const std::string& english = text.Items.At(SystemLanguage::English);
        for (const SystemLanguage language : SaveFile::AvailableLanguages()) {
            // An absent translation and a blank one both come out as "" here, so one check reports
            // either.
            const std::string translation = text.Items.ValueOr(language, "");
            EXPECT_NE(translation, "") << text.Id << " in " << NameOf(language);
            EXPECT_EQ(Slots(translation), Slots(english)) << text.Id << " in " << NameOf(language);
            EXPECT_EQ(std::ranges::count(translation, '\n'), std::ranges::count(english, '\n')) << text.Id;
        }
        // A label that looks its text up by the English wording finds the first text with it.
        const LocalisationData* first = ByEnglish(english);
        // ByEnglish finds at least this text itself, so first is not null. If two ids share one
        // English wording, a label looking it up gets the first one's translation, so the two have
        // to agree in every language.
        for (const SystemLanguage language : SaveFile::AvailableLanguages()) {
            EXPECT_EQ(text.Items.ValueOr(language, ""), first->Items.ValueOr(language, ""))
                << text.Id << " reads as " << first->Id << " in English but not in " << NameOf(language);
        }
    }

    for (const std::string& id : IdsInTheCode()) EXPECT_TRUE(ById(id)) << "the code asks for " << id;
}

TEST_P(RanchTest, EveryTextThatARanchShowsIsInTheTableAndNothingShowsEnglishInFinnish) {
    ForThisRanch([this](const TuningAssets& assets) {
        BuyEverything();
        std::set<const Text*> contentLabels;
        for (const Wordings& wordings : ContentWordings(assets)) {
            // Remembered so that the scan after the change of language can leave these labels out.
            contentLabels.insert(wordings.label);
            for (const std::string& english : wordings.english) {
                EXPECT_TRUE(ByEnglish(english)) << "no text reads: " << english;
            }
        }
        for (const TextLocalizer* label : Shared<Scenes>().FindAll<TextLocalizer>()) {
            EXPECT_TRUE(ById(label->GetId())) << "no text has the id " << label->GetId();
        }

        // The wordings are looked up in English before this point. The time run after the switch
        // lets the labels take their new texts before they are read.
        Shared<LocalizerSyncer>().ChangeLanguage(SystemLanguage::Finnish);
        RunFor(1.5f);
        std::vector<std::string> finnish;
        for (const LocalisationData& text : Shared<LocalizerSyncer>().Texts()) {
            finnish.push_back(text.Items.At(SystemLanguage::Finnish));
        }
        // From here on come wordings that may stand on a label although they are not among the
        // table's Finnish texts: the languages' own names, a proper name and fixed status texts.
        // Anything else with words in it fails below.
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
            // The allowed text is the pattern and the label's string is what is shown, so a label
            // with numbers or names filled in still matches its text.
            EXPECT_TRUE(std::ranges::any_of(finnish, [&](const std::string& text) { return Matches(shown, text); }))
                << label->Object().Path() << " shows " << shown;
        }
    });
}

// The language is not switched here: each translation is handed to the fit check together with its
// language, so one pass over the labels covers them all.
TEST_P(RanchTest, EveryTextFitsItsLabelInEveryLanguageAndWindow) {
    ForThisRanch([this](const TuningAssets& assets) {
        BuyEverything();
        for (const Vec2& screen : kScreens) {
            SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
            // The short run lets the layout follow the new size; the labels' frames are read only
            // after it.
            Shared<Input>().SetScreenSize(screen);
            RunFor(0.1f);
            for (const Wordings& wordings : AllWordings(assets)) {
                const Text* label = wordings.label;
                if (!label) continue;
                const TextLocalizer* localizer = label->Object().Find<TextLocalizer>();
                std::vector<const LocalisationData*> texts;
                if (localizer) texts.push_back(ById(localizer->GetId()));
                for (const std::string& english : wordings.english) texts.push_back(ByEnglish(english));
                for (const std::string& id : wordings.ids) texts.push_back(ById(id));
                // A label that has been given no width is reported by its path, apart from any
                // text that fails to fit.
                EXPECT_GT(label->Frame().Size().x, 0) << label->Object().Path();
                for (const LocalisationData* text : texts) {
                    if (!text) continue;  // Reported by the test above.
                    // Goes through the languages that this text has; one that is missing is
                    // reported by the test of the whole table.
                    for (const auto& [language, translation] : text->Items) {
                        for (const std::string& shown : AsShown(wordings, translation, language)) {
                            support::ExpectFits(*label, shown, language);
                        }
                    }
                }
            }
            // The settings name each language in its own words, which are in no table; the chosen one's button shows
            // any of them.
            const std::vector<SystemLanguage> languages = SaveFile::AvailableLanguages();
            // These labels are recognised by what they show at the moment, since nothing else
            // marks them. Each is then measured with every language's name, not just its own.
            for (const Text* label : Shared<Scenes>().FindAll<Text>()) {
                const auto isOwnName = [&](SystemLanguage language) { return label->String() == OwnName(language); };
                if (std::ranges::none_of(languages, isOwnName)) continue;
                for (const SystemLanguage language : languages) {
                    support::ExpectFits(*label, std::string(OwnName(language)), language);
                }
            }
        }
    });
}

// Range leaves out its end, so the parameters run from 0 to 5. This one instantiation serves every
// TEST_P of RanchTest linked into the program, those in RanchOffersTest.cpp included; a second one
// under another prefix would run them all again.
INSTANTIATE_TEST_SUITE_P(EachRanch, RanchTest, testing::Range(0, kRanchesWalked));

}  // namespace
}  // namespace scenes
