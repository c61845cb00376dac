/*
 * Switches between the screen's section pages and fills a page the first time it is selected. The
 * controller hides all its pages, finds one by section, activates it, initializes it if it is
 * still fresh, and then raises PageSelected. A page's initialization sets the title and fills
 * whichever parts the page has: the store grid, the pass ladder's selected item, or items cloned
 * from a template. The pages look up the current events controller themselves; without one, the
 * store grid and the items are skipped.
 */
#include "events_ui/game_event_screen_pages.h"

#include <algorithm>
#include <utility>

#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/game_event_screen_pass_page.h"
#include "events_ui/game_event_store_products_controller.h"
#include "events_ui/product_view_item.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "settings/game_event_settings.h"
#include "store/rewards/products_helper.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {
namespace {

// The first reward of a list as a product to show; chests are left out, since making one rolls
// its content.
std::shared_ptr<const IProduct> PageRewardProduct(const std::vector<RewardSettings>& rewards) {
    // Only the front reward counts: a list that starts with a chest gives null even when other
    // rewards follow it.
    if (rewards.empty() || rewards.front().RewardType() == RewardType::Chest
        || rewards.front().RewardType() == RewardType::TierChest) {
        return nullptr;
    }
    const RewardSettings& reward = rewards.front();
    return ProductsHelper::GetProduct(reward);
}

const GameEventSettings* PageEventSettings() {
    const auto controller = CurrentGameEventsController();
    // Null without a controller, which the caller treats the same as having no active event.
    return controller ? controller->GetActiveGameEventSettings() : nullptr;
}

}  // namespace

void GameEventScreenPage::Initialize(const GameEventScreenSectionConfig& config,
                                     const std::string& itemId) {
    // Set ahead of the early return below, so a page that finds no template or no event settings
    // still counts as prepared and is not filled on a later selection.
    _isInitialized = true;
    // The tab's name key stands in for a missing title key; when both are empty the title keeps
    // its present text.
    const std::string& key =
        config.sectionTabTitleKey.empty() ? config.sectionTabNameKey : config.sectionTabTitleKey;
    if (_title && !key.empty()) {
        _title->SetText(
            Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(key));
    }
    if (_storeProducts) {
        ShowStoreProducts();
    }
    // The pass page is an optional component on the same scene object; it is handed the item id
    // the screen was opened with.
    if (const auto pass = SceneObject()->GetComponent<GameEventScreenPassPage>()) {
        pass->SelectItem(itemId);
    }
    const GameEventSettings* settings = PageEventSettings();
    if (!_itemTemplate || settings == nullptr) {
        return;
    }
    using State = ProductViewItem::ProductViewState;
    // A reward list that yields no product adds nothing, so there can be fewer items than products
    // in the settings.
    const auto add = [this](const std::vector<RewardSettings>& rewards, State state) {
        std::shared_ptr<const IProduct> product = PageRewardProduct(rewards);
        if (product == nullptr) {
            return;
        }
        Engine::Ref<ProductViewItem> item = Tarn::Extensions::EngineClassesExtensions::Instantiate(
            *_itemTemplate, _itemsRoot ? &_itemsRoot->Transform() : nullptr);
        item->SceneObject()->SetActive(true);
        item->Init(std::move(product), state);
        _items.push_back(item);
    };
    if (_sectionType == GameEventScreenSectionType::Products) {
        for (const GameEventProduct& product : settings->EventProducts()) {
            if (product.IsEnabled()) {
                add(product.Rewards(), State::Common);
            }
        }
    } else if (_sectionType == GameEventScreenSectionType::MegaPass && settings->PassSettings()) {
        for (const GameEventPassProductsSet& set : settings->PassSettings()->_productsSets) {
            const auto& products = set.Products();
            // Slot 0 is the free reward and slot 1 the premium one; later products of a set are
            // ignored. Two sets of three products give at most four items, ordered free, premium,
            // free, premium.
            for (std::size_t slot = 0; slot < products.size() && slot < 2; ++slot) {
                add(products[slot].Rewards(), slot == 0 ? State::Common : State::Premium);
            }
        }
    }
}

void GameEventScreenPage::ShowStoreProducts() {
    const auto controller = CurrentGameEventsController();
    if (controller == nullptr) {
        return;
    }
    // The grid gets its controller first, before its elements are prepared and then shown.
    _storeProducts->Initialize(*controller);
    _storeProducts->PrepareElementsBeforeShow();
    float delay = kStoreShowDelaySeconds;
    _storeProducts->ShowElements(delay, kStoreShowStepSeconds);
}

void GameEventScreenPagesController::Initialize(
    const std::vector<GameEventScreenSectionConfig>& configs,
    GameEventScreenSectionType openingSection, std::string itemId) {
    _configs = configs;
    _itemId = std::move(itemId);
    // With the old selection forgotten, SelectPage below activates its page again even if it was
    // the one shown before; otherwise that page would stay hidden by the loop.
    _selected = {};
    for (const Engine::Ref<GameEventScreenPage>& page : _pages) {
        if (page) {
            page->SceneObject()->SetActive(false);
        }
    }
    SelectPage(openingSection);
}

Engine::Ref<GameEventScreenPage>
GameEventScreenPagesController::PageOf(GameEventScreenSectionType section) const {
    // A page is returned only if its section is also configured, which SelectPage relies on when
    // it looks up the config. Empty page entries are skipped, and the first page of a section
    // wins.
    const bool configured = std::ranges::any_of(
        _configs, [section](const auto& config) { return config.sectionType == section; });
    const auto page = std::ranges::find_if(
        _pages, [section](const auto& p) { return p && p->SectionType() == section; });
    return configured && page != _pages.end() ? *page : Engine::Ref<GameEventScreenPage>();
}

void GameEventScreenPagesController::SelectPage(GameEventScreenSectionType section) {
    Engine::Ref<GameEventScreenPage> page = PageOf(section);
    // Only the first configured section is tried as a substitute. If it has no page either, the
    // current page stays shown and no event is raised.
    if (!page && !_configs.empty()) {
        page = PageOf(_configs.front().sectionType);
    }
    if (!page) {
        return;
    }
    if (page != _selected) {
        if (_selected) {
            _selected->SceneObject()->SetActive(false);
        }
        _selected = page;
        page->SceneObject()->SetActive(true);
        // Pages keep this state when the controller is initialized again, so a page prepared
        // earlier does not receive the new config or item id.
        if (!page->IsInitialized()) {
            // The search cannot miss, so the result is dereferenced unchecked: PageOf found this
            // page's section among the same configs.
            const auto config = std::ranges::find_if(
                _configs, [&](const auto& c) { return c.sectionType == page->SectionType(); });
            page->Initialize(*config, _itemId);
        }
    }
    // Raised last, so listeners receive a page that is already active and initialized.
    PageSelected.Raise(*page);
}

RUNTIME_RECORD_CONVERSIONS(GameEventScreenPage)
ENGINE_COMPONENT_TYPE(GameEventScreenPage)
RUNTIME_RECORD_CONVERSIONS(GameEventScreenPagesController)
ENGINE_COMPONENT_TYPE(GameEventScreenPagesController)

}  // namespace Game
