/*
 * Loads a page's data on enabling and reports loading to the screen through a scope object, whose
 * end raises the closing event. A shared flag, owned by the page and watched weakly by its scopes,
 * tells whether the page still stands. The coverable page keeps no state of its own: its root
 * object's active flag decides whether it counts as covered.
 */
#include "regatta/regatta_tab_page.h"

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/regatta_settings.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game::Regatta {

using Tarn::Extensions::EngineClassesExtensions;

RegattaTabPage::RequestOptions RegattaTabPage::ShowingLoadOptions() {
    return RequestOptions(false, 0, Sunmeadow::Nakama::RequestInitiator::Game);
}

RegattaTabPage::RequestOptions RegattaTabPage::PullRefreshOptions() {
    // The setting times 1000, cut to a whole number: 0.75 gives 750.
    return RequestOptions(
        true, static_cast<int>(GameSettings::Get().Regatta().MinimalLoadingTime() * 1000),
        Sunmeadow::Nakama::RequestInitiator::User);
}

void RegattaTabPage::SetLoadingState(bool isLoading) {
    EngineClassesExtensions::SetActiveIfPresent(_loadingShade, isLoading);
}

RegattaTabPage::LoadingScope::LoadingScope(RegattaTabPage& page)
    : _page(page)
    , _alive(page._alive) {
    page.InvokeLoadingStateChanged(true);
}

RegattaTabPage::LoadingScope::~LoadingScope() {
    // Checked before _page is touched: the page can be destroyed during a load, which would leave
    // the reference dangling.
    if (!_alive.expired()) {
        _page.InvokeLoadingStateChanged(false);
    }
}

void RegattaTabPage::OnDestroy() {
    // Dropped before the base's teardown, so that a scope ending from here on finds the page gone
    // and raises nothing.
    _alive.reset();
    TabPage::OnDestroy();
}

void RegattaTabPage::OnEnable() {
    TabPage::OnEnable();
    if (ShouldTryToLoadData()) {
        LoadData();
    }
}

bool RegattaTabPageWithEmptyStates::IsConnectivityDisabled() const {
    // ActiveSelf is the root's own flag, so the cover still counts while the page's parents are
    // inactive.
    return _noActiveRegattaRoot && _noActiveRegattaRoot->ActiveSelf();
}

std::string RegattaTabPageWithEmptyStates::CoverText() const {
    if (!IsConnectivityDisabled() || !_noActiveRegattaText) {
        return std::string();
    }
    // A page behind another tab draws its cover's text only once it shows.
    return Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
        _noActiveRegattaText->Key());
}

void RegattaTabPageWithEmptyStates::DisableWithMessage(const std::string& key) {
    EngineClassesExtensions::SetActiveIfPresent(_noActiveRegattaRoot, true);
    if (_noActiveRegattaText) {
        _noActiveRegattaText->SetKey(key, true);
    }
}

void RegattaTabPageWithEmptyStates::EnableLive() {
    EngineClassesExtensions::SetActiveIfPresent(_noActiveRegattaRoot, false);
}

}  // namespace Game::Regatta
