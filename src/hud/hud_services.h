#pragma once

// What the HUD's widgets ask of areas above them: the analytics reports, the bad-word check and
// the VIP chest's state. The base answers mean "not there" (nothing is sent, no bad word, no
// chest); the composition registers an implementation.

#include <memory>
#include <string>

namespace Game {

class IVipChestState;

class HudServices {
public:
    virtual ~HudServices() = default;

    // The registered services, or the base answers when none is.
    static HudServices& Current();

    static void SetCurrent(std::shared_ptr<HudServices> services);

    // A rewarded-video offer was shown at `placement`: a blank one is warned about
    // ("AdsPlacement is null or empty.") and not reported.
    static void ReportRewardedVideoOffer(const std::string& placement);

    // The report of a rewarded-video offer at `placement`, never blank.
    virtual void TrackRewardedVideoOffer(const std::string& placement) { (void)placement; }

    // Whether the text holds a word of the clans' bad-word list; none while there is no list.
    virtual bool ContainsBadWords(const std::string& text) {
        (void)text;
        return false;
    }

    // The VIP chest container of `id` ("vip_chest"); none while the store has none.
    virtual std::shared_ptr<IVipChestState> FindVipChestContainer(const std::string& id) {
        (void)id;
        return nullptr;
    }
};

}  // namespace Game
