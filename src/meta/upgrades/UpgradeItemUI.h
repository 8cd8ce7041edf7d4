#pragma once

#include "core/Game.h"
#include "platform/AnalyticsServices.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace core {
struct PriceItem;
struct WorkerUpgradeSettings;
}  // namespace core

namespace meta {

class UpgradeButton;

/// One row of the upgrades menu. It sells the next level of a progress key for money, a video or a ticket, and shows
/// the levels reached as a line of pips.
class UpgradeItemUI : public Component {
public:
    struct Setup {
        const PriceItem* priceItem = nullptr;  ///< Names the key too.
        std::string progressToOpen;            ///< The row is locked until this key is raised; empty for never.
        /// While locked, says what opens it: the text `lockNoteId` with the name, in English, of the key's plate.
        Handle<Text> lockNote;
        std::string lockNoteId;
        std::string opener;
        Handle<UpgradeButton> button;
        std::vector<Handle<Image>> pips;  ///< One for each level, from 0.
    };

    const std::string& Progress() const;
    UpgradeButton& Buttons() const { return *_setup.button; }
    const Text* LockNoteLabel() const { return _setup.lockNote.Get(); }
    const std::string& LockNoteId() const { return _setup.lockNoteId; }
    /// The English name of the plate that opens the row; empty when nothing does.
    const std::string& Opener() const { return _setup.opener; }
    bool CanAffordByMoney() const;

    /// The player is looking at the menu: brings the row up to date, and reports its video as offered.
    virtual void UpdateState();
    virtual void OnHidden() { _suggestedSent = false; }
    /// Only brings the buttons up to date.
    void Refresh();

protected:
    /// What tells the two kinds of row apart in reports.
    struct Kind {
        const char* event;
        const char* dimension;
        const char* menuPrefix;
        bool describesVideo;
    };

    UpgradeItemUI(Setup setup, Kind kind) : _setup(std::move(setup)), _kind(kind) {}

    /// -1 when there is nothing to buy.
    int Price() const;
    bool IsOnSale() const { return !IsLocked() && Price() >= 0; }
    virtual void BeforeUpgrade() {}
    virtual void AnnounceUpgrade() = 0;

    void OnCreated() override;

private:
    void OnFirstFrame() override { Refresh(); }

    int Level() const;
    bool IsLocked() const;
    void ShowLockNote();
    void PayWithMoney();
    void PayWithVideo();
    void PayWithTicket();
    void Upgrade();
    void Celebrate(int level);
    void ReportUpgrade(int level) const;
    platform::EventParameters AnalyticsParameters() const;
    std::string AnalyticsName() const;

    Setup _setup;
    Kind _kind;
    bool _suggestedSent = false;
};

/// An upgrade of the cowboy himself. While its quest is the current one, it teaches the purchase: it points at its
/// button, makes up the money, and lets the player do nothing else.
class HeroUpgradeItemUI final : public UpgradeItemUI {
public:
    struct Setup {
        UpgradeItemUI::Setup base;
        std::string quest;  ///< Empty for a row that teaches nothing.
        Handle<GameObject> tutorialFinger;
        std::vector<Handle<Button>> toBlock;
    };

    explicit HeroUpgradeItemUI(Setup setup);

    void UpdateState() override;
    void OnHidden() override;

private:
    void OnCreated() override;
    void BeforeUpgrade() override;
    void AnnounceUpgrade() override;

    void BeginLesson();
    void SetTeaching(bool teaching);

    Setup _setup;
    Hold _steering;  ///< While the lesson points at the button.
    bool _isTeaching = false;
    bool _hasTaught = false;
};

/// An upgrade of one kind of worker.
class WorkerUpgradeItemUI final : public UpgradeItemUI {
public:
    struct Setup {
        UpgradeItemUI::Setup base;
        const WorkerUpgradeSettings* upgradeSettings = nullptr;
        Handle<Text> name;
        Handle<Text> description;
    };

    explicit WorkerUpgradeItemUI(Setup setup);
    const Text* NameLabel() const { return _setup.name.Get(); }
    const Text* DescriptionLabel() const { return _setup.description.Get(); }

private:
    void OnCreated() override;
    void AnnounceUpgrade() override;

    void SetNameAndDescription();

    Setup _setup;
};

}  // namespace meta
