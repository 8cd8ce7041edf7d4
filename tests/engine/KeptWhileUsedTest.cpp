#include <filesystem>
#include <fstream>

#include "engine/EngineTest.h"
#include "engine/content/Content.h"
#include "engine/model/ModelBuilder.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

/// Holds a model for as long as it lives.
class Showing final : public Component {
public:
    struct Setup {
        ModelRef model;
    };
    explicit Showing(Setup setup) : _setup(std::move(setup)) {}

private:
    Setup _setup;
};

/// Two ranches, each with its own file and model, and the file and the model that both use; between them the loading
/// scene, as the game changes ranch.
class KeptWhileUsedTest : public EngineTest {
protected:
    KeptWhileUsedTest() {
        std::filesystem::create_directories(_folder);
        Write("texas.yaml", "barn: {roof: Flat, price: 10}\nwell: 3\n");
        Write("shared.yaml", "hero: Tall\n");
        Provide<Content>(std::make_unique<Content>(_folder));
        Scenes& scenes = Shared<Scenes>();
        scenes.Register("loading", [](GameObject&) {});
        scenes.Register("texas", [this](GameObject& root) {
            const ContentNode file = Shared<Content>().Load("texas.yaml");
            file["well"].As<int>();
            file["barn"]["roof"].As<std::string>();
            // What another reader took of the file once is not read again here.
            if (!std::exchange(_barnPriceRead, true)) file["barn"]["price"].As<int>();
            file.RejectUnreadKeys();
            Show(root, Windmill());
            Ask();
        });
        scenes.Register("arizona", [this](GameObject&) { Ask(); });
    }
    ~KeptWhileUsedTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    /// Leaves the ranch being played, if any, for that one.
    void RideTo(const std::string& ranch) {
        Scenes& scenes = Shared<Scenes>();
        if (!_ranch.empty()) scenes.Unload(_ranch);
        scenes.Load("loading");
        RunFrames();
        scenes.LoadAdditive(ranch);
        RunFrames();
        _ranch = ranch;
    }

    ModelRef Windmill() {
        return KeptModel([this] { return Build("Windmill", texasBuilt); });
    }
    void Ask() {
        Shared<Content>().Load("shared.yaml");
        sharedModel = KeptModel([this] { return Build("Hero", sharedBuilt); });
    }
    static ModelRef Build(const char* name, int& count) {
        ++count;
        return BuildModel(name, [](ModelBuilder& m) { m.Box(Rgb(0x808080), Vec3(1)); });
    }
    static void Show(GameObject& parent, ModelRef model) { parent.AddChild("shown").Add<Showing>({std::move(model)}); }

    int texasBuilt = 0;
    int sharedBuilt = 0;
    ModelRef sharedModel;

private:
    void Write(const char* name, const char* text) const { std::ofstream(_folder / name) << text; }

    std::filesystem::path _folder =
        std::filesystem::temp_directory_path() / ("kept-test-" + std::to_string(::getpid()));
    std::string _ranch;
    bool _barnPriceRead = false;
};

// The models are the process's, so a test counts the builds of its own.
TEST_F(KeptWhileUsedTest, WhatOnlyARanchLeftBehindUsedGoesAndComesBackOnAVisit) {
    RideTo("texas");
    const int filesInTexas = Shared<Content>().KeptFiles();
    const int windmills = texasBuilt;
    const int heroes = sharedBuilt;
    sharedModel.reset();

    RideTo("arizona");
    EXPECT_EQ(Shared<Content>().KeptFiles(), filesInTexas - 1) << "texas.yaml stays";
    EXPECT_EQ(sharedBuilt, heroes) << "what the next ranch asked for as it was built is built again";

    // Would fail on the barn's price, read only on the first visit, were that not still counted as read.
    RideTo("texas");
    EXPECT_EQ(Shared<Content>().KeptFiles(), filesInTexas);
    EXPECT_EQ(texasBuilt, windmills + 1) << "the windmill stayed";
    EXPECT_EQ(sharedBuilt, heroes);
}

TEST_F(KeptWhileUsedTest, AModelStillShownStays) {
    RideTo("texas");
    GameObject& keeper = Instantiate([](GameObject&) {});
    Shared<Scenes>().KeepAcrossScenes(keeper);
    Show(keeper, Windmill());
    const int windmills = texasBuilt;
    RideTo("arizona");
    RideTo("arizona");
    RideTo("texas");
    EXPECT_EQ(texasBuilt, windmills);
}

}  // namespace
}  // namespace engine
