/*
 * Exercises the widgets that show resources: counters bound to a storage, pooled popups, a
 * resource in flight, a liquid tank and a trigger marker. Most tests change the save or a value
 * directly, step frames of known length and compare text, scale, colour or position with
 * worked-out numbers. The helper in the fixture builds indicators with their parts. Small
 * subclasses near their tests supply a receiver with fixed needs and concrete forms of the
 * template views.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/app_host/app_host.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/shader.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/culture_info.h"
#include "production/base_resource_view.h"
#include "production/base_trigger_view.h"
#include "production/character_liquid_tank.h"
#include "production/collect_resource_indicator.h"
#include "production/factory_resource_indicator.h"
#include "production/limited_resource_receiver_base.h"
#include "production/production_test_support.h"
#include "production/resource_indicator.h"
#include "production/simple_counter.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "ui/widgets/localization/in_memory_localization_provider.h"
#include "ui/widgets/localization/localization_service_config.h"
#include "ui/widgets/localization/localization_service_module_extensions.h"
#include "world/player_triggers.h"

namespace Game {
namespace {

using Testing::ProductionTest;

class ResourceWidgetsTest : public ProductionTest {
protected:
    // An indicator of `kind` with an icon and a counter text, active.
    template <class T>
    static Engine::Ref<T> NewIndicator(ResourceIndicatorType kind, ResourceType type) {
        auto object = Engine::SceneObject::Create("Indicator");
        // Kept inactive while it is put together, so the indicator is first enabled with its kind,
        // parts and resource type in place.
        object->SetActive(false);
        object->AddComponent<Engine::UI::RectTransform>();
        auto icon = Engine::SceneObject::Create("Icon", object->Transform())
                        ->AddComponent<Engine::UI::Image>();
        auto text = Engine::SceneObject::Create("Count", object->Transform())
                        ->AddComponent<Engine::UI::UIText>();
        auto indicator = object->AddComponent<T>();
        indicator->SetType(kind);
        indicator->SetParts(icon, text);
        indicator->SetResourceType(type);
        object->SetActive(true);
        return indicator;
    }

    static float Scale(const ResourceIndicator& indicator) {
        // One axis stands for the whole scale.
        return indicator.Transform().LocalScale().x;
    }
};

TEST_F(ResourceWidgetsTest, AFactoryCounterShowsMoreThanOneOrWhenAlwaysShown) {
    struct Case {
        int count;
        bool always;
        const char* text;
    };

    // A count of 1 stays blank unless the counter is always shown, and then even 0 appears, as
    // "x0".
    for (const Case& c :
         {Case{1, false, ""}, Case{1, true, "x1"}, Case{5, false, "x5"}, Case{0, true, "x0"}}) {
        SCOPED_TRACE(c.count);
        auto indicator = NewIndicator<FactoryResourceIndicator>(ResourceIndicatorType::Simple,
                                                                ResourceType::Wood);
        indicator->SetAlwaysShowCount(c.always);
        indicator->SetCounterValue(c.count);
        EXPECT_EQ(indicator->Counter()->Text(), c.text);
    }
}

TEST_F(ResourceWidgetsTest, ASecondChangeWhileBouncingSnapsTheScale) {
    auto indicator =
        NewIndicator<ResourceIndicator>(ResourceIndicatorType::Simple, ResourceType::Wood);
    // Values are cut, not rounded: 1050 is 1.05 thousand, which keeps one decimal, 1.0, and shows
    // as "1K".
    indicator->SetCount(1050);
    EXPECT_EQ(indicator->Counter()->Text(), "1K");
    // The bounce starts at its largest size in the same call and shrinks back to 1 over the next
    // frames.
    EXPECT_FLOAT_EQ(Scale(*indicator), 1.3f);
    StepFrame(0.1f);
    EXPECT_GT(Scale(*indicator), 1.0f);
    EXPECT_LT(Scale(*indicator), 1.3f);

    // This comes while the first bounce is still running, so the scale drops straight to 1 instead
    // of starting again at 1.3. The text is cut here too: 1999999 gives "1.9M", where rounding
    // would give "2M".
    indicator->SetCount(1999999);
    EXPECT_EQ(indicator->Counter()->Text(), "1.9M");
    EXPECT_FLOAT_EQ(Scale(*indicator), 1.0f);
    // A further frame shows that the interrupted bounce does not carry on.
    StepFrame(0.1f);
    EXPECT_FLOAT_EQ(Scale(*indicator), 1.0f);

    // The same number again: no bounce, the text is written again.
    const int writes = indicator->Counter()->Assignments().text;
    indicator->SetCount(1999999);
    EXPECT_FLOAT_EQ(Scale(*indicator), 1.0f);
    EXPECT_EQ(indicator->Counter()->Assignments().text, writes + 1);

    // Bounces run on unscaled time and end at the plain scale.
    Engine::Time::SetTimeScale(0);
    indicator->SetCount(3);
    // Two frames of 0.15 s are enough for a bounce to finish, even with the time scale at 0.
    StepFrames(2, 0.15f);
    EXPECT_FLOAT_EQ(Scale(*indicator), 1.0f);
    // With the previous bounce finished, a change starts a full one again.
    indicator->SetCount(4);
    EXPECT_FLOAT_EQ(Scale(*indicator), 1.3f);
}

TEST_F(ResourceWidgetsTest, AComparableCounterShowsItsStoragesCountAndLimit) {
    auto storage = NewStorage("Sawmill");
    storage->SetResourceLimit(50);
    (void)storage->AddResource(ResourceType::WoodenPlank, 40);
    auto counter =
        NewIndicator<ResourceCounter>(ResourceIndicatorType::Comparable, ResourceType::WoodenPlank);
    counter->Initialize(storage->GetEntityId());
    EXPECT_EQ(counter->Counter()->Text(), "40/50");
    // Lets any bounce from the first showing end, so the scale of 1 checked below means that a new
    // limit starts none.
    StepFrame(0.5f);

    storage->SetResourceLimit(60);
    // The count has not changed, so this text can only come from the counter hearing about the
    // limit.
    EXPECT_EQ(counter->Counter()->Text(), "40/60");
    EXPECT_FLOAT_EQ(Scale(*counter), 1.0f);
    (void)storage->AddResource(ResourceType::WoodenPlank, 2);
    EXPECT_EQ(counter->Counter()->Text(), "42/60");

    // Disabled, it stops listening.
    counter->SceneObject()->SetActive(false);
    (void)storage->AddResource(ResourceType::WoodenPlank, 2);
    // The storage now holds 44; the counter keeps the last number it heard.
    EXPECT_EQ(counter->Count(), 42);
}

// A counter bound again, as a list reuses its element for another resource, shows the new
// resource's count and follows only that one.
TEST_F(ResourceWidgetsTest, ACounterBoundAgainReadsItsNewResource) {
    auto storage = NewStorage("Workshop");
    (void)storage->AddResource(ResourceType::Wood, 7);
    (void)storage->AddResource(ResourceType::Stone, 3);
    auto counter = NewIndicator<ResourceCounter>(ResourceIndicatorType::Simple, ResourceType::Wood);
    counter->Initialize(storage->GetEntityId());
    EXPECT_EQ(counter->Counter()->Text(), "7");

    // The type is changed first, because Initialize takes only the entity id and binds for the
    // type set at that time.
    counter->SetResourceType(ResourceType::Stone);
    counter->Initialize(storage->GetEntityId());
    EXPECT_EQ(counter->Counter()->Text(), "3");
    (void)storage->AddResource(ResourceType::Wood, 1);
    (void)storage->AddResource(ResourceType::Stone, 2);
    // 3 stone plus 2 makes 5. The wood, now at 8, must not show.
    EXPECT_EQ(counter->Count(), 5);
}

TEST_F(ResourceWidgetsTest, ACounterOfThePlayersMoneyFollowsTheCurrency) {
    auto counter =
        NewIndicator<ResourceCounter>(ResourceIndicatorType::Simple, ResourceType::Money);
    counter->Initialize(NewStorage("PlayerStorage")->GetEntityId());
    // Money in the player storage is currency and does not count as stored there, so the counter
    // has to follow the currency instead of the storage.
    EXPECT_TRUE(counter->IsTrackingCurrency());
    (void)SaveArea<ResourceStorageArea>(save)->AddResource("PlayerStorage", ResourceType::Money,
                                                           1500, "reward");
    // Added through the save area rather than a component, and still the counter hears of it. 1500
    // keeps its one decimal.
    EXPECT_EQ(counter->Counter()->Text(), "1.5K");
}

// A receiver that needs 10 wood and nothing else. Its storage must be set before IsFull is asked,
// as that reads the delivered amount from it each time.
class TestReceiver : public LimitedResourceReceiverBase {
public:
    Engine::Ref<ResourceStorage> storage;
    ResourceIndicatorType kind = ResourceIndicatorType::Simple;

    Engine::Ref<ResourceStorage> GetResourceStorage() const override { return storage; }

    int GetCount(ResourceType type) const override { return type == ResourceType::Wood ? 10 : 0; }

    bool IsFull() const override { return storage->GetResource(ResourceType::Wood) >= 10; }

    ResourceIndicatorType CounterType() const override { return kind; }
};

TEST_F(ResourceWidgetsTest, AReceiverCounterShowsWhatIsMissingOrTheCheckMark) {
    struct Case {
        ResourceIndicatorType kind;
        int delivered;
        const char* expectedText;
        bool expectedCheck;
    };

    // Simple and HW24 count down what is missing: 10 needed less 7 delivered shows "3", and at 0
    // the check mark takes over. Comparable shows delivered against needed and keeps its text when
    // full. Xmas24 counts down as well but stays on "0" without a check mark.
    const std::vector<Case> cases{
        {ResourceIndicatorType::Simple, 10, "0", true},
        {ResourceIndicatorType::Simple, 7, "3", false},
        {ResourceIndicatorType::HW24, 10, "0", true},
        {ResourceIndicatorType::Comparable, 10, "10/10", false},
        {ResourceIndicatorType::Xmas24, 10, "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " " + std::to_string(c.delivered));
        // Each case delivers to the id "Site" again, so it needs a save without the earlier
        // deliveries.
        Restart();
        auto receiver = Engine::SceneObject::Create("Site")->AddComponent<TestReceiver>();
        receiver->storage = NewStorage("Site");
        receiver->kind = c.kind;
        (void)receiver->storage->AddResource(ResourceType::Wood, c.delivered - 1);
        // Created without a resource type; Initialize supplies it together with the receiver.
        auto counter = NewIndicator<ResourceReceiverCounter>(c.kind, ResourceType::None);
        auto check = Engine::SceneObject::Create("Check", counter->Transform());
        // Only the check object is given; the counter has to manage without the other parts.
        counter->SetCheckParts(true, nullptr, check, nullptr, nullptr);
        counter->Initialize(ResourceType::Wood, *receiver);
        // The last unit arrives while the counter listens.
        (void)receiver->storage->AddResource(ResourceType::Wood, 1);
        EXPECT_EQ(counter->Counter()->Text(), c.expectedText);
        if (c.expectedCheck) {
            EXPECT_TRUE(check->ActiveSelf());
            // The text object is hidden rather than emptied, which is why the text above still
            // reads "0".
            EXPECT_FALSE(counter->Counter()->SceneObject()->ActiveSelf());
        } else {
            EXPECT_EQ(counter->Counter()->SceneObject()->ActiveSelf(), true);
        }
    }
}

TEST_F(ResourceWidgetsTest, ACollectCounterRisesForASecondAndGoesBackToItsPool) {
    // The factory has to exist before Create, which takes the counter from it.
    auto factory = AddCounterFactory();
    auto pose = Engine::SceneObject::Create("Hero");
    pose->Transform().SetPosition({3, 0, 0});
    auto counter = CollectResourceCounter::Create(pose->Transform(), 4);
    ASSERT_TRUE(counter);
    // The point may lie up to 1 to either side of a spot 2 above the hero, so it is kept for the
    // exact comparison at the end.
    const Engine::Vector3 spawn = counter->SpawnPoint();
    EXPECT_NEAR(spawn.x, 3, 1);
    EXPECT_NEAR(spawn.y, 2, 1);
    // The label is the first child. It does the rising, while the object around it is placed over
    // the spawn point.
    auto label = counter->SceneObject()->Transform().GetChild(0).SceneObject();
    auto text = label->GetComponent<Engine::UI::UIText>();
    EXPECT_EQ(text->Text(), "+4");

    StepFrames(2);
    // Half of the rise of 75 after half the time, so the movement is even. The colour has hardly
    // faded by then, so the fade is not.
    EXPECT_FLOAT_EQ(label->Transform().LocalPosition().y, 37.5f);
    EXPECT_GT(text->Color().a, 0.9f);
    StepFrames(2);
    EXPECT_FLOAT_EQ(label->Transform().LocalPosition().y, 75);
    EXPECT_NEAR(text->Color().a, 0, 1e-3f);
    // At full height the label is invisible but still in use; it goes back to the pool one frame
    // later.
    EXPECT_EQ(factory->ActiveProducts().size(), 1u);
    StepFrame();
    EXPECT_TRUE(factory->ActiveProducts().empty());
    // Placed over its point every frame.
    EXPECT_GE(services->placements.size(), 5u);
    // The placement still uses the original point, so the rise of the label does not shift it.
    EXPECT_EQ(services->placements.back(), spawn);
}

TEST_F(ResourceWidgetsTest, ADamageCounterShowsItsValue) {
    namespace Localization = Loomwork::Localization;
    // The culture is fixed so that the lookup finds the "en-US" strings below on any machine.
    Runtime::CultureInfo::SetEnvironmentCulture(Runtime::CultureInfo::GetCulture("en-US"));
    auto provider = std::make_shared<Localization::InMemoryLocalizationProvider>();
    // Given in lower case, while the counter is expected to show "DODGE", so the capitals come
    // from the counter's side.
    provider->SetLocalizedStrings("en-US", {{"dodge_key", "dodge"}});
    auto config = std::make_shared<Localization::LocalizationServiceConfig>();
    config->SetLocalizationProvider(provider);
    auto builder = Halden::AppHost::CreateDefault();
    Localization::LocalizationServiceModuleExtensions::AddLocalizationService(*builder, config);
    std::shared_ptr<Halden::IAppHost> host = builder->Build();
    // The host has to have run before the counter asks for its localized text.
    ASSERT_TRUE(host->RunAsync({}).IsCompletedSuccessfully());

    auto object = Engine::SceneObject::Create("Counter");
    object->AddComponent<Engine::UI::RectTransform>();
    auto counter = object->AddComponent<SimpleCounter>();
    counter->SetText(Engine::SceneObject::Create("Text", object->Transform())
                         ->AddComponent<Engine::UI::UIText>());
    // Zero shows the dodge word, a positive value gets a plus sign and a negative one keeps its
    // own minus.
    for (const auto& [value, text] :
         std::vector<std::pair<int, std::string>>{{0, "DODGE"}, {35, "+35"}, {-5, "-5"}}) {
        counter->SetValue(value);
        EXPECT_EQ(object->Transform()
                      .GetChild(0)
                      .SceneObject()
                      ->GetComponent<Engine::UI::UIText>()
                      ->Text(),
                  text);
    }
    // The culture is shared by the whole process, so it is put back for the tests that follow.
    Runtime::CultureInfo::SetEnvironmentCulture(nullptr);
}

// Adds nothing; it gives the template a concrete type that can be attached to an object.
class TestResourceView : public BaseResourceView<std::string> {};

TEST_F(ResourceWidgetsTest, AFlightArcsTwoUnitsAboveTheLineHalfway) {
    auto sender = NewStorage("PlayerStorage");
    auto receiver = NewStorage("Site");
    receiver->Transform().SetPosition({10, 0, 0});
    auto view = Engine::SceneObject::Create("Blueprint")->AddComponent<TestResourceView>();
    view->Initialize(*sender, *receiver);
    // Five frames of 0.05 s make 0.25 s, half of the flight, so x is 5 of the 10 units between
    // sender and receiver.
    StepFrames(5, 0.05f);
    // Halfway between the raised start (0, 1, 0) and the end, two above that line.
    const Engine::Vector3 position = view->Transform().Position();
    EXPECT_NEAR(position.x, 5, 1e-4f);
    EXPECT_NEAR(position.y, 0.5f + 2, 1e-4f);
    StepFrames(5, 0.05f);
    EXPECT_NEAR(view->Transform().Position().y, 1, 1e-4f);
}

TEST_F(ResourceWidgetsTest, TheTankShowsTheShareOfItsLiquidStorage) {
    auto tank = Engine::SceneObject::Create("Tank");
    // Inactive until the level mesh is assigned, so the tank is first enabled with something to
    // show its level on.
    tank->SetActive(false);
    auto level = tank->AddComponent<Engine::SkinnedMeshRenderer>();
    tank->AddComponent<CharacterLiquidTank>()->SetLiquidLevel(level);
    tank->SetActive(true);
    SaveArea<ResourceStorageArea>(save)->SetResourcesLimit("PlayerLavaLiquidCollectorStorage", 10);
    (void)SaveArea<ResourceStorageArea>(save)->AddResource("PlayerStorage", ResourceType::Lava, 4,
                                                           "vacuum");
    // The lava is added under the player storage and routed to the lava storage. There 4 of 10
    // makes 40, as the weight is a percentage.
    EXPECT_FLOAT_EQ(level->GetBlendShapeWeight(0), 40);
    // Other storages leave it alone.
    (void)SaveArea<ResourceStorageArea>(save)->AddResource("PlayerStorage", ResourceType::Stone, 4,
                                                           "vacuum");
    EXPECT_FLOAT_EQ(level->GetBlendShapeWeight(0), 40);
    // A storage without room shows an empty tank rather than dividing by zero.
    SaveArea<ResourceStorageArea>(save)->SetResourcesLimit("PlayerLavaLiquidCollectorStorage", 0);
    (void)SaveArea<ResourceStorageArea>(save)->AddResource("PlayerStorage", ResourceType::Lava, 1,
                                                           "vacuum", true);
    // 5 lava are held against a limit of 0, since the last unit was forced in.
    EXPECT_FLOAT_EQ(level->GetBlendShapeWeight(0), 0);

    // Gone, it hears nothing more (a handler left behind would reach freed memory).
    Engine::Object::Destroy(tank.Get());
    StepFrame();
    // The limit is raised again so that the unforced addition goes through: with 5 of 10 held, 1
    // more fits. At a limit of 0 nothing would be added, no update would be raised and a leftover
    // handler would go unnoticed.
    SaveArea<ResourceStorageArea>(save)->SetResourcesLimit("PlayerLavaLiquidCollectorStorage", 10);
    (void)SaveArea<ResourceStorageArea>(save)->AddResource("PlayerStorage", ResourceType::Lava, 1,
                                                           "vacuum");
}

// A concrete type for the template, letting in objects that carry a PlayerCharacterTarget.
class TestTriggerView : public BaseTriggerView<PlayerCharacterTarget> {};

TEST_F(ResourceWidgetsTest, ATriggerViewServesOneVisitorAndFadesItsMarker) {
    auto zone = Engine::SceneObject::Create("Fishing");
    auto sphere = zone->AddComponent<Engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    // With visitors of radius 0.5, contact ends 2.5 from the centre, so x = 10 is well outside and
    // x = 0.5 well inside.
    sphere->SetRadius(2);
    auto marker = zone->AddComponent<Engine::MeshRenderer>();
    marker->SetSharedMaterial(Engine::Material::Create("Marker"));
    auto view = zone->AddComponent<TestTriggerView>();
    view->SetMarker(marker, Engine::Color{1, 0, 0, 1});
    // While switched off, the view must ignore even a visitor standing in the middle of the zone.
    view->SetActive(false);
    auto visitor = [](const char* name, const Engine::Vector3& position) {
        auto object = Engine::SceneObject::Create(name);
        object->Transform().SetPosition(position);
        // Kinematic, so physics does not move the visitor and it stays where the test puts it.
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        object->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        return object->AddComponent<PlayerCharacterTarget>();
    };
    auto first = visitor("First", {0, 0, 0});
    StepFrame(0.1f);
    EXPECT_TRUE(view->Targets().empty());

    // Switched on, the next visitor to enter is let in, and a second one is not.
    view->SetActive(true);
    // First is already inside, and it is entering that counts, so it has to leave and come back.
    // The frame between the two moves lets the exit be seen.
    first->Transform().SetPosition({10, 0, 0});
    StepFrame(0.1f);
    first->Transform().SetPosition({0, 0, 0});
    StepFrame(0.1f);
    auto second = visitor("Second", {0.5f, 0, 0});
    StepFrames(3, 0.1f);
    ASSERT_EQ(view->Targets().size(), 1u);
    // Second is inside the zone too, but the place remains with the one who came first.
    EXPECT_EQ(view->Targets()[0], first);
    // First has been inside for one frame and then three more, 4 × 0.1 s.
    EXPECT_NEAR(view->Timer(), 0.4f, 1e-4f);
    const int colorId = Engine::Shader::PropertyToID("_Color");
    // The marker's alpha follows the timer, so it is 0.4 as well.
    EXPECT_NEAR(marker->Materials()[0]->GetColor(colorId).a, 0.4f, 1e-4f);

    // Both leave, so that no one is left in the zone to keep the timer up.
    first->Transform().SetPosition({10, 0, 0});
    second->Transform().SetPosition({10, 0, 0});
    // The timer runs down as fast as it ran up: four frames take the 0.4 back to 0.
    StepFrames(4, 0.1f);
    EXPECT_NEAR(view->Timer(), 0, 1e-4f);
}

TEST_F(ResourceWidgetsTest, AnIconPopupRisesFadesAndGoesBackToItsPool) {
    auto templates = Engine::SceneObject::Create("Templates");
    // The template sits under an inactive parent, so it does not run as a popup itself.
    templates->SetActive(false);
    auto object = Engine::SceneObject::Create("Popup", templates->Transform());
    auto popupTemplate = object->AddComponent<ResourceIconPopup>();
    popupTemplate->SetImage(object->AddComponent<Engine::UI::Image>());
    auto factory =
        Engine::SceneObject::Create("Factories")->AddComponent<ResourceIconPopupFactory>();
    factory->SetTemplate(popupTemplate);

    std::vector<ResourceType> shown;
    // Shown() is shared by all popups and the handler refers to a local vector, so the
    // subscription must end with this scope.
    const Runtime::ScopedSubscription told = ResourceIconPopup::Shown().Subscribe(
        [&shown](const ResourceIconPopup& each) { shown.push_back(each.Type()); });
    auto popup = ResourceIconPopup::Create(ResourceType::Wood, {100, 50, 0});
    ASSERT_TRUE(popup);
    // No frame has been stepped yet, so the announcement is made within Create.
    EXPECT_EQ(shown, std::vector{ResourceType::Wood});
    auto image = popup->SceneObject()->GetComponent<Engine::UI::Image>();
    // Starts fully transparent and fades in over the first 0.25 s.
    EXPECT_EQ(image->Color().a, 0);
    StepFrame(0.25f);
    EXPECT_FLOAT_EQ(image->Color().a, 1);
    // Together with the fade-in this makes 1.5 s, by which time the popup has risen 200, from 50
    // to 250, and is still opaque.
    StepFrames(5, 0.25f);
    EXPECT_FLOAT_EQ(popup->Transform().Position().y, 250);
    EXPECT_FLOAT_EQ(image->Color().a, 1);
    EXPECT_EQ(factory->ActiveProducts().size(), 1u);
    StepFrame(0.25f);
    EXPECT_FLOAT_EQ(image->Color().a, 0);
    // The frame that completes the fade-out also returns the popup to its pool, with no extra
    // frame in between.
    EXPECT_TRUE(factory->ActiveProducts().empty());
}

}  // namespace
}  // namespace Game
