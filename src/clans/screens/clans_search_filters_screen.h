#pragma once

// The clan search's filters dialog: show closed clans, show full clans and show high-level clans,
// with the language the search asks for, picked among the language flags: "ww" (every language)
// and the languages the game is translated into. Apply answers the new filters (or clears them when
// they are the defaults), clear clears them, close and back change nothing. The clear button shows
// only for filters that are not the defaults.

#include <string>
#include <tuple>
#include <vector>

#include "clans/clans_search_filters.h"
#include "clans/screens/clans_screen_rules.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class Toggle;
}

namespace Loomwork::UI {
class LoomButton;
}

namespace Sunmeadow {
class FlagValueSwitcher;
}

namespace Game::Clans {

struct ClansSearchFiltersInput {
    ClansSearchFilters Filters;
    std::string DefaultLanguage;
};

class ClansSearchFiltersScreen final
    : public Loomwork::UI::UIScreen<ClansSearchFiltersScreen, ClansSearchFiltersInput,
                                    ClansSearchFiltersResult> {
public:
    static constexpr const char* SceneName = "ClansSearchFiltersScreen";

    // With DoNothing.
    void Close() { Close({}); }

    const Engine::Ref<Sunmeadow::FlagValueSwitcher>& Languages() const { return _flagSwitcher; }

    // The language the filters ask for, "ww" for all.
    [[nodiscard]] std::string Language() const;

    void Close(const ClansSearchFiltersResult& result) override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = ClansSearchFiltersScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_closeButton", &Self::_closeButton),
                          Field("_applyButton", &Self::_applyButton),
                          Field("_clearButton", &Self::_clearButton),
                          Field("_flagSwitcher", &Self::_flagSwitcher),
                          Field("_showPrivateClansToggle", &Self::_showPrivateClansToggle),
                          Field("_showFullClansToggle", &Self::_showFullClansToggle),
                          Field("_showHighLevelClansToggle", &Self::_showHighLevelClansToggle)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnLoaded(const ClansSearchFiltersInput& input) override;

private:
    void Apply();

    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _applyButton;
    Engine::Ref<Loomwork::UI::LoomButton> _clearButton;
    Engine::Ref<Sunmeadow::FlagValueSwitcher> _flagSwitcher;
    Engine::Ref<Engine::UI::Toggle> _showPrivateClansToggle;
    Engine::Ref<Engine::UI::Toggle> _showFullClansToggle;
    Engine::Ref<Engine::UI::Toggle> _showHighLevelClansToggle;
    std::string _defaultLanguage;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(ClansSearchFiltersScreen, "Game.Clans.ClansSearchFiltersScreen");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClansSearchFiltersScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ClansSearchFiltersScreen);

}  // namespace Game::Clans
