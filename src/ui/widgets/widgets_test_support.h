#pragma once

// For the widget tests: a fresh process in manual time with the scene layer, the tween engine
// and the canvas update pass in its frame, the UI component types registered, a host (RunHost)
// whose audio and haptic services record what they are asked, and UI elements made in a line.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "extensions/sound/sound_services_test_support.h"
#include "host/app_host/app_host.h"
#include "host/app_host/app_host_action_extensions.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/canvas_update_registry.h"
#include "platform/engine/ui/pointer_event_data.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"

namespace Loomwork::UI::Testing {

class WidgetTest : public ::testing::Test, public Engine::Testing::TweenTest {
protected:
    WidgetTest() {
        Engine::UI::CanvasUpdateRegistry::Install();
        Engine::UI::RegisterComponentTypes();
    }

    // Runs a host to the end of its start-up with the recording sound services and the modules
    // `addModules` adds.
    void RunHost(const std::function<void(Halden::IAppHostBuilder&)>& addModules = {}) {
        auto builder = Halden::AppHost::CreateDefault();
        Halden::AppHostActionExtensions::AddConfigureAction(
            *builder, Halden::AppHostLayer::CommonServiceModules,
            Halden::AppHostAction::Callback("Tests.Sound", [this](Halden::IAppHost& host) {
                Loomwork::Testing::RegisterSoundServices(host, _audio, _haptics);
            }));
        if (addModules) {
            addModules(*builder);
        }
        _host = builder->Build();
        ASSERT_TRUE(_host->RunAsync({}).IsCompletedSuccessfully());
    }

    // A new UI element (an object with a rect transform), under `parent` when given.
    static Engine::Ref<Engine::SceneObject> Element(const std::string& name,
                                                    Engine::SceneObject* parent = nullptr) {
        auto object = Engine::SceneObject::Create(name);
        object->AddComponent<Engine::UI::RectTransform>();
        if (parent != nullptr) {
            object->Transform().SetParent(&parent->Transform(), false);
        }
        return object;
    }

    // A new element holding a new `T`.
    template <class T>
    static Engine::Ref<T> Add(const std::string& name, Engine::SceneObject* parent = nullptr) {
        return Element(name, parent)->AddComponent<T>();
    }

    // A pointer event of `button` at the origin.
    static Engine::UI::PointerEventData
    Pointer(Engine::UI::PointerEventData::InputButton button =
                Engine::UI::PointerEventData::InputButton::Left) {
        Engine::UI::PointerEventData data;
        data.button = button;
        return data;
    }

    std::shared_ptr<Halden::IAppHost> _host;
    std::shared_ptr<Loomwork::Testing::RecordingAudioService> _audio =
        std::make_shared<Loomwork::Testing::RecordingAudioService>();
    std::shared_ptr<Loomwork::Testing::RecordingHapticService> _haptics =
        std::make_shared<Loomwork::Testing::RecordingHapticService>();
};

}  // namespace Loomwork::UI::Testing
