#include "bootstrap/island_hud_services.h"

#include "publisher/quill_kit.h"
#include "publisher/quill_kit_config.h"

namespace Game {

void IslandHudServices::TrackRewardedVideoOffer(const std::string& placement) {
    QuillKitInternal::QuillKit::trackRewardedOffer(placement, "",
                                                   QuillKitInternal::QKEventLimit::Enabled);
}

}  // namespace Game
