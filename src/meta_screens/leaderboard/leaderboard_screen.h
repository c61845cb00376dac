#pragma once

// The HUD's offline tournament table: the tournament's title over 101 places built on the
// device, no server asked. The player holds the first place under the player's name and island
// flag; the others carry generated names and random clan flags, each place one point below the
// one above. The back button and the device's back close it (the latter only while it takes
// taps); it fades out on real time. With the ad banner showing, its bottom content stands 200
// units higher.

#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class LeaderboardSlot;

class LeaderboardScreen final
    : public Loomwork::UI::UIScreen<LeaderboardScreen, Loomwork::UI::UntypedScreenValue,
                                    Loomwork::UI::UntypedScreenValue> {
public:
    static constexpr const char* SceneName = "LeaderboardScreen";
    static constexpr const char* kTournamentNameKey = "tournament_name_key";
    static constexpr int kPlaces = 101;
    static constexpr float kBannerLift = 200;
    static constexpr float kFadeSeconds = 0.2f;

    // The rows in place order.
    const std::vector<Engine::Ref<LeaderboardSlot>>& Rows() const { return _rows; }

    void Close() { Close(nullptr); }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = LeaderboardScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_backButton", &Self::_backButton),
                          Field("_slotTemplate", &Self::_slotTemplate),
                          Field("_layoutRoot", &Self::_layoutRoot),
                          Field("_contentRoot", &Self::_contentRoot),
                          Field("_tournamentName", &Self::_tournamentName),
                          Field("_bottomContent", &Self::_bottomContent)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

private:
    void CreateItem(int place, bool isPlayer);

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::UI::LoomButton> _backButton;
    Engine::Ref<LeaderboardSlot> _slotTemplate;
    Engine::Ref<Engine::UI::RectTransform> _layoutRoot;
    Engine::Ref<Engine::UI::RectTransform> _contentRoot;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _tournamentName;
    Engine::Ref<Engine::UI::RectTransform> _bottomContent;
    std::vector<Engine::Ref<LeaderboardSlot>> _rows;
    Runtime::ScopedSubscription _back;
};

RUNTIME_TYPE_NAME(LeaderboardScreen, "Game.LeaderboardScreen");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LeaderboardScreen);

// The scene components of the table's scene.
void RegisterLeaderboardScreenComponentTypes();

}  // namespace Game
