#include "platform/crypto/Ciphers.h"
#include "social/SocialTest.h"
#include "social/session/AccessTokenManager.h"

namespace social {
namespace {

using platform::DateTime;

constexpr const char* kTokenName = "OxbrinAccessToken_ranch_test";
constexpr const char* kJwt = "e30.eyJleHAiOjIwMDAwMDAwMDAsInBsYXllcklkIjoicDEifQ.sig";

// KEY=$(openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:OxbrinAccessToken_ranch_test -kdfopt salt:DustySpr
//       -kdfopt iter:300 PBKDF2 | tr -d :)
// (printf 0123456789abcdef; printf "$JWT \n refresh" |
//       openssl enc -aes-256-cbc -K $KEY -iv 30313233343536373839616263646566) | base64
constexpr const char* kTokenFileBase64 =
    "MDEyMzQ1Njc4OWFiY2RlZpSWMbolhyZ3WLv9JVzKWH+gYIOUSJJB3pnOLUAyBIc11BDNEEdQld33NwENMpnATgUPEIFmesCxSKH+QRTS2EqWZDF0"
    "n2PcXIF2eBEP/aiB";

struct Note final : ICacheItem {
    explicit Note(std::string text = {}) : text(std::move(text)) {}

    std::optional<std::string> SerializeAsset() const override { return text; }
    bool DeserializeAsset(std::string_view bytes) override {
        text = bytes;
        return text != "reject";
    }

