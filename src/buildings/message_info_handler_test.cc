/*
 * Checks the info zones against a real bubble factory, save and settings. Enter and exit are
 * called by hand on a zone with the hero's collider, and frames of 0.1 s stand in for game time;
 * the tests then read the handler's bubble or the factory's live ones with their text. Timed waits
 * end just short of a limit and then just past it, and a hidden bubble gets two frames to leave
 * the factory's list before it is counted.
 */
#include "buildings/message_info_handler.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "production/limited_resource_receiver_base.h"
#include "production/resource_collector.h"
#include "save/boosts_area.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"

namespace Game::Testing {
namespace {

// Timber's monument with two levels of wood bonus, and a healing one whose stat has no line.
const char* const kSettings = R"({"_monumentSettings": {"_monumentDescriptors": [
    {"_id": "Level_Monument_1", "_type": "Timber", "_nameKey": "timber_key", "_boosts": [
        {"_boostType": "WoodBonus", "_valueToMul": 1.05, "_showAsPercentageValue": true},
        {"_boostType": "WoodBonus", "_valueToMul": 1.1, "_showAsPercentageValue": true}]},
    {"_id": "Level_Monument_2", "_type": "Healing", "_nameKey": "healing_key", "_boosts": [
        {"_boostType": "HealthBonus", "_valueToAdd": 5}]}]},
    "_inventorySettings": {"_boostTypeDescriptor": [
        {"_type": "WoodBonus", "_descriptionKey": "wood_bonus_key"}]}})";

// Replaces the receiver's real fill state by a switch, so a test can finish the monument between
// two enters.
class FullReceiver final : public LimitedResourceReceiverBase {
public:
    bool IsFull() const override { return full; }

    bool full = false;
};

// The HUD's bubble factory with its two layouts and icon tables, and the hero beside the zones.
class MessageInfoHandlerTest : public BuildingsTest {
protected:
    MessageInfoHandlerTest() {
        Start(kSettings);
        StartEnglishTexts({{"lv_short_key", "+{0} Lv"},
                           {"storehouse_full_key", "Full"},
                           {"timber_key", "Timber"},
                           {"healing_key", "Fountain"},
                           {"wood_bonus_key", "Wood {0}"}});
        Engine::Tweens::Install();
        Engine::Physics::RegisterComponentTypes();
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<MessageInfo>();
        // Small enough to fill in one step: 10 wood makes it exactly full, 9 does not.
        SaveArea<ResourceStorageArea>(save)->SetResourcesLimit("IslandStorage", 10);
        auto factoryObject = Engine::SceneObject::Create("MessageInfoFactory");
        // Off until the templates and icon tables are set, so the factory is switched on with both
        // in place.
        factoryObject->SetActive(false);
        factoryObject->AddComponent<Engine::UI::RectTransform>();
        auto templates = Element("Templates", factoryObject->Transform());
        templates->SetActive(false);
        std::vector<Engine::Ref<MessageInfo>> list;
        // One template for each layout the handlers ask for: entering a zone uses Base, tools and
        // animals use Icon.
        for (const MessageInfoType type : {MessageInfoType::Base, MessageInfoType::Icon}) {
            auto bubble = Element("Bubble", templates->Transform());
            bubble->AddComponent<Engine::UI::CanvasGroup>();
            auto info = bubble->AddComponent<MessageInfo>();
            info->SetType(type);
            info->SetParts(Element("Text", bubble->Transform())->AddComponent<Engine::UI::UIText>(),
                           Element("Icon", bubble->Transform())->AddComponent<Engine::UI::Image>(),
                           {});
            list.push_back(info);
        }
        _factory = factoryObject->AddComponent<MessageInfoFactory>();
        _factory->SetTemplates(list);
        // Only the pickaxe and the sheep have icons; the axe is left out for the case without one.
        _factory->SetIconTables({{UpgradeType::Pickaxe, Engine::Sprite::Create("Pickaxe", {})}},
                                {{AIAnimalType::Sheep, Engine::Sprite::Create("Sheep", {})}});
        factoryObject->SetActive(true);
        auto hero = Engine::SceneObject::Create("Hero");
        _hero = hero->AddComponent<Engine::SphereCollider>();
        // The zones' hooks take a resource collector, so the hero carries one beside the collider
        // that the tests hand over.
        hero->AddComponent<ResourceCollector>()->SetId("Player");
    }

