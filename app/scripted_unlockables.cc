#include "app/scripted_unlockables.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/runner_frame.h"
#include "app/scripted_hero.h"
#include "buildings/offer_buttons.h"
#include "buildings/offer_trader_services.h"
#include "buildings/special_offer_trader.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "production/resource_collector.h"
#include "save/game_save_data.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

// Bounds each wait for the trader to become available. A wait may end on this bound instead of on
// its condition, so the condition is tested again after it.
constexpr int kMaxFrames = 120;
constexpr const char* kPrefab = "OfferTrader";
// The store's record, the cooldown lookup and the purchase in the save all use this one type. The
// product id and the colour below belong to it and have to change with it.
constexpr IAPStoreBundleType kBundle = IAPStoreBundleType::GemsPack;
constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

// The store as the run stands it in: purchases on and the catalogue's record of the island's
// bundle.
class ScriptedStore final : public OfferTraderServices {
public:
    bool PurchasesEnabled() override { return true; }

    std::optional<IAPStoreBundleSettings> GetBundleSettings(IAPStoreBundleType type) override {
        if (type != kBundle) {
            return std::nullopt;
        }
        // The colour has to equal the type AddButtonFactory gives its single template, since the
        // factory holds no button for another colour.
        return IAPStoreBundleSettings{
            .type = type, .productId = "gems_pack", .colorType = IAPStoreColorType::BundleJade};
    }
};

Engine::Ref<Engine::SceneObject> Element(const std::string& name, Engine::Transform& parent) {
    auto object = Engine::SceneObject::Create(name, parent);
    object->AddComponent<Engine::UI::RectTransform>();
    return object;
}

// The offer buttons' factory with the template of the bundle's colour.
void AddButtonFactory(Engine::Scene level) {
    auto factory = Engine::SceneObject::Create("SpecialOfferButtons", level);
    auto templates = Engine::SceneObject::Create("Templates", factory->Transform());
    // Switched off before the template is built beneath it, so the template does not show up in
    // the level as an offer of its own.
    templates->SetActive(false);
    auto object = Element("SpecialOfferButton", templates->Transform());
    auto root = Element("Root", object->Transform());
    auto button = object->AddComponent<SpecialOfferButton>();
    button->SetParts(root->AddComponent<Engine::UI::CanvasGroup>(),
                     object->AddComponent<Engine::UI::Button>());
    button->SetType(IAPStoreColorType::BundleJade);
    factory->AddComponent<SpecialOfferButtonFactory>()->SetTemplates({button});
}

void RunFrames(int frames) {
    // The condition is never met, so the frame count alone ends the loop: RunFrames(3) steps three
    // frames.
    Engine::FrameLoop::RunUntil([] { return false; }, frames, kFrameSeconds);
}

// The look the trader's configurator left shown.
std::string Look(const Engine::SceneObject& root) {
    const Engine::Transform* trader = root.Transform().Find("Trader");
    // Returns the first child that is switched on, in child order. Without a "Trader" child the
    // loop does not start, and the answer is "none", the same as when every look is off.
    for (int i = 0; trader != nullptr && i < trader->ChildCount(); ++i) {
        const Engine::SceneObject& look = *trader->GetChild(i).SceneObject();
        if (look.ActiveSelf()) {
            return look.Name();
        }
    }
    return "none";
}

}  // namespace

void InstallScriptedUnlockables() {
    OfferTraderServices::SetCurrent(std::make_shared<ScriptedStore>());
}

