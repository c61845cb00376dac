#include "events_ui/game_event_screen_pass_page.h"

#include <algorithm>
#include <string>
#include <utility>

#include "events/game_event_view_content.h"
#include "events/game_events_controller.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "save/game_events_data.h"
#include "settings/game_event_settings.h"
#include "ui/widgets/loom_button.h"

namespace Game {
GameEventScreenPassSlot::GameEventScreenPassSlot() = default;

GameEventScreenPassSlot::~GameEventScreenPassSlot() = default;

void GameEventScreenPassSlot::Initialize(const GameEventPassProductsSet& set, int level,
                                         bool isReached, const GameEvent& record,
                                         GameEventsController& controller) {
    _level = level;
    _isReached = isReached;
    if (_number) {
        _number->SetText(std::to_string(level));
    }
    const std::shared_ptr<GameEventPassData> data = controller.GetActiveEventPassData();
    const auto& products = set.Products();
    const Engine::Ref<GameEventViewContent> looks = controller.ActiveEventViewContent();
    const std::string lockedAlertKey = looks ? looks->PassButtonLockedAlertKey() : std::string();
    _cells.clear();
    _taps.clear();
    for (std::size_t track = 0; track < _buttons.size() && !products.empty(); ++track) {
        const GameEventPassProduct& product = products[std::min(track, products.size() - 1)];
        const bool premium = track == 1;
        auto cell = std::make_unique<GameEventScreenPassSlotButton>(lockedAlertKey);
        PassScreenSlotButton::Setup setup;
        setup.reward = product.Rewards().empty() ? nullptr : &product.Rewards().front();
        setup.index = level;
        setup.rewardIndex = static_cast<int>(track);
        // A tier track stays locked until its tier is bought.
        setup.availableReward = isReached && (!premium || record.IsPremiumPurchased);
        setup.isReached = isReached;
        setup.isPremium = premium;
        setup.isRewardTaken = data != nullptr && data->IsRewardTaken(level, setup.rewardIndex);
        setup.takeReward = [weak = controller.weak_from_this(),
                            product](PassScreenSlotButton& claimed) {
            if (const auto events = weak.lock()) {
                (void)events->TryGetActiveEventPassReward(product, claimed.Index(),
                                                          claimed.RewardIndex());
            }
        };
        cell->Initialize(std::move(setup));
        if (const auto& button = _buttons[track]) {
            button->SceneObject()->SetName("PassSlot_" + std::to_string(level) + "_"
                                           + std::to_string(track));
            GameEventScreenPassSlotButton* tapped = cell.get();
            _taps.push_back(button->OnClick.Subscribe([tapped] { tapped->Tap(); }));
        }
        _cells.push_back(std::move(cell));
    }
}

void GameEventScreenPassSlot::SetAsReached(bool isPremiumPurchased) {
    if (_isReached) {
        return;
    }
    _isReached = true;
    for (const auto& cell : _cells) {
        cell->SetIsReached(true);
        if (!cell->IsPremium() || isPremiumPurchased) {
            cell->UnlockImmediate();
        }
    }
}

void GameEventScreenPassSlot::UnlockPremiumButtons(float delay, float duration) {
    for (const auto& cell : _cells) {
        if (cell->IsPremium() && _isReached) {
            cell->Unlock(delay, duration);
        }
    }
}

void GameEventScreenPassSlot::UnlockPremiumButtonsImmediate() {
    for (const auto& cell : _cells) {
        if (cell->IsPremium() && _isReached) {
            cell->UnlockImmediate();
        }
    }
}

void GameEventScreenPassSlot::SyncBounceAnimations() {
    SyncCellBounces(_cells);
}

void GameEventScreenPassSlot::PlayButtonBounceAnimation(int buttonIndex) {
    PlayCellBounce(_cells, buttonIndex);
}

void GameEventScreenPassSlot::OnDestroy() {
    _taps.clear();
    KillCellTweens(_cells);
}

GameEventScreenPassPage::GameEventScreenPassPage() = default;

GameEventScreenPassPage::~GameEventScreenPassPage() = default;

void GameEventScreenPassPage::SubscribeTiers(GameEventsController& controller) {
    _subscriptions.push_back(controller.PremiumPurchased.Subscribe([this] {
        UnlockInView(&GameEventScreenPassSlot::UnlockPremiumButtons,
                     &GameEventScreenPassSlot::UnlockPremiumButtonsImmediate);
    }));
}

void GameEventScreenPassPage::ReachSlot(GameEventScreenPassSlot& slot,
                                        const GameEventsController* controller) {
    slot.SetAsReached(controller != nullptr && controller->IsActiveEventPremiumPurchased());
}

RUNTIME_RECORD_CONVERSIONS(GameEventScreenPassSlot)
ENGINE_COMPONENT_TYPE(GameEventScreenPassSlot)
RUNTIME_RECORD_CONVERSIONS(GameEventScreenPassPage)
ENGINE_COMPONENT_TYPE(GameEventScreenPassPage)

}  // namespace Game
