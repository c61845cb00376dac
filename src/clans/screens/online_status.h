/*
 * Declares a component that is also a connection listener: counts reach it through a scoped event
 * subscription, connection changes through the listener override. Both are kept in plain fields,
 * which the accessors read without touching the chat. SetParts fills the same five members that
 * Fields names.
 */
#pragma once

// The clan chat screen's header indicator: "n online" while the chat is connected, an offline
// text otherwise, painted in the connected or the disconnected scheme. It follows the clans
// manager's chat while enabled.

#include <string>
#include <tuple>

#include "clans/chat_connection_listener.h"
#include "extensions/core/color_scheme.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Tarn::UI {
class ColorSchemeComponent;
}

namespace Game::Clans {

class OnlineStatus final : public Engine::Behaviour, public IChatConnectionListener {
public:
    // The last count received, 0 before the first; it survives both a lost connection and
    // disabling.
    int Count() const { return _count; }

    // False until a connection reports otherwise. Disabling does not reset it.
    bool IsConnected() const { return _connected; }

    // The text that shows: the count's or the offline one.
    [[nodiscard]] std::string ShownText() const;

    void OnConnectionStatusUpdated(bool isConnected) override;

    // A null reference is allowed for each of the three widgets; the code that uses it skips the
    // missing one.
    struct Parts {
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> onlineCountText{};
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> offlineText{};
        Engine::Ref<Tarn::UI::ColorSchemeComponent> colorSchemeComponent{};
        Tarn::ColorScheme connectedScheme{};
        Tarn::ColorScheme disconnectedScheme{};
    };

    // Replaces all five parts, so a member left at its default clears the earlier one. Call it
    // before Awake, or the count label gets no formatter.
    void SetParts(Parts parts);

    // Lists the parts only; the count and the connection state stay out of the record.
    template <class Self = OnlineStatus>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_onlineCountText", &Self::_onlineCountText),
                          Field("_offlineText", &Self::_offlineText),
                          Field("_colorSchemeComponent", &Self::_colorSchemeComponent),
                          Field("_connectedScheme", &Self::_connectedScheme),
                          Field("_disconnectedScheme", &Self::_disconnectedScheme)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnOnlineChanged(int count);

    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _onlineCountText;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _offlineText;
    Engine::Ref<Tarn::UI::ColorSchemeComponent> _colorSchemeComponent;
    Tarn::ColorScheme _connectedScheme;
    Tarn::ColorScheme _disconnectedScheme;
    int _count = 0;
    bool _connected = false;
    // True only after OnEnable has added this listener, so OnDisable removes just a registration
    // that was made.
    bool _registered = false;
    // Made with a raw this; being a member, it ends with the component at the latest.
    Runtime::ScopedSubscription _onlineChanged;
};

RUNTIME_TYPE_NAME(OnlineStatus, "Game.Clans.OnlineStatus");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(OnlineStatus);
ENGINE_COMPONENT_TYPE_ELSEWHERE(OnlineStatus);

}  // namespace Game::Clans