    // The object is not switched off first, so this suits kinds that need no parts set before they
    // are enabled.
    template <class T>
    Engine::Ref<T> Zone(const std::string& name) {
        return Engine::SceneObject::Create(name)->AddComponent<T>();
    }

    // Gives access to enter and exit through the listener interface, with no physics step needed.
    static Engine::TriggerListener& Listener(ResourceCollectorTrigger& zone) {
        return static_cast<Engine::TriggerListener&>(zone);
    }

    std::size_t Shown() const { return _factory->ActiveProducts().size(); }

    // Takes the last bubble, as a replaced one may still be in the list while it goes; empty when
    // there is none.
    std::string ShownText() const {
        return _factory->ActiveProducts().empty()
                   ? std::string()
                   : _factory->ActiveProducts().back()->Text()->Text();
    }

    Engine::Ref<MessageInfoFactory> _factory;
    Engine::Ref<Engine::SphereCollider> _hero;
};

TEST_F(MessageInfoHandlerTest, OneBubbleAtATimeGoesOnLeavingOrAfterItsGameTime) {
    auto gate = Zone<MessageInfoHandlerEventIslandGate>("EventGate");
    Listener(*gate).OnTriggerEnter(*_hero);
    // A second enter without an exit must leave the standing bubble alone.
    Listener(*gate).OnTriggerEnter(*_hero);
    EXPECT_EQ(Shown(), 1U);
    EXPECT_EQ(_factory->ActiveProducts().front()->Key(), "event_portal_inactive_key");
    Listener(*gate).OnTriggerExit(*_hero);
    StepFrames(2, 0.1f);
    EXPECT_EQ(Shown(), 0U);

    // Now the timer has to end the bubble: it still stands at 0.9 s and is gone by 1.1 s, which
    // keeps clear of rounding at exactly 1 s.
    gate->SetAutoHide(true, 1.0f);
    Listener(*gate).OnTriggerEnter(*_hero);
    StepFrames(9, 0.1f);
    EXPECT_TRUE(gate->IsMessageShown());
    StepFrames(2, 0.1f);
    EXPECT_FALSE(gate->IsMessageShown());  // the hero still stands inside
}

TEST_F(MessageInfoHandlerTest, AToolBubbleShowsItsIconAndTheLevelAboveOneForThreeSeconds) {
    auto emitter = Zone<MessageInfoHandlerResource>("Rock");
    Listener(*emitter).OnTriggerEnter(*_hero);
    EXPECT_EQ(Shown(), 0U);  // entering says nothing
    emitter->ShowMessage(UpgradeType::Axe, 1);
    EXPECT_EQ(Shown(), 0U);  // no icon for the axe in the table
    // Level 1 sets no description, so only the bold tags around an empty text remain.
    emitter->ShowMessage(UpgradeType::Pickaxe, 1);
    EXPECT_EQ(ShownText(), "<b></b>");
    // Asked for while the first bubble stands: that one is replaced, and level 3 fills "+{0} Lv".
    emitter->ShowMessage(UpgradeType::Pickaxe, 3);
    EXPECT_EQ(ShownText(), "<b>+3 Lv</b>");
    // At 2.9 s the bubble still stands, at 3.1 s it is gone.
    StepFrames(29, 0.1f);
    EXPECT_TRUE(emitter->IsMessageShown());
    StepFrames(2, 0.1f);
    EXPECT_FALSE(emitter->IsMessageShown());
    // The tool's bubble has to be gone by now, as this show does not replace one.
    emitter->ShowMessage(AIAnimalType::Sheep);
    ASSERT_TRUE(emitter->IsMessageShown());
    EXPECT_EQ(emitter->ShownMessage()->IconImage()->Sprite()->Name(), "Sheep");
}

