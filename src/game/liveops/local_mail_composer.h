#pragma once

// The letters the game writes itself: the update-info letter, composed once per launch while the
// inbox shows it. Each new id replaces the save's earlier update letter once; its title is
// localized as it is composed.

namespace Game {

class LocalMailComposer {
public:
    LocalMailComposer() = delete;

    static constexpr const char* UpdateInfoMailId = "1027updateInfo";
    static constexpr const char* UpdateInfoTitleKey = "major_update_title_key";

    // Nothing when the save's last update letter is this one or the inbox holds it already.
    static void ComposeUpdateInfoMail();
};

}  // namespace Game
