/*
 * Checks when effects call back, when they return to their factory and whether the shipped assets
 * author them all. The timing tests build a small factory by hand through AddFactory, create
 * effects through the same static Create the mine uses, and step time in fixed frames while
 * watching the callback count and the factory's active products. The last test instead cuts the
 * authored factory out of each asset and creates every type from it, one skin at a time.
 */
#include "minigames/mine/mine_mini_game_vfx.h"

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "minigames/mine/mine_mini_game_component_types.h"
#include "minigames/mine/mine_mini_game_drill_vfx.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/json_codec.h"
#include "testing/source_tree.h"

namespace Game {
namespace {

constexpr float kVfxFrame = 0.05f;

// The effect factory in the snow skin with a hit of the given timing, a no-destroy hit of one
// second and a drill that lasts until it ends by itself.
class MineMiniGameVfxTest : public Engine::Testing::TweenTest, public ::testing::Test {
protected:
    // The types are registered before a test adds components or reads them from an asset.
    MineMiniGameVfxTest() { RegisterMineMiniGameComponentTypes(); }

    // The two values time the ground hit alone; the other two templates have fixed timings.
    void AddFactory(float lifeTime, float actionDelay) {
        auto factoryObject = Engine::SceneObject::Create("MineMiniGameVfxFactory");
        auto holder = Engine::SceneObject::Create("Templates", factoryObject->Transform());
        // The templates sit under an inactive holder, so they do not act in the scene themselves.
        holder->SetActive(false);
        auto hit = Engine::SceneObject::Create("GroundHit", holder->Transform())
                       ->AddComponent<MineMiniGameVfx>();
        hit->SetType(MineMiniGameVfxType::GroundHit);
        hit->SetTiming(lifeTime, actionDelay);
        auto noDestroy = Engine::SceneObject::Create("NoDestroyHit", holder->Transform())
                             ->AddComponent<MineMiniGameVfx>();
        noDestroy->SetType(MineMiniGameVfxType::NoDestroyHit);
        // One second of life and no delay: with a delay of 0 no callback wait is started.
        noDestroy->SetTiming(1, 0);
        auto drill = Engine::SceneObject::Create("UseDrill", holder->Transform())
                         ->AddComponent<MineMiniGameDrillVfx>();
        drill->SetType(MineMiniGameVfxType::UseDrill);
        // With both values 0, Begin starts no wait at all, so the drill's own run has to return
        // it.
        drill->SetTiming(0, 0);
        auto library = std::make_shared<TypedLibrary<MineMiniGameVfx, MineMiniGameVfxType>>();
        library->SetTemplates({hit, noDestroy, drill});
        factory = factoryObject->AddComponent<MineMiniGameVfxFactory>();
        // The sets are given directly and no skins are authored, so SelectLibrarySet skips its
        // build step and just selects.
        factory->SetLibrarySets({{MineSkinType::Snow, library}});
        factory->SelectLibrarySet(MineSkinType::Snow);
    }

    void Run(float seconds) {
        // Steps whole frames: 0.4 s takes 8 frames of 0.05 s. The small tolerance keeps a rounding
        // error in the sum from adding a ninth, which would shift the checks close to a delay or
        // lifetime.
        for (float done = 0; done < seconds - 1e-4f; done += kVfxFrame) {
            StepFrame(kVfxFrame);
        }
    }

    // Types are listed in the factory's own order, and the tests compare that order too.
    std::vector<MineMiniGameVfxType> Active() const {
        std::vector<MineMiniGameVfxType> types;
        for (const Engine::Ref<MineMiniGameVfx>& product : factory->ActiveProducts()) {
            types.push_back(product->Type());
        }
        return types;
    }

