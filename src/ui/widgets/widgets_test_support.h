#pragma once

// For the widget tests: a fresh process in manual time with the scene layer, the tween engine
// and the canvas update pass in its frame, the UI component types registered, a host (RunHost)
// whose audio and haptic services record what they are asked, and UI elements made in a line.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/pointer_event_data.h"

namespace Halden {
class IAppHost;
class IAppHostBuilder;
}  // namespace Halden

namespace Loomwork::Testing {
class RecordingAudioService;
class RecordingHapticService;
}  // namespace Loomwork::Testing

namespace Loomwork::UI::Testing {

class WidgetTest : public ::testing::Test, public Engine::Testing::TweenTest {
protected:
    WidgetTest();
    ~WidgetTest() override;

    // Runs a host to the end of its start-up with the recording sound services and the modules
    // `addModules` adds.
    void RunHost(const std::function<void(Halden::IAppHostBuilder&)>& addModules = {});

    // A new UI element (an object with a rect transform), under `parent` when given.
    static Engine::Ref<Engine::SceneObject> Element(const std::string& name,
                                                    Engine::SceneObject* parent = nullptr);

    // A new element holding a new `T`.
    template <class T>
    static Engine::Ref<T> Add(const std::string& name, Engine::SceneObject* parent = nullptr) {
        return Element(name, parent)->AddComponent<T>();
    }

    // Clicks the live LoomButton of that object name; a test failure when there is none.
    static void ClickButton(const std::string& name);

    // A pointer event of `button` at the origin.
    static Engine::UI::PointerEventData
    Pointer(Engine::UI::PointerEventData::InputButton button =
                Engine::UI::PointerEventData::InputButton::Left);

    std::shared_ptr<Halden::IAppHost> _host;
    std::shared_ptr<Loomwork::Testing::RecordingAudioService> _audio;
    std::shared_ptr<Loomwork::Testing::RecordingHapticService> _haptics;
};

}  // namespace Loomwork::UI::Testing
