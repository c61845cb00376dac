/*
 * Runs ObjectView inside a small scene, with two hand-driven sources standing in for the building
 * skins and the event props. A test fills the sources' fields, calls NewView, which activates the
 * view so that it picks its first skin, and then checks Shown, Created and the recorded updates.
 * Changing a field notifies nobody, so after a change a test raises the matching event, completes
 * a mission or calls UpdateView. The last two tests go beyond skin choice, to the interaction
 * cooldown and to the copy of a view inside a silhouette.
 */
#include "level/objects/object_view.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/unlockable_by_resource.h"
#include "level/objects/island_objects_test_support.h"
#include "missions/guidance/object_silhouette.h"
#include "platform/engine/animator.h"
#include "platform/runtime/clock.h"
#include "production/limited_resource_receiver.h"
#include "save/current_save.h"
#include "save/missions_area.h"

namespace Game::Testing {
namespace {

// Whether a view has building skins at all (viewIds) and which one is selected (selected) are
// answered separately, so a test that wants a building skin shown has to fill both for the same
// id.
class TestBuildingSkins final : public IBuildingSkinsSource {
public:
    std::vector<std::string> viewIds;
    std::map<std::string, ObjectViewSkinSettings> selected;
    bool available = true;

    bool IsBuildingViewSkinsAvailable(const std::string& id) const override {
        return std::find(viewIds.begin(), viewIds.end(), id) != viewIds.end();
    }

    bool IsAvailable() const override { return available; }

    std::optional<ObjectViewSkinSettings>
    GetBuildingViewSelectedSkinSettings(const std::string& id) const override {
        // An id without an entry means that nothing is selected, which is reported as nullopt and
        // not as empty settings.
        auto found = selected.find(id);
        return found != selected.end() ? std::optional(found->second) : std::nullopt;
    }
};

// The entries are returned whatever the two flags say: it is up to the caller to ask about
// availability and the lock before using them.
class TestEventProps final : public IEventPropsSource {
public:
    std::map<std::string, std::vector<ObjectViewSkinSettings>> entries;
    bool available = true;
    bool locked = false;

    bool IsEventPropsAvailable() const override { return available; }

    std::vector<ObjectViewSkinSettings>
    GetObjectViewSkinSettings(const std::string& id) const override {
        auto found = entries.find(id);
        return found != entries.end() ? found->second : std::vector<ObjectViewSkinSettings>{};
    }

    bool IsPropsLocked() const override { return locked; }
};

class ObjectViewTest : public IslandObjectsTest {
protected:
    ObjectViewTest() {
        // The sources are in place before a view exists, because a view reads them as soon as
        // NewView activates it.
        worldServices->buildingSkins = &buildings;
        worldServices->eventProps = &events;
        _templates = Engine::SceneObject::Create("SkinTemplates");
        // The inactive parent keeps the templates themselves out of the running scene; only what a
        // view makes from them is shown.
        _templates->SetActive(false);
    }

    // The template of skin `id`, optionally with an anchor place.
    ObjectViewSkinSettings Skin(const std::string& id, bool additional = false,
                                std::vector<std::string> supported = {}) {
        auto skin = Engine::SceneObject::Create(id, _templates->Transform())
                        ->AddComponent<ObjectViewSkin>();
        skin->SetSkinId(id);
        auto settings = ObjectViewSkinSettings::Create(id, additional, skin);
        // An empty list sets no restriction: "Lights" below has none and shows beside "A", while
        // "Garland" lists only "B" and does not.
        settings.supportedSkins = std::move(supported);
        return settings;
    }

    // The view "House" with its default skin "Default", created (and so started).
    Engine::Ref<ObjectView> NewView() {
        auto object = Engine::SceneObject::Create("House");
        // The object stays inactive while it is put together, so the view wakes only at the
        // SetActive(true) below, when its parts are set and the listener is attached. Otherwise
        // the first skin update could be missed.
        object->SetActive(false);
        root = Engine::SceneObject::Create("Skins", object->Transform());
        defaultSkin = Engine::SceneObject::Create("Default", root->Transform())
                          ->AddComponent<ObjectViewSkin>();
        defaultSkin->SetSkinId("Default");
        auto view = object->AddComponent<ObjectView>();
        view->SetParts("House", root, defaultSkin);
        view->MainViewSkinUpdated.Add([this](ObjectView&, ObjectViewSkin* skin) {
            // The listener may be handed a null skin, which is recorded as "none" so that it still
            // counts as an update.
            updates.push_back(skin != nullptr ? skin->SkinId() : "none");
        });
        object->SetActive(true);
        return view;
    }

    // The skins under the view's root that are shown, by id.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (int index = 0; index < root->Transform().ChildCount(); ++index) {
            // Skins are listed in child order, so the expected lists depend on order too: the
            // default comes first, then the created skins.
            Engine::Transform& child = root->Transform().GetChild(index);
            // Only the child's own flag counts, not that of its parents. An active child must
            // carry an ObjectViewSkin, since the component is used without a check.
            if (child.SceneObject()->ActiveSelf()) {
                shown.push_back(child.SceneObject()->GetComponent<ObjectViewSkin>()->SkinId());
            }
        }
        return shown;
    }

