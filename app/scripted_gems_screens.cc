#include "app/scripted_gems_screens.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "app/runner_frame.h"
#include "app/scripted_hero.h"
#include "buildings/building_screens.h"
#include "buildings/gems_mine_upgrade_screen.h"
#include "buildings/screen_opening_triggers.h"
#include "buildings/settlement_control_button.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "production/resource_collector.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// Upper limit for each wait on the gem mines' screen, to open and to close. A wait that runs out
// does not stop the run; the checks after it decide what happens.
constexpr int kMaxFrames = 120;
constexpr const char* kPrefab = "SettlementScreens";
constexpr const char* kLog = "Settlement screens: ";

// The screens of other areas, printed when asked for and kept open until closed; a closed
// screen tells its opener.
class ScriptedBuildingScreens final : public BuildingScreens {
public:
    bool ShowScreen(const ScreenRequest& request, ClosedCallback closed) override {
        Runtime::Console::Log(std::string(kLog) + request.Text() + " opens.");
        // Asking again for a screen that is still open puts the new callback in place of the old
        // one.
        _open[request.screen] = std::move(closed);
        return true;
    }

    bool IsScreenOpen(std::string_view screen) override {
        return _open.contains(std::string(screen));
    }

    void CloseScreen(std::string_view screen) override {
        Runtime::Console::Log(std::string(kLog) + std::string(screen) + " closes.");
        auto found = _open.find(std::string(screen));
        // A screen that is not in the map has no opener waiting, so nothing more happens.
        if (found == _open.end()) {
            return;
        }
        // The callback is moved out and its entry erased before the call. The opener then already
        // sees the screen as closed, and it may open the same screen again from inside the
        // callback without touching a stale iterator.
        ClosedCallback closed = std::move(found->second);
        _open.erase(found);
        if (closed) {
            closed(0);
        }
    }

    bool IsAnyScreenOpen() override { return !_open.empty(); }

private:
    // Screen name to its opener's callback. The key alone marks a screen as open, so one with an
    // empty callback still counts.
    std::map<std::string, ClosedCallback> _open;
};

Engine::Ref<Engine::SceneObject> Element(const std::string& name, Engine::Transform& parent) {
    auto object = Engine::SceneObject::Create(name, parent);
    object->AddComponent<Engine::UI::RectTransform>();
    return object;
}

// The settlement buttons' factory with the template of the kind the settlement uses.
void AddButtonFactory(Engine::Scene level) {
    auto factory = Engine::SceneObject::Create("SettlementControlButtons", level);
    auto templates = Engine::SceneObject::Create("Templates", factory->Transform());
    // Switched off before the template is built under it, so the template button itself is never
    // active in the level.
    templates->SetActive(false);
    auto object = Element("LibraryButton", templates->Transform());
    auto root = Element("Root", object->Transform());
    auto button = object->AddComponent<SettlementControlButton>();
    button->SetType(SettlementControlButton::ControlType::Library);
    button->SetParts(root->AddComponent<Engine::UI::CanvasGroup>(),
                     object->AddComponent<Engine::UI::Button>());
    factory->AddComponent<SettlementControlButtonFactory>()->SetTemplates({button});
}

// The gem mines' screen with no views: what it shows is printed.
void BuildGemsMineUpgradeScreen(Engine::Scene scene) {
    auto root = Engine::SceneObject::Create("GemsMineUpgradeScreen", scene);
    // Kept inactive until SetParts has run, so the screen first becomes active with its parts in
    // place. Activating it earlier would start it without them.
    root->SetActive(false);
    root->AddComponent<Engine::UI::RectTransform>();
    root->AddComponent<Engine::UI::Canvas>();
    root->AddComponent<Engine::UI::CanvasGroup>();
    auto screen = root->AddComponent<GemsMineUpgradeScreen>();
    Loomwork::UI::UIScreenBase::Parts parts;
    parts.openedHaptic = Loomwork::HapticFeedbackType::None;
    screen->SetParts(std::move(parts));
    root->SetActive(true);
}

// Moves the zone's object to `to` and lets the physics see it: standing around the hero, the
// hero has walked in; back at its place, the hero has walked out.
void MoveZone(Engine::SceneObject& zone, const Engine::Vector3& to) {
    zone.Transform().SetPosition(to);
    // The condition is never true, so this does not wait for an event: it runs the full three
    // frames, each of kFrameSeconds.
    Engine::FrameLoop::RunUntil([] { return false; }, 3, kFrameSeconds);
}

}  // namespace

void InstallScriptedGemsScreens() {
    BuildingScreens::SetCurrent(std::make_shared<ScriptedBuildingScreens>());
}

