/*
 * Builds the setting that widget tests run in. The constructor prepares what needs no host: the
 * two recording sound services, the canvas update registry and the UI component types. RunHost
 * then starts a host with those same recorders, and the static helpers create elements and make or
 * send clicks.
 */
#include "ui/widgets/widgets_test_support.h"

#include "extensions/sound/sound_services_test_support.h"
#include "host/app_host/app_host.h"
#include "host/app_host/app_host_action_extensions.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_update_registry.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "ui/widgets/loom_button.h"

namespace Loomwork::UI::Testing {

WidgetTest::WidgetTest()
    : _audio(std::make_shared<Loomwork::Testing::RecordingAudioService>())
    , _haptics(std::make_shared<Loomwork::Testing::RecordingHapticService>()) {
    Engine::UI::CanvasUpdateRegistry::Install();
    Engine::UI::RegisterComponentTypes();
}

WidgetTest::~WidgetTest() = default;

void WidgetTest::RunHost(const std::function<void(Halden::IAppHostBuilder&)>& addModules) {
    auto builder = Halden::AppHost::CreateDefault();
    // Added ahead of the caller's modules. The callback captures the fixture and registers its own
    // recorders, so a test can read them through _audio and _haptics.
    Halden::AppHostActionExtensions::AddConfigureAction(
        *builder, Halden::AppHostLayer::CommonServiceModules,
        Halden::AppHostAction::Callback("Tests.Sound", [this](Halden::IAppHost& host) {
            Loomwork::Testing::RegisterSoundServices(host, _audio, _haptics);
        }));
    if (addModules) {
        addModules(*builder);
    }
    _host = builder->Build();
    // Start-up has to be finished when RunAsync returns, since nothing waits for it here. A failed
    // ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(_host->RunAsync({}).IsCompletedSuccessfully());
}

Engine::Ref<Engine::SceneObject> WidgetTest::Element(const std::string& name,
                                                     Engine::SceneObject* parent) {
    auto object = Engine::SceneObject::Create(name);
    object->AddComponent<Engine::UI::RectTransform>();
    if (parent != nullptr) {
        object->Transform().SetParent(&parent->Transform(), false);
    }
    return object;
}

void WidgetTest::ClickButton(const std::string& name) {
    // Names need not be unique: only the first match is clicked. Leaving the loop means no button
    // had the name.
    for (const auto& button : Engine::FindObjectsByType<LoomButton>()) {
        if (button->SceneObject()->Name() == name) {
            button->OnPointerClick({});
            return;
        }
    }
    ADD_FAILURE() << "no " << name;
}

Engine::UI::PointerEventData WidgetTest::Pointer(Engine::UI::PointerEventData::InputButton button) {
    Engine::UI::PointerEventData data;
    data.button = button;
    return data;
}

}  // namespace Loomwork::UI::Testing
