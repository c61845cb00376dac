#pragma once

// The race screen's pages that load their data from the race: each loads when it is shown (while
// it should), tells the screen when its loading starts and ends (the screen locks meanwhile) and
// shares the screen's cancellation, which ends its loads when the screen goes. A page that can
// be covered shows a text over itself when the race cannot be shown there.

#include <string>
#include <tuple>

#include "platform/engine/ref.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/tabs_control.h"

namespace Engine {
class SceneObject;
}

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Game::Regatta {

class RegattaTabPage : public Loomwork::UI::TabPage {
public:
    Runtime::Event<bool> LoadingStateChanged;

    virtual bool ShouldTryToLoadData() const { return _shouldTryToLoadData; }

    virtual void SetShouldTryToLoadData(bool value) { _shouldTryToLoadData = value; }

    void SetCancellationToken(Runtime::CancellationToken token) { _token = std::move(token); }

    const Runtime::CancellationToken& Token() const { return _token; }

    void SetLoadingState(bool isLoading);

    void InvokeLoadingStateChanged(bool isLoading) { LoadingStateChanged.Raise(isLoading); }

    template <class Self = RegattaTabPage>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_loadingShade", &Self::_loadingShade)};
    }

protected:
    void OnEnable() override;

    virtual void LoadData() = 0;

private:
    Engine::Ref<Engine::SceneObject> _loadingShade;
    bool _shouldTryToLoadData = true;
    Runtime::CancellationToken _token;
};

class RegattaTabPageWithEmptyStates : public RegattaTabPage {
public:
    // The cover shows over the page.
    [[nodiscard]] bool IsConnectivityDisabled() const;
    // The cover's text, empty while it is hidden.
    [[nodiscard]] std::string CoverText() const;

    void DisableWithMessage(const std::string& key);
    void EnableLive();

    template <class Self = RegattaTabPageWithEmptyStates>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            RegattaTabPage::Fields<Self>(),
            std::tuple{Field("_noActiveRegattaRoot", &Self::_noActiveRegattaRoot),
                       Field("_noActiveRegattaText", &Self::_noActiveRegattaText)});
    }

private:
    Engine::Ref<Engine::SceneObject> _noActiveRegattaRoot;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _noActiveRegattaText;
};

// The race tab's page: its covers follow the race's status; its rows come with the race view.
class RegattaRacePage final : public RegattaTabPageWithEmptyStates {
protected:
    void LoadData() override {}
};

RUNTIME_TYPE_NAME(RegattaRacePage, "Game.Regatta.RegattaRacePage");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaRacePage);

}  // namespace Game::Regatta
