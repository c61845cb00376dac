#include "events_ui/game_event_screen_pages.h"

#include <algorithm>
#include <utility>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "settings/game_event_settings.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

void GameEventScreenPage::Initialize(const GameEventScreenSectionConfig& config,
                                     const std::string& itemId) {
    (void)itemId;
    _isInitialized = true;
    const std::string& key =
        config.sectionTabTitleKey.empty() ? config.sectionTabNameKey : config.sectionTabTitleKey;
    if (_title && !key.empty()) {
        _title->SetText(
            Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(key));
    }
}

void GameEventScreenPagesController::Initialize(
    const std::vector<GameEventScreenSectionConfig>& configs,
    GameEventScreenSectionType openingSection, std::string itemId) {
    _configs = configs;
    _itemId = std::move(itemId);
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
    const bool configured = std::ranges::any_of(
        _configs, [section](const auto& config) { return config.sectionType == section; });
    const auto page = std::ranges::find_if(
        _pages, [section](const auto& p) { return p && p->SectionType() == section; });
    return configured && page != _pages.end() ? *page : Engine::Ref<GameEventScreenPage>();
}

void GameEventScreenPagesController::SelectPage(GameEventScreenSectionType section) {
    Engine::Ref<GameEventScreenPage> page = PageOf(section);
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
        if (!page->IsInitialized()) {
            const auto config = std::ranges::find_if(
                _configs, [&](const auto& c) { return c.sectionType == page->SectionType(); });
            page->Initialize(*config, _itemId);
        }
    }
    PageSelected.Raise(*page);
}

RUNTIME_RECORD_CONVERSIONS(GameEventScreenPage)
RUNTIME_RECORD_CONVERSIONS(GameEventScreenPagesController)

}  // namespace Game
