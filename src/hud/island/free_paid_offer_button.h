#pragma once

// The HUD widget of the free-and-paid offer ladder, on the session's "FreePaidButton": as it is
// switched on it reads the session to show (the running live event's on an island where that
// event has a ladder, else the regular one; without one it switches itself off), dresses in the
// style of the session's colour preset (icon, label colours and keys), lights its badge while
// the next card is free, and, while the session is active, writes the time left once a second of
// game time. The timer shows only under one whole day: minutes and seconds under an hour, else
// hours and minutes.
//
//     FreePaidOfferButton::GetTimeString(span, "{0}d {1}h")  // "1d 0h", "23:59", "59:30"

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "hud/button_with_badge_extended.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/time_span.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

class FreePaidSessionData;

class FreePaidOfferButton final : public ButtonWithBadgeExtended {
public:
    // Raised as the widget shows a session and as its timer text or badge changes.
    static Runtime::Event<const FreePaidOfferButton&>& Changed();

    // Whether the timer shows for `timeLeft`: under one whole day, its seconds not negative.
    [[nodiscard]] static bool IsTimerShownFor(const Runtime::TimeSpan& timeLeft);

    // The timer's text: "mm:ss" under an hour, "hh:mm" under a day, else `daysFormat` with the
    // days ({0}) and the hours part ({1}).
    [[nodiscard]] static std::string GetTimeString(const Runtime::TimeSpan& timeLeft,
                                                   const std::string& daysFormat);

    // The offer of the session shown; empty while none is.
    const std::string& OfferId() const { return _offerId; }

    bool IsTimerShown() const { return _timerRoot && _timerRoot->ActiveSelf(); }

    std::string TimerText() const {
        return _timeLeftValue ? _timeLeftValue->Text() : std::string();
    }

    bool IsBadgeOn() const { return _badgeOn; }

    struct Parts {
        Engine::Ref<Engine::UI::Image> icon{};
        Engine::Ref<Engine::UI::RichTextLabel> timeLeftValue{};
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> headerText{};
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> headerBottom{};
        Engine::Ref<Engine::SceneObject> timerRoot{};
    };

    using ButtonWithBadgeExtended::SetParts;

    // Scene configuration, before the component wakes.
    void SetParts(Parts parts);

    template <class Self = FreePaidOfferButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(ButtonWithBadgeExtended::Fields<Self>(),
                              std::tuple{Field("_icon", &Self::_icon),
                                         Field("_timeLeftValue", &Self::_timeLeftValue),
                                         Field("_headerText", &Self::_headerText),
                                         Field("_headerBottom", &Self::_headerBottom),
                                         Field("_timerRoot", &Self::_timerRoot)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyStyle();
    void OnOfferUpdate(const FreePaidSessionData& session);
    // Each true when it changed what the widget shows.
    bool UpdateBadge();
    bool WriteTimer();
    Engine::Routine Tick();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::RichTextLabel> _timeLeftValue;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _headerText;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _headerBottom;
    Engine::Ref<Engine::SceneObject> _timerRoot;
    std::shared_ptr<FreePaidSessionData> _offerData;
    std::string _offerId;
    bool _badgeOn = false;
    Engine::RoutineHandle _timerRoutine;
    Runtime::ScopedSubscription _offerUpdated;
};

RUNTIME_TYPE_NAME(FreePaidOfferButton, "FreePaidOfferButton");

// The conversions of the widget's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FreePaidOfferButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FreePaidOfferButton);

}  // namespace Game
