#include "hud/bundle_offer_button_module.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/framework/loom_game_save_data.h"
#include "hud/hud_services.h"
#include "hud/hud_test_support.h"
#include "hud/ui_3d_scene.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/current_save.h"
#include "save/offers_area.h"
#include "save/save_test_support.h"
#include "settings/iap_store_bundle_type.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/timer_formatter.h"

namespace Game {
namespace {

// The store's bundle records by offer id, and the icons it made and got back.
class StoreRecords : public HudServices {
public:
    // No record and a record of None are different answers: the module makes an icon for the
    // second and not for the first.
    std::optional<IAPStoreBundleType> BundleTypeOfOffer(const std::string& offerId) override {
        const auto found = bundles.find(offerId);
        return found == bundles.end() ? std::nullopt : std::optional(found->second);
    }

    Engine::Ref<Engine::SceneObject> CreateOfferIcon(const std::string& offerId,
                                                     Engine::Transform& parent) override {
        // Made under the given parent, so a test can check that the module passed the scene's
        // holder.
        made.push_back(Engine::SceneObject::Create("Icon_" + offerId, parent));
        return made.back();
    }

    void ReturnOfferIcon(const Engine::Ref<Engine::SceneObject>& icon) override {
        returned.push_back(icon);
    }

    std::map<std::string, IAPStoreBundleType> bundles;
    std::vector<Engine::Ref<Engine::SceneObject>> made;
    std::vector<Engine::Ref<Engine::SceneObject>> returned;
};

// The button as the HUD places it (root with the module, fading group, 3D scene with its holder,
// outline, chest picture and timer), on a save of its own and a device clock the test moves.
class BundleOfferButtonModuleTest : public Testing::EnglishTextsTest {
protected:
    // Make's JSON names its components by type, so the types are registered here, before any test
    // builds the scene. The save provider is loaded here too, as StartOffer writes straight into
    // the current save's offers area.
    BundleOfferButtonModuleTest() {
        GameSaveServices::SetCurrent(_clock);
        HudServices::SetCurrent(_store);
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Game::Testing::InstallSaveProvider(provider);
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        Engine::ComponentTypes::Register<BundleOfferButtonModule>();
        RegisterUI3DSceneComponentTypes();
    }

    // Both services are global; clearing them keeps this test's store and clock from being found
    // by the next one.
    ~BundleOfferButtonModuleTest() override {
        HudServices::SetCurrent(nullptr);
        GameSaveServices::SetCurrent(nullptr);
    }

    void Make() {
        // The numbers in the fields are ids from the same JSON: 21 is the timer's label, 3 the
        // canvas group and 1 the root object. The root starts inactive, so the module does not
        // start following an offer until a test calls Show(true).
        const auto roots = Engine::SceneFile::Parse("Button.json", R"({"objects": [
            {"id": 1, "name": "Root", "active": false, "components": [
                {"id": 2, "type": "Loomwork.UI.LoomButton"},
                {"id": 3, "type": "Engine.UI.CanvasGroup"},
                {"id": 4, "type": "BundleOfferButtonModule", "fields": {"_timerText": 21,
                 "_canvasGroup": 3, "_root": 1, "_ui3DScene": 11, "_outline": 15,
                 "_chestIcon": 31}}]},
            {"id": 10, "name": "Scene", "parent": 1,
             "components": [{"id": 11, "type": "Game.UI3DScene", "fields": {"_holder": 12}}]},
            {"id": 12, "name": "Holder", "parent": 10},
            {"id": 14, "name": "Outline", "parent": 1,
             "components": [{"id": 15, "type": "Game.UI3DSceneOutline"}]},
            {"id": 20, "name": "Timer", "parent": 1,
             "components": [{"id": 21, "type": "Engine.UI.RichTextLabel"}]},
            {"id": 30, "name": "Chest", "parent": 1,
             "components": [{"id": 31, "type": "Engine.UI.Image"}]}]})")
                               ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
        // The object with id 1 is the one without a parent, so it is the single root.
        _root = roots[0];
        _button = _root->GetComponent<BundleOfferButtonModule>();
        _chest = _root->Transform().Find("Chest")->SceneObject();
        // A plain pointer into the scene, good for as long as this root lives; each Make sets it
        // again.
        _holder = &_root->Transform().Find("Scene")->Find("Holder")->SceneObject()->Transform();
    }

    // The end is fixed as a moment on the device clock, so each later Wait shortens what is left.
    void StartOffer(const std::string& id, double seconds) {
        CurrentSaveArea<OffersArea>()->SetIapOffer(
            id, id, "mission", _clock->deviceNow + Runtime::TimeSpan::FromSeconds(seconds));
    }

    // Moves the clock and nothing else; the button notices on the next StepFrame.
    void Wait(double seconds) {
        _clock->deviceNow = _clock->deviceNow + Runtime::TimeSpan::FromSeconds(seconds);
    }

    // Uses the module's own formatter, so the tests compare times and do not depend on how the
    // text is written.
    static std::string Countdown(double seconds) {
        float period = 0;
        return Loomwork::Timer::TimerFormatter::ToTimerShortFormat(
            Runtime::TimeSpan::FromSeconds(seconds), period, true);
    }

    float Alpha() const { return _root->GetComponent<Engine::UI::CanvasGroup>()->Alpha(); }