bool PlayScriptedGemsScreens() {
    using Loomwork::UI::UIScreenLayout;
    const Engine::Scene level = Engine::SceneManager::GetSceneByName("Level");
    if (!level.IsLoaded()) {
        return false;
    }
    const Engine::Ref<ResourceCollector> hero = ScriptedHeroCollector();
    if (!hero) {
        Runtime::Console::LogError("The settlement screens found no hero.");
        return false;
    }
    // A manager that is already set is kept, together with the screens it knows; the built-in one
    // only fills the gap.
    if (!UIScreenLayout::ScreenManager()) {
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
    }
    // Registered before the button is pressed, since the press is what leads to this scene being
    // asked for by name.
    Engine::SceneManager::AddSceneToApplication("GemsMineUpgradeScreen",
                                                &BuildGemsMineUpgradeScreen);
    AddButtonFactory(level);
    const Engine::Vector3 at = hero->Transform().Position();
    // The prefab starts clear of the hero, so that the later move counts as walking in. A hero at
    // (5, 0, 2) puts it at (35, 0, 32), about 42 units off.
    const Engine::Vector3 away = at + Engine::Vector3(30, 0, 30);
    auto place = Engine::SceneObject::Create("SettlementScreens", level);
    place->Transform().SetPosition(away);
    const Engine::Ref<Engine::SceneObject> root =
        Engine::Prefab::Load(kPrefab)->Instantiate(&place->Transform());
    // Both zones are found by object name, so renaming them in the prefab ends the run with the
    // error below.
    const Engine::Transform* libraryZone = root->Transform().Find("Level_Library");
    const Engine::Transform* portZone = root->Transform().Find("Level_TradePortUpgradePlace");
    const Engine::Ref<SettlementLibraryTrigger> library =
        libraryZone ? libraryZone->SceneObject()->GetComponent<SettlementLibraryTrigger>()
                    : nullptr;
    const Engine::Ref<TradePortUpgradeScreenTrigger> port =
        portZone ? portZone->SceneObject()->GetComponent<TradePortUpgradeScreenTrigger>() : nullptr;
    if (!library || !port) {
        Runtime::Console::LogError("The settlement's zones are missing.");
        return false;
    }

    // The library floats its button; the button opens the gem mines' overview.
    const Engine::Vector3 libraryHome = library->Transform().Position();
    MoveZone(*library->SceneObject(), at);
    const Engine::Ref<SettlementControlButton>& button = library->ControlButton();
    Runtime::Console::Log(
        std::string(kLog) + "the hero walks into the library's zone; "
        + (button ? "its " + Runtime::EnumName(button->Type()) + " button floats over it."
                  : std::string("no button floats over it.")));
    bool opened = false;
    // Without a button the run still leaves the library and plays the trade port, and reports the
    // failure at the end.
    if (button) {
        button->ClickButton()->OnClick.Raise();
        Engine::Ref<GemsMineUpgradeScreen> screen;
        // The screen need not be there in the frame of the click, so it is looked up again every
        // frame. The wait ends early once it is found and active.
        Engine::FrameLoop::RunUntil(
            [&] {
                screen = UIScreenLayout::FindScreen<GemsMineUpgradeScreen>();
                return screen && screen->IsActive();
            },
            kMaxFrames, kFrameSeconds);
        if (screen && screen->IsActive()) {
            opened = true;
            Runtime::Console::Log(
                std::string(kLog)
                + "GemsMineUpgradeScreen(Resource=None, Placement=" + screen->Placement()
                + ", Mine=" + Runtime::EnumName(screen->GemsMineUpgradeType()) + ") opens.");
            // The screen has to be gone before the zone moves away, so that leaving the library is
            // not mixed up with closing the screen.
            screen->Close();
            Engine::FrameLoop::RunUntil(
                [] { return !UIScreenLayout::FindScreen<GemsMineUpgradeScreen>(); }, kMaxFrames,
                kFrameSeconds);
        }
    }
    // Done whether or not a screen opened, so the hero has left the library before the port's zone
    // arrives at the same spot.
    MoveZone(*library->SceneObject(), libraryHome);
    Runtime::Console::Log(std::string(kLog) + "the hero walks out; the library's button "
                          + (library->ControlButton() ? "stays." : "goes."));

    // The trade port's upgrade place opens its screen on the way in and closes it on the way out.
    const Engine::Vector3 portHome = port->Transform().Position();
    Runtime::Console::Log(std::string(kLog)
                          + "the hero walks into the trade port's upgrade place.");
    MoveZone(*port->SceneObject(), at);
    Runtime::Console::Log(std::string(kLog)
                          + "the hero walks out of the trade port's upgrade place.");
    MoveZone(*port->SceneObject(), portHome);
    // Both zones hang under this object, so destroying it takes the whole prefab instance out of
    // the level.
    Engine::Object::Destroy(place.Get());
    // Only the gem mines' screen decides the result; the trade port's part is just printed.
    if (!opened) {
        Runtime::Console::LogError("The library opened no gem mines' screen.");
    }
    return opened;
}

}  // namespace Game
