/*
 * Runs the header bar, the header panel, the lock sign and the particle burst on real scene
 * objects, with settings and a save installed for each test. The fixture installs both, and Make
 * builds a header around a given starting XP. Most tests then change the save's XP, step frames of
 * 1/60 s and read back texts, fills and active flags. Make has to come before the XP change under
 * test, since the bar shows its first XP without animation.
 */
#include "hud/header/level_progress_bar.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "extensions/sound/sound_services_test_support.h"
#include "host/framework/loom_game_save_data.h"
#include "hud/header/game_hud_header_panel.h"
#include "hud/header/level_progress_lock.h"
#include "hud/header/level_progress_vfx.h"
#include "missions/guidance/hero_level_test_support.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/ui_text.h"
#include "production/resource_mine.h"
#include "production/special_resource_mine.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/islands_area.h"
#include "save/location_area.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings_fwd.h"
#include "ui/widgets/rounded_rect_fill_image.h"
#include "ui/widgets/widgets_test_support.h"
#include "world/location.h"
#include "world/view/camera_test_support.h"
#include "world/view/gameplay_camera.h"

namespace Game {
namespace {

constexpr float kFrame = 1.0f / 60;

// The header's bar over a curve of 100 XP for level 1, 200 for level 2, a level 3 of no width
// and 400 XP a level after, on a save of its own, with a particle template.
class LevelProgressBarTest : public Loomwork::UI::Testing::WidgetTest {
protected:
    LevelProgressBarTest() {
        // The entries are widths, not ends: they add up to level ends of 100, 300, 300 and 700,
        // which the expected counters below rely on.
        Testing::InstallSettings(
            R"({"_xpSettings": {"_levelProgressDescriptor": [0, 100, 200, 0, 400]}})");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Game::Testing::InstallSaveProvider(provider);
        RunHost();
        // The landing event is static, so it counts the particles of whichever burst is running;
        // the scoped subscription ends with the fixture.
        _landings =
            LevelProgressVFX::Landed().Subscribe([this](const LevelProgressVFX&) { ++_landed; });
    }

    void Make(int xp) {
        // Set before the bar exists, so that Init finds it and shows it at once; set afterwards,
        // it would start an animated gain.
        CurrentSaveArea<ExperienceArea>()->SetXP(xp);
        const auto root = Element("Header");
        // The tree stays inactive until the bar and the header have their parts, so that nothing
        // starts with empty references.
        root->SetActive(false);
        const auto bar = Element("LevelBar", root.Get());
        bar->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({400, 40});
        _level = Add<Engine::UI::RichTextLabel>("Level", bar.Get());
        _counter = Add<Engine::UI::RichTextLabel>("Counter", bar.Get());
        _fill = Add<Loomwork::UI::RoundedRectFillImage>("Fill", bar.Get());
        _ghost = Add<Loomwork::UI::RoundedRectFillImage>("Ghost", bar.Get());
        // The ghost and the overlay start hidden, so a test that finds one active knows the bar
        // turned it on.
        _ghost->SceneObject()->SetActive(false);
        _overlay = Add<Engine::UI::CanvasGroup>("Overlay", bar.Get());
        _overlay->SceneObject()->SetActive(false);
        const auto particle = Element("Particle", bar.Get());
        particle->SetActive(false);
        const auto vfx = Add<LevelProgressVFX>("Vfx", bar.Get());
        vfx->SetTemplate(particle);
        _bar = bar->AddComponent<LevelProgressBar>();
        _bar->SetParts(_level, bar->GetComponent<Engine::UI::RectTransform>(), _fill, _ghost,
                       _overlay, vfx, _counter);
        _header = root->AddComponent<GameHudHeaderPanel>();
        _header->SetParts(HeaderParts({}, 0));
        root->SetActive(true);
        // Runs the deferred hooks now, so the bar is already subscribed when Make returns and a
        // test need not step a frame first.
        Loomwork::DeferredSceneBehaviour::InvokeDeferredEvents();
    }

