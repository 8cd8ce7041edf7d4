#pragma once

#include <string>
#include <string_view>

namespace core {

/// Every value that the publisher can tune from afar, with what it is when nothing was received. Read a value at the
/// moment of use: it may arrive late. The built-in JSON texts are in content/remote/, each named after its key;
/// `JsonSafeParser` turns them into records.
class Ruvel {
public:
    // The economy and the first ranch.

    static std::string EconomyTestsPrices();
    // The key must match the remote one letter for letter. A mistyped key raises no error here: it
    // finds nothing, and the built-in value is used for good.
    static bool ForceInternet() { return Flag("B_FORCE_INTERNET", false); }
    static bool FirstLevelSwitch() { return Flag("B_FIRST_LEVEL_SWITCH", false); }

    // Banners and interstitials; times are in seconds.

    static int InterstitialSecondsAfterRv() { return Integer("I_INTERSTITIAL_SECONDS_AFTER_RV", 400); }
    static int TimerInterstitialSeconds() { return Integer("I_TIMER_INTERSTITIAL_SECONDS", 300); }
    // Built in, this is 20 minutes, four times the 5 minutes of `TimerInterstitialSeconds`.
    static int FirstInterstitialSeconds() { return Integer("I_FIRST_INTERSTITIAL_SECONDS", 1200); }
    // On until a received value turns it off, so a player who has received nothing gets the
    // built-in behaviour, not a disabled one.
    static bool EnableInterstitial() { return Flag("B_ENABLE_INTERSTITIAL", true); }
    static bool EnableBanner() { return Flag("B_ENABLE_BANNER", true); }
    static int TimerBeforeFirstBanner() { return Integer("I_TIMER_BEFORE_FIRST_BANNER", 400); }
    static int MinIsDelayOnSessionStart() { return Integer("I_MIN_IS_DELAY_ON_SESSION_START", 200); }
    static int MinBnDelayOnSessionStart() { return Integer("I_MIN_BN_DELAY_ON_SESSION_START", 40); }
    static bool AfkIsEnable() { return Flag("B_AFK_IS_ENABLE", false); }
    static bool EnableHvaIs() { return Flag("B_ENABLE_HVA_IS", false); }

    // Rewarded offers.

    static bool EnableRv() { return Flag("B_ENABLE_RV", true); }
    // Returns raw text, not a parsed record. With nothing received it comes from
    // content/remote/S_MARKETER_JSON_PARAM.json, so renaming the key means renaming that file too.
    static std::string MarketerJsonParam() { return Json("S_MARKETER_JSON_PARAM"); }
    static std::string SheriffJsonParam() { return Json("S_SHERIFF_JSON_PARAM"); }
    static std::string InfiniteStackJsonParam() { return Json("S_INFINITE_STACK_JSON_PARAM"); }
    static std::string BuildResourcesJsonParam() { return Json("S_BUILD_RESOURCES_JSON_PARAM"); }
    // The V2 ending is part of the key and therefore of the built-in file's name.
    static std::string ProductivityBoostJsonParamV2() { return Json("S_PRODUCTIVITY_BOOST_JSON_PARAM_V2"); }
    static std::string MoneySafeJsonParamV2() { return Json("S_MONEY_SAFE_JSON_PARAM_V2"); }
    static std::string GoldenBootsJsonParamV2() { return Json("S_GOLDEN_BOOTS_JSON_PARAM_V2"); }
    static std::string FeederJsonParamV2() { return Json("S_FEEDER_JSON_PARAM_V2"); }
    static std::string GoldenBabyJsonParamV2() { return Json("S_GOLDEN_BABY_JSON_PARAM_V2"); }
    static bool UiFeederIconEarly() { return Flag("B_UI_FEEDER_ICON_EARLY", false); }
    static bool EnableHvaRv() { return Flag("B_ENABLE_HVA_RV", false); }
    // Built in as true, unlike the flags around it, so turning this one off takes a received
    // false.
    static bool RvMoneySafeAutotriggered() { return Flag("B_RV_MONEY_SAFE_AUTOTRIGGERED", true); }
    // The fallback of 1.0 leaves whatever is multiplied by it unchanged.
    static double HvaRewardMultiplier() { return Number("F_HVA_REWARD_MULTIPLIER", 1.0); }
    static bool HayFeederPopupFeedFoals() { return Flag("B_HAY_FEEDER_POPUP_FEED_FOALS", false); }
    static bool MoneySafeDisappearing() { return Flag("B_MONEY_SAFE_DISAPPEARING", false); }
    static bool Introduction1StGoldenBabyEarlier() { return Flag("B_INTRODUCTION_1ST_GOLDEN_BABY_EARLIER", false); }

    // Tickets and purchases.

    static int TicketStandartPopupFrequency() { return Integer("I_TICKET_STANDART_POPUP_FREQUENCY", 5); }
    static bool EnableTicketSpecialOfferPopup() { return Flag("B_ENABLE_TICKET_SPECIAL_OFFER_POPUP", true); }
    // The spelling "STANDART" belongs to the key. Correcting it in the string alone would look up
    // another key and lose the received value.
    static bool EnableTicketStandartPopup() { return Flag("B_ENABLE_TICKET_STANDART_POPUP", true); }
    static int InappAdsFreeTicketsIconRespawn() { return Integer("I_INAPP_ADS_FREE_TICKETS_ICON_RESPAWN", 10800); }
    static int InappEnableAdsFreePopupRespawn() { return Integer("I_INAPP_ENABLE_ADS_FREE_POPUP_RESPAWN", 10); }
    // Shares the number 10800 with `InappAdsFreeTicketsIconRespawn` but has its own key, so tuning
    // one leaves the other as it was.
    static int InappAdsFreeTicketsIconTime() { return Integer("I_INAPP_ADS_FREE_TICKETS_ICON_TIME", 10800); }
    static int InappAdsFreeTicketsGet() { return Integer("I_INAPP_ADS_FREE_TICKETS_GET", 20); }
    static bool InappEnableAdsFreeUiIcon() { return Flag("B_INAPP_ENABLE_ADS_FREE_UI_ICON", true); }
    // Separate from the icon's flag above: either can be switched off while the other stays on.
    static bool InappEnableAdsFreePopup() { return Flag("B_INAPP_ENABLE_ADS_FREE_POPUP", true); }
    static bool IapStarterpackSale24Hrs() { return Flag("B_IAP_STARTERPACK_SALE_24HRS", false); }
    static bool IapStarterpack3DAndEverySession() { return Flag("B_IAP_STARTERPACK_3D_AND_EVERY_SESSION", false); }
    static int StarterPackRvTickets() { return Integer("I_STARTER_PACK_RV_TICKETS", 15); }
    static int StarterPackCash() { return Integer("I_STARTER_PACK_CASH", 10000); }
    static int StarterPackNuggets() { return Integer("I_STARTER_PACK_NUGGETS", 45); }
    static bool RemoveFreeRvTickets() { return Flag("B_REMOVE_FREE_RV_TICKETS", false); }

    /// A flag whose key comes from content.
    static bool Flag(std::string_view key, bool builtIn);

private:
    // Private, so that integer keys and their fallbacks stay together in this class; only `Flag`
    // is open to keys from elsewhere.
    static int Integer(std::string_view key, int builtIn);
    static double Number(std::string_view key, double builtIn);
    // Takes a `std::string` rather than a view because the key is joined into a file path.
    static std::string Json(const std::string& key);
};

}  // namespace core
