#pragma once

// The notice that the cloud save was written by a newer build of the game, which this one
// cannot load: its message names that build's version and the running one. Its close button
// and the back button (once it takes input) close it; it opens and closes on real time.

#include <string>
#include <tuple>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

struct CloudSaveAlertInput {
    // Without a leading "v".
    std::string RemoteGameVersion;
};

class CloudSaveAlertScreen final
    : public Loomwork::UI::UIScreen<CloudSaveAlertScreen, CloudSaveAlertInput,
                                    Loomwork::UI::UntypedScreenValue> {
public:
    static constexpr const char* SceneName = "CloudSaveAlertScreen";
    static constexpr float ShadeSeconds = 0.24f;
    static constexpr float BounceSeconds = 0.3f;

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = CloudSaveAlertScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade), Field("_root", &Self::_root),
                          Field("_message", &Self::_message),
                          Field("_closeButton", &Self::_closeButton)};
    }

protected:
    void OnLoaded(const CloudSaveAlertInput& input) override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _root;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _message;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Runtime::ScopedSubscription _close;
};

RUNTIME_TYPE_NAME(CloudSaveAlertScreen, "Game.CloudSaveAlertScreen");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CloudSaveAlertScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(CloudSaveAlertScreen);

}  // namespace Game