    GameHudHeaderPanel::Parts HeaderParts(Engine::Ref<Engine::UI::Canvas> canvas,
                                          int defaultSorting, std::string locationName = {}) const {
        return {.initializeOnAwake = true,
                .levelProgressBar = _bar,
                .counters = {},
                .locationName = std::move(locationName),
                .childCanvas = std::move(canvas),
                .defaultSorting = defaultSorting,
                .onTopSorting = 50};
    }

    // Steps real frames of 1/60 s for `seconds`.
    static void Play(float seconds) {
        // The half frame of slack keeps float rounding from adding or losing a step: for 0.7 s the
        // limit is about 0.692, so the step at 0.683 still runs and the loop ends after 42 frames.
        for (float t = 0; t < seconds - kFrame / 2; t += kFrame) {
            StepFrame(kFrame);
        }
    }

    std::string Shown() const { return _level->Text() + " | " + _counter->Text(); }

    Engine::Ref<LevelProgressBar> _bar;
    Engine::Ref<GameHudHeaderPanel> _header;
    Engine::Ref<Engine::UI::RichTextLabel> _level;
    Engine::Ref<Engine::UI::RichTextLabel> _counter;
    Engine::Ref<Loomwork::UI::RoundedRectFillImage> _fill;
    Engine::Ref<Loomwork::UI::RoundedRectFillImage> _ghost;
    Engine::Ref<Engine::UI::CanvasGroup> _overlay;
    int _landed = 0;
    Runtime::ScopedSubscription _landings;
};

TEST_F(LevelProgressBarTest, TheFirstDisplayShowsTheLevelItsEndAndTheFill) {
    struct Case {
        int xp;
        const char* shown;
        float fill;
    };

    // The fill is the share of the level's own span: 150 lies in level 2, from 100 to 300, so it
    // gives 50 / 200 = 0.25. At 300 levels 2 and 3 have both ended, so level 4 starts there,
    // empty.
    const Case cases[] = {
        {0, "1 | 0 / 100", 0},
        {50, "1 | 50 / 100", 0.5f},
        {150, "2 | 150 / 300", 0.25f},
        {300, "4 | 300 / 700", 0},  // level 3 has no width: it ends where it starts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xp);
        Make(c.xp);
        EXPECT_TRUE(_bar->IsInited());
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_NEAR(_fill->FillAmount(), c.fill, 1e-5f);
        // Each case builds a header of its own; the old one is destroyed and a frame stepped, so
        // that it no longer reacts when the next Make sets the XP.
        Engine::Object::Destroy(_header->SceneObject().Get());
        StepFrame(kFrame);
    }
    // One XP short of the end of level 2: (299 - 100) / 200 = 0.995.
    EXPECT_NEAR(_bar->FillAmountByXP(299), 0.995f, 1e-5f);
}

TEST_F(LevelProgressBarTest, AGainInsideALevelRunsOnePointFourSecondsWithTenParticles) {
    Make(20);
    CurrentSaveArea<ExperienceArea>()->SetXP(60);
    // No frame has run yet: the gain has switched the ghost on, but the texts still show the old
    // XP.
    EXPECT_EQ(Shown(), "1 | 20 / 100");
    EXPECT_TRUE(_ghost->SceneObject()->ActiveSelf());
    Play(0.7f);
    // The ghost runs ahead to the new share, 60 / 100, while the solid fill still waits at the old
    // 20 / 100.
    EXPECT_NEAR(_ghost->FillAmount(), 0.6f, 1e-3f);
    EXPECT_NEAR(_fill->FillAmount(), 0.2f, 1e-3f);
    Play(0.4f);  // the counter's 0.3 s ran
    EXPECT_EQ(Shown(), "1 | 60 / 100");
    // The three plays make 42 + 24 + 21 = 87 frames, or 1.45 s, just past the last landing at 1.44
    // s. A shorter last play would miss the tenth particle.
    Play(0.35f);
    EXPECT_NEAR(_fill->FillAmount(), 0.6f, 1e-3f);
    EXPECT_FALSE(_ghost->SceneObject()->ActiveSelf());
    EXPECT_FALSE(_bar->IsAnimating());
    // Ten particles land 0.06 s apart, the last at 0.2 + 0.54 + 0.7 s.
    EXPECT_EQ(_landed, 10);
    EXPECT_EQ(_haptics->feedbacks.size(), 10u);

    CurrentSaveArea<ExperienceArea>()->SetXP(60);  // the same XP changes nothing
    EXPECT_FALSE(_bar->IsAnimating());
}

TEST_F(LevelProgressBarTest, AGainOverALevelFillsTheOldLevelFlashesAndEndsAtTheNewOne) {
    Make(50);
    CurrentSaveArea<ExperienceArea>()->SetXP(250);
    std::vector<std::string> counters;
    // Takes the counter after each frame, because the stop at the old level's end is over by the
    // time the gain has finished and a check at the end could not see it.
    for (float t = 0; t < 2.3f; t += kFrame) {
        StepFrame(kFrame);
        counters.push_back(_counter->Text());
    }
    // The counter never shows more than its right number: it stops at the old level's end.
    for (const std::string& text : counters) {
        const int left = std::stoi(text.substr(0, text.find(" / ")));
        // Skips the three characters of " / " to reach the right-hand number.
        const int right = std::stoi(text.substr(text.find(" / ") + 3));
        EXPECT_LE(left, right) << text;
    }
    // The check above would also pass if the counter jumped straight to the new level; this one
    // demands that the old level was seen full.
    EXPECT_NE(std::ranges::find(counters, "100 / 100"), counters.end());
    EXPECT_EQ(Shown(), "2 | 250 / 300");
    // Level 2 runs from 100 to 300, so 250 fills (250 - 100) / 200 = 0.75.
    EXPECT_NEAR(_fill->FillAmount(), 0.75f, 1e-3f);
    EXPECT_FALSE(_overlay->SceneObject()->ActiveSelf());
    EXPECT_FALSE(_bar->IsAnimating());
}

TEST_F(LevelProgressBarTest, XPInALowerLevelIsShownAtOnce) {
    Make(250);
    CurrentSaveArea<ExperienceArea>()->SetXP(40);
    // Checked without stepping a frame: a drop from level 2 to level 1 must not wait for an
    // animation.
    EXPECT_EQ(Shown(), "1 | 40 / 100");
    EXPECT_NEAR(_fill->FillAmount(), 0.4f, 1e-5f);
    EXPECT_FALSE(_bar->IsAnimating());
}

// A recording flag view among the header's children.
class RecordedFlag final : public Engine::Behaviour, public FlagView {
public:
    std::vector<std::string> shown;

