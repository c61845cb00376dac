/*
 * Loads a small level with a root, a camera rig and a fog plane, steps frames until the fog
 * routine has stamped, and then checks mask pixels, stamp counts and files in a test folder. One
 * service object makes the hero and reports the boss fight, so a test steers the fog by changing
 * its fields. Restart between levels leaves the folder alone, which lets a saved mask reach the
 * next visit. The last test checks the agents that the grass hands to its shader.
 */
#include "world/view/fog_of_war.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/play/play_test_support.h"
#include "platform/engine/file_stream.h"
#include "platform/engine/graphics.h"
#include "platform/engine/image_conversion.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/shader.h"
#include "platform/runtime/console.h"
#include "world/location.h"
#include "world/location_setup_services.h"
#include "world/location_visit_services.h"
#include "world/view/camera_test_support.h"
#include "world/view/grass.h"

namespace Game {
namespace {

// Makes the hero at a chosen point; the boss fight begins when told.
class FogServices final : public LocationSetupServices, public LocationVisitServices {
public:
    // The fog reads no more of the hero than his transform, so a GrassAgent does as his behaviour.
    Engine::Ref<Engine::Behaviour> CreatePlayerCharacter(PlayerCharacterType) override {
        hero = Engine::SceneObject::Create("Hero")->AddComponent<GrassAgent>();
        hero->Transform().SetPosition(spawn);
        return hero;
    }

    bool IsBossFightStarted() override { return bossFight; }

    Engine::Vector3 spawn{40, 0, 20};
    Engine::Ref<Engine::Behaviour> hero;
    bool bossFight = false;
};

class FogOfWarTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    FogOfWarTest() {
        Restart();  // after the folders were set
        _settings.Install();
        LocationSetupServices::SetCurrent(services);
        LocationVisitServices::SetCurrent(services);
    }

    ~FogOfWarTest() override {
        // The scene goes first, while the services that the fog asks each frame are still set.
        Restart();
        LocationSetupServices::SetCurrent(nullptr);
        LocationVisitServices::SetCurrent(nullptr);
    }

    // The level "Level" with its root, a fog plane of `width` x `depth` around the origin and the
    // game camera; the fog has started once the hero exists.
    void LoadLevel(float width = 300, float depth = 150, bool arena = false) {
        Engine::SceneManager::AddSceneToApplication("Level", [this, width, depth,
                                                              arena](Engine::Scene scene) {
            auto root = Engine::SceneObject::Create("Level", scene);
            root->SetActive(false);
            root->AddComponent<Location>()->SetIsArena(arena);
            root->SetActive(true);
            GameplayCamera::CreateRig(scene);
            auto plane = Engine::SceneObject::Create("FogOfWar", scene);
            // Kept inactive until SetParts has run: a fog that starts without a renderer switches
            // itself off.
            plane->SetActive(false);
            auto mesh = Engine::Ref<Engine::Mesh>(std::make_shared<Engine::Mesh>());
            // Two opposite corners are enough, since the fog needs the mesh for its bounds alone.
            mesh->SetVertices({{-width / 2, 0, -depth / 2}, {width / 2, 0, depth / 2}});
            plane->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
            fog = plane->AddComponent<FogOfWar>();
            fog->SetParts(plane->AddComponent<Engine::MeshRenderer>(),
                          Engine::Material::Create("FogView"), Engine::Material::Create("FogBlur"));
            plane->SetActive(true);
        });
        (void)Engine::SceneManager::LoadSceneAsync("Level", Engine::LoadSceneMode::Additive);
        // Leaves room for the load, the frame the routine lets pass first and the wait for the
        // hero.
        StepFrames(8, 0.1f);
    }

    // The mask's value at a world point of the 300 x 150 plane (its axes run backwards).
    int MaskAt(float x, float z) const {
        const Engine::RenderTexture& mask = *fog->MaskTexture();
        // The point x = 40 gives (40 - 150) / -300 = 0.367, which is column 750 of a 2048-wide
        // mask. The 150 and 75 are half the default plane, so the result holds for that size
        // alone.
        const int px = static_cast<int>((x - 150) / -300 * static_cast<float>(mask.Width()));
        const int pz = static_cast<int>((z - 75) / -150 * static_cast<float>(mask.Height()));
        return mask.Pixels()[static_cast<std::size_t>(pz) * mask.Width() + px];
    }

    std::string MaskFile() const { return (_folders.Persistent() / "Level.png").string(); }

