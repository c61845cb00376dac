#pragma once

// The countdown label of the time-limited no-ads offer. It follows the saved offer: its root
// shows while an offer with a time limit runs, and the text counts down to the limit on the
// device clock, redrawn every half second of real time. When the saved offer changes or runs
// out it is read again; an offer that ran out shows zero and hides only with `_hideIfExpired`.

#include <optional>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/type_info.h"

namespace Game {

class NoAdsOfferTimer final : public Engine::Behaviour {
public:
    static constexpr float kRedrawSeconds = 0.5f;

    void SetParts(Engine::Ref<Engine::SceneObject> timerRoot,
                  Engine::Ref<Engine::UI::RichTextLabel> timerText, bool hideIfExpired) {
        _timerRoot = std::move(timerRoot);
        _timerText = std::move(timerText);
        _hideIfExpired = hideIfExpired;
    }

    template <class Self = NoAdsOfferTimer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_timerRoot", &Self::_timerRoot),
                          Field("_timerText", &Self::_timerText),
                          Field("_hideIfExpired", &Self::_hideIfExpired)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ReadOffer();
    void Redraw();
    void ApplyState(bool enabled, bool expired);

    Engine::Ref<Engine::SceneObject> _timerRoot;
    Engine::Ref<Engine::UI::RichTextLabel> _timerText;
    bool _hideIfExpired = false;
    std::string _offerId;
    std::optional<Runtime::DateTime> _timeLimit;
    float _interval = 0;
    bool _forceUpdate = false;
};

RUNTIME_TYPE_NAME(NoAdsOfferTimer, "Game.NoAdsOfferTimer");

// The conversions of the timer's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(NoAdsOfferTimer);
ENGINE_COMPONENT_TYPE_ELSEWHERE(NoAdsOfferTimer);

}  // namespace Game