    void Initialize(const SettingsRecords::CustomFlagData&) override { shown.push_back("custom"); }

    void Initialize(const FlagDataContainer& flag) override {
        shown.push_back("saved");
        saved = &flag;
    }

    // The address of the container that was passed, not a copy, so a test can tell whose flag it
    // was; it is valid only while that container lives.
    const FlagDataContainer* saved = nullptr;
};

TEST_F(LevelProgressBarTest, TheHeaderStartsItsBarOnceAndStaysOnTopWhileALockerRemains) {
    Make(10);
    const auto canvas = _header->SceneObject()->AddComponent<Engine::UI::Canvas>();
    // Replaces the parts Make set, which had no canvas. The resting order of 3 differs from the
    // default 0, so the last check shows that the configured value is restored.
    _header->SetParts(HeaderParts(canvas, 3));
    const auto flag = Add<RecordedFlag>("Flag", _header->SceneObject().Get());
    _header->ForceInitialize();
    _header->ForceInitialize();
    // Each ForceInitialize configures the flag again, while the bar's Init ignores the second
    // call.
    EXPECT_EQ(flag->shown, std::vector<std::string>({"saved", "saved"}));
    CurrentSaveArea<ExperienceArea>()->SetXP(20);
    Play(1.5f);
    EXPECT_EQ(_counter->Text(), "20 / 100");  // one subscription: one animation

    const auto first = Element("FirstScreen");
    const auto second = Element("SecondScreen");
    _header->SetOnTop(true, first);
    _header->SetOnTop(true, second);
    EXPECT_EQ(canvas->SortingOrder(), 50);
    _header->SetOnTop(false, first);
    EXPECT_EQ(canvas->SortingOrder(), 50);
    Engine::Object::Destroy(second.Get());
    StepFrame(kFrame);
    // The first screen has already let go, so this call adds and removes nothing itself. It is
    // made because SetOnTop is where destroyed lockers are dropped; with none left, the order
    // falls back to 3.
    _header->SetOnTop(false, first);  // the destroyed one is dropped
    EXPECT_EQ(canvas->SortingOrder(), 3);
}

TEST_F(LevelProgressBarTest, TheHeadersFlagIsTheLevelsCustomOneElseAnIslandsSavedOne) {
    // Replaces the fixture's settings: one level of 100 XP, and a custom flag for Isle_B alone.
    Testing::InstallSettings(R"({"_xpSettings": {"_levelProgressDescriptor": [0, 100]},
        "_havenloftSettings": {"_customFlags": [{"_islandName": "Isle_B"}]}})");
    Make(10);
    const auto flag = Add<RecordedFlag>("Flag", _header->SceneObject().Get());
    auto& islands = *CurrentSaveArea<IslandsArea>();

