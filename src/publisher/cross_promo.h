#pragma once

// The promo box of the SDK's templates: it starts cross-promotion at the SDK's Done (Init) and
// shows the promoted app's video in its box when asked (Show), or, when the remote configuration
// names a native in-play ad unit, that ad over the box's rectangle instead. The box's object is
// off until a video shows.

#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/video_player.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace QuillKitInternal {

class CrossPromo final : public Engine::Behaviour {
public:
    // Called at the SDK's Done: cross-promotion, unless an in-play ad unit is configured.
    static void Init();

    void Show();
    void Hide();

    // Scene configuration, before the component wakes.
    struct Parts {
        Engine::Ref<Engine::UI::RectTransform> promoRect;
        Engine::Ref<Engine::SceneObject> inPlayImage;
        Engine::Ref<Engine::SceneObject> inPlayText;
        Engine::Ref<Engine::VideoPlayer> videoPlayer;
        Engine::Ref<Engine::UI::Button> button;
    };

    void SetParts(Parts parts) {
        _promoRect = std::move(parts.promoRect);
        _inPlayImage = std::move(parts.inPlayImage);
        _inPlayText = std::move(parts.inPlayText);
        _videoPlayer = std::move(parts.videoPlayer);
        _button = std::move(parts.button);
    }

    template <class Self = CrossPromo>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("promoRect", &Self::_promoRect), Field("inPlayImage", &Self::_inPlayImage),
            Field("inPlayText", &Self::_inPlayText), Field("videoPlayer", &Self::_videoPlayer),
            Field("button", &Self::_button)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] static bool InPlayConfigured();

    Engine::Ref<Engine::UI::RectTransform> _promoRect;
    Engine::Ref<Engine::SceneObject> _inPlayImage;
    Engine::Ref<Engine::SceneObject> _inPlayText;
    Engine::Ref<Engine::VideoPlayer> _videoPlayer;
    Engine::Ref<Engine::UI::Button> _button;
    Runtime::ScopedSubscription _playerError;
};

RUNTIME_TYPE_NAME(CrossPromo, "QuillKit.CrossPromo")

}  // namespace QuillKitInternal
