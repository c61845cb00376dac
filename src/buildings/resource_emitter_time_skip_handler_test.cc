#include "buildings/resource_emitter_time_skip_handler.h"

#include <string>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "production/resource_collector.h"
#include "production/resource_emitter.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

class ResourceEmitterTimeSkipHandlerTest : public Testing::BuildingsTest {
protected:
    ResourceEmitterTimeSkipHandlerTest() { SetUpGroup(); }

    // A fresh run with two trees of four parts, skipped together, that grow back in 300 s; the
    // handler with its zone; the hero's axe.
    void SetUpGroup() {
        Start(R"({"_resourceEmitterParameters": {"_resourceEmitterSettings": [
            {"_resourceType": "Wood", "_reviveTime": 300}]}})");
        Engine::Tweens::Install();
        hero = Engine::SceneObject::Create("Hero")->AddComponent<ResourceCollector>();
        hero->SetPower(UpgradeType::Axe, 1);
        auto object = Engine::SceneObject::Create("Skip");
        object->SetActive(false);
        zone = Engine::SceneObject::Create("Zone", object->Transform())
                   ->AddComponent<SkipButtonHandler>();
        lead = NewTree("tree_1");
        second = NewTree("tree_2");
        handler = object->AddComponent<ResourceEmitterTimeSkipHandler>();
        handler->SetParts({lead, second}, zone, nullptr);
        object->SetActive(true);
    }

    static Engine::Ref<ResourceEmitter> NewTree(const std::string& guid) {
        auto object = Engine::SceneObject::Create(guid);
        object->SetActive(false);
        auto tree = object->AddComponent<ResourceEmitter>();
        BaseResourceEmitter::Setup setup;
        setup.guid = guid;
        for (int i = 0; i < 4; ++i) {
            BaseResourceEmitter::Part part;
            part.SetObject(Engine::SceneObject::Create("Part", object->Transform()));
            setup.parts.push_back(part);
        }
        tree->Configure(std::move(setup));
        tree->SetResourceType(ResourceType::Wood);
        object->SetActive(true);
        return tree;
    }

    // Both trees used up, then `seconds` of their revival passed on both clocks.
    void ExhaustBoth(double seconds) {
        for (const auto& tree : {lead, second}) {
            for (int i = 0; i < 4; ++i) {
                tree->Collect(*hero);
            }
        }
        StepFrames(3, 0.1f);  // the revivals start
        services->now = services->now.AddSeconds(seconds);
        services->deviceNow = services->deviceNow.AddSeconds(seconds);
    }

    // The skip screen open for `onScreen` seconds of the game clock, skipping `skipped`.
    void Skip(double skipped, double onScreen) {
        zone->OnShowSkipScreen();
        TimeContainer& mirror = handler->Container();
        mirror.UpdateLastIterationTime(mirror.Timer() + skipped);
        services->now = services->now.AddSeconds(onScreen);
        zone->OnCloseSkipScreen(false);
    }

    Engine::Ref<ResourceCollector> hero;
    Engine::Ref<SkipButtonHandler> zone;
    Engine::Ref<ResourceEmitter> lead;
    Engine::Ref<ResourceEmitter> second;
    Engine::Ref<ResourceEmitterTimeSkipHandler> handler;
};

TEST_F(ResourceEmitterTimeSkipHandlerTest, TheButtonShowsFromTheReviveStartAndMirrorsTheRevival) {
    EXPECT_FALSE(zone->SceneObject()->ActiveSelf());
    ExhaustBoth(180);
    EXPECT_TRUE(zone->SceneObject()->ActiveSelf());
    EXPECT_EQ(handler->Container().Interval(), 300);
    EXPECT_NEAR(handler->Container().Timer(), 180, 1);
    EXPECT_NEAR(handler->GetTimeLeft().TotalSeconds(), 120, 0.5);
}

TEST_F(ResourceEmitterTimeSkipHandlerTest, ASkipMovesEveryEmitterOfTheGroupLessTheTimeOnTheScreen) {
    struct Case {
        const char* name;
        double skipped;
        double onScreen;
        // The lead's seconds left after the skip, of 120.
        double left;
    };

    const Case cases[] = {
        {"more than is left", 600, 4.2, 0},
        // 64 s more on the mirror, 5 of which the screen was open.
        {"a part of it", 60, 4.2, 61},
        {"nothing", 0, 4.2, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExhaustBoth(180);
        Skip(c.skipped, c.onScreen);
        EXPECT_NEAR(lead->GetTimeLeft(), c.left, 0.5);
        EXPECT_NEAR(second->GetTimeLeft(), lead->GetTimeLeft(), 0.01);
        if (c.left < 120) {  // the mirror follows the lead again after a skip
            EXPECT_NEAR(handler->Container().Timer(), 300 - lead->GetTimeLeft(), 1);
        }
        SetUpGroup();
    }
}

}  // namespace
}  // namespace Game