    Engine::ScopedTestFolders _folders;
    Game::Testing::TestGameSettings _settings;
    std::shared_ptr<FogServices> services = std::make_shared<FogServices>();
    Engine::Ref<FogOfWar> fog;
};

TEST_F(FogOfWarTest, TheTexturesFollowThePlanesSize) {
    struct Case {
        float width;
        float depth;
        int mask;
        int view;
    };

    // One plane on each side of the 220 limit. Autosizing is on by default, so the fields' own
    // 1024 and 256 play no part.
    for (const Case& item : {Case{300, 150, 2048, 1024}, Case{200, 200, 1024, 512}}) {
        SCOPED_TRACE(std::to_string(item.width) + " x " + std::to_string(item.depth));
        Restart();
        _settings.Install();
        LoadLevel(item.width, item.depth);
        ASSERT_TRUE(fog->WasStarted());
        EXPECT_EQ(fog->MaskTexture()->Width(), item.mask);
        EXPECT_EQ(fog->ViewTexture()->Width(), item.view);
    }
}

TEST_F(FogOfWarTest, TheHeroClearsTheFogWhereHeWalkedAndTheNextVisitShowsIt) {
    LoadLevel();
    ASSERT_TRUE(fog->WasStarted());
    EXPECT_EQ(fog->StampCount(), 1);  // the first draw at the start
    EXPECT_LT(MaskAt(40, 20), 64);
    EXPECT_EQ(MaskAt(-100, -50), 255);
    StepFrames(5, 0.1f);
    EXPECT_EQ(fog->StampCount(), 1);  // standing still

    // He jumps rather than walks: one stamp falls at the new place and nothing in between is
    // cleared.
    services->hero->Transform().SetPosition({-60, 0, -30});
    StepFrame(0.1f);
    EXPECT_EQ(fog->StampCount(), 2);
    EXPECT_LT(MaskAt(-60, -30), 64);
    // The view holds the blurred mask: darker around the stamp, white far from it.
    const Engine::RenderTexture& view = *fog->ViewTexture();
    std::uint8_t darkest = 255;
    for (const std::uint8_t pixel : view.Pixels()) {
        darkest = std::min(darkest, pixel);
    }
    EXPECT_LT(darkest, 128);
    // The first pixel belongs to the corner x = 150, z = 75, since the axes run backwards, and
    // lies far from both stamps.
    EXPECT_EQ(view.Pixels().front(), 255);

    // Leaving the level writes the mask; the next run reads it.
    fog->SceneObject()->SetActive(false);
    ASSERT_TRUE(std::filesystem::exists(MaskFile()));
    Restart();
    _settings.Install();
    // A new spawn keeps the first stamp of this visit off the old places, so the cleared values
    // there must come from the file.
    services->spawn = {100, 0, 50};
    LoadLevel();
    EXPECT_LT(MaskAt(40, 20), 64);
    EXPECT_LT(MaskAt(-60, -30), 64);
    EXPECT_EQ(MaskAt(-100, -50), 255);
}

TEST_F(FogOfWarTest, AnArenaNeverKeepsAMaskAndABossFightDeletesIt) {
    LoadLevel(300, 150, true);
    // Switching the plane off runs the save, which does nothing in an arena.
    fog->SceneObject()->SetActive(false);
    EXPECT_FALSE(std::filesystem::exists(MaskFile()));

    Restart();
    _settings.Install();
    LoadLevel();
    fog->SaveMaskTexture();
    ASSERT_TRUE(std::filesystem::exists(MaskFile()));
    services->bossFight = true;
    StepFrame(0.1f);
    // Also shows that switching the fog off, which otherwise saves, did not bring the file back.
    EXPECT_FALSE(std::filesystem::exists(MaskFile()));
    EXPECT_FALSE(fog->SceneObject()->ActiveSelf());
    EXPECT_FALSE(fog->MaskTexture());
}

TEST_F(FogOfWarTest, AnUnreadableOrOversizedMaskIsSetAsideAndTheFogStartsWhite) {
    // One pixel over the side limit and one pixel high: a valid picture in a small file, refused
    // for its side and not for its bytes.
    const auto oversized = Engine::Texture2D::Create("Big", FogOfWar::kMaxMaskFileSide + 1, 1,
                                                     Engine::TextureFormat::R8);
    const std::vector<std::uint8_t> big = Engine::ImageConversion::EncodeToPNG(*oversized);
    for (const std::string& content :
         {std::string("not a picture"), std::string(big.begin(), big.end())}) {
        SCOPED_TRACE(content.size());
        Restart();
        _settings.Install();
        // The folder outlives Restart, so the file set aside in the first case would spoil the
        // count in the second.
        for (const auto& entry : std::filesystem::directory_iterator(_folders.Persistent())) {
            std::filesystem::remove_all(entry.path());
        }
        std::ofstream(MaskFile(), std::ios::binary) << content;
        Runtime::ConsoleCapture console;
        LoadLevel();
        EXPECT_EQ(MaskAt(-100, -50), 255);
        std::vector<std::string> masks;
        for (const auto& entry : std::filesystem::directory_iterator(_folders.Persistent())) {
            const std::string name = entry.path().filename().string();
            // The prefix matches both Level.png and the renamed file. Finding just one, with the
            // unreadable name, shows that the mask was moved and not copied.
            if (name.starts_with("Level.")) {
                masks.push_back(name);
            }
        }
        ASSERT_EQ(masks.size(), 1u);
        EXPECT_THAT(masks.front(), ::testing::StartsWith("Level.unreadable-"));
        EXPECT_THAT(console.Messages(),
                    ::testing::Contains(::testing::HasSubstr("could not be read")));
    }
}

TEST_F(FogOfWarTest, GrassPassesAtMostSixtyFourAgentsOneUnitAboveEach) {
    auto grass = Engine::SceneObject::Create("Grass")->AddComponent<Grass>();
    static const int count = Engine::Shader::PropertyToID("_NumberOfGrassAgents");
    static const int positions = Engine::Shader::PropertyToID("_Positions");
    StepFrame(0.1f);
    EXPECT_EQ(Engine::Graphics::GetGlobalInt(count), 0);
    EXPECT_TRUE(Engine::Graphics::GetGlobalVectorArray(positions).empty());

    for (int i = 0; i < 70; ++i) {
        auto agent = Engine::SceneObject::Create("Agent")->AddComponent<GrassAgent>();
        agent->Transform().SetPosition({static_cast<float>(i), 2, 3});
    }
    StepFrame(0.1f);
    EXPECT_EQ(Engine::Graphics::GetGlobalInt(count), 64);
    const std::vector<Engine::Vector4>& sent = Engine::Graphics::GetGlobalVectorArray(positions);
    ASSERT_EQ(sent.size(), 64u);
    // Agent 63 stands at (63, 2, 3), so its y is sent as 3. It is the 64th agent made and fills
    // the 64th and last entry.
    EXPECT_EQ(sent[63], (Engine::Vector4{63, 3, 3, 0}));
}

}  // namespace
}  // namespace Game
