#pragma once

// The clan screens' error banners. The clans screen shows what the base banner shows; the chat
// screen also keeps quiet about socket failures, which its own connection notice covers.

#include "hud/screen_error_notification.h"
#include "platform/runtime/type_info.h"

namespace Game::Clans {

class ClansScreenErrorNotification final : public ScreenErrorNotification {};

class ChatScreenErrorNotification final : public ScreenErrorNotification {
public:
    // The base rules, or a failure of the socket itself or of a request sent over it.
    static bool IsExceptionHidden(const Sunmeadow::Nakama::NakamaOperationStatus& status);

protected:
    bool ShouldHidException(const Sunmeadow::Nakama::NakamaOperationStatus& status) const override {
        return IsExceptionHidden(status);
    }
};

RUNTIME_TYPE_NAME(ClansScreenErrorNotification, "Game.Clans.ClansScreenErrorNotification");
RUNTIME_TYPE_NAME(ChatScreenErrorNotification, "Game.Clans.ChatScreenErrorNotification");

}  // namespace Game::Clans
