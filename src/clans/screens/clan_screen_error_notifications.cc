/*
 * Adds socket exceptions to what the base banner hides, by rethrowing the stored exception to
 * learn its type.
 */
#include "clans/screens/clan_screen_error_notifications.h"

#include "platform/gameserver/api_realtime.h"

namespace Game::Clans {

bool ChatScreenErrorNotification::IsExceptionHidden(
    const Sunmeadow::Nakama::NakamaOperationStatus& status) {
    if (ScreenErrorNotification::IsExceptionHidden(status)) {
        return true;
    }
    // A status can carry no exception, and std::rethrow_exception must not get a null pointer.
    if (!status.exception) {
        return false;
    }
    try {
        std::rethrow_exception(status.exception);
    } catch (const ::Nakama::WebSocketException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace Game::Clans
