#pragma once

// Where each live event's downloadable looks live ("GameEventsViewLibrary" in the built-in
// resources): per event id, the catalogue keys of its UI content and props content; and the
// screen colour schemes. The look-ups take the first entry of a key.
//
// A content load asks the content service for the key under the tag "ev_ui_<id>" (UI) or
// "ev_props_<id>" (props), downloading allowed; a load that fails, is cancelled, or gives no
// content of the kind fails the task.

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "events/game_event_screen_colors.h"
#include "events/game_event_view_content.h"
#include "host/framework/scriptable_singleton.h"
#include "platform/engine/ref.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"
#include "settings/lazy_first_match_index.h"

namespace Loomwork::Addressable {
class IAddressableService;
}

namespace Game {

class GameEventViewSettings {
public:
    const std::string& Id() const { return _id; }

    const std::string& UiContent() const { return _uiContent; }

    const std::string& PropsContent() const { return _propsContent; }

    [[nodiscard]] Runtime::Task<Engine::Ref<GameEventViewContent>>
    GetUIContentAsync(Loomwork::Addressable::IAddressableService& content,
                      Runtime::CancellationToken cancellationToken) const;

    [[nodiscard]] Runtime::Task<Engine::Ref<GameEventPropsContent>>
    GetPropsContentAsync(Loomwork::Addressable::IAddressableService& content,
                         Runtime::CancellationToken cancellationToken) const;

    template <class Self = GameEventViewSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id), Field("_uiContent", &Self::_uiContent),
                          Field("_propsContent", &Self::_propsContent)};
    }

private:
    std::string _id;
    std::string _uiContent;
    std::string _propsContent;
};

class GameEventsViewLibrary final : public Loomwork::ScriptableSingleton<GameEventsViewLibrary> {
public:
    const std::vector<GameEventViewSettings>& ViewSettings() const { return _viewSettings; }

    const GameEventViewSettings* ViewSettingsByEventId(std::string_view id) const {
        return _byEventId.Find(_viewSettings, id);
    }

    const GameEventScreenColorSchemeData*
    ScreenColorDataByScheme(GameEventScreenColorScheme scheme) const {
        return _byScheme.Find(_screenColorSchemes, scheme);
    }

    template <class Self = GameEventsViewLibrary>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_viewSettings", &Self::_viewSettings),
                          Field("_screenColorSchemes", &Self::_screenColorSchemes)};
    }

private:
    std::vector<GameEventViewSettings> _viewSettings;
    std::vector<GameEventScreenColorSchemeData> _screenColorSchemes;
    mutable LazyFirstMatchIndex<GameEventViewSettings, &GameEventViewSettings::Id> _byEventId;
    mutable LazyFirstMatchIndex<GameEventScreenColorSchemeData,
                                &GameEventScreenColorSchemeData::ColorScheme>
        _byScheme;
};

RUNTIME_TYPE_NAME(GameEventsViewLibrary, "Game.GameEventsViewLibrary");

// Registers the live events' component types: the library's looks, so that content templates can
// name them, and the weather effect with its factory.
void RegisterEventsComponentTypes();

}  // namespace Game
