#pragma once

// The opening of the downloading screen, for the callers that only wait on a download, without
// the screen's own header (downloading_screen.h).
//
//     WaitForDownloadComplete("Islands/Level3", [](bool downloaded) { ... });

#include <functional>
#include <string>

// DownloadingScreen::WaitForDownloadComplete: `callback(true)` at once for an empty key or
// content that is there; otherwise opens the screen and calls back when it closed.
void WaitForDownloadComplete(const std::string& key, std::function<void(bool)> callback);