    std::string text;
};

using StorageTest = SocialTest;

TEST_F(StorageTest, TheTokenFileMatchesWhatOpenSslWrites) {
    const std::string fileName = std::string(kTokenName) + ".access_token";
    const std::string vector = platform::FromBase64(kTokenFileBase64).value();
    folder.Write(fileName, vector);
    AccessTokenManager tokens(folder.Path(), kTokenName);
    ASSERT_TRUE(Await(tokens.TryToLoadAndSetAsync()));
    EXPECT_EQ(tokens.AccessToken()->AccessToken(), kJwt);
    EXPECT_EQ(tokens.AccessToken()->RefreshToken(), "refresh");

    // Every write draws a new IV, so the written file is compared after putting it under the vector's.
    Await(tokens.SetAccessTokenAsync(*tokens.AccessToken(), true));
    const std::string written = folder.Read(fileName);
    const std::string key = platform::Pbkdf2HmacSha1(kTokenName, "DustySpr", 300, 32);
    const std::string plain = platform::DecryptAes256Cbc(written.substr(16), key, written.substr(0, 16));
    EXPECT_EQ(platform::EncryptAes256Cbc(plain, key, vector.substr(0, 16)), vector.substr(16));
    EXPECT_NE(written.substr(0, 16), vector.substr(0, 16));

    Shared<AccessTokenSettings>().salt = "8 others";
    AccessTokenManager salted(folder.Path(), kTokenName);
    EXPECT_FALSE(Await(salted.TryToLoadAndSetAsync()));
}

TEST_F(StorageTest, OnlyATokenThatNamesAPlayerIsAcceptedAndNoneIsQuotedInTheLog) {
    const auto jwt = [](std::string_view claims) { return "e30." + platform::ToBase64(claims) + ".sig"; };
    for (const std::string& text : std::vector<std::string>{" ", "hush", "e30.hushh.sig", jwt("{hush"), jwt("[]"),
                                                            jwt(R"({"exp":"hush"})"), jwt("{}")}) {
        EXPECT_FALSE(OxbrinAccessToken().TryToDeserializeAndOverwrite(text, "hush")) << text;
    }
    EXPECT_EQ(TimesLogged("hush"), 0);

    OxbrinAccessToken token;
    EXPECT_TRUE(token.TryToDeserializeAndOverwrite(jwt(R"({"playerId":"p","realm":null})"), ""));
    EXPECT_FALSE(token.IsValid()) << "It has no expiry";
    EXPECT_TRUE(token.TryToDeserializeAndOverwrite(jwt(R"({"playerId":"p","exp":9999999999})"), ""));
    EXPECT_TRUE(token.IsValid());
    token.ExpireNow();
    EXPECT_FALSE(token.IsValid());
}

TEST_F(StorageTest, AccountsMergeAndReadWhatTheirFilesHold) {
    PlayerAccount stored;
    ASSERT_TRUE(stored.DeserializeAsset(R"({"createdAt":"12/18/2024 07:30:00","extra":1,"credentials":[)"
                                        R"({"accountProviderName":"A","isLinked":false,"manuallyUnlinked":true}]})"));
    EXPECT_EQ(stored.ToString(), "Nickname: Unnamed, Created: 12/18/2024 07:30:00 Linked Accounts: 0");
    EXPECT_FALSE(stored.TryGetAccountCredentials("a"));

    PlayerAccount later;
    later.CreateAccountInfo("Dusty");
    later.MergeCredentials({{"B", true}, {"A", true}});
    stored.Merge(later);
    EXPECT_EQ(stored.ToString(), "Nickname: Dusty, Created: 12/18/2024 07:30:00 Linked Accounts: 2");
    EXPECT_FALSE(stored.Credentials().front().ManuallyUnlinked());

    ASSERT_TRUE(stored.DeserializeAsset(R"({"createdAt":"one day"})"));
    EXPECT_EQ(stored.CreatedAt(), DateTime(2025, 3, 1, 12));
}

TEST_F(StorageTest, TheCacheRefusesWhatItMustNotWriteOrRead) {
    CacheSystem<Note> cache({.folder = folder / "notes", .extension = "txt", .maxSizeInBytes = 12});
    folder.Write("notes/old.txt", "old");
    folder.Write("notes/bad.txt", "reject");
    folder.Write("notes/empty.txt", "");
    folder.Write("outside.txt", "out");

    EXPECT_TRUE(Await(cache.Cache(Note("sixsix"), "a.b", false)));
    EXPECT_EQ(folder.Read("notes/a.txt"), "sixsix");
    EXPECT_FALSE(Await(cache.Cache(Note("x"), "a.b", false)));
    EXPECT_FALSE(Await(cache.Cache(Note("x"), "old", false)));
    EXPECT_FALSE(Await(cache.Cache(Note("seventy"), "big", true)));
    EXPECT_EQ(TimesLogged("Can't cache big. Max size reached: 13 > 12"), 1);
    EXPECT_FALSE(Await(cache.Cache(Note("x"), "../outside.txt", true)));
    for (const char* name : {"", "missing", "bad", "empty", "../outside.txt"})
        EXPECT_FALSE(Await(cache.Load(name))) << name;
    cache.Delete("../outside.txt");

    cache.TryToUnload("old", true);
    EXPECT_EQ(cache.UnloadAll(true), 1);
    const std::vector<Note> left = Await(cache.LoadAll());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].text, "old");
    EXPECT_EQ(cache.FreeSpace(), 9);
    EXPECT_EQ(folder.Read("outside.txt"), "out");
}

TEST_F(StorageTest, WritesAndDeletionsTakeEffectInOrderEvenAsTheGameEnds) {
    CacheSystem<Note> cache({.folder = folder.Path(), .extension = ".txt", .serializationInOtherThread = false});
    Shared<engine::Tasks>().Detach(cache.Cache(Note("doomed"), "gone", true));
    cache.Delete("gone");
    EXPECT_FALSE(Await(cache.Load("gone")));
    EXPECT_FALSE(cache.IsCached("gone"));

    for (int i = 1; i <= 5; ++i) Shared<engine::Tasks>().Detach(cache.Cache(Note(std::to_string(i)), "count", true));
    Restart();
    EXPECT_EQ(folder.Read("count.txt"), "5");
}

}  // namespace
}  // namespace social
