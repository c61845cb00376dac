#include "cheats/drop_source.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/objects/resource.h"
#include "level/offers/offer_resource.h"
#include "level/offers/world_offers_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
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
            const auto action = offer->Action().As<ToolOfferResourceAction>();
            offers.push_back((action ? Runtime::EnumName(action->Type()) : "?") + " "
                             + offer->Placement());
        }
        return offers;
    }

    Engine::Ref<DropSource> _source;
};

TEST_F(DropSourceTest, ATextDropsItsKindByExactNameOrNumberAndAnyOtherNothing) {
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
    EXPECT_EQ(wood->Transform().Position().x, 2);

    _source->DropToolOffer("Shovel");
    _source->DropAnimalFormOffer("13");  // a number names the kind too; a tool offer all the same
    EXPECT_EQ(ToolOffers(), (std::vector<std::string>{"Shovel editor_drop_button",
                                                      "Pickaxe editor_drop_button"}));
}

TEST_F(DropSourceTest, DroppingEveryKindLogsTheKindsWithoutATemplateAndGoesOn) {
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
    EXPECT_EQ(failures, static_cast<int>(Runtime::EnumMembers<ResourceType>().size()) - 1);
}

}  // namespace DropSourceTest
}  // namespace Game
