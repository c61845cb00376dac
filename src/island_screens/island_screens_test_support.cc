/*
 * Gives the island screens' tests what they need to run shipped scenes without the whole game:
 * type registration, loadable scenes with quiet screens, a hand-built bubble factory, and lookups
 * for buttons, analytics texts and tip bubbles. A test registers the types first, then adds a
 * scene, and the scene's callback instantiates the file through InstantiateQuietScreen. Objects
 * built by hand stay inactive until they are fully set up.
 */
#include "island_screens/island_screens_test_support.h"

#include "buildings/message_info_handler.h"
#include "hud/message_bubbles.h"
#include "hud/resource_button_module.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "island_screens/island_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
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
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/rewarded_video_button_module.h"

namespace Game::Testing {

void InstantiateQuietScreen(const Engine::SceneFile& file, Engine::Scene scene,
                            ScreenOfRoot screenOf) {
    for (const auto& root : file.Instantiate(scene, nullptr)) {
        // Roots that hold no such screen are instantiated too but left as the file describes them.
        if (Loomwork::UI::UIScreenBase* const screen = screenOf(*root)) {
            screen->SetParts(Loomwork::UI::Testing::QuietScreenParts(*root));
        }
    }
}

// The widget types come from other modules, so the island list at the end does not cover them and
// they are named one by one here.
void RegisterIslandScreenSceneTypes() {
    Engine::UI::RegisterComponentTypes();
    Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
    Engine::ComponentTypes::Register<Loomwork::UI::RewardedVideoButtonModule>();
    Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
    Engine::ComponentTypes::Register<TicketRewardedVideoButtonModule>();
    Engine::ComponentTypes::Register<Sunmeadow::UI::ResourceButtonModuleLegacy>();
    RegisterIslandScreensComponentTypes();
}

void AddShippedScreenScene(const std::string& name, ScreenOfRoot screenOf) {
    // The callback can run after this function has returned, so it holds its own copies of the
    // name and the function pointer. The file is read inside the callback, not while the scene is
    // being added.
    Engine::SceneManager::AddSceneToApplication(name, [name, screenOf](Engine::Scene scene) {
        InstantiateQuietScreen(
            *Engine::SceneFile::Read((SourceTree::Assets() / "scenes" / (name + ".json")).string()),
            scene, screenOf);
    });
}

Engine::Ref<MessageInfoFactory> CreateMessageInfoFactory(MessageInfoType type) {
    const auto element = [](const std::string& name, Engine::Transform& parent) {
        auto object = Engine::SceneObject::Create(name, parent);
        object->AddComponent<Engine::UI::RectTransform>();
        return object;
    };
    auto factoryObject = Engine::SceneObject::Create("MessageInfoFactory");
    // Inactive while it is put together, so that the factory does not wake before SetTemplates has
    // given it its template.
    factoryObject->SetActive(false);
    factoryObject->AddComponent<Engine::UI::RectTransform>();
    auto templates = element("Templates", factoryObject->Transform());
    // This object stays inactive when the factory is activated at the end, which keeps the
    // template bubble itself from showing.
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

Engine::Ref<Engine::UI::Button> ShownButton(const std::string& name) {
    for (const auto& button : Engine::FindObjectsByType<Engine::UI::Button>()) {
        // The hierarchy check matters where several buttons share a name: a hidden one is passed
        // over and the search goes on to one that is shown.
        if (button->SceneObject()->Name() == name && button->SceneObject()->ActiveInHierarchy()) {
            return button;
        }
    }
    return {};
}

std::vector<std::string> TrackedEventTexts(const std::string& name) {
    std::vector<std::string> texts;
    for (const auto& event : QuillKitInternal::Testing::TrackedEvents(name)) {
        texts.push_back(event.extra1);
    }
    return texts;
}

std::string
KeyShownInTipZone(Engine::Transform& walker,
                  const std::function<MessageInfoHandler&(Engine::SceneObject& zone)>& addHandler) {
    auto zone = Engine::SceneObject::Create("TipZone");
    // Kept inactive until the collider and the handler are both in place, so the handler wakes in
    // a finished zone.
    zone->SetActive(false);
    zone->Transform().SetPosition({10, 0, 0});
    auto sphere = zone->AddComponent<Engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(2);
    MessageInfoHandler& handler = addHandler(*zone);
    zone->SetActive(true);
    // Starting outside makes the later move a real entry, wherever the walker stood before. With
    // its centre at 10 and radius 2 the zone spans x from 8 to 12, so 0 is outside and 10 is its
    // centre. Each stop lasts three frames of 0.2 s, 0.6 s in all, for the trigger and the bubble
    // to react.
    walker.SetPosition({0, 0, 0});
    Engine::Testing::SceneTest::StepFrames(3, 0.2f);
    walker.SetPosition({10, 0, 0});
    Engine::Testing::SceneTest::StepFrames(3, 0.2f);
    const auto& shown = handler.ShownMessage();
    // Copied to a string before the walker leaves, because the handler's message may change once
    // the zone is empty.
    const std::string key = shown ? shown->Key() : std::string("none");
    walker.SetPosition({0, 0, 0});
    Engine::Testing::SceneTest::StepFrames(3, 0.2f);
    return key;
}

}  // namespace Game::Testing
