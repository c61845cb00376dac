/*
 * Drives a DropSource directly and through a DropSourcePanel loaded from scene JSON, then reads
 * what lies on the ground. Resource drops are looked up in the fixture's factory and tool offers
 * in OfferResourceFactory, so a drop that took the wrong path shows up in the wrong list. Wood is
 * the one resource template the fixture adds here, which makes it the kind that can succeed while
 * others fail.
 */
#include "cheats/drop_source.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cheats/cheats_component_types.h"
#include "cheats/drop_source_panel.h"
#include "level/objects/resource.h"
#include "level/offers/offer_resource.h"
#include "level/offers/world_offers_test_support.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/input_field.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"

namespace Game {
namespace DropSourceTest {

using Testing::TestMotion;

// The offers' fixture with a wood template and a drop source at (2, 0, 3).
class DropSourceTest : public Testing::WorldOffersTest {
protected:
    DropSourceTest() {
        AddTemplate(ResourceType::Wood, TestMotion::None);
        auto object = Engine::SceneObject::Create("DropButton");
        object->Transform().SetPosition({2, 0, 3});
        _source = object->AddComponent<DropSource>();
    }

    // The tool offers on the ground, as "<tool> <placement>".
    static std::vector<std::string> ToolOffers() {
        std::vector<std::string> offers;
        for (const auto& offer : OfferResourceFactory::Instance()->ActiveProducts()) {
            // An offer whose action is not a tool offer is listed as "?", so it fails a comparison
            // instead of vanishing from the list.
            const auto action = offer->Action().As<ToolOfferResourceAction>();
            offers.push_back((action ? Runtime::EnumName(action->Type()) : "?") + " "
                             + offer->Placement());
        }
        return offers;
    }

    // Shared by the tests that call the source directly; the panel test builds its own source from
    // JSON.
    Engine::Ref<DropSource> _source;
};

TEST_F(DropSourceTest, ATextDropsItsKindByExactNameOrNumberAndAnyOtherNothing) {
    // "wood" differs from the kind's name by case alone, "NoSuchThing" matches no name and "" is
    // what a panel without a text field would pass.
    for (const char* text : {"wood", "NoSuchThing", ""}) {
        _source->DropResource(text);
        _source->DropToolOffer(text);
        _source->DropAnimalFormOffer(text);
    }
    EXPECT_TRUE(factory->ActiveProducts().empty());
    EXPECT_TRUE(ToolOffers().empty());

    _source->DropResource("Wood");
    ASSERT_EQ(factory->ActiveProducts().size(), 1u);
    const auto& wood = factory->ActiveProducts().front();
    EXPECT_EQ(wood->Type(), ResourceType::Wood);
    EXPECT_EQ(wood->Placement(), "editor_drop_button");
    // The 2 is the x of the source's position set in the fixture, so the drop landed where the
    // source stands.
    EXPECT_EQ(wood->Transform().Position().x, 2);

    // The two offers are compared in drop order, and the number 13 comes out as Pickaxe.
    _source->DropToolOffer("Shovel");
    _source->DropAnimalFormOffer("13");  // a number names the kind too; a tool offer all the same
    EXPECT_EQ(ToolOffers(), (std::vector<std::string>{"Shovel editor_drop_button",
                                                      "Pickaxe editor_drop_button"}));
}

TEST_F(DropSourceTest, DroppingEveryKindLogsTheKindsWithoutATemplateAndGoesOn) {
    // The capture has to exist before the drop, since it is what collects the errors logged by the
    // loop.
    Runtime::ConsoleCapture capture;
    _source->DropAllResources();
    ASSERT_EQ(factory->ActiveProducts().size(), 1u);  // the one template
    EXPECT_EQ(factory->ActiveProducts().front()->Type(), ResourceType::Wood);
    int failures = 0;
    bool moneyLogged = false;
    for (const auto& entry : capture.Entries()) {
        if (entry.type == Runtime::LogType::Error && entry.message.starts_with("Cant drop ")) {
            ++failures;
            moneyLogged = moneyLogged || entry.message == "Cant drop Money resource";
        }
    }
    EXPECT_TRUE(moneyLogged);
    // One error for each kind but Wood: with n named kinds, n - 1 failures. A loop that stopped at
    // the first failure would log just one.
    EXPECT_EQ(failures, static_cast<int>(Runtime::EnumMembers<ResourceType>().size()) - 1);
}

// The panel's buttons drop what its field names through the scene's source; a button the panel
// does not hold drops nothing.
TEST_F(DropSourceTest, ThePanelsButtonsDropWhatItsFieldNames) {
    RegisterCheatsComponentTypes();
    // References in "fields" are component ids, not object ids: "_source": 2 is the DropSource on
    // object 1. The roots come in file order, so index 2 is the text field, 3 the resource button,
    // 4 the tool offer button and 5 the health button. The health button exists in the scene but
    // is left out of the panel's fields, which is the case of an unbound button.
    const auto roots = Engine::SceneFile::Parse("Panel.json", R"({"objects": [
            {"id": 1, "name": "Source", "components": [{"id": 2, "type": "Game.DropSource"}]},
            {"id": 3, "name": "Panel", "components": [{"id": 4, "type": "Game.DropSourcePanel",
                "fields": {"_source": 2, "_textField": 11, "_dropResourceButton": 21,
                           "_dropToolOfferButton": 31}}]},
            {"id": 10, "name": "Field", "components": [{"id": 11, "type": "Engine.UI.InputField"}]},
            {"id": 20, "name": "DropResource", "components": [{"id": 21, "type": "Engine.UI.Button"}]},
            {"id": 30, "name": "DropToolOffer", "components": [{"id": 31, "type": "Engine.UI.Button"}]},
            {"id": 40, "name": "DropHealth", "components": [{"id": 41, "type": "Engine.UI.Button"}]}]})")
                           ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
    const auto type = [&roots](const std::string& text) {
        const auto field = roots[2]->GetComponent<Engine::UI::InputField>();
        // Typing adds to what the field holds, so without the clear the second text would follow
        // the first as "woodWood" and name no kind.
        field->Clear();
        for (const char each : text) {
            field->Type(each);
        }
    };
    const auto click = [&roots](std::size_t index) {
        // Raising the event runs the panel's handler as a click would, without any pointer input.
        roots[index]->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    };
    type("wood");
    click(3);
    click(5);  // not bound
    EXPECT_TRUE(factory->ActiveProducts().empty());
    // The same button now succeeds, which shows that the text is read at each click and not once
    // when the panel wakes.
    type("Wood");
    click(3);
    ASSERT_EQ(factory->ActiveProducts().size(), 1u);
    EXPECT_EQ(factory->ActiveProducts().front()->Type(), ResourceType::Wood);
    type("Shovel");
    click(4);
    EXPECT_EQ(ToolOffers(), std::vector<std::string>{"Shovel editor_drop_button"});
}

}  // namespace DropSourceTest
}  // namespace Game