TEST_F(MessageInfoHandlerTest, TheStorehouseBubbleStandsOnlyWhileTheStorageIsFull) {
    auto object = Engine::SceneObject::Create("Storehouse");
    // Inactive while the parts are set: enabling subscribes to the storage by its name, which is
    // fixed from then on.
    object->SetActive(false);
    auto worker = object->AddComponent<MessageInfoHandlerWorker>();
    worker->SetParts(Engine::Sprite::Create("FullIcon", {}), "IslandStorage");
    object->SetActive(true);
    Listener(*worker).OnTriggerEnter(*_hero);
    EXPECT_FALSE(worker->IsMessageShown());
    // Filling up shows nothing by itself, so the hero leaves here and enters again once the
    // storage is full.
    Listener(*worker).OnTriggerExit(*_hero);
    (void)SaveArea<ResourceStorageArea>(save)->AddResource("IslandStorage", ResourceType::Wood, 10,
                                                           "test", true);
    Listener(*worker).OnTriggerEnter(*_hero);
    ASSERT_TRUE(worker->IsMessageShown());
    EXPECT_EQ(ShownText(), "<b>Full</b>");
    (void)SaveArea<ResourceStorageArea>(save)->RemoveResource("IslandStorage", ResourceType::Wood,
                                                              1, "test");
    // With 9 of 10 left, the storage's update hides the bubble though the hero has not walked out.
    EXPECT_FALSE(worker->IsMessageShown());

    auto diamond = Zone<MessageInfoHandlerDiamond>("Diamond");
    Listener(*diamond).OnTriggerEnter(*_hero);
    EXPECT_FALSE(diamond->IsMessageShown());
    // No data is passed, so the diamond's own content is used.
    diamond->ShowMessage(MessageInfoType::Base);
    EXPECT_EQ(diamond->ShownMessage()->Key(), "diamond_collect_tip_key");
}

TEST_F(MessageInfoHandlerTest, AMonumentsBubbleNamesItAndItsBoostAtItsLevelOnceItIsBuilt) {
    struct Case {
        MonumentType type;
        const char* id;
        int levelIndex;
        std::string text;
    };

    // A factor of 1.05 reads +5% and 1.1 reads +10%, put into "Wood {0}" on the line below the
    // name.
    const Case cases[] = {
        {MonumentType::Timber, "Level_Monument_1", 0, "Timber\n<b>Wood +5%</b>"},
        {MonumentType::Timber, "Level_Monument_1", 1, "Timber\n<b>Wood +10%</b>"},
        // Past the last level: the last one's.
        {MonumentType::Timber, "Level_Monument_1", 7, "Timber\n<b>Wood +10%</b>"},
        // No line for its stat: the name only.
        {MonumentType::Healing, "Level_Monument_2", 0, "Fountain<b></b>"},
    };
    for (const Case& c : cases) {
        auto object = Engine::SceneObject::Create("Monument");
        auto receiver = object->AddComponent<FullReceiver>();
        auto monument = object->AddComponent<MessageInfoHandlerMonument>();
        monument->SetParts(c.type, receiver);
        // Set before the enter that shows the bubble, since the level is read when its content is
        // built.
        SaveArea<BoostsArea>(save)->GetBoostProductLevelContainer(c.id).SetLevelIndex(c.levelIndex);
        Listener(*monument).OnTriggerEnter(*_hero);
        EXPECT_FALSE(monument->IsMessageShown()) << "not built yet";
        // Leaves, so that the next enter is a fresh one with the receiver full.
        Listener(*monument).OnTriggerExit(*_hero);
        receiver->full = true;
        Listener(*monument).OnTriggerEnter(*_hero);
        ASSERT_TRUE(monument->IsMessageShown());
        EXPECT_EQ(ShownText(), c.text) << c.id << " at " << c.levelIndex;
        // The monument and its bubble go before the next case, so that its text is not read from
        // leftovers.
        Engine::Object::Destroy(object.Get());
        StepFrames(2, 0.1f);
    }
}

}  // namespace
}  // namespace Game::Testing