    // The default skin is a child from the start and is not counted: with "Default", "A" and "B"
    // under the root the result is 3 - 1 = 2.
    int Created() const { return root->Transform().ChildCount() - 1; }

    TestBuildingSkins buildings;
    TestEventProps events;
    // Null until NewView has run, so Shown and Created can only be called after it.
    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<ObjectViewSkin> defaultSkin;
    std::vector<std::string> updates;

private:
    Engine::Ref<Engine::SceneObject> _templates;
};

using Ids = std::vector<std::string>;

// Both sources hold something, but for "Mill", so the view "House" must not pick it up. Staying on
// the default is not announced as an update either.
TEST_F(ObjectViewTest, WithoutAnyEntryTheDefaultSkinStays) {
    buildings.viewIds = {"Mill"};
    events.entries["Mill"] = {Skin("Xmas")};
    NewView();
    EXPECT_EQ(Shown(), Ids{"Default"});
    EXPECT_TRUE(updates.empty());
}

TEST_F(ObjectViewTest, ABuildingSkinIsCreatedOnceShownAndAnnounced) {
    buildings.viewIds = {"House"};
    // Both settings are built once and reused, so selecting "A" again refers to the same template
    // as the first time.
    const ObjectViewSkinSettings a = Skin("A");
    const ObjectViewSkinSettings b = Skin("B");
    buildings.selected["House"] = a;
    auto view = NewView();
    EXPECT_EQ(Shown(), Ids{"A"});
    EXPECT_EQ(updates, Ids{"A"});

    buildings.selected["House"] = b;
    // The selection already says "B" here, yet an event that names another building must not make
    // this view refresh.
    buildings.BuildingViewSkinSelected.Raise("Mill", "B");
    EXPECT_EQ(Shown(), Ids{"A"});
    buildings.BuildingViewSkinSelected.Raise("House", "B");
    EXPECT_EQ(Shown(), Ids{"B"});
    EXPECT_EQ(updates, (Ids{"A", "B"}));
    buildings.selected["House"] = a;
    buildings.BuildingViewSkinSelected.Raise("House", "A");
    EXPECT_EQ(Shown(), Ids{"A"});
    // Three selections made two skins: the return to "A" shows the hidden copy again and creates
    // no third one.
    EXPECT_EQ(Created(), 2);
    EXPECT_EQ(view->MainSkin()->SkinId(), "A");
}

// While the props are locked neither "Xmas" nor the selected "A" shows. Clearing the lock flag
// alone changes nothing visible; the next completed mission is what makes the view look again.
TEST_F(ObjectViewTest, AnEventLookReplacesTheBuildingSkinOnceItsPropsAreUnlocked) {
    buildings.viewIds = {"House"};
    buildings.selected["House"] = Skin("A");
    events.entries["House"] = {Skin("Xmas")};
    events.locked = true;
    NewView();
    // Locked by an unfinished mission: nothing of the event, the default again.
    EXPECT_EQ(Shown(), Ids{"Default"});

    // A mission completes while the lock still holds, so this refresh has to end on the default as
    // well.
    SaveArea<MissionsArea>(save)->SetMissionCompleted("m1");
    EXPECT_EQ(Shown(), Ids{"Default"});
    events.locked = false;
    SaveArea<MissionsArea>(save)->SetMissionCompleted("m2");
    EXPECT_EQ(Shown(), Ids{"Xmas"});

    // The event's end: its update selects the building skin again.
    events.EventRemoved.Raise("xmas");
    // The source still lists "Xmas" at this point, so the return to "A" comes from the removal
    // event and not from an entry that disappeared.
    EXPECT_EQ(Shown(), Ids{"A"});
}

// Props that load after the view woke (the usual case: the island is up before the event's
// download ends) still go when their event is removed.
TEST_F(ObjectViewTest, AnEventLookThatArrivesLaterGoesWithItsEvent) {
    buildings.viewIds = {"House"};
    buildings.selected["House"] = Skin("A");
    events.available = false;
    NewView();
    EXPECT_EQ(Shown(), Ids{"A"});

    events.entries["House"] = {Skin("Xmas")};
    events.available = true;
    events.EventPropsContentLoaded.Raise("xmas");
    EXPECT_EQ(Shown(), Ids{"Xmas"});
    // A repeated load notice must not leave a second "Xmas" behind that would outlive the removal.
    events.EventPropsContentLoaded.Raise("xmas");
    events.EventRemoved.Raise("xmas");
    EXPECT_EQ(Shown(), Ids{"A"});
}

TEST_F(ObjectViewTest, AnAdditionalEntryShowsOnlyBesideTheSkinsItSupports) {
    buildings.viewIds = {"House"};
    buildings.selected["House"] = Skin("A");
    events.entries["House"] = {Skin("Garland", true, {"B"}), Skin("Lights", true)};
    NewView();
    EXPECT_EQ(Shown(), (Ids{"A", "Lights"}));
    // Only the main skin is announced: "Lights" appears without an update of its own.
    EXPECT_TRUE(updates.size() == 1);
}