    struct Case {
        const char* name;
        const char* locationName;  // the header's own; empty: the save's current location
        const char* current;
        const char* shown;
        const char* savedOf;  // whose saved flag shows
    };

    // The first case shows that the header's own name goes before the current location. The second
    // and third differ only in where Isle_C comes from: named by the header it gives the flag of
    // Level, taken from the save it gives its own.
    const Case cases[] = {
        {"a custom flag for the named level", "Isle_B", "Isle_C", "custom", nullptr},
        {"a named level without one shows the home island's", "Isle_C", "Isle_C", "saved", "Level"},
        {"the current location's own", "", "Isle_C", "saved", "Isle_C"},
        {"the home's is the home island's", "", "Home", "saved", "Level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentSaveArea<LocationArea>()->SetCurrentLocation(c.current, TravelType::ForceTravel);
        flag->shown.clear();
        // A custom flag leaves this pointer alone, so without the reset a case could pass or fail
        // on what an earlier one left behind.
        flag->saved = nullptr;
        _header->SetParts(HeaderParts({}, 0, c.locationName));
        _header->ForceInitialize();
        EXPECT_EQ(flag->shown, std::vector<std::string>{c.shown});
        // Compares addresses: equal contents are not enough, it has to be the very container the
        // save holds for that island.
        EXPECT_EQ(flag->saved, c.savedOf ? &islands.GetIslandFlagData(c.savedOf) : nullptr);
    }
}

TEST_F(LevelProgressBarTest, TheLockSignShowsExactlyWhileXPIsLockedAndWithoutAPriceAlone) {
    Make(10);
    const auto sign = Element("LockSign", _header->SceneObject().Get());
    sign->SetActive(false);
    const auto icon = Add<Engine::UI::Image>("Icon", sign.Get());
    const auto count = Add<Engine::UI::UIText>("Count", sign.Get());
    const auto lock = sign->AddComponent<LevelProgressLock>();
    lock->SetParts(icon, count, {});
    sign->SetActive(true);
    Loomwork::DeferredSceneBehaviour::InvokeDeferredEvents();
    EXPECT_FALSE(sign->ActiveSelf());  // nothing locks XP

    // The sign follows the save's change directly, with no frame or deferred call in between.
    CurrentSaveArea<ExperienceArea>()->SetLockXPProduct("xp_lock");
    EXPECT_TRUE(sign->ActiveSelf());
    // The settings name no price for the product: the sign shows without icon and count.
    EXPECT_FALSE(lock->Price().has_value());
    EXPECT_FALSE(icon->SceneObject()->ActiveSelf());
    EXPECT_FALSE(count->SceneObject()->ActiveSelf());
    lock->OnClick();  // no price, no mine to focus: nothing happens

    // The purchase carries the locked product's id with "Purchase" added. The sign is checked
    // after the purchase and a further XP change, by which time it must be hidden again.
    CurrentSaveArea<PurchasesArea>()->PurchaseProduct("xp_lockPurchase", true);
    CurrentSaveArea<ExperienceArea>()->SetXP(20);
    EXPECT_FALSE(sign->ActiveSelf());
}

TEST_F(LevelProgressBarTest, ThePricedLockSignCountsWhatTheReceiverStillLacksNeverBelowZero) {
    Testing::InstallSettings(R"({"_xpSettings": {"_levelProgressDescriptor": [0, 100, 200]},
        "_productsSettings": {"_priceDescriptorsOverrides": [
            {"_id": "xp_lock", "_price": [{"_type": "Wood", "_count": 10}]}]}})");
    Make(10);
    // Left active, unlike in the test before, so the first check shows that the lock hides its own
    // sign when nothing is locked.
    const auto sign = Element("LockSign", _header->SceneObject().Get());
    const auto icon = Add<Engine::UI::Image>("Icon", sign.Get());
    const auto count = Add<Engine::UI::UIText>("Count", sign.Get());
    const auto lock = sign->AddComponent<LevelProgressLock>();
    lock->SetParts(icon, count, {});
    Loomwork::DeferredSceneBehaviour::InvokeDeferredEvents();
    EXPECT_FALSE(sign->ActiveSelf());

