/*
 * Prints the reward cards of the gems mine loot screen as their counts change, and after the
 * screen closes what the player's storage holds of the same resource types. A per-frame callback
 * drives one watch object, which compares the current card text with the last one. The types must
 * be gathered while the screen is still active, because the closing report runs when its cards are
 * out of reach.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "platform/runtime/enum_traits.h"
#include "production/loot_resource_indicator.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

constexpr const char* kGemsMineLootTopic = "Gems mine loot";

// "Sapphire 1": the cards in the order they were made, with the counts they show.
std::string GemsMineLootCards(const GemsMineLootScreen& screen) {
    std::string cards;
    for (const Engine::Ref<LootResourceIndicator>& card : screen.Cards()) {
        if (card) {
            cards += (cards.empty() ? "" : ", ") + RewardCardName(*card->SceneObject());
        }
    }
    // Never returns an empty string, and the watch relies on that to tell an open screen without
    // cards from no screen at all.
    return cards.empty() ? "no cards" : cards;
}

// The cards as they count up, and as the screen goes what the player's storage now holds of
// each card's type.
class GemsMineLootWatch {
public:
    explicit GemsMineLootWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    // Runs once a frame. A screen that exists but is not in the Active state is treated like a
    // missing one, so the closing line can come before the screen object is gone.
    void Look() {
        const Engine::Ref<GemsMineLootScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<GemsMineLootScreen>();
        if (screen && screen->State() == Loomwork::UI::ScreenState::Active) {
            const std::string cards = GemsMineLootCards(*screen);
            if (cards != _cards) {
                _frontEnd.Show(kGemsMineLootTopic, cards + ".");
                _cards = cards;
            }
            // Rebuilt on each active frame, so the closing report uses the cards of the last
            // active one.
            _types.clear();
            for (const Engine::Ref<LootResourceIndicator>& card : screen->Cards()) {
                if (card) {
                    _types.push_back(card->GetResourceType());
                }
            }
            return;
        }
        // A filled text means that an earlier frame saw the screen active. Clearing it below keeps
        // the closing line to one per opening.
        if (!_cards.empty()) {
            _frontEnd.Show(kGemsMineLootTopic,
                           "closed; the player's storage holds " + Held() + ".");
        }
        _cards.clear();
        _types.clear();
    }

private:
    // Lists one entry per card, so two cards of one type give that type twice. Without a current
    // save each count reads 0.
    std::string Held() const {
        const std::shared_ptr<GameSaveData> save = CurrentSave();
        std::string held;
        for (const ResourceType type : _types) {
            const int count = save ? AreaOf<ResourceStorageArea>(*save).GetResource(
                                  std::string(PlayerStorage::kPlayerStorageId), type)
                                   : 0;
            held += (held.empty() ? "" : ", ") + std::string(Runtime::EnumName(type)) + " "
                    + std::to_string(count);
        }
        return held.empty() ? "nothing of the loot" : held;
    }

    const FrontEnd& _frontEnd;
    std::string _cards;
    std::vector<ResourceType> _types;
};

}  // namespace

void WatchGemsMineLootScreens(FrontEnd& frontEnd) {
    auto watch = std::make_shared<GemsMineLootWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
}

}  // namespace Game
