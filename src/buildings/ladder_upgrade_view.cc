/*
 * Shows one step of an upgrade ladder and carries a purchase through. InitializeLadder stores the
 * levels, and UpdateView takes the index from the derived row, caches the two values and the
 * price, and passes them to the button and the description. A payment comes back as the button's
 * event: the derived row raises the saved level, UpdateView reads it again, and only then are
 * listeners told.
 */
#include "buildings/ladder_upgrade_view.h"

#include <algorithm>

#include "buildings/buildings_services.h"
#include "platform/runtime/format.h"

namespace Game {

using Loomwork::Localization::MakeTextFormatter;

// The old button's subscriptions must go before the parts are swapped: Subscribe does nothing
// while `_paid` is valid, so the row would keep listening to the old button.
void LadderUpgradeView::SetParts(Parts parts) {
    Unsubscribe();
    _description = std::move(parts.description);
    _levelText = std::move(parts.levelText);
    _progressBar = std::move(parts.progressBar);
    _priceButton = std::move(parts.priceButton);
    _disabledButton = std::move(parts.disabledButton);
    Subscribe();
}

void LadderUpgradeView::Awake() {
    Subscribe();
}

void LadderUpgradeView::OnDestroy() {
    Unsubscribe();
}

void LadderUpgradeView::Subscribe() {
    // Awake and SetParts both come here. The check keeps one payment from being handled twice, and
    // a row without a button waits for SetParts.
    if (!_priceButton || _paid.IsValid()) {
        return;
    }
    _paid = _priceButton->SuccessPurchase.Subscribe([this] { OnPricePaid(); });
    _notEnough = _priceButton->NotEnough.Subscribe(
        [this](ResourceType type, int missing) { OnNotEnough(type, missing); });
}

void LadderUpgradeView::Unsubscribe() {
    _paid.Reset();
    _notEnough.Reset();
}

bool LadderUpgradeView::IsPriceButtonEnabled() const {
    return _priceButton && _priceButton->Enabled() && _priceButton->SceneObject()->ActiveSelf();
}

void LadderUpgradeView::InitializeLadder(Levels levels, std::string placement) {
    _levels = std::move(levels);
    _placement = std::move(placement);
    // UpdateView hides the price button at the last level but never shows it again, so a row
    // reused for another ladder needs this first.
    SetPriceButtonShown(true);
    UpdateView();
}

void LadderUpgradeView::SetPriceButtonShown(bool shown) {
    if (_priceButton) {
        _priceButton->SceneObject()->SetActive(shown);
    }
    if (_disabledButton) {
        _disabledButton->SetActive(!shown);
    }
}

// With five levels and a saved index of 1, the text gets 2, the bar 2/5 = 0.4, the values come
// from entries 1 and 2, and the price is that of entry 2. Index 4 is the last level. Without
// levels or a source only the button changes.
void LadderUpgradeView::UpdateView() {
    if (_levels.empty() || !HasLevelSource()) {
        if (_priceButton) {
            _priceButton->SetEnabled(false);
        }
        return;
    }
    const int saved = ReadLevelIndex();
    if (saved >= 0) {
        _idx = saved;
    }
    if (_levelText) {
        const int shown = _idx + 1;
        _levelText->SetFormatter(
            MakeTextFormatter([shown](const Runtime::CulturePtr&, const std::string& format) {
                return Runtime::Format(format, shown);
            }));
        _levelText->UpdateView(true);
    }
    if (_progressBar) {
        _progressBar->SetFillAmount(static_cast<float>(_idx + 1)
                                    / static_cast<float>(LevelCount()));
    }
    // An index beyond the ladder counts as the last level too, so the entry after the current one
    // exists inside this branch.
    if (!IsAtLastLevel()) {
        const auto& current = _levels[static_cast<std::size_t>(std::max(_idx, 0))];
        const auto& next = _levels[static_cast<std::size_t>(std::max(_idx, 0) + 1)];
        _currentValue = current.Value();
        _nextValue = next.Value();
        _price = next.Price();
        if (_priceButton) {
            _priceButton->Initialize(_price.Type(), _price.Count(), _placement);
            _priceButton->SetEnabled(true);
        }
    } else {
        _price = {};
        if (_priceButton) {
            _priceButton->SetEnabled(false);
        }
        SetPriceButtonShown(false);
    }
    RedrawDescription();
}

void LadderUpgradeView::UpdateButtonState() {
    // Uses the price cached by the last UpdateView and does not read the saved level again.
    if (_priceButton && !IsAtLastLevel()) {
        _priceButton->Initialize(_price.Type(), _price.Count(), _placement);
    }
}

void LadderUpgradeView::RedrawDescription() {
    if (!_description) {
        return;
    }
    if (_levels.empty() || IsAtLastLevel()) {
        _description->SetFormatter({});
        _description->SetCustomText(MaxText, true);
        return;
    }
    const std::string unit = ValueUnit();
    const std::string current =
        Runtime::Format("<color=#f84a58>{0}{1}</color>", _currentValue, unit);
    const std::string next = Runtime::Format("<color=#1bc200>{0}{1}</color>", _nextValue, unit);
    // Removes a MAX left from an earlier ladder. The localized format then receives both coloured
    // strings, e.g. a red 2h as {0} and a green 3h as {1}.
    _description->RemoveCustomText();
    _description->SetFormatter(
        MakeTextFormatter([current, next](const Runtime::CulturePtr&, const std::string& format) {
            return Runtime::Format(format, current, next);
        }));
    _description->UpdateView(true);
}

// The button is off while the level changes, so the old price cannot be paid again; UpdateView
// turns it back on unless this was the last level.
void LadderUpgradeView::OnPricePaid() {
    if (_priceButton) {
        _priceButton->SetEnabled(false);
    }
    OnPurchased();
    UpdateView();
    AnnouncePurchase();
}

void LadderUpgradeView::OnNotEnough(ResourceType type, int missing) {
    BuildingsServices::Current().NotEnoughSomething(
        type, missing, NotEnoughSource(),
        [self = Engine::Ref<LadderUpgradeView>::From(this)](bool shown) {
            if (self) {
                self->HintStarted.Raise(shown);
            }
        },
        [self = Engine::Ref<LadderUpgradeView>::From(this)](bool shown) {
            if (self) {
                self->HintCompleted.Raise(shown);
            }
        });
}

}  // namespace Game
