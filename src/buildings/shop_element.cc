/*
 * Runs one market row, from its creation by the factory through slider moves to the sale. The
 * stock on offer, the rate and the slider together give the amounts, which are worked out afresh
 * on each read, so the texts and the sale follow the same slider position. A sale moves resources
 * in the player's storage, lowers the stock, puts the slider back to full and then raises
 * ResourceWasSold. A row can be sold in several steps and counts as sold only once its stock is
 * zero.
 */
#include "buildings/shop_element.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "buildings/buildings_component_types.h"
#include "buildings/buildings_services.h"
#include "extensions/core/numeric_extensions.h"
#include "host/framework/aa_notation_number_formatter.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "production/resource_icons.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"

namespace Game {

namespace {

using Numbers = Tarn::Extensions::NumericExtensions;

// Built once on first use and returned by reference, so storage calls need not make a new string
// each time.
const std::string& ShopStorageId() {
    static const std::string kId(PlayerStorage::kPlayerStorageId);
    return kId;
}

}  // namespace

Engine::Ref<ShopElement> ShopElement::Create(ShopElementType type, ResourceType resourceType,
                                             int value, ResourceType moneyType, float rate,
                                             Engine::Transform* parent, bool isCrossEnable) {
    const Engine::Ref<ShopElementFactory>& factory = ShopElementFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<ShopElement> element = factory->Create(type, parent);
    if (element) {
        element->Initialize(resourceType, value, moneyType, rate, isCrossEnable);
    }
    return element;
}

void ShopElement::SetParts(Parts parts) {
    _sellIcon = std::move(parts.sellIcon);
    _buyIcon = std::move(parts.buyIcon);
    _sellValue = std::move(parts.sellValue);
    _buyValue = std::move(parts.buyValue);
    _arrow = std::move(parts.arrow);
    _cross = std::move(parts.cross);
    _button = std::move(parts.button);
    _slider = std::move(parts.slider);
    _sliderActiveBack = std::move(parts.sliderActiveBack);
}

// The parts must be set by now: a button or slider that arrives later gets no subscription here.
void ShopElement::Awake() {
    if (_button) {
        _clicked = _button->OnClick.Subscribe([this] { Sell(); });
    }
    if (_slider) {
        _sliderChanged = _slider->OnValueChanged.Subscribe([this](float value) {
            // The fill is a separate image, so it has to be moved along with the slider by hand.
            if (_sliderActiveBack) {
                _sliderActiveBack->SetFillAmount(value);
            }
            Refresh();
        });
    }
    ResetSlider();
}

void ShopElement::Initialize(ResourceType resourceType, int value, ResourceType moneyType,
                             float rate, bool isCrossEnable) {
    _rate = rate;
    // Clears what an earlier use may have left, since a row still marked as sold would ignore
    // Sell.
    _isSold = false;
    _isCrossEnable = isCrossEnable;
    if (_cross) {
        _cross->SetActive(false);
    }
    _resourceType = resourceType;
    _moneyType = moneyType;
    _valueToSell = value;
    if (_sellIcon) {
        SetResourceIcon(*_sellIcon, resourceType);
    }
    if (_buyIcon) {
        SetResourceIcon(*_buyIcon, moneyType);
    }
    Refresh();
}

// Without a slider the whole stock counts. With the slider at 0.5 and a stock of 25, 12.5 is cut
// to 12.
int ShopElement::ValueToSell() const {
    const float share = _slider ? _slider->Value() : 1.0f;
    return Numbers::TruncateToInt(share * static_cast<float>(_valueToSell));
}

// Truncates a second time, on the already whole share: 12 units at a rate of 0.3 give 3.6, so 3 is
// shown.
int ShopElement::MoneyToAdd() const {
    return Numbers::TruncateToInt(_rate * static_cast<float>(ValueToSell()));
}

void ShopElement::Sell(bool sellShopAll) {
    if (_isSold) {
        return;
    }
    const std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    if (!save) {
        return;
    }
    // The holding may have fallen since the row was made: sell and pay only what is there.
    const int share = ValueToSell();
    // The inner max keeps a negative holding from turning into a negative sale. With a share of 12
    // and 7 held, 7 are sold; with none held, 0.
    const int sold =
        std::min(share, std::max(0, save->GetResource(ShopStorageId(), _resourceType)));
    // Worked out from the amount really sold and not from MoneyToAdd, which would pay for the full
    // share.
    const int money = Numbers::TruncateToInt(_rate * static_cast<float>(sold));
    save->RemoveResource(ShopStorageId(), _resourceType, sold, Placement);
    (void)save->AddResource(ShopStorageId(), _moneyType, money, Placement, true);
    if (!sellShopAll) {
        BuildingsServices& services = BuildingsServices::Current();
        // Reads the stock before the share is taken off below, so selling the last units still
        // plays the spend feedback.
        if (_valueToSell >= 1) {
            services.PlayResourceSpendFeedback(_resourceType);
        } else {
            services.PlayButtonClickFeedback();
        }
    }
    // The share leaves the offer, also the part of it the player no longer held.
    _valueToSell -= share;
    // The slider goes back to full over what remains: half of a stock of 10 leaves 5, and the row
    // then offers all 5.
    ResetSlider();
    Refresh();
    _isSold = _valueToSell == 0;
    // Raised last, because listeners such as the shop screen read IsSold and need the finished
    // state.
    ResourceWasSold.Raise(*this);
}

void ShopElement::ResetSlider() {
    if (_slider) {
        // The change handler does not run for this, so the fill is set below and callers refresh
        // the texts themselves.
        _slider->SetValueWithoutNotify(1);
    }
    if (_sliderActiveBack) {
        _sliderActiveBack->SetFillAmount(_slider ? _slider->Value() : 1.0f);
    }
}

void ShopElement::Refresh() {
    const auto& formatter = Loomwork::AANotationNumberFormatter::Default();
    const int value = ValueToSell();
    if (_sellValue) {
        _sellValue->SetText(formatter.FormatNumber(std::int64_t{value}));
    }
    if (_buyValue) {
        _buyValue->SetText(formatter.FormatNumber(std::int64_t{MoneyToAdd()}));
    }
    // When this is off, the arrow keeps its state and the cross stays as Initialize left it,
    // hidden.
    if (_isCrossEnable) {
        if (_cross) {
            _cross->SetActive(value < 1);
        }
        if (_arrow) {
            _arrow->SetActive(value > 0);
        }
    }
}

RUNTIME_ENUM_MEMBERS(ShopElementType, ResourceShop, ShellShop)

RUNTIME_RECORD_CONVERSIONS(ShopElement)
RUNTIME_RECORD_CONVERSIONS(ShopElementFactory)

void RegisterShopElementComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ShopElement>();
}

void RegisterShopElementFactoryComponentType() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ShopElementFactory>();
}

}  // namespace Game
