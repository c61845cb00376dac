/*
 * Buys one level of a building through the upgrade screen that the building's zone opens. It
 * registers a hand-built scene for the screen, credits the price to the player's storage, places
 * the zone near the hero and walks the hero into it, then buys from the screen's first element.
 * The controller's UpgradeApplied event, not the purchase call, decides whether the level was
 * reached, and a running timer is completed instead of waited out. The scene and the price must be
 * in place before the hero sets off, and the walk back has to close the screen for the play to
 * succeed.
 */
#include "app/scripted_upgrade_screen.h"

#include <memory>
#include <string>
#include <vector>

#include "app/runner_frame.h"
#include "app/scripted_hero.h"
#include "buildings/skip_time_parameters.h"
#include "buildings/upgrade_controller.h"
#include "buildings/upgrade_screen.h"
#include "buildings/upgrade_screen_trigger.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "player/player_character.h"
#include "resources/resource_set.h"
#include "save/game_save_data.h"
#include "save/player_storage.h"
#include "settings/game_settings.h"
#include "settings/upgrade_settings.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/location.h"

namespace Game {

namespace {

// Limits each of the three waits separately: for the screen to open, for the level to be applied
// and for the screen to close.
constexpr int kMaxFrames = 600;
constexpr UpgradeType kBuilding = UpgradeType::TownHall;
// Where the town hall stands from the hero, on open ground south of the spawn point.
const Engine::Vector3 kTownHallOffset{0, 0, -10};

Engine::Ref<Engine::SceneObject> Element(const std::string& name, Engine::Transform& parent) {
    auto object = Engine::SceneObject::Create(name, parent);
    object->AddComponent<Engine::UI::RectTransform>();
    return object;
}

// The screen's scene: a panel with a close button and the main element, whose requirement rows
// come from one resource row template.
void BuildUpgradeScreen(Engine::Scene scene) {
    auto root = Engine::SceneObject::Create("UpgradeScreen", scene);
    // The root stays off until the last line of this function, so its components do not start up
    // before their parts and views are set.
    root->SetActive(false);
    root->AddComponent<Engine::UI::RectTransform>();
    root->AddComponent<Engine::UI::Canvas>();
    root->AddComponent<Engine::UI::CanvasGroup>();
    UpgradeScreen::Views views;
    auto panel = Element("Panel", root->Transform());
    views.canvasGroup = panel->AddComponent<Engine::UI::CanvasGroup>();
    views.closeButton = Element("Close", panel->Transform())->AddComponent<Engine::UI::Button>();

    auto element = Element("Element", panel->Transform());
    auto buy = Element("Buy", element->Transform());
    auto requirements = Element("Requirements", element->Transform());
    auto templates = Element("Templates", requirements->Transform());
    // The row below is only a source for copies; under a switched-off parent it is not shown as a
    // requirement itself.
    templates->SetActive(false);
    auto row = Element("ResourceRow", templates->Transform())
                   ->AddComponent<ResourceUpgradeRequirementElement>();
    UpgradeRequirementElement::Parts rowParts;
    rowParts.text = Element("Text", row->Transform())->AddComponent<Engine::UI::UIText>();
    row->SetParts(std::move(rowParts));
    auto info = requirements->AddComponent<UpgradeRequirementInfo>();
    UpgradeRequirementInfo::Parts infoParts;
    infoParts.resourceElementTemplate = row;
    infoParts.layoutGroup =
        Element("Rows", requirements->Transform())->GetComponent<Engine::UI::RectTransform>();
    infoParts.rect = requirements->AddComponent<Engine::UI::LayoutElement>();
    info->SetParts(std::move(infoParts));

    auto upgradeButton = buy->AddComponent<UpgradeButton>();
    UpgradeButton::Parts buttonParts;
    buttonParts.button = buy->AddComponent<Engine::UI::Button>();
    upgradeButton->SetParts(std::move(buttonParts));
    UpgradeElement::Parts elementParts;
    // The pieces are built from the inside out, the row before the info and the info and button
    // before the element, because each Parts struct refers to objects that must already exist.
    elementParts.upgradeButton = upgradeButton;
    elementParts.requirementInfo = info;
    views.upgradeElement = element->AddComponent<UpgradeElement>();
    views.upgradeElement->SetParts(std::move(elementParts));

    auto screen = root->AddComponent<UpgradeScreen>();
    Loomwork::UI::UIScreenBase::Parts parts;
    parts.openedHaptic = Loomwork::HapticFeedbackType::None;
    screen->SetParts(std::move(parts));
    screen->SetViews(std::move(views));
    root->SetActive(true);
}

// What the building's element lists as paid, as the player's storages report it.
class PaymentLog {
public:
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement) {
        // The gift of the price is an increase under another placement, and both tests keep it
        // out. A drop from 500 to 380 under the element's placement is logged as 120 paid.
        if (placement == UpgradeElement::Placement && count < previous) {
            Runtime::Console::Log("Scripted upgrade screen: paid "
                                  + std::to_string(previous - count) + " " + Runtime::EnumName(type)
                                  + " for the upgrade.");
        }
    }
};

// The town hall's upgrade zone: entering it opens the upgrade screen with the town hall's own
// upgrade, leaving it closes the screen.
void PlaceTownHall(const Engine::Vector3& at) {
    auto object =
        Engine::SceneObject::Create("TownHall", Location::Instance()->SceneObject()->Transform());
    // Off until the collider and the building type are set, so the hero cannot enter a zone that
    // does not yet know which upgrade to show.
    object->SetActive(false);
    // Set as a world position after the object got its parent, so `at` can be computed from the
    // hero's own position.
    object->Transform().SetPosition(at);
    object->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    // The box reaches 1.5 units from its centre on x and z while the hero starts 10 units away.
    // The start lies outside the zone, so the walk in counts as entering and the walk back as
    // leaving.
    object->GetComponent<Engine::BoxCollider>()->SetSize({3, 2, 3});
    object->AddComponent<UpgradeScreenTrigger>()->SetType(UpgradeScreenTriggerType::TownHall);
    object->SetActive(true);
}

}  // namespace

