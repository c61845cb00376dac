/*
 * Checks a URL's scheme, then opens it or logs a warning.
 */
#include "meta_screens/settings/web_link.h"

#include "platform/engine/application.h"
#include "platform/runtime/console.h"
#include "platform/runtime/string_utils.h"

namespace Game {

bool OpenWebLink(const std::string& url) {
    // Only the check uses the lowercase copy; the URL is opened as given, since paths can be
    // case-sensitive.
    const std::string lower = Runtime::ToLowerAscii(url);
    if (!lower.starts_with("http://") && !lower.starts_with("https://")) {
        Runtime::Console::LogWarning("Not a web page, not opened: '" + url + "'.");
        return false;
    }
    Engine::Application::OpenURL(url);
    return true;
}

}  // namespace Game
