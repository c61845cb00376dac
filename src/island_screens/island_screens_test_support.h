#pragma once

// The island screens' tests open the screens from their shipped scenes.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"

namespace Engine {
class SceneFile;
class Transform;
}  // namespace Engine

namespace Engine::UI {
class Button;
}  // namespace Engine::UI

namespace Loomwork::UI {
class UIScreenBase;
}  // namespace Loomwork::UI

namespace Game {
class MessageInfoFactory;
class MessageInfoHandler;
enum class MessageInfoType : std::int32_t;
}  // namespace Game

namespace Game::Testing {

// The screen a root of a screen's scene holds, or null: `TScreen`'s for the templates below.
using ScreenOfRoot = Loomwork::UI::UIScreenBase* (*)(Engine::SceneObject& root);

template <class TScreen>
Loomwork::UI::UIScreenBase* ScreenOf(Engine::SceneObject& root) {
    const auto screen = root.template GetComponent<TScreen>();
    return screen ? screen.Get() : nullptr;
}

// Instantiates `file` into `scene`, the screen that `screenOf` finds on each root quiet (no
// opening sound or haptics in a test) on the scene's own canvas and root canvas group.
void InstantiateQuietScreen(const Engine::SceneFile& file, Engine::Scene scene,
                            ScreenOfRoot screenOf);

template <class TScreen>
void InstantiateQuietScreen(const Engine::SceneFile& file, Engine::Scene scene) {
    InstantiateQuietScreen(file, scene, &ScreenOf<TScreen>);
}

// The component types of the island screens' scenes with their buttons, texts and exchange rows
// (the ticket-or-ad and price buttons).
void RegisterIslandScreenSceneTypes();

// Makes the shipped scene "assets/scenes/<name>.json" loadable by its name, its screen quiet.
void AddShippedScreenScene(const std::string& name, ScreenOfRoot screenOf);

template <class TScreen>
void AddShippedScreenScene(const std::string& name) {
    AddShippedScreenScene(name, &ScreenOf<TScreen>);
}

// The HUD's bubble factory with one bubble template of `type`, a text and an icon.
Engine::Ref<MessageInfoFactory> CreateMessageInfoFactory(MessageInfoType type);

// The button of that name that is active in the hierarchy, as a player could tap it; none
// without one.
Engine::Ref<Engine::UI::Button> ShownButton(const std::string& name);

// The texts of the analytics events of that name sent so far, in order.
std::vector<std::string> TrackedEventTexts(const std::string& name);

// The key of the bubble a zone's handler shows as `walker` walks from x = 0 into the zone at
// x = 10 (a sphere of radius 2); "none" without one. `addHandler` adds the handler, set up, to
// the zone before it wakes; the walker walks back out after.
std::string
KeyShownInTipZone(Engine::Transform& walker,
                  const std::function<MessageInfoHandler&(Engine::SceneObject& zone)>& addHandler);

// The same with a new `THandler`, which `configure` sets up.
template <class THandler, class Configure>
std::string KeyShownInTipZone(Engine::Transform& walker, Configure&& configure) {
    return KeyShownInTipZone(walker,
                             [&configure](Engine::SceneObject& zone) -> MessageInfoHandler& {
                                 auto handler = zone.template AddComponent<THandler>();
                                 configure(*handler);
                                 return *handler;
                             });
}

}  // namespace Game::Testing