bool PlayScriptedUpgradeScreen() {
    using Loomwork::UI::UIScreenLayout;
    const std::shared_ptr<GameSaveData> save = GameSaveData::Instance();
    const Engine::Ref<UpgradeController>& controller = UpgradeController::Instance();
    if (!save || !controller) {
        Runtime::Console::LogError("The scripted upgrade screen found no island controller.");
        return false;
    }
    // A manager that is already set is kept; the built-in one only fills the gap.
    if (!UIScreenLayout::ScreenManager()) {
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
    }
    // Only registers the builder under the scene's name. This has to come before the walk, because
    // entering the zone is what asks for the screen.
    Engine::SceneManager::AddSceneToApplication("UpgradeScreen", &BuildUpgradeScreen);

    // The price of the next level, given so that the purchase can pay it.
    const int level = save->GetUpgradeLevelContainer("", kBuilding).LevelIndex() + 1;
    const std::string storage(PlayerStorage::kPlayerStorageId);
    // Without a descriptor nothing is credited, and the purchase depends on what the storage
    // already holds.
    if (const UpgradeEconomyDescriptor* descriptor =
            GameSettings::Get().GetUpgradeSettings().GetUpgradeEconomyDescriptor(kBuilding, "",
                                                                                 true)) {
        // The level index counts from 0 and `level` from 1: index 0 gives level 1, so the price
        // asked for is that of level 2. A price may consist of several resources, and each is
        // credited in turn.
        for (const ResourceSet& price : descriptor->GetPrice(level + 1)) {
            (void)save->AddResource(storage, price.Type(), price.Count(), "scripted_session", true);
        }
    }

    // The hero walks into the town hall's zone, which opens the screen.
    const Engine::Ref<PlayerCharacter> hero = ScriptedHero();
    // The hero, its collector and its readiness are checked before the building is placed, so a
    // failure here leaves no zone behind.
    if (!hero || !ScriptedHeroCollector() || !ScriptedHeroReady(*hero)) {
        Runtime::Console::LogError("The scripted upgrade screen found no hero.");
        return false;
    }
    // Kept for the way back, which both leaves the zone and returns the hero to where later steps
    // expect it.
    const Engine::Vector3 start = hero->Transform().Position();
    PlaceTownHall(start + kTownHallOffset);
    if (!WalkScriptedHero(*hero, start + kTownHallOffset)) {
        Runtime::Console::LogError("The hero did not reach the town hall.");
        return false;
    }
    // Looked up again in each frame of the wait, so it holds the latest result when the loop ends.
    // Finding the screen is not enough: it must also take input before the purchase.
    Engine::Ref<UpgradeScreen> screen;
    Engine::FrameLoop::RunUntil(
        [&] {
            screen = UIScreenLayout::FindScreen<UpgradeScreen>();
            return screen && screen->Interactable();
        },
        kMaxFrames, kFrameSeconds);
    // An empty element list counts as a failure too, because front() below needs at least one
    // element.
    if (!screen || screen->Elements().empty()) {
        Runtime::Console::LogError("The town hall's zone did not open the upgrade screen.");
        return false;
    }
    Runtime::Console::Log("Scripted upgrade screen: the hero walks into the town hall; "
                          + Runtime::EnumName(kBuilding) + " level " + std::to_string(level)
                          + " on the upgrade screen.");

    int applied = 0;
    // Subscribed before the purchase, since a level without a waiting time could be applied while
    // Buy is still running. The handler refers to the local counter and must be removed before
    // this function returns.
    const Runtime::EventSubscription subscription =
        controller->UpgradeApplied.Add([&](UpgradeType type, const std::string& owner) {
            if (type == kBuilding && owner.empty()) {
                ++applied;
            }
        });
    PaymentLog payments;
    // Listening spans only the Buy call, so the log shows what the purchase itself took. The
    // address of `payments` identifies the listener, so the same object goes to both calls.
    save->SubscribeResourceUpdatedEvent(storage, &payments, &PaymentLog::OnResourceUpdated);
    screen->Elements().front()->Buy();
    save->UnsubscribeResourceUpdatedEvent(storage, &payments, &PaymentLog::OnResourceUpdated);
    // No timer means there is nothing to skip, and the wait below then relies on the purchase
    // alone.
    if (TimeContainer* timer = controller->TryGetUpgradeTimeContainer("", kBuilding)) {
        Runtime::Console::Log("Scripted upgrade screen: " + Runtime::EnumName(kBuilding) + " waits "
                              + std::to_string(static_cast<int>(timer->Interval()))
                              + " s; skipping its time.");
        TimeContainerSkipTimeParameters(*timer, "scripted_session", {}).Complete();
    }
    // Covers both cases: a level applied during Buy or Complete has already raised the counter,
    // and one applied later gets its frames here.
    Engine::FrameLoop::RunUntil([&] { return applied > 0; }, kMaxFrames, kFrameSeconds);
    // Removed before the result is checked, so that success and failure alike leave no handler
    // pointing at the local counter.
    controller->UpgradeApplied.Remove(subscription);
    if (applied == 0) {
        Runtime::Console::LogError("The upgrade screen applied no level.");
        return false;
    }
    Runtime::Console::Log(
        "Scripted upgrade screen: " + Runtime::EnumName(kBuilding) + " reached level "
        + std::to_string(save->GetUpgradeLevelContainer("", kBuilding).LevelIndex() + 1) + ".");
    // Walking back out of the zone closes the screen; the later steps start where this began.
    if (!WalkScriptedHero(*hero, start)) {
        Runtime::Console::LogError("The hero did not walk back from the town hall.");
        return false;
    }
    // The screen counts as closed once the lookup finds nothing. The test is repeated afterwards
    // because the loop also ends when its frames run out.
    Engine::FrameLoop::RunUntil([] { return !UIScreenLayout::FindScreen<UpgradeScreen>(); },
                                kMaxFrames, kFrameSeconds);
    if (UIScreenLayout::FindScreen<UpgradeScreen>()) {
        Runtime::Console::LogError("Leaving the town hall did not close its upgrade screen.");
        return false;
    }
    Runtime::Console::Log(
        "Scripted upgrade screen: the hero leaves the town hall; the screen closes.");
    return true;
}

}  // namespace Game
