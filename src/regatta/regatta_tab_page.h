#pragma once

// The race screen's pages that load their data from the race: each loads when it is shown (while
// it should), tells the screen when its loading starts and ends (the screen locks meanwhile) and
// shares the screen's cancellation, which ends its loads when the screen goes. A page that can
// be covered shows a text over itself when the race cannot be shown there.

#include <memory>
#include <string>
#include <tuple>

#include "backend/results/request_options.h"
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
    using RequestOptions = Sunmeadow::Nakama::RequestOptions;

    Runtime::Event<bool> LoadingStateChanged;

    // A showing's load: the race's cache while fresh.
    [[nodiscard]] static RequestOptions ShowingLoadOptions();
    // A released pull's load: forced, showing its loading at least the race's minimal time.
    [[nodiscard]] static RequestOptions PullRefreshOptions();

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
    // Tells the screen the page loads from its construction to its end, unless the page is
    // gone by then.
    class LoadingScope {
    public:
        explicit LoadingScope(RegattaTabPage& page);
        LoadingScope(const LoadingScope&) = delete;
        LoadingScope& operator=(const LoadingScope&) = delete;
        ~LoadingScope();

    private:
        RegattaTabPage& _page;
        std::weak_ptr<bool> _alive;
    };

    void OnEnable() override;
    void OnDestroy() override;

    virtual void LoadData() = 0;

    // Expires when the page is destroyed: a flow that awaited checks it before going on.
    std::weak_ptr<bool> Liveness() const { return _alive; }

    [[nodiscard]] static bool Exists(const std::weak_ptr<bool>& alive) { return !alive.expired(); }

private:
    Engine::Ref<Engine::SceneObject> _loadingShade;
    bool _shouldTryToLoadData = true;
    Runtime::CancellationToken _token;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class RegattaTabPageWithEmptyStates : public RegattaTabPage {
public:
    // The cover shows over the page.
    [[nodiscard]] bool IsConnectivityDisabled() const;
    // The text of the cover's key, also while the page stands behind another tab; empty while
    // the cover is hidden.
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

}  // namespace Game::Regatta