    // The lock starts while the sign is hidden: shown, it follows the receiver from then on.
    CurrentSaveArea<ExperienceArea>()->SetLockXPProduct("xp_lock");
    Loomwork::DeferredSceneBehaviour::InvokeDeferredEvents();
    ASSERT_TRUE(sign->ActiveSelf());
    EXPECT_EQ(lock->Price()->Count(), 10);
    EXPECT_TRUE(icon->SceneObject()->ActiveSelf());
    auto& storages = *CurrentSaveArea<ResourceStorageArea>();
    // The first entry is read before the receiver holds anything, so it is the whole price.
    std::vector<std::string> shown{count->Text()};
    // Amounts are totals, not additions: of a price of 10, holding 4 leaves 6, holding 10 leaves
    // 0, and holding 12 would leave -2, which must show as 0.
    for (const int held : {4, 10, 12}) {
        storages.SetResourceAmount("xp_lockPurchase", ResourceType::Wood, held, "test");
        shown.push_back(count->Text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "6", "0", "0"}));
}

TEST_F(LevelProgressBarTest, TheBurstStartsAtTheHerosPointOnScreenAndAtTheRawPointWhereNoneIsSeen) {
    const auto root = Element("Burst");
    root->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({1080, 1920});
    const auto particle = Element("Particle", root.Get());
    particle->SetActive(false);
    const auto vfx = Add<LevelProgressVFX>("Vfx", root.Get());
    vfx->SetTemplate(particle);
    // Where the burst's next particle stands as it is spawned.
    const auto startOf = [&vfx](const Engine::Vector3& world) {
        static_cast<void>(vfx->Spawn(1, world, {}, vfx->Transform(), Engine::TweenId(vfx.Get())));
        Engine::Transform& parent = vfx->Transform();
        return parent.GetChild(parent.ChildCount() - 1).LocalPosition();
    };
    const auto near = [](const Engine::Vector3& a, const Engine::Vector3& b) {
        return (a - b).Magnitude() < 1e-3f;
    };

    // No gameplay camera: the point as given.
    EXPECT_TRUE(near(startOf({5, 6, 7}), {5, 6, 7}));

    const Engine::Ref<GameplayCamera> camera = Testing::NewGameplayCamera();
    const auto follow = Testing::NewCameraTarget({0, 0, 0});
    camera->SetTarget(follow.Get());
    // Gives the camera time to follow its target before positions are projected through it.
    Play(1.5f);
    // A point before the camera lands on the burst's plane; one behind it cannot be seen.
    const Engine::Vector3 seen = startOf({1, 0, 1});
    EXPECT_FLOAT_EQ(seen.z, 0);
    // The point must have changed: had the projection been skipped, it would have come back as (1,
    // 0, 1).
    EXPECT_FALSE(near(seen, {1, 0, 1}));
    const Engine::Vector3 eye = camera->Transform().Position();
    // Mirrors the origin, which the camera follows, through the eye: an eye at (0, 10, -10) would
    // give (0, 20, -20). The result lies straight behind the view, where nothing can be projected,
    // so the raw point is expected back.
    const Engine::Vector3 behind = eye + (eye - Engine::Vector3(0, 0, 0));
    EXPECT_TRUE(near(startOf(behind), behind));
}

