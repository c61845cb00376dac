#pragma once

// The premium popups of the super-premium screen and their parts. Each popup obtains its tier
// through an unlock control, which sells the tier's store product and reports once it is paid;
// the popup then records the tier with the events controller.
//
// - `GameEventSuperPremiumColumnPopup`: one offer with the event's countdown, close and not-now;
//   showing it on a challenge event holds back the challenge's own premium popup for 24 hours.
// - `GameEventUpgradablePremiumPopup`: a choice between the premium tier and its maximum
//   (upgraded) form; the table in ChooseTier says which controls show.
// - `GameEventSuperPremiumPopup`: the tier's rewards as tiles (a reward that makes no product
//   gets none) on the card of the event popups, with their motion; showing it on a challenge
//   event holds back the challenge's own premium popup for 24 hours.

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "events_ui/game_event_popup.h"
#include "events_ui/game_event_super_premium_screen.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/sprite_reference.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Loomwork {
namespace Localization {
class LocalizedRichTextUIModule;
}

namespace Timer {
class LegacyTextTimerView;
class TweenTimerController;
}  // namespace Timer

namespace UI {
class LoomButton;
}
}  // namespace Loomwork

namespace Game {

class GameEvent;
class IapPurchaseControl;
class PurchaseResult;

// Sells one premium tier of the running event: its button buys the tier's product, and
// `TierObtained` comes once the store has been paid (one purchase at a time).
class GameEventPremiumUnlockControl final : public Engine::Behaviour {
public:
    GameEventPremiumUnlockControl();
    ~GameEventPremiumUnlockControl() override;

    Runtime::Event<> TierObtained;

    // Binds the tier's product; `upgradeLevel` for the maximum tier's upgrade.
    void Prepare(const std::string& productId, IAPPremiumPassType type,
                 std::optional<int> upgradeLevel = std::nullopt);

    void SetShown(bool shown);
    bool IsShown() const;

    template <class Self = GameEventPremiumUnlockControl>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_buyButton", &Self::_buyButton)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPurchaseCompleted(const PurchaseResult& result);

    Engine::Ref<Loomwork::UI::LoomButton> _buyButton;
    std::shared_ptr<IapPurchaseControl> _control;
    bool _purchasing = false;
    std::vector<Runtime::ScopedSubscription> _wiring;
};

RUNTIME_TYPE_NAME(GameEventPremiumUnlockControl, "Game.GameEventPremiumUnlockControl");

class GameEventSuperPremiumColumnPopup final : public GameEventSuperPremiumPopupBase {
public:
    static constexpr float AnimationDuration = 0.2f;

    GameEventSuperPremiumColumnPopup();
    ~GameEventSuperPremiumColumnPopup() override;

    void Initialize(const GameEventSuperPremiumScreenParameters& parameters) override;
    void Show(std::function<void()> onShown) override;
    void Close() override;

    template <class Self = GameEventSuperPremiumColumnPopup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_canvasGroup", &Self::_canvasGroup), Field("_btnClose", &Self::_btnClose),
            Field("_btnNotNow", &Self::_btnNotNow), Field("_unlockControl", &Self::_unlockControl),
            Field("_timerView", &Self::_timerView)};
    }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::UI::LoomButton> _btnClose;
    Engine::Ref<Loomwork::UI::LoomButton> _btnNotNow;
    Engine::Ref<GameEventPremiumUnlockControl> _unlockControl;
    Engine::Ref<Loomwork::Timer::LegacyTextTimerView> _timerView;

    IAPPremiumPassType _premiumType = IAPPremiumPassType::None;
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer;
    bool _isClosing = false;
    std::vector<Runtime::ScopedSubscription> _wiring;
};

RUNTIME_TYPE_NAME(GameEventSuperPremiumColumnPopup, "Game.GameEventSuperPremiumColumnPopup");

// One selectable card of the upgradable popup.
class GameEventUpgradePremiumChoice final : public Engine::Behaviour {
public:
    GameEventUpgradePremiumChoice();
    ~GameEventUpgradePremiumChoice() override;

    Runtime::Event<>& OnClick();

    // The cap shows only when selected without checkmark; the checkmark exactly with the flag
    // (when the card has one); the select button takes taps only without checkmark.
    void Apply(bool selected, bool checkmark);

    bool IsCapShown() const;
    bool IsCheckmarkShown() const;

    template <class Self = GameEventUpgradePremiumChoice>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_bntSelect", &Self::_bntSelect),
                          Field("_selectionCap", &Self::_selectionCap),
                          Field("_checkmark", &Self::_checkmark)};
    }

private:
    Engine::Ref<Loomwork::UI::LoomButton> _bntSelect;
    Engine::Ref<Engine::SceneObject> _selectionCap;
    Engine::Ref<Engine::SceneObject> _checkmark;
    Runtime::Event<> _noButton;
};

RUNTIME_TYPE_NAME(GameEventUpgradePremiumChoice, "Game.GameEventUpgradePremiumChoice");

class GameEventUpgradablePremiumPopup final : public GameEventSuperPremiumPopupBase {
public:
    enum class Tier {
        Premium,
        Maximum
    };

    GameEventUpgradablePremiumPopup();
    ~GameEventUpgradablePremiumPopup() override;

    void Initialize(const GameEventSuperPremiumScreenParameters& parameters) override;
    void Show(std::function<void()> onShown) override;
    void Close() override;

    // Selects a card and shows the controls the tier's state allows.
    void ChooseTier(Tier tier);

    bool IsInitialized() const { return _isInitialized; }

