/*
 * Checks that remote settings are read live from the store and that their built-in JSON texts can
 * be parsed into records. The store is the local one, which a test can fill and mark as not yet
 * initialized.
 */
#include "core/remote/Ruvel.h"

#include "core/json/JsonBinding.h"
#include "platform/desktop/LocalRemoteConfig.h"
#include "support/ServicesTest.h"

namespace core {
namespace {

using RuvelTest = support::ServicesTest;

struct Piles {
    float FirstShow = 0;
    int MaxResources = 0;
    // Absent from the JSON, so it shows that a missing member keeps its initial value.
    int NotInTheText = 7;

    JSON_MEMBERS(FirstShow, MaxResources, NotInTheText);
};

TEST_F(RuvelTest, LateValueIsSeenByTheNextRead) {
    auto& store = platform::Installed<platform::LocalRemoteConfig>();
    store.Set("I_TIMER_INTERSTITIAL_SECONDS", 5);
    // Until the store is initialized, the built-in 300 is returned even though 5 is already set.
    // The reader must not cache that 300.
    store.SetInitialized(false);
    EXPECT_EQ(Ruvel::TimerInterstitialSeconds(), 300);
    store.SetInitialized(true);
    EXPECT_EQ(Ruvel::TimerInterstitialSeconds(), 5);
}

TEST_F(RuvelTest, JsonTextsBecomeRecords) {
    for (const auto read : {Ruvel::MarketerJsonParam, Ruvel::SheriffJsonParam, Ruvel::InfiniteStackJsonParam,
                            Ruvel::ProductivityBoostJsonParamV2, Ruvel::MoneySafeJsonParamV2, Ruvel::FeederJsonParamV2,
                            Ruvel::GoldenBootsJsonParamV2, Ruvel::GoldenBabyJsonParamV2}) {
        EXPECT_NO_THROW(platform::JsonValue::Parse(read()));
    }
    const Piles piles = JsonSafeParser::Parse<OrderedMap<int, Piles>>(Ruvel::BuildResourcesJsonParam()).value().At(3);
    EXPECT_EQ(piles.FirstShow, 420);
    EXPECT_EQ(piles.MaxResources, 100);
    EXPECT_EQ(piles.NotInTheText, 7);

    // Valid JSON of the wrong shape gives an empty result, while malformed text or a member of the
    // wrong type throws. Callers have to handle both.
    EXPECT_FALSE(JsonSafeParser::Parse<Piles>("[]"));
    EXPECT_THROW(JsonSafeParser::Parse<Piles>("not JSON"), platform::JsonError);
    EXPECT_THROW(JsonSafeParser::Parse<Piles>(R"({"FirstShow": "soon"})"), platform::JsonError);
}

}  // namespace
}  // namespace core