    std::shared_ptr<Testing::RecordingServices> _clock =
        std::make_shared<Testing::RecordingServices>();
    std::shared_ptr<StoreRecords> _store = std::make_shared<StoreRecords>();
    Engine::Ref<Engine::SceneObject> _root;
    Engine::Ref<BundleOfferButtonModule> _button;
    Engine::Ref<Engine::SceneObject> _chest;
    Engine::Transform* _holder = nullptr;
};

TEST_F(BundleOfferButtonModuleTest, WithoutAnOfferTheRootGoesOffAtOnce) {
    Make();
    int changes = 0;
    const auto watch = BundleOfferButtonModule::Changed().Subscribe(
        [&changes](const BundleOfferButtonModule&) { ++changes; });
    // The routine runs up to its first yield within this call, so the root is switched on and off
    // again before Show returns, with no frame stepped.
    _button->Show(true);
    EXPECT_FALSE(_root->ActiveSelf());
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(_store->made.empty());
}

TEST_F(BundleOfferButtonModuleTest, OnlyAnOfferThatIsNoStoreBundleGetsItsIconAndOutline) {
    struct Case {
        const char* name;
        std::optional<IAPStoreBundleType> record;
        bool icon;
    };

    // The three answers the store can give: no record, a bundle type and None. An icon is expected
    // for None alone.
    const Case cases[] = {{"no record", std::nullopt, false},
                          {"a store bundle", IAPStoreBundleType::FarmerPack, false},
                          {"a resource offer", IAPStoreBundleType::None, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The store outlives a case, so the last case's records and icons would spoil the counts
        // below.
        _store->bundles.clear();
        _store->made.clear();
        _store->returned.clear();
        if (test.record) {
            _store->bundles["offer"] = *test.record;
        }
        StartOffer("offer", 600);
        Make();
        _button->Show(true);
        EXPECT_EQ(_button->HasIcon(), test.icon);
        EXPECT_EQ(_chest->ActiveSelf(), !test.icon);
        // An assert, not an expect, as made[0] is read next and must exist.
        ASSERT_EQ(_store->made.size(), test.icon ? 1U : 0U);
        if (test.icon) {
            EXPECT_EQ(_store->made[0]->Transform().Parent(), _holder);
        }
        // Switching the root off disables the module, which returns the icon without waiting for a
        // frame.
        _button->Show(false);
        EXPECT_EQ(_store->returned.size(), _store->made.size());
        EXPECT_FALSE(_button->HasIcon());
        // Otherwise this case's button would stay in the active scene beside the next one.
        Engine::Object::Destroy(_root.Get());
    }
}

TEST_F(BundleOfferButtonModuleTest, TheCountdownFollowsTheDeviceClockAndAnEndedOfferFadesOut) {
    StartOffer("offer", 90);
    Make();
    _button->Show(true);
    EXPECT_EQ(_button->OfferId(), "offer");
    EXPECT_EQ(_button->TimerText(), Countdown(90));
    // One frame longer than the 0.2 s fade, so the button is fully visible after it.
    StepFrame(0.25f);
    EXPECT_EQ(Alpha(), 1);
    Wait(30);  // the device clock, not game time
    StepFrame(0.01f);
    EXPECT_EQ(_button->TimerText(), Countdown(60));

    // 90 s less 30 and 61 leaves -1 s, which the label must show as zero.
    Wait(61);
    StepFrame(0.01f);
    EXPECT_EQ(_button->TimerText(), Countdown(0));  // never a negative time
    // This frame still tested the 60 s measured on the frame before; the -1 s it has just measured
    // is tested on the next.
    EXPECT_FALSE(_button->IsFading());
    StepFrame(0.01f);  // the next frame finds the end
    EXPECT_TRUE(_button->IsFading());
    // Half a second into the routine's one-second wait, and past the 0.2 s fade.
    StepFrames(2, 0.25f);
    EXPECT_EQ(Alpha(), 0);
    StepFrame(0.3f);
    EXPECT_TRUE(_root->ActiveSelf());  // 0.8 s of the second's wait
    // Brings the wait to 1.1 s, past the full second.
    StepFrame(0.3f);
    EXPECT_FALSE(_root->ActiveSelf());
}

TEST_F(BundleOfferButtonModuleTest, AnOfferClearedWhileShownFadesOutAndAShowReadsTheNextOne) {
    StartOffer("first", 600);
    Make();
    _button->Show(true);
    StepFrame(0.25f);
    CurrentSaveArea<OffersArea>()->ResetIapOffer();
    // One frame is enough here, unlike when time runs out, because the routine reads the saved id
    // again right after its yield.
    StepFrame(0.01f);
    EXPECT_TRUE(_button->IsFading());
    // 1.25 s in all, enough for the one-second wait before the root goes off.
    StepFrames(5, 0.25f);
    EXPECT_FALSE(_root->ActiveSelf());

    StartOffer("second", 120);
    // The root was off, so this enables the module again: it drops the fading flag and follows the
    // new offer from the start.
    _button->Show(true);
    EXPECT_EQ(_button->OfferId(), "second");
    EXPECT_FALSE(_button->IsFading());
    EXPECT_EQ(_button->TimerText(), Countdown(120));
}

}  // namespace
}  // namespace Game