    template <class Self = GameEventUpgradablePremiumPopup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_btnClose", &Self::_btnClose),
                          Field("_timerView", &Self::_timerView),
                          Field("_iapPremiumButton", &Self::_iapPremiumButton),
                          Field("_iapMaxPremiumButton", &Self::_iapMaxPremiumButton),
                          Field("_btnAllBought", &Self::_btnAllBought),
                          Field("_premiumChoice", &Self::_premiumChoice),
                          Field("_maxPremiumChoice", &Self::_maxPremiumChoice),
                          Field("_bonusTexts", &Self::_bonusTexts),
                          Field("_premiumActiveText", &Self::_premiumActiveText),
                          Field("_premiumText", &Self::_premiumText),
                          Field("_maximumPremiumText", &Self::_maximumPremiumText)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTierObtained(bool maximum);

    Engine::Ref<Loomwork::UI::LoomButton> _btnClose;
    Engine::Ref<Loomwork::Timer::LegacyTextTimerView> _timerView;
    Engine::Ref<GameEventPremiumUnlockControl> _iapPremiumButton;
    Engine::Ref<GameEventPremiumUnlockControl> _iapMaxPremiumButton;
    Engine::Ref<Loomwork::UI::LoomButton> _btnAllBought;
    Engine::Ref<GameEventUpgradePremiumChoice> _premiumChoice;
    Engine::Ref<GameEventUpgradePremiumChoice> _maxPremiumChoice;
    std::vector<Engine::Ref<Loomwork::Localization::LocalizedRichTextUIModule>> _bonusTexts;
    Engine::Ref<Loomwork::Localization::LocalizedRichTextUIModule> _premiumActiveText;
    Engine::Ref<Loomwork::Localization::LocalizedRichTextUIModule> _premiumText;
    Engine::Ref<Loomwork::Localization::LocalizedRichTextUIModule> _maximumPremiumText;

    bool _isInitialized = false;
    IAPPremiumPassType _premiumType = IAPPremiumPassType::None;
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer;
    std::shared_ptr<GameEvent> _activeGameEvent;
    std::vector<Runtime::ScopedSubscription> _taps;
    std::vector<Runtime::ScopedSubscription> _unlocks;
};

RUNTIME_TYPE_NAME(GameEventUpgradablePremiumPopup, "Game.GameEventUpgradablePremiumPopup");

// One reward's tile of the super-premium popup.
class GameEventPremiumPopupRewardView final : public Engine::Behaviour {
public:
    void Init(const std::optional<SpriteReference>& icon, Engine::Color tintColor,
              Engine::Color backColor);

    // The picture's name, as the settings give it; empty without one.
    const std::string& IconName() const { return _iconName; }

    template <class Self = GameEventPremiumPopupRewardView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_tint", &Self::_tint), Field("_back", &Self::_back),
                          Field("_icon", &Self::_icon)};
    }

private:
    Engine::Ref<Engine::UI::Image> _tint;
    Engine::Ref<Engine::UI::Image> _back;
    Engine::Ref<Engine::UI::Image> _icon;

    std::string _iconName;
};

RUNTIME_TYPE_NAME(GameEventPremiumPopupRewardView, "Game.GameEventPremiumPopupRewardView");

class GameEventSuperPremiumPopup final : public GameEventSuperPremiumPopupBase {
public:
    GameEventSuperPremiumPopup();
    ~GameEventSuperPremiumPopup() override;

    void Initialize(const GameEventSuperPremiumScreenParameters& parameters) override;
    // The card and its elements start from nothing at each show.
    void Show(std::function<void()> onShown) override;
    // Each close plays the exit again and raises both events again.
    void Close() override;

    const std::vector<Engine::Ref<GameEventPremiumPopupRewardView>>& RewardViews() const {
        return _rewardViews;
    }

    // The card's fields are the event popups' own.
    template <class Self = GameEventSuperPremiumPopup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(GameEventPopup::Fields<Self>(),
                              std::tuple{Field("_unlockControl", &Self::_unlockControl),
                                         Field("_rewardsRoot", &Self::_rewardsRoot),
                                         Field("_rewardTemplate", &Self::_rewardTemplate)});
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Names the card's fields.
    friend class GameEventPopup;

    void Fill();

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::UI::LoomButton> _gotItButton;
    float _animateElementsInterval = 0.05f;
    float _animateElementDuration = 0.2f;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> _animatedElements;
    Engine::Ref<GameEventPremiumUnlockControl> _unlockControl;
    Engine::Ref<Engine::UI::RectTransform> _rewardsRoot;
    Engine::Ref<GameEventPremiumPopupRewardView> _rewardTemplate;

    IAPPremiumPassType _premiumType = IAPPremiumPassType::None;
    std::string _productId;
    std::vector<Engine::Ref<GameEventPremiumPopupRewardView>> _rewardViews;
    Runtime::ScopedSubscription _gotIt;
    Runtime::ScopedSubscription _tierObtained;
};

RUNTIME_TYPE_NAME(GameEventSuperPremiumPopup, "Game.GameEventSuperPremiumPopup");

// The popups' conversions compile once, in game_event_premium_popups.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventPremiumUnlockControl);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventPremiumUnlockControl);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventSuperPremiumColumnPopup);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventSuperPremiumColumnPopup);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventUpgradePremiumChoice);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventUpgradePremiumChoice);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventUpgradablePremiumPopup);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventUpgradablePremiumPopup);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventPremiumPopupRewardView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventPremiumPopupRewardView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventSuperPremiumPopup);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventSuperPremiumPopup);

}  // namespace Game
