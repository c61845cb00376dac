#pragma once

// What the tests of the offer popup's screens share: the screens' parts and types installed
// over a scene test, a shipped screen scene added to the application, a part of an open screen
// found by name, and the store stand-in's answer delivered.

#include <memory>
#include <string>

#include "platform/engine/component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/main_thread_context.h"
#include "store/remote_offers/remote_offer_screen.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/text_timer_view.h"

namespace Game::Testing {

// The layers, tweens, UI types and screen manager the offer screens need.
inline void InstallOfferScreens() {
    Engine::Layers::Load((SourceTree::Assets() / "engine" / "layers.json").string());
    Engine::Tweens::Install();
    Engine::UI::RegisterComponentTypes();
    Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
    Engine::ComponentTypes::Register<Loomwork::Timer::LegacyTextTimerView>();
    RegisterRemoteOfferComponentTypes();
    Loomwork::UI::UIScreenLayout::SetScreenManager(
        std::make_shared<Loomwork::UI::BuiltInScreenManager>());
}

// The shipped scene `name` (assets/scenes/<name>.json), opened quietly.
inline void AddShippedOfferScreen(const std::string& name) {
    const auto scene =
        Engine::SceneFile::Read((SourceTree::Assets() / "scenes" / (name + ".json")).string());
    Engine::SceneManager::AddSceneToApplication(name, [scene](Engine::Scene target) {
        for (const auto& root : scene->Instantiate(target, nullptr)) {
            if (auto screen = root->GetComponent<Loomwork::UI::UIScreenBase>()) {
                screen->SetParts(Loomwork::UI::Testing::QuietScreenParts(*root));
            }
        }
    });
}

// The part `name` of the open screen, none without one.
template <class TScreen>
Engine::Ref<Engine::SceneObject> OfferScreenPart(const char* name) {
    const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<TScreen>();
    if (!screen) {
        return {};
    }
    for (const auto& each :
         screen->SceneObject()->template GetComponentsInChildren<Engine::UI::RectTransform>(true)) {
        if (each->SceneObject()->Name() == name) {
            return each->SceneObject();
        }
    }
    return {};
}

template <class TScreen>
void TapOfferScreenPart(const char* name) {
    OfferScreenPart<TScreen>(name)->template GetComponent<Engine::UI::Button>()->OnPointerClick({});
}

// The store stand-in answers at the next main-thread pump, which hands the result on.
inline void AnswerTheStore() {
    Runtime::MainThreadContext::RunPending();
    Runtime::MainThreadContext::RunPending();
}

}  // namespace Game::Testing
