#pragma once

// The pages of the main event screen, one per section, standing in the screen's scene: the
// controller shows the selected section's page and hides the others. The store's page lists the
// event's products; the mega pass's page lists each level's free and premium rewards (the premium
// ones locked until the premium pass is bought), each as a product view item, while the pass's
// page shows only its ladder (GameEventScreenPassPage). A section without a page
// opens the page of the first configured section; selecting the shown page again raises
// PageSelected again without preparing it anew.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/game_event_types.h"

namespace Engine {
class SceneObject;

namespace UI {
class UIText;
}
}  // namespace Engine

namespace Game {

class GameEventStoreProductsController;
class ProductViewItem;
struct GameEventScreenSectionConfig;

class GameEventScreenPage final : public Engine::Behaviour {
public:
    // The store's cards show one after another once the page has faded in.
    static constexpr float kStoreShowDelaySeconds = 0.2f;
    static constexpr float kStoreShowStepSeconds = 0.05f;

    GameEventScreenSectionType SectionType() const { return _sectionType; }

    const Engine::Ref<Engine::UI::UIText>& Title() const { return _title; }

    // Prepared once, when first shown: the title from its section's key.
    bool IsInitialized() const { return _isInitialized; }

    void Initialize(const GameEventScreenSectionConfig& config, const std::string& itemId);

    // The page's product view items, in the order they were made.
    const std::vector<Engine::Ref<ProductViewItem>>& Items() const { return _items; }

    // The store's grid of product cards, on the store's page.
    const Engine::Ref<GameEventStoreProductsController>& StoreProducts() const {
        return _storeProducts;
    }

    void SetParts(GameEventScreenSectionType sectionType, Engine::Ref<Engine::UI::UIText> title,
                  Engine::Ref<ProductViewItem> itemTemplate = {},
                  Engine::Ref<Engine::SceneObject> itemsRoot = {}) {
        _sectionType = sectionType;
        _title = std::move(title);
        _itemTemplate = std::move(itemTemplate);
        _itemsRoot = std::move(itemsRoot);
    }

    template <class Self = GameEventScreenPage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_sectionType", &Self::_sectionType), Field("_title", &Self::_title),
            Field("_itemTemplate", &Self::_itemTemplate), Field("_itemsRoot", &Self::_itemsRoot),
            Field("_storeProducts", &Self::_storeProducts)};
    }

private:
    void ShowStoreProducts();

    GameEventScreenSectionType _sectionType = GameEventScreenSectionType::None;
    Engine::Ref<Engine::UI::UIText> _title;
    Engine::Ref<ProductViewItem> _itemTemplate;
    Engine::Ref<Engine::SceneObject> _itemsRoot;
    Engine::Ref<GameEventStoreProductsController> _storeProducts;
    std::vector<Engine::Ref<ProductViewItem>> _items;
    bool _isInitialized = false;
};

class GameEventScreenPagesController final : public Engine::Behaviour {
public:
    Runtime::Event<GameEventScreenPage&> PageSelected;

    void Initialize(const std::vector<GameEventScreenSectionConfig>& configs,
                    GameEventScreenSectionType openingSection, std::string itemId);
    // Shows the section's page (the first configured one's for a section without a page).
    void SelectPage(GameEventScreenSectionType section);

    const Engine::Ref<GameEventScreenPage>& SelectedPage() const { return _selected; }

    void SetPages(std::vector<Engine::Ref<GameEventScreenPage>> pages) {
        _pages = std::move(pages);
    }

    template <class Self = GameEventScreenPagesController>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_pages", &Self::_pages)};
    }

private:
    Engine::Ref<GameEventScreenPage> PageOf(GameEventScreenSectionType section) const;

    std::vector<Engine::Ref<GameEventScreenPage>> _pages;
    std::vector<GameEventScreenSectionConfig> _configs;
    std::string _itemId;
    Engine::Ref<GameEventScreenPage> _selected;
};

RUNTIME_TYPE_NAME(GameEventScreenPage, "Game.GameEventScreenPage");
RUNTIME_TYPE_NAME(GameEventScreenPagesController, "Game.GameEventScreenPagesController");

// The conversions of the pages' fields compile once, in game_event_screen_pages.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventScreenPage);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventScreenPage);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventScreenPagesController);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventScreenPagesController);

}  // namespace Game