bool PlayScriptedUnlockables() {
    const Engine::Scene level = Engine::SceneManager::GetSceneByName("Level");
    const std::shared_ptr<GameSaveData> save = GameSaveData::Instance();
    if (!level.IsLoaded() || !save) {
        return false;
    }
    const Engine::Ref<ResourceCollector> hero = ScriptedHeroCollector();
    if (!hero) {
        Runtime::Console::LogError("The bundle trader found no hero.");
        return false;
    }
    // The factory goes in before the trader is instantiated, so the template is already there when
    // the trader needs a button.
    AddButtonFactory(level);
    const Engine::Vector3 at = hero->Transform().Position();
    // 30 units off on both x and z, about 42 in a straight line: a hero at (0, 0, 0) puts the
    // trader at (-30, 0, 30), well apart until the sale begins.
    const Engine::Vector3 away = at + Engine::Vector3(-30, 0, 30);
    auto place = Engine::SceneObject::Create("OfferTraders", level);
    place->Transform().SetPosition(away);
    const Engine::Ref<Engine::SceneObject> root =
        Engine::Prefab::Load(kPrefab)->Instantiate(&place->Transform());
    const Engine::Ref<SpecialOfferTraderTrigger> trader =
        root->GetComponent<SpecialOfferTraderTrigger>();
    if (!trader) {
        Runtime::Console::LogError("The island's bundle trader is missing.");
        return false;
    }
    const std::string name = "Bundle trader '" + Runtime::EnumName(kBundle) + "': ";
    const float cooldown = GameSettings::Get().GetIAPResourceOfferCooldown(kBundle);
    bool sold = false;
    bool back = false;
    Engine::FrameLoop::RunUntil([&trader] { return trader->IsAvailable(); }, kMaxFrames,
                                kFrameSeconds);
    if (trader->IsAvailable()) {
        // The trader's character wakes (and dresses) in the frame after it first stands.
        RunFrames(1);
        Runtime::Console::Log(name + "stands, dressed as " + Look(*root) + ".");
        // The trader is moved while the hero stays put, which closes the distance between them
        // just as a walk would. The frames after it let the trader react.
        trader->Transform().SetPosition(at);
        RunFrames(3);
        if (const Engine::Ref<SpecialOfferButton> button = trader->Button()) {
            Runtime::Console::Log(name + "the hero walks up; its "
                                  + Runtime::EnumName(button->ColorType())
                                  + " offer button floats over it.");
        }
        // The stand-in store sells the bundle, as its screen would.
        save->StoreBundleWasPurchased(kBundle);
        // The purchase went straight into the save without a press of the button, so the trader
        // gets a few frames to respond to it.
        RunFrames(3);
        // Both must hold: a trader that left but kept its button, or lost the button and stayed,
        // does not count as sold.
        sold = !trader->IsActive() && !trader->Button();
        Runtime::Console::Log(name + "the bundle is bought; the trader "
                              + (sold ? "takes its button and leaves for its cooldown of "
                                            + std::to_string(static_cast<int>(cooldown)) + " s."
                                      : std::string("stays.")));
        // Back to its first place, so that it does not return on top of the hero.
        trader->Transform().SetPosition(away);
        RunFrames(3);
    }
    if (sold) {
        // The device clock moves on; the trader waits for the whole cooldown.
        const std::int64_t wall = Runtime::Clock::UnixWallNanoseconds();
        // Cast to 64-bit before multiplying, because nanoseconds soon outgrow 32 bits: 600 s is
        // 600,000,000,000 ns. The clock is then set to 599 s past the start, and after that to 600
        // s.
        const std::int64_t whole = static_cast<std::int64_t>(cooldown) * kNanosecondsPerSecond;
        Runtime::Clock::SetManualWallTime(wall + whole - kNanosecondsPerSecond);
        // The state one second early is only logged; the result depends on the wait after the full
        // cooldown.
        RunFrames(3);
        Runtime::Console::Log(name + "one second before the cooldown ends it is "
                              + (trader->IsActive() ? "back." : "still away."));
        Runtime::Clock::SetManualWallTime(wall + whole);
        Engine::FrameLoop::RunUntil([&trader] { return trader->IsAvailable(); }, kMaxFrames,
                                    kFrameSeconds);
        back = trader->IsAvailable();
        Runtime::Console::Log(name
                              + (back ? "the cooldown has passed; it stands again."
                                      : "the cooldown has passed, but it stays away."));
    }
    // Destroys the parent and the trader under it. The clock is not set back, so later steps see
    // the time after the cooldown.
    Engine::Object::Destroy(place.Get());
    if (!back) {
        Runtime::Console::LogError("The bundle trader did not stand, sell and come back.");
    }
    return back;
}

}  // namespace Game
