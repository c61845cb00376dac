#include "bootstrap/island_hud_services.h"

#include "publisher/quill_kit.h"

namespace Game {

void IslandHudServices::TrackRewardedVideoOffer(const std::string& placement) {
    QuillKitInternal::QuillKit::trackEvent("rewarded_video_offer", placement);
}

}  // namespace Game
