#pragma once

// The fast-travel map, opened by the HUD's fast-travel button: the islands the player can travel
// to as a list of cards, the chosen island's map panel with its points, and a confirmation bubble
// that pays the fast-travel price in portal tokens and closes with the target island and point.
// Short of tokens, the player hears where to get them and nothing is paid. Every travel costs
// the same, whatever the island or point; one opening pays at most once, and closes once.

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class Button;
class Graphic;
class RectTransform;
class UIText;
}  // namespace Engine::UI

namespace Game {

class EnterTeleportView;
class FastTravelGameEventIslandContainer;
class FastTravelPlayerView;
class IslandModel;
class IslandSelectNotifier;
class ClickTutorial;
class IslandSelectionView;
class PortalTokenCountView;
class TeleportScreenMap;

struct FastTravelMapInput {
    bool IsFirstRun = false;
};

struct FastTravelMapOutput {
    std::string TargetLevelName;
    std::string TargetTeleportId;
};

class FastTravelMapScreen final
    : public Loomwork::UI::UIScreen<FastTravelMapScreen, FastTravelMapInput,
                                    std::optional<FastTravelMapOutput>> {
public:
    static constexpr const char* SceneName = "FastTravelMapScreen";
    static constexpr const char* Placement = "FastTravelMapBuyPortalTokenScreen";
    static constexpr const char* EventIslandSortingName = "EventIsland";
    // The panel, and the entry, of whichever wild island the hero stands on.
    static constexpr const char* BlackHoleLevel = "BlackHole";

    FastTravelMapScreen();
    ~FastTravelMapScreen() override;

    // Leaves without travelling.
    void Close() { Close(std::nullopt); }

    void Close(const std::optional<FastTravelMapOutput>& result) override;

    // Where to get `resource`, with the fast-travel placement.
    void ShowNotEnoughScreen(ResourceType resource);

    // The listed islands, in list order.
    [[nodiscard]] std::vector<const IslandModel*> Islands() const;

    // The island list's cards, one per listed island, in list order.
    const std::vector<Engine::Ref<IslandSelectionView>>& Cards() const { return _cards; }

    const TeleportScreenMap* SelectedMap() const { return _selectedMap.Get(); }

    const EnterTeleportView* EnterView() const;

    const PortalTokenCountView* Counter() const;

    // The marker of the hero on the loaded island's panel.
    const FastTravelPlayerView* PlayerView() const;

    // Tinted with the shown panel's colours.
    const std::vector<Engine::Ref<Engine::UI::Graphic>>& SidesFrameBorders() const {
        return _sidesFrameBorders;
    }

    const Engine::Ref<Engine::UI::Graphic>& ShadeBackground() const { return _shadeBackground; }

    // The teleport within reach of the hero, else "Cell".
    const std::string& PlayerPoint() const { return _playerPoint; }

    template <class Self = FastTravelMapScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_selectionContent", &Self::_selectionContent),
                          Field("_cardTemplate", &Self::_cardTemplate),
                          Field("_permanentMaps", &Self::_permanentMaps),
                          Field("_gameEventIslandsContainer", &Self::_gameEventIslandsContainer),
                          Field("_enterTeleportView", &Self::_enterTeleportView),
                          Field("_caption", &Self::_caption),
                          Field("_btnClose", &Self::_btnClose),
                          Field("_infoButton", &Self::_infoButton),
                          Field("_counterView", &Self::_counterView),
                          Field("_playerView", &Self::_playerView),
                          Field("_fastTravelIslandSorting", &Self::_fastTravelIslandSorting),
                          Field("_sidesFrameBorders", &Self::_sidesFrameBorders),
                          Field("_shadeBackground", &Self::_shadeBackground),
                          Field("_clickTutorial", &Self::_clickTutorial)};
    }

protected:
    void Start() override;
    void OnLoaded(const FastTravelMapInput& input) override;
    void OnDestroy() override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

private:
    struct Listed {
        std::unique_ptr<IslandModel> model;
        Engine::Ref<TeleportScreenMap> map;
    };

    void BuildIslandList();
    void SetupMapItem(const Engine::Ref<TeleportScreenMap>& map, const std::string& eventId,
                      const std::string& flagLevel = {});
    void OnIslandModelSelected(IslandModel& model);
    // True when it showed another panel.
    bool SelectProperMap(const std::string& levelName);
    // The shown panel's resources and teleports fade in; the hero's marker finds its place once
    // they are in.
    void AnimateMap(TeleportScreenMap& map);
    void UpdatePlayerView();
    void UpdateModelSelection(const std::string& levelName);
    void OnTeleportSelected(const std::string& teleportId);
    void OnEnterRequested();

    Engine::Ref<Engine::UI::RectTransform> _selectionContent;
    Engine::Ref<IslandSelectionView> _cardTemplate;
    std::vector<Engine::Ref<TeleportScreenMap>> _permanentMaps;
    Engine::Ref<FastTravelGameEventIslandContainer> _gameEventIslandsContainer;
    Engine::Ref<EnterTeleportView> _enterTeleportView;
    Engine::Ref<Engine::UI::UIText> _caption;
    Engine::Ref<Engine::UI::Button> _btnClose;
    Engine::Ref<Engine::UI::Button> _infoButton;
    Engine::Ref<PortalTokenCountView> _counterView;
    Engine::Ref<FastTravelPlayerView> _playerView;
    std::vector<std::string> _fastTravelIslandSorting;
    std::vector<Engine::Ref<Engine::UI::Graphic>> _sidesFrameBorders;
    Engine::Ref<Engine::UI::Graphic> _shadeBackground;
    // The first trip's pointing hand, over the spawn point of the island to pick.
    Engine::Ref<ClickTutorial> _clickTutorial;

    std::unique_ptr<IslandSelectNotifier> _notifier;
    std::vector<Listed> _islands;
    std::vector<Engine::Ref<IslandSelectionView>> _cards;
    Engine::Ref<TeleportScreenMap> _selectedMap;
    std::string _selectedTeleportId;
    std::string _playerPoint;
    // The selected island's card pointed at it: the hand goes on to its spawn point and confirm.
    bool _isTutorialActive = false;
    int _fastTravelPrice = 1;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(FastTravelMapScreen, "Game.FastTravelMapScreen");
// The conversions of the screen's fields compile once, in fast_travel_map_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FastTravelMapScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FastTravelMapScreen);

}  // namespace Game
