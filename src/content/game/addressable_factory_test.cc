/*
 * Runs an AddressableFactory subclass against content written to a local "Server" folder, stepping
 * frames by hand so that the moment of each answer can be checked. The fixture writes the
 * catalogue and bundle, starts the host and then makes the factory; what its requests deliver
 * lands in `_received` in order of arrival. The first two tests follow products and template
 * handles from request to the factory's destruction, and the last borrows the same host for
 * AdressableSettings.
 */
#include "content/game/addressable_factory.h"

#include <gtest/gtest.h>

#include "content/game/adressable_settings.h"
#include "content/service/content_service_test_support.h"
#include "platform/content/content_test_support.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/component_types.h"
#include "platform/engine/file_system.h"
#include "platform/engine/tween/tweens.h"

namespace {

// A key's text plus the postfix "Prop" is the content key, so Chest asks for "ChestProp". Nothing
// becomes "NothingProp", which the catalogue does not list.
enum class Prop {
    Chest,
    Crate,
    Nothing
};
RUNTIME_ENUM_MEMBERS(Prop, Chest, Crate, Nothing)
RUNTIME_TYPE_NAME(Prop, "Tests.Prop")

class PropView final : public TypedFactoryProduct<Prop> {};
RUNTIME_TYPE_NAME(PropView, "Tests.PropView")

class PropFactory final : public AddressableFactory<PropFactory, PropView, Prop> {};
RUNTIME_TYPE_NAME(PropFactory, "Tests.PropFactory")

// "ChestProp" carries the product; "CrateProp" is an object without it.
constexpr const char* kPropsCatalog = R"({
  "Groups": {"props": {"Size": 400}},
  "Entries": [{"Key": "ChestProp", "Group": "props"}, {"Key": "CrateProp", "Group": "props"}]
})";

// `_type` has to agree with the requested key: the pool is searched by Type(), so a chest of
// another type would not be found again for Chest.
constexpr const char* kPropsBundle = R"({
  "ChestProp": {"objects": [{"id": 1, "name": "Chest", "components":
                 [{"id": 2, "type": "Tests.PropView", "fields": {"_type": "Chest"}}]}]},
  "CrateProp": {"objects": [{"id": 1, "name": "Crate"}]}})";

class AddressableFactoryTest : public ::testing::Test,
                               protected Loomwork::Addressable::Testing::ContentHostTest {
protected:
    AddressableFactoryTest() {
        Engine::Tweens::Install();
        Engine::ComponentTypes::Register<PropView>();
        Content::Testing::WriteContent(
            Engine::FileSystem::Combine(Engine::ApplicationPaths::DataPath(), "Server"),
            kPropsCatalog, {{"props", kPropsBundle}});
        StartHost();
        auto object = Engine::SceneObject::Create("Factory");
        _factory = object->AddComponent<PropFactory>();
        _factory->SetTypePostfix("Prop");
    }

    // Asks for a product of `type`; what arrives is appended to `_received` (unset: nothing).
    void Create(Prop type) {
        _factory->Create(type, nullptr,
                         [this](Engine::Ref<PropView> product) { _received.push_back(product); });
    }

    Engine::Ref<PropFactory> _factory;
    std::vector<Engine::Ref<PropView>> _received;
};

TEST_F(AddressableFactoryTest, RequestsOfOneKeyShareOneLoadAndReturnedProductsAreReused) {
    Create(Prop::Chest);
    Create(Prop::Chest);
    // The second request found the first one's pending operation and joined its callbacks; both
    // wait for frames to run.
    EXPECT_TRUE(_received.empty());
    StepFrames(12);
    ASSERT_EQ(_received.size(), 2U);
    ASSERT_TRUE(_received[0] && _received[1]);
    // The load is shared but the product is not: each callback makes its own copy of the template.
    EXPECT_NE(_received[0], _received[1]);
    EXPECT_EQ(_received[0]->Type(), Prop::Chest);
    EXPECT_EQ(Content::Addressables::LiveOperationCount(), 1);  // one template load

    Create(Prop::Chest);  // the cached template: at once
    ASSERT_EQ(_received.size(), 3U);
    Engine::Ref<PropView> returned = _received[0];
    // Destroy runs the factory's Return, so the object is deactivated and pooled, and `returned`
    // can still be used below.
    static_cast<IBaseFactoryProduct&>(*returned).Destroy();
    EXPECT_FALSE(returned->SceneObject()->ActiveSelf());
    auto parent = Engine::SceneObject::Create("Parent");
    // The pool is searched before the template, so the returned instance comes back, moved under
    // the parent given here.
    _factory->Create(Prop::Chest, &parent->Transform(),
                     [this](Engine::Ref<PropView> product) { _received.push_back(product); });
    ASSERT_EQ(_received.size(), 4U);
    EXPECT_EQ(_received[3], returned);
    EXPECT_EQ(returned->Transform().Parent(), &parent->Transform());

    Engine::Object::Destroy(_factory->SceneObject().Get());
    StepFrame();
    EXPECT_EQ(Content::Addressables::LiveOperationCount(), 0);
}

TEST_F(AddressableFactoryTest, EveryCallerIsAnsweredAlsoWhenNoTemplateArrives) {
    Create(Prop::Crate);    // loads, but carries no product
    Create(Prop::Nothing);  // no such content
    StepFrames(12);
    ASSERT_EQ(_received.size(), 2U);
    EXPECT_FALSE(_received[0].IsSet());
    EXPECT_FALSE(_received[1].IsSet());

    // Destroyed while loading: the callers hear nothing arrived, and nothing stays held.
    Create(Prop::Chest);
    Engine::Object::Destroy(_factory->SceneObject().Get());
    StepFrames(12);
    // Three answers, not four: completing an operation empties its callback list, so the resumed
    // load finds nobody left to answer.
    ASSERT_EQ(_received.size(), 3U);
    EXPECT_FALSE(_received[2].IsSet());
    // This covers the crate too: its load succeeded, so the factory kept the handle although no
    // template came of it.
    EXPECT_EQ(Content::Addressables::LiveOperationCount(), 0);
}

TEST_F(AddressableFactoryTest, SettingsAssetsLoadOnceAndStay) {
    int made = 0;
    Content::Addressables::Register("Skins", [&made] {
        ++made;
        return Engine::AudioClip::Create("Skins", 1);
    });
    AdressableSettings<Engine::AudioClip> settings;
    settings.TryLoad("Skins");
    // Asked again before the first load has arrived; `made` staying at 1 shows that both requests
    // share one load.
    settings.TryLoad("Skins");
    EXPECT_FALSE(settings.Get("Skins").IsSet());
    StepFrames(6);
    ASSERT_TRUE(settings.Get("Skins"));
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(settings.Get("").IsSet());
    settings.TryLoad("Missing");
    StepFrames(6);
    EXPECT_FALSE(settings.Get("Missing").IsSet());
}

}  // namespace
