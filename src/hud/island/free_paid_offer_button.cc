/*
 * Shows the current free-and-paid session on a HUD button: its style, its badge and the time it
 * has left. OnEnable picks the session and sets everything once; from then on the badge follows
 * the session's update event and the timer follows a routine. UpdateBadge and WriteTimer return
 * whether something changed, and their callers raise Changed only then. OnDisable ends both the
 * subscription and the routine.
 */
#include "hud/island/free_paid_offer_button.h"

#include "extensions/core/time_span_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "save/free_paid_session_data.h"
#include "save/game_save_services.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "settings/free_paid_offer_settings.h"
#include "settings/game_settings.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

namespace {

using Loomwork::Localization::LocalizationService;

constexpr float kTickSeconds = 1;
// The ladder's cards are read for the first payer tier, as its screen opens them.
constexpr int kPayerTier = 0;

// The key's text; before the service is ready, the key itself.
std::string Localize(const std::string& key) {
    // WriteTimer asks anew at each tick, so a key written too early is replaced once the service
    // is ready.
    const auto& service = LocalizationService::SharedInstance();
    return service && service->IsReady() ? service->GetLocalizedString(key) : key;
}

// A label without a main component still gets its key; only the colour is skipped.
void Dress(const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& label,
           const std::string& key, const Engine::Color& color) {
    if (!label) {
        return;
    }
    if (label->MainComponent()) {
        label->MainComponent()->SetColor(color);
    }
    label->SetKey(key);
}

}  // namespace

Runtime::Event<const FreePaidOfferButton&>& FreePaidOfferButton::Changed() {
    static Runtime::Event<const FreePaidOfferButton&> changed;
    return changed;
}

bool FreePaidOfferButton::IsTimerShownFor(const Runtime::TimeSpan& timeLeft) {
    return timeLeft.Days() < 1 && timeLeft.Seconds() >= 0;
}

std::string FreePaidOfferButton::GetTimeString(const Runtime::TimeSpan& timeLeft,
                                               const std::string& daysFormat) {
    // Whole days are settled first, so the hours test below only sees shorter spans. One day and
    // 30 minutes gives days 1 and hours 0, the minutes being dropped; exactly one hour is no
    // longer under 1 and reads "01:00".
    if (timeLeft.Days() >= 1) {
        return Runtime::Format(daysFormat, timeLeft.Days(), timeLeft.Hours());
    }
    return timeLeft.TotalHours() < 1 ? Tarn::Extensions::TimeSpanExtensions::ToMMSS(timeLeft)
                                     : Tarn::Extensions::TimeSpanExtensions::ToHHMM(timeLeft);
}

// Any part may be left empty, as each is checked before it is used.
void FreePaidOfferButton::SetParts(Parts parts) {
    _icon = std::move(parts.icon);
    _timeLeftValue = std::move(parts.timeLeftValue);
    _headerText = std::move(parts.headerText);
    _headerBottom = std::move(parts.headerBottom);
    _timerRoot = std::move(parts.timerRoot);
}

void FreePaidOfferButton::OnEnable() {
    _offerData = CurrentShownFreePaidSession();
    // Without a session the method leaves before it starts a routine, subscribes or raises
    // Changed.
    if (!_offerData) {
        _offerId.clear();
        SceneObject()->SetActive(false);
        return;
    }
    _offerId = _offerData->OfferId();
    ApplyStyle();
    UpdateBadge();
    WriteTimer();
    // Stopping the old routine first keeps two of them from ticking at once. A session that is not
    // active keeps the time written just above.
    StopRoutine(_timerRoutine);
    if (_offerData->IsActive()) {
        _timerRoutine = StartRoutine(Tick());
    }
    _offerUpdated = FreePaidSessionData::OnOfferUpdated().Subscribe(
        [this](const FreePaidSessionData& session) { OnOfferUpdate(session); });
    // Raised whatever the calls above returned, and last, so that listeners read a widget already
    // filled in.
    Changed().Raise(*this);
}

void FreePaidOfferButton::OnDisable() {
    // The handler holds a bare `this`, so it must not stay subscribed while the widget is off.
    _offerUpdated.Reset();
    StopRoutine(_timerRoutine);
}

void FreePaidOfferButton::ApplyStyle() {
    const FreePaidOfferEntry* entry = _offerData->OfferEntry();
    const FreePaidOfferGraphicsStyle* style = _offerData->GraphicsStyle();
    // With no style the icon, the label colours and the label keys all stay as the scene set them.
    if (style == nullptr) {
        return;
    }
    if (_icon && style->_widgetIcon) {
        _icon->SetSprite(Engine::Ref<Engine::Sprite>(style->_widgetIcon->Asset()));
    }
    Dress(_headerText, entry->WidgetTitleKey(), style->_widgetLabelTopColor);
    Dress(_headerBottom, entry->WidgetBottomTitleKey(), style->_widgetLabelBottomColor);
}

void FreePaidOfferButton::OnOfferUpdate(const FreePaidSessionData& session) {
    // The event is shared by all sessions, so the address tells whether this one is meant; for
    // another session the badge is not even worked out.
    if (&session == _offerData.get() && UpdateBadge()) {
        Changed().Raise(*this);
    }
}

bool FreePaidOfferButton::UpdateBadge() {
    const bool on = _offerData->IsCurrentCardFree(kPayerTier) && !_offerData->IsCompleted()
                    && _offerData->IsActive();
    SetBadgeActive(on, true);
    // The old state has to be compared before the next line overwrites it.
    const bool changed = on != _badgeOn;
    _badgeOn = on;
    return changed;
}

bool FreePaidOfferButton::WriteTimer() {
    const Runtime::TimeSpan left = _offerData->TimeLeft(GameSaveServices::Current().DeviceUtcNow());
    const bool shown = IsTimerShownFor(left);
    bool changed = false;
    if (_timerRoot && _timerRoot->ActiveSelf() != shown) {
        _timerRoot->SetActive(shown);
        changed = true;
    }
    if (_timeLeftValue) {
        std::string text = GetTimeString(
            left, Localize(GameSettings::Get().FreePaidOfferSettings().TimeLeftOfferKey()));
        // The text is compared before it is written, so in the hours and minutes form a tick each
        // second reports a change only about once a minute. It is kept up to date even while the
        // timer's root is hidden.
        if (text != _timeLeftValue->Text()) {
            _timeLeftValue->SetText(std::move(text));
            changed = true;
        }
    }
    return changed;
}

// The loop has no end of its own; OnDisable stops it through _timerRoutine.
Engine::Routine FreePaidOfferButton::Tick() {
    for (;;) {
        if (WriteTimer()) {
            Changed().Raise(*this);
        }
        co_yield Engine::WaitForSeconds{kTickSeconds};
    }
}

RUNTIME_RECORD_CONVERSIONS(FreePaidOfferButton)
ENGINE_COMPONENT_TYPE(FreePaidOfferButton)

}  // namespace Game
