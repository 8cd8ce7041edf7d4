/*
 * Checks how a YAML text becomes a record and what is said when it cannot. ReadBarn parses, reads
 * the fields through Read and then rejects leftover keys; both tests go through it.
 */
#include "engine/content/Content.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Round follows Gabled and is therefore 5, which shows that names are matched to values and not to
// positions.
NAMED_ENUM(Roof, Flat, Gabled = 4, Round);

struct Barn {
    Vec3 at;
    Roof roof = Roof::Flat;
    std::vector<int> prices;
};

void Read(const ContentNode& node, Barn& barn) {
    node.Required("at", barn.at);
    node.Optional("roof", barn.roof);
    node.Optional("prices", barn.prices);
}

Barn ReadBarn(std::string_view text) {
    const ContentNode root = ContentNode::Parse(text, "barn.yaml");
    const Barn barn = root.As<Barn>();
    // Has to come after As, since a key counts as known only once it has been read.
    root.RejectUnreadKeys();
    return barn;
}

TEST(ContentTest, ReadsARecord) {
    const Barn barn = ReadBarn("at: [1, 2.5]\nroof: Round\nprices: [5, 10]");
    // Two numbers are x and z, with y left at 0.
    EXPECT_EQ(barn.at, Vec3(1, 0, 2.5f));
    EXPECT_EQ(int(barn.roof), 5);
    EXPECT_EQ(barn.prices, std::vector({5, 10}));
}

TEST(ContentTest, AnErrorNamesTheFileTheLineAndWhatWasExpected) {
    const std::pair<const char*, const char*> cases[] = {
        {"roof: Flat", "barn.yaml:1: expected the key \"at\""},
        {"at: [1]", "barn.yaml:1: expected [x, z] or [x, y, z]"},
        {"at: [1, 2]\nprices:\n  - 5\n  - 1.5", "barn.yaml:4: expected a whole number, found \"1.5\""},
        {"at: [1, 2]\nroof: Tin", "barn.yaml:2: found \"Tin\", expected one of Flat, Gabled, Round"},
        {"at: [1, 2]\nrooof: Flat", "barn.yaml:2: unexpected key \"rooof\""},
        {"at: [1, 2]\nat: [3, 4]", "barn.yaml:2: \"at\" is given twice"},
        {"roof: Flat\nat: [1, 2", "barn.yaml:2: end of sequence flow not found"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ReadBarn(text);
            // Reached only if nothing was thrown, so a text wrongly accepted does not pass
            // unnoticed.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const ContentError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

}  // namespace
}  // namespace engine
