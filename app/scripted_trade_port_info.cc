/*
 * Provides a plain trade port information screen and taps it away. The install function registers
 * a builder under the scene's name and has to run before the port asks for the screen. The tap
 * function then waits for the screen to accept input, clicks its button and waits for it to close.
 */
#include "app/scripted_trade_port_info.h"

#include <memory>
#include <string>

#include "app/runner_frame.h"
#include "buildings/trade_port_info_screen.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "save/game_save_data.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// Applies to each of the two waits on its own: one for the opening, one for the closing.
constexpr int kMaxFrames = 120;

// A child with only a RectTransform; the caller adds the component that gives it its role.
Engine::Ref<Engine::SceneObject> Element(const std::string& name, Engine::Transform& parent) {
    auto object = Engine::SceneObject::Create(name, parent);
    object->AddComponent<Engine::UI::RectTransform>();
    return object;
}

void BuildTradePortInfoScreen(Engine::Scene scene) {
    auto root = Engine::SceneObject::Create("TradePortInfoScreen", scene);
    // Off until the parts and views are set, so the screen starts complete.
    root->SetActive(false);
    root->AddComponent<Engine::UI::RectTransform>();
    root->AddComponent<Engine::UI::Canvas>();
    root->AddComponent<Engine::UI::CanvasGroup>();
    auto shade = Element("Shade", root->Transform())->AddComponent<Engine::UI::Image>();
    auto panel = Element("Panel", root->Transform());
    auto next = Element("Next", panel->Transform())->AddComponent<Engine::UI::Button>();
    auto screen = root->AddComponent<TradePortInfoScreen>();
    Loomwork::UI::UIScreenBase::Parts parts;
    parts.openedHaptic = Loomwork::HapticFeedbackType::None;
    screen->SetParts(std::move(parts));
    // The panel has a CanvasGroup of its own, apart from the root's, and it is the panel's that
    // the screen is given.
    screen->SetViews(shade, panel->AddComponent<Engine::UI::CanvasGroup>(), next);
    root->SetActive(true);
}

}  // namespace

// Only registers the builder; no screen object is created by this call.
void InstallScriptedTradePortInfoScreen() {
    Engine::SceneManager::AddSceneToApplication("TradePortInfoScreen", &BuildTradePortInfoScreen);
}

// True once the screen has closed, even if the save does not mark it as shown; that changes only
// the last line printed.
bool TapThroughScriptedTradePortInfoScreen() {
    using Loomwork::UI::UIScreenLayout;
    // Set anew by each check of the condition, so after the wait it holds the latest search
    // result, which may be null.
    Engine::Ref<TradePortInfoScreen> screen;
    Engine::FrameLoop::RunUntil(
        [&screen] {
            screen = UIScreenLayout::FindScreen<TradePortInfoScreen>();
            return screen && screen->Interactable();
        },
        kMaxFrames, kFrameSeconds);
    // Tested again because the wait also ends at its limit, and a screen can be present without
    // accepting input yet.
    if (!screen || !screen->Interactable()) {
        Runtime::Console::LogError("The trade port opened no information screen.");
        return false;
    }
    Runtime::Console::Log("Trade port: its information screen opens; the hero taps next.");
    // Raises the click event directly, so no pointer input is needed.
    screen->NextButton()->OnClick.Raise();
    // The port hears the close once the screen's scene is gone.
    const std::shared_ptr<GameSaveData> save = GameSaveData::Instance();
    // Waits for the screen to go and for the save's mark. Without a save the condition cannot come
    // true, and all 120 frames run.
    Engine::FrameLoop::RunUntil(
        [&save] {
            return !UIScreenLayout::FindScreen<TradePortInfoScreen>() && save
                   && save->TradePortInfoWasShown();
        },
        kMaxFrames, kFrameSeconds);
    if (UIScreenLayout::FindScreen<TradePortInfoScreen>()) {
        Runtime::Console::LogError("The trade port's information screen did not close.");
        return false;
    }
    Runtime::Console::Log(std::string("Trade port: the information screen closes; ")
                          + (save && save->TradePortInfoWasShown() ? "it will not show again."
                                                                   : "it would show again."));
    return true;
}

}  // namespace Game