    Engine::Ref<MineMiniGameVfxFactory> factory;
    Engine::Ref<Engine::SceneObject> field = Engine::SceneObject::Create("Field");
    int calls = 0;
};

TEST_F(MineMiniGameVfxTest, AnEffectStandsAtItsCellAndCallsBackOnceAfterItsDelay) {
    AddFactory(1, 0.5f);
    auto vfx = MineMiniGameVfx::Create(MineMiniGameVfxType::GroundHit, 2, 3, &field->Transform(),
                                       [this] { ++calls; });
    ASSERT_TRUE(vfx);
    // The template has no height offset set, so the cell alone gives the position.
    EXPECT_EQ(vfx->Transform().LocalPosition(), (Engine::Vector3{2, 0, -3}));
    Run(0.4f);
    EXPECT_EQ(calls, 0);
    // This brings the time to 0.6 s, past the delay of 0.5 s but short of the lifetime of 1 s, so
    // the effect has called back and is still active.
    Run(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(factory->ActiveProducts().size(), 1u);
    // At 1.1 s the lifetime is over. Returning to the factory goes through Destroy, which must not
    // run the callback a second time.
    Run(0.5f);
    EXPECT_TRUE(factory->ActiveProducts().empty()) << "gone after its lifetime";
    EXPECT_EQ(calls, 1);
}

TEST_F(MineMiniGameVfxTest, WithoutALifetimeItStaysAndReturningItEarlyStillCallsBackOnce) {
    AddFactory(0, 3);
    auto lasting = MineMiniGameVfx::Create(MineMiniGameVfxType::GroundHit, 0, 0,
                                           &field->Transform(), [this] { ++calls; });
    // The delay of 3 s has passed, so the callback has already been used up when Destroy is called
    // below.
    Run(3.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(factory->ActiveProducts().size(), 1u) << "a lifetime of 0 never ends by itself";
    lasting->Destroy();
    EXPECT_EQ(calls, 1);

    auto early = MineMiniGameVfx::Create(MineMiniGameVfxType::GroundHit, 0, 0, &field->Transform(),
                                         [this] { ++calls; });
    early->Destroy();
    EXPECT_EQ(calls, 2) << "returned before the delay: the callback runs on the way";
    // Waits past the full delay again: a wait left over from the returned effect would show up as
    // a third call.
    Run(3.1f);
    EXPECT_EQ(calls, 2) << "and the pooled effect's old wait is gone";
}

TEST_F(MineMiniGameVfxTest, AMissingTemplateCallsBackAtOnce) {
    AddFactory(1, 1);
    // AddFactory makes no template of this type, so Create returns null and runs the callback
    // before it returns.
    EXPECT_FALSE(MineMiniGameVfx::Create(MineMiniGameVfxType::CollectResource, 0, 0,
                                         &field->Transform(), [this] { ++calls; }));
    EXPECT_EQ(calls, 1);
}

// The drill runs down its column 0.075 s a row: one stopped by the rock of row 3 ends there
// with a no-destroy hit and goes half a second later; one whose last cell (row 4) breaks runs
// on to row 5 and goes at once.
TEST_F(MineMiniGameVfxTest, TheDrillRunsARowEachStepToWhereItEnds) {
    AddFactory(1, 1);

    struct Case {
        MineMiniGame::CellSelection last;
        int endRow;
        bool stopped;
    };

    // The first drill ends on the row of its last cell, 3; the second goes one row past its last
    // cell, 4, and ends on row 5.
    for (const Case& c : {Case{{2, 3, false}, 3, true}, Case{{2, 4, true}, 5, false}}) {
        SCOPED_TRACE("ends on row " + std::to_string(c.endRow));
        const Engine::Ref<MineMiniGameDrillVfx> drill =
            MineMiniGameDrillVfx::Create(2, c.last, &field->Transform());
        ASSERT_TRUE(drill);
        EXPECT_EQ(drill->Transform().LocalPosition(), (Engine::Vector3{2, 0, 0}));
        // One step of 0.075 s moves the drill from row 0 to row 1, which is z = -1.
        StepFrame(MineMiniGameDrillVfx::TimePerCell);
        EXPECT_NEAR(drill->Transform().LocalPosition().z, -1, 1e-4f) << "a row a step";
        // The first step is already done, so endRow - 1 remain: 3 steps or 0.225 s in all for the
        // stopped drill, 5 steps or 0.375 s for the other. Before each step the drill must still
        // be the sole active effect.
        for (int row = 1; row < c.endRow; ++row) {
            ASSERT_EQ(Active(), std::vector<MineMiniGameVfxType>{MineMiniGameVfxType::UseDrill});
            StepFrame(MineMiniGameDrillVfx::TimePerCell);
        }
        StepFrame(kVfxFrame);  // should rounding leave the run a hair short
        if (c.stopped) {
            EXPECT_EQ(drill->Transform().LocalPosition(), (Engine::Vector3{2, 0, -3}));
            EXPECT_EQ(Active(),
                      (std::vector<MineMiniGameVfxType>{MineMiniGameVfxType::UseDrill,
                                                        MineMiniGameVfxType::NoDestroyHit}));
            // The extra frame carries the time just past the drill's wait. The no-destroy hit
            // lives for 1 s and is therefore still active when the drill has gone.
            Run(MineMiniGameDrillVfx::HitFailSeconds + kVfxFrame);
            EXPECT_EQ(Active(),
                      std::vector<MineMiniGameVfxType>{MineMiniGameVfxType::NoDestroyHit});
            // Lets the hit's lifetime run out, so the next case starts with no active effects.
            Run(1);
        }
        EXPECT_TRUE(Active().empty());
    }
}

// The effects an asset authors for one skin under its "CellEffects" object, read on their own
// (so that the screen around them needs none of its services) and without the other skins (so
// that a missing one cannot fall back on them).
Engine::Ref<MineMiniGameVfxFactory> ShippedCellEffects(const std::string& asset,
                                                       MineSkinType skin) {
    std::ifstream file(SourceTree::Assets() / asset);
    std::stringstream text;
    text << file.rdbuf();
    const nlohmann::ordered_json scene = Runtime::ParseJson(text.str());
    std::set<long long> kept;
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    // One pass keeps the root and whatever hangs below it. A child is recognised by the id of a
    // parent already kept, so this relies on parents standing before their children in the asset;
    // a child listed earlier would be dropped.
    for (nlohmann::ordered_json object : scene.at("objects")) {
        const bool root = object.value("name", "") == "CellEffects";
        if (!root
            && !(object.contains("parent") && kept.contains(object["parent"].get<long long>()))) {
            continue;
        }
        kept.insert(object.at("id").get<long long>());
        if (root) {
            // The parent is not among the kept objects, so the link is removed and the object
            // becomes a root.
            object.erase("parent");
            for (nlohmann::ordered_json& component : object.at("components")) {
                // Every component of the root is expected to have a _skins field; at() throws for
                // one without it, which fails the test.
                nlohmann::ordered_json& skins = component.at("fields").at("_skins");
                nlohmann::ordered_json own = nlohmann::ordered_json::array();
                for (const nlohmann::ordered_json& each : skins) {
                    if (each.at("_skin") == Runtime::EnumName(skin)) {
                        own.push_back(each);
                    }
                }
                skins = std::move(own);
            }
        }
        objects.push_back(std::move(object));
    }
    const auto effects =
        Engine::SceneFile::Parse(asset, nlohmann::ordered_json{{"objects", objects}}.dump())
            ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
    // The root is kept before its children, so it is the first object created. An asset without
    // such an object gives null, which the caller asserts on.
    return effects.empty() ? nullptr : effects.front()->GetComponent<MineMiniGameVfxFactory>();
}

// The mine screen and the event's mine page author every effect type for each skin, so no
// blow, blast or chest of either skin goes without its effect.
TEST_F(MineMiniGameVfxTest, TheShippedScreensAuthorEveryEffectForBothSkins) {
    for (const char* asset : {"scenes/MineMiniGameScreen.json", "prefabs/GameEventMinePage.json"}) {
        for (const MineSkinType skin : {MineSkinType::Sand, MineSkinType::Snow}) {
            SCOPED_TRACE(std::string(asset) + " " + std::string(Runtime::EnumName(skin)));
            factory = ShippedCellEffects(asset, skin);
            ASSERT_TRUE(factory);
            ASSERT_NO_THROW(factory->SelectLibrarySet(skin)) << "the skin has no effects";
            // Starts after the skin is selected, so it collects what the creations below log, such
            // as the warning Create gives for a missing template.
            const Runtime::ConsoleCapture console;
            // Runs over the values 0 to 13, that is, all types but None, which is -1. A type added
            // after UseEventPickaxe needs this bound moved.
            for (int type = 0; type <= static_cast<int>(MineMiniGameVfxType::UseEventPickaxe);
                 ++type) {
                const auto wanted = static_cast<MineMiniGameVfxType>(type);
                const Engine::Ref<MineMiniGameVfx> effect =
                    MineMiniGameVfx::Create(wanted, 0, 0, &field->Transform(), [this] { ++calls; });
                ASSERT_TRUE(effect) << Runtime::EnumName(wanted);
                EXPECT_EQ(effect->Type(), wanted);
                // Returned at once, so the effects do not pile up and no lifetime has to be waited
                // for.
                effect->Destroy();
            }
            EXPECT_TRUE(console.Messages().empty());
            // Create finds its factory through Instance(), so this one has to go before the next
            // skin's factory is made. The frame of zero length follows without letting any effect
            // time pass.
            Engine::Object::Destroy(factory->SceneObject().Get());
            StepFrame(0);
        }
    }
}

}  // namespace
}  // namespace Game
