#pragma once

// The free-and-paid ladder's screen: the window of a session's cards over a shade, with the
// time left and a close button. Each card shows its rewards and either its free button or its
// store purchase button; a locked card shows its lock and answers a press with its hint; a
// claimed card its check mark. The card objects are made once from the scene's template and
// take the window's cards again after each claim. Back and close are held while a claim or a
// purchase runs; closing marks the session shown.
//
//     FreePaidOfferScreen::Show(FreePaidOfferScreen::Parameters{session, true, "auto_open_timer"},
//                               [](const FreePaidOfferScreen::Result& result) { ... });

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "store/offers/free_paid_offer_ladder.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/loom_button.h"

namespace Game {

class FreePaidSessionData;
class IapPurchaseControl;

struct FreePaidOfferScreenParameters {
    std::shared_ptr<FreePaidSessionData> OfferData;
    bool IsAutoOpen = false;
    std::string Source;
};

struct FreePaidOfferScreenResult {
    bool Purchased = false;
};

class FreePaidOfferScreen;

// One card object of the window.
class FreePaidOfferCard final : public Engine::Behaviour {
public:
    // The card's reward items as a player reads them, in the card's order (resources,
    // equipment, backpacks, known chests).
    const std::vector<std::string>& Items() const { return _items; }

    int LootIdx() const { return _lootIdx; }

    FreePaidOfferLadder::CardState State() const { return _state; }

    bool IsPaid() const { return _isPaid; }

    // Shows card `lootIdx` of the screen's ladder.
    void Init(FreePaidOfferScreen& owner, int lootIdx);

    template <class Self = FreePaidOfferCard>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_freeButton", &Self::_freeButton),
                          Field("_iapButton", &Self::_iapButton),
                          Field("_priceText", &Self::_priceText),
                          Field("_rewardsText", &Self::_rewardsText),
                          Field("_lock", &Self::_lock),
                          Field("_lockedStateHintButton", &Self::_lockedStateHintButton),
                          Field("_purchasedCheckMark", &Self::_purchasedCheckMark),
                          Field("_buttonsRoot", &Self::_buttonsRoot)};
    }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Loomwork::UI::LoomButton> _freeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _iapButton;
    Engine::Ref<Engine::UI::UIText> _priceText;
    Engine::Ref<Engine::UI::UIText> _rewardsText;
    Engine::Ref<Engine::SceneObject> _lock;
    Engine::Ref<Engine::UI::Button> _lockedStateHintButton;
    Engine::Ref<Engine::SceneObject> _purchasedCheckMark;
    Engine::Ref<Engine::SceneObject> _buttonsRoot;
    std::shared_ptr<IapPurchaseControl> _control;
    std::vector<std::string> _items;
    int _lootIdx = 0;
    FreePaidOfferLadder::CardState _state = FreePaidOfferLadder::CardState::Locked;
    bool _isPaid = false;
    std::vector<Runtime::ScopedSubscription> _clicks;
};

RUNTIME_TYPE_NAME(FreePaidOfferCard, "Game.FreePaidOfferCard");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FreePaidOfferCard);

class FreePaidOfferScreen final
    : public Loomwork::UI::UIScreen<FreePaidOfferScreen, FreePaidOfferScreenParameters,
                                    FreePaidOfferScreenResult>,
      private FreePaidOfferLadderHost {
public:
    using Parameters = FreePaidOfferScreenParameters;
    using Result = FreePaidOfferScreenResult;

    static constexpr const char* IapSource = "FreePaidOfferScreen";

    // (offer id, card index, what the prize screen shows) once a claim was given.
    static Runtime::Event<const std::string&, int, const FreePaidPrize&>& CardClaimed();

    // The prize screen of a claim; runs `closed` at once until one is registered.
    static void SetPrizeScreen(std::function<void(const FreePaidPrize&, std::function<void()>)>);

    // The time left as the screen's timer shows it.
    static std::string TimeText(Runtime::TimeSpan left);

    FreePaidOfferLadder* Ladder() const { return _ladder.get(); }

    // The card objects in window order.
    const std::vector<Engine::Ref<FreePaidOfferCard>>& Cards() const { return _cards; }

    bool IsInteractable() const;

    // Closes with nothing bought, marking the session shown (once).
    void Close();
    using UIScreen::Close;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = FreePaidOfferScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_cardsContainer", &Self::_cardsContainer),
                          Field("_cardTemplate", &Self::_cardTemplate),
                          Field("_timer", &Self::_timer),
                          Field("_lockedHint", &Self::_lockedHint),
                          Field("_closeButton", &Self::_closeButton)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Parameters& parameters) override;
    void Update() override;
    void OnDestroy() override;

private:
    friend class FreePaidOfferCard;

    bool IsOnline() const override;
    void ShowNoInternetConnection(std::function<void()> closed) override;
    void ShowPrize(const FreePaidPrize& prize, std::function<void()> closed) override;
    void SetInteractable(bool interactable) override;

    void ShowCards();
    void ShowLockedHint();

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::RectTransform> _cardsContainer;
    Engine::Ref<FreePaidOfferCard> _cardTemplate;
    Engine::Ref<Engine::UI::UIText> _timer;
    Engine::Ref<Engine::SceneObject> _lockedHint;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    std::shared_ptr<FreePaidSessionData> _session;
    std::unique_ptr<FreePaidOfferLadder> _ladder;
    std::vector<Engine::Ref<FreePaidOfferCard>> _cards;
    bool _closed = false;
    bool _ownTrackingData = false;
    Runtime::ScopedSubscription _close;
    Runtime::ScopedSubscription _claimed;
};

RUNTIME_TYPE_NAME(FreePaidOfferScreen, "Game.FreePaidOfferScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FreePaidOfferScreen);

void RegisterFreePaidOfferComponentTypes();

}  // namespace Game
