/*
 * Builds one card per positive prize amount, plays the cards in and lets the first tap after that
 * close the screen. OnLoaded makes the cards and locks the touch blocker; the reveal's callback
 * sets _revealed and unlocks it, and only then does CompleteStage get past TakesTaps. The screen's
 * own address is the tween id, so OnDestroy stops the animations with one Kill.
 */
#include "events_ui/free_paid_offer_prize_screen.h"

#include <algorithm>

#include "events_ui/event_reward_reveal.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_text.h"
#include "production/loot_resource_indicator.h"

namespace Game {

bool FreePaidOfferPrizeScreen::TakesTaps() const {
    // _revealed stays true once a close has begun, so IsClosing has to rule out the later taps.
    // Without a touch blocker the answer stays false.
    return _revealed && !IsClosing() && _touchBlocker && _touchBlocker->Interactable();
}

void FreePaidOfferPrizeScreen::OnLoaded(const Parameters& parameters) {
    if (_touchBlocker) {
        _tap = _touchBlocker->OnClick.Subscribe([this] { CompleteStage(); });
    }
    SetUpRewards(parameters);
    EnableInteraction(false);
    _tapToContinueAlpha = PrepareEventRewardReveal({.preview = nullptr,
                                                    .descriptionPanel = nullptr,
                                                    .grid = _grid.Get(),
                                                    .canvasGroup = _canvasGroup.Get(),
                                                    .hint = _tapToContinue.Get()},
                                                   false);
    UIScreen::OnLoaded(parameters);
    FadeInEventRewardScreen(_canvasGroup.Get(), 0, this, [] {});
    std::vector<Engine::Transform*> cells;
    for (const Engine::Ref<LootResourceIndicator>& item : _items) {
        cells.push_back(&item->Transform());
    }
    // The callback holds an engine reference and tests it, because the screen may be destroyed or
    // closing before the last card is in; a closing screen must not be unlocked again.
    RevealEventRewardCells(cells, _tapToContinue.Get(), _tapToContinueAlpha, this,
                           [self = Engine::Ref<FreePaidOfferPrizeScreen>::From(this)] {
                               if (self && !self->IsClosing()) {
                                   self->_revealed = true;
                                   self->EnableInteraction(true);
                               }
                           });
}

void FreePaidOfferPrizeScreen::SetUpRewards(const Parameters& parameters) {
    // Earlier cards go first, so a repeated setup leaves no duplicates in the grid.
    for (const Engine::Ref<LootResourceIndicator>& item : _items) {
        if (item) {
            Engine::Object::Destroy(item->SceneObject().Get());
        }
    }
    _items.clear();
    if (!_resourceCardSource) {
        return;
    }
    for (const auto& [type, amount] : parameters.Resources) {
        if (amount <= 0) {
            continue;
        }
        Engine::Ref<LootResourceIndicator> card =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(
                *_resourceCardSource, _grid ? &_grid->Transform() : nullptr);
        // The copy is activated explicitly, so the source card itself may be kept inactive.
        card->SceneObject()->SetActive(true);
        card->Init(type, amount);
        if (std::ranges::find(parameters.LuckyResources, type) != parameters.LuckyResources.end()) {
            card->SetUpLuckySkin();
        }
        _items.push_back(card);
    }
}

void FreePaidOfferPrizeScreen::EnableInteraction(bool enable) {
    if (_touchBlocker) {
        _touchBlocker->SetInteractable(enable);
    }
}

void FreePaidOfferPrizeScreen::CompleteStage() {
    // TakesTaps is asked first: a tap that comes too early never reaches BeginClosing, so the
    // screen can still close later.
    if (!TakesTaps() || !BeginClosing()) {
        return;
    }
    EnableInteraction(false);
    Close({});
}

void FreePaidOfferPrizeScreen::OnDestroy() {
    _tap.Reset();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(FreePaidOfferPrizeScreen)
ENGINE_COMPONENT_TYPE(FreePaidOfferPrizeScreen)

}  // namespace Game
