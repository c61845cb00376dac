#pragma once

// The island screens' tests open the screens from their shipped scenes.

#include <string>
#include <utility>
#include <vector>

#include "hud/message_bubbles.h"
#include "hud/resource_button_module.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "island_screens/island_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "publisher/quill_kit_test_support.h"
#include "testing/source_tree.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/rewarded_video_button_module.h"

namespace Game::Testing {

// Instantiates `file` into `scene`, its screen quiet (no opening sound or haptics in a test) on
// the scene's own canvas and root canvas group.
template <class TScreen>
void InstantiateQuietScreen(const Engine::SceneFile& file, Engine::Scene scene) {
    for (const auto& root : file.Instantiate(scene, nullptr)) {
        if (const auto screen = root->template GetComponent<TScreen>()) {
            auto parts = Loomwork::UI::QuietScreenParts();
            parts.canvas = root->template GetComponent<Engine::UI::Canvas>();
            parts.rootCanvasGroup = root->template GetComponent<Engine::UI::CanvasGroup>();
            screen->SetParts(std::move(parts));
        }
    }
}

// The component types of the island screens' scenes with their buttons, texts and exchange rows
// (the ticket-or-ad and price buttons).
inline void RegisterIslandScreenSceneTypes() {
    Engine::UI::RegisterComponentTypes();
    Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
    Engine::ComponentTypes::Register<Loomwork::UI::RewardedVideoButtonModule>();
    Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
    Engine::ComponentTypes::Register<TicketRewardedVideoButtonModule>();
    Engine::ComponentTypes::Register<Sunmeadow::UI::ResourceButtonModuleLegacy>();
    RegisterIslandScreensComponentTypes();
}

// Makes the shipped scene "assets/scenes/<name>.json" loadable by its name, its screen quiet.
template <class TScreen>
void AddShippedScreenScene(const std::string& name) {
    Engine::SceneManager::AddSceneToApplication(name, [name](Engine::Scene scene) {
        InstantiateQuietScreen<TScreen>(
            *Engine::SceneFile::Read((SourceTree::Assets() / "scenes" / (name + ".json")).string()),
            scene);
    });
}

// The HUD's bubble factory with one bubble template of `type`, a text and an icon.
inline Engine::Ref<MessageInfoFactory> CreateMessageInfoFactory(MessageInfoType type) {
    const auto element = [](const std::string& name, Engine::Transform& parent) {
        auto object = Engine::SceneObject::Create(name, parent);
        object->AddComponent<Engine::UI::RectTransform>();
        return object;
    };
    auto factoryObject = Engine::SceneObject::Create("MessageInfoFactory");
    factoryObject->SetActive(false);
    factoryObject->AddComponent<Engine::UI::RectTransform>();
    auto templates = element("Templates", factoryObject->Transform());
    templates->SetActive(false);
    auto bubble = element("Bubble", templates->Transform());
    bubble->AddComponent<Engine::UI::CanvasGroup>();
    auto info = bubble->AddComponent<MessageInfo>();
    info->SetType(type);
    info->SetParts(element("Text", bubble->Transform())->AddComponent<Engine::UI::UIText>(),
                   element("Icon", bubble->Transform())->AddComponent<Engine::UI::Image>(), {});
    auto factory = factoryObject->AddComponent<MessageInfoFactory>();
    factory->SetTemplates({info});
    factoryObject->SetActive(true);
    return factory;
}

// The button of that name that is active in the hierarchy, as a player could tap it; none
// without one.
inline Engine::Ref<Engine::UI::Button> ShownButton(const std::string& name) {
    for (const auto& button : Engine::FindObjectsByType<Engine::UI::Button>()) {
        if (button->SceneObject()->Name() == name && button->SceneObject()->ActiveInHierarchy()) {
            return button;
        }
    }
    return {};
}

// The texts of the analytics events of that name sent so far, in order.
inline std::vector<std::string> TrackedEventTexts(const std::string& name) {
    std::vector<std::string> texts;
    for (const auto& event : QuillKitInternal::Testing::TrackedEvents(name)) {
        texts.push_back(event.extra1);
    }
    return texts;
}

// The key of the bubble a zone's handler shows as `walker` walks from x = 0 into the zone at
// x = 10 (a sphere of radius 2); "none" without one. `configure` sets the new `THandler` up
// before the zone wakes; the walker walks back out after.
template <class THandler, class Configure>
std::string KeyShownInTipZone(Engine::Transform& walker, Configure&& configure) {
    auto zone = Engine::SceneObject::Create("TipZone");
    zone->SetActive(false);
    zone->Transform().SetPosition({10, 0, 0});
    auto sphere = zone->template AddComponent<Engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(2);
    auto handler = zone->template AddComponent<THandler>();
    configure(*handler);
    zone->SetActive(true);
    walker.SetPosition({0, 0, 0});
    Engine::Testing::SceneTest::StepFrames(3, 0.2f);
    walker.SetPosition({10, 0, 0});
    Engine::Testing::SceneTest::StepFrames(3, 0.2f);
    const auto& shown = handler->ShownMessage();
    const std::string key = shown ? shown->Key() : std::string("none");
    walker.SetPosition({0, 0, 0});
    Engine::Testing::SceneTest::StepFrames(3, 0.2f);
    return key;
}

}  // namespace Game::Testing
