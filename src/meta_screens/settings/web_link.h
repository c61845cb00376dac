#pragma once

// Opens a web page in the device's browser. The settings' pages can come from remote
// configuration, so only http and https addresses are handed to the device; any other is logged
// and not opened.

#include <string>

namespace Game {

// True when the address was opened.
bool OpenWebLink(const std::string& url);

}  // namespace Game