TEST_F(ObjectViewTest, ASkinDestroyedFromOutsideIsForgottenAndTheDefaultReturns) {
    buildings.viewIds = {"House"};
    const ObjectViewSkinSettings a = Skin("A");
    buildings.selected["House"] = a;
    auto view = NewView();
    // Its content unloaded: the skin and its template go.
    Engine::Object::Destroy(root->Transform().GetChild(1).SceneObject().Get());
    // The selection still refers to this template, so with it gone the view has nothing to make
    // "A" from again.
    Engine::Object::Destroy(a.skinObject->SceneObject().Get());
    StepFrame();
    view->UpdateView();
    EXPECT_EQ(Shown(), Ids{"Default"});
    // The default does not count as a main skin: while it shows, MainSkin is null.
    EXPECT_EQ(view->MainSkin(), nullptr);
}

TEST_F(ObjectViewTest, TheInteractionCooldownRunsOnMonotonicTimeNotTheDeviceClock) {
    auto object = Engine::SceneObject::Create("Windmill");
    object->SetActive(false);
    auto animator =
        Engine::SceneObject::Create("Model", object->Transform())->AddComponent<Engine::Animator>();
    auto interaction = object->AddComponent<ObjectAnimatedInteraction>();
    interaction->SetAnimation(animator, "Spin", "Stop");
    auto zone = Engine::SceneObject::Create("Zone", object->Transform())
                    ->AddComponent<ObjectInteractionTrigger>();
    auto skin = object->AddComponent<DynamicObjectViewSkin>();
    // The cooldown is 5 s, which the two waits of 3 s below fall on either side of.
    skin->SetInteraction(interaction, zone, {}, 5);
    object->SetActive(true);
    const int spin = Engine::Animator::StringToHash("Spin");
    const auto spins = [&] {
        // The animator keeps its past triggers, so counting the "Spin" hashes tells how many
        // interactions really started.
        return std::count(animator->FiredTriggers().begin(), animator->FiredTriggers().end(), spin);
    };

    zone->InteractionStarted.Raise();
    EXPECT_TRUE(skin->IsInteracted());
    zone->InteractionEnded.Raise();
    EXPECT_EQ(animator->FiredTriggers().back(), Engine::Animator::StringToHash("Stop"));
    // The device clock set back a day changes nothing.
    Runtime::Clock::SetManualWallTime(Runtime::Clock::UnixWallNanoseconds() - 86'400'000'000'000);
    StepFrames(3, 1);
    zone->InteractionStarted.Raise();
    // Only 3 s of the 5 have passed, so the second start fires no trigger and does not mark the
    // skin as interacted.
    EXPECT_EQ(spins(), 1);
    EXPECT_FALSE(skin->IsInteracted());
    StepFrames(3, 1);
    zone->InteractionStarted.Raise();
    // After 6 s in all the cooldown is over and the animation starts again.
    EXPECT_EQ(spins(), 2);
}

// The missions' see-through preview of a building not bought yet keeps the building's views,
// which it knows by the names of their types only; their skins go.
TEST_F(ObjectViewTest, ABuildingsSilhouetteKeepsItsViews) {
    auto site = Engine::SceneObject::Create("Site");
    auto receiverObject = Engine::SceneObject::Create("Receiver");
    receiverObject->SetActive(false);
    auto receiver = receiverObject->AddComponent<LimitedResourceReceiver>();
    const Engine::Ref<Engine::SceneObject> house = NewView()->SceneObject();
    house->AddComponent<ObjectViewTransfromModifier>();
    // The view has already started and has its default skin, so the silhouette is made from a used
    // building that is hidden again.
    house->SetActive(false);
    house->Transform().SetParent(&site->Transform(), false);
    auto unlockable = site->AddComponent<UnlockableByResource>();
    unlockable->SetParts({.resourceReceiver = receiver, .object = house});

    auto silhouette = ObjectSilhouette::Create(*unlockable);
    ASSERT_TRUE(silhouette);
    StepFrame(0.1f);
    StepFrame(0.1f);
    const Engine::Transform* copy = silhouette->Root()->Transform().Find("House");
    // This must hold before going on, since the checks below dereference the copy.
    ASSERT_NE(copy, nullptr);
    // The copy is active although the house it was made from is not.
    EXPECT_TRUE(copy->SceneObject()->ActiveInHierarchy());
    EXPECT_TRUE(copy->SceneObject()->GetComponent<ObjectView>());
    EXPECT_TRUE(copy->SceneObject()->GetComponent<ObjectViewTransfromModifier>());
    // The argument true includes inactive children, so a skin that was merely hidden would fail
    // the check.
    EXPECT_TRUE(silhouette->Root()->GetComponentsInChildren<ObjectViewSkin>(true).empty());
}

}  // namespace
}  // namespace Game::Testing