// A special mine of `type` at `at`, as a level places one.
Engine::Ref<SpecialResourceMine> NewSpecialMine(const std::string& name, ResourceType type,
                                                const Engine::Vector3& at) {
    const auto object = Engine::SceneObject::Create(name);
    // Kept inactive until the position, the resource type and the link between the two components
    // are set, so that neither starts half configured.
    object->SetActive(false);
    object->Transform().SetPosition(at);
    const auto mine = object->AddComponent<ResourceMine>();
    mine->SetResourceType(type);
    const auto special = object->AddComponent<SpecialResourceMine>();
    special->SetParts({.resourceMine = mine});
    object->SetActive(true);
    return special;
}

TEST_F(LevelProgressBarTest, TheLockSignsClickFocusesTheNearestSpecialMineOfThePricesResource) {
    Testing::InstallSettings(R"({"_xpSettings": {"_levelProgressDescriptor": [0, 100, 200]},
        "_productsSettings": {"_priceDescriptorsOverrides": [
            {"_id": "xp_lock", "_price": [{"_type": "Sapphire", "_count": 10}]}]}})");
    const auto heroServices = std::make_shared<Testing::HeroServices>();
    Testing::StartHeroLevel(heroServices, "Level");
    // The hero appears only after some frames, and the click needs it as the point to measure
    // distances from; the assertion below stops the test if it is missing.
    StepFrames(3, kFrame);
    ASSERT_TRUE(Location::WasPlayerSpawned());
    const Engine::Ref<GameplayCamera> camera = Testing::NewGameplayCamera();
    const auto follow = Testing::NewCameraTarget({0, 0, 0});
    camera->SetTarget(follow.Get());
    Play(1.5f);

    Make(10);
    const auto sign = Element("LockSign", _header->SceneObject().Get());
    const auto lock = sign->AddComponent<LevelProgressLock>();
    // No icon, count or third part: focusing a mine needs only the price.
    lock->SetParts({}, {}, {});
    CurrentSaveArea<ExperienceArea>()->SetLockXPProduct("xp_lock");
    Loomwork::DeferredSceneBehaviour::InvokeDeferredEvents();
    ASSERT_TRUE(lock->Price().has_value());

    // The hero at the origin: a nearer mine of another resource does not count.
    const auto far = NewSpecialMine("FarSapphire", ResourceType::Sapphire, {30, 0, 0});
    const auto near = NewSpecialMine("NearSapphire", ResourceType::Sapphire, {0, 0, 10});
    // At 3 units this is the closest mine of all, against 10 and 30 for the sapphires, so a search
    // that ignored the resource would fly here.
    static_cast<void>(NewSpecialMine("Stone", ResourceType::Stone, {3, 0, 0}));
    lock->OnClick();
    EXPECT_TRUE(camera->FocusActionActive());
    // The margin of 0.2 s is long enough for the camera to have arrived and short enough that it
    // is still holding there.
    Play(GameplayCamera::kMoveSeconds + 0.2f);  // flown there, holding
    const Engine::Vector3 held = camera->Transform().Position();
    // The camera stands off from what it looks at, so the check is against the place it would take
    // for the near mine, not the mine's own position.
    const Engine::Vector3 expected = camera->CalculatePosition({0, 0, 10});
    EXPECT_NEAR(held.x, expected.x, 1e-3f);
    EXPECT_NEAR(held.z, expected.z, 1e-3f);
    // Lets the focus run out; if it were still active, the last check could not tell an old focus
    // from a new one.
    Play(3);
    ASSERT_FALSE(camera->FocusActionActive());

    // No special mine of the price's resource left: the click does nothing.
    Engine::Object::Destroy(far->SceneObject().Get());
    Engine::Object::Destroy(near->SceneObject().Get());
    // Lets the destruction take effect before the click looks for mines; the stone mine is still
    // there and must not be chosen.
    StepFrame(kFrame);
    lock->OnClick();
    EXPECT_FALSE(camera->FocusActionActive());
    // The current setup services are shared by the whole process, so they are cleared for the
    // tests that follow.
    LocationSetupServices::SetCurrent(nullptr);
}

}  // namespace
}  // namespace Game
