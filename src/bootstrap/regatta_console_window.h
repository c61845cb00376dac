#pragma once

// The console window "Regatta": the developer's panel for the clan race. It switches the race
// between the services' provider and the local race ("Set Provider / Clear Cache", kept under
// "bw_dev_regattaProvider"), overrides the three server ids in the developer's preferences (an
// ended edit stores the text, empty included; "Clear" deletes the key), forces a reload, shows
// and copies the season id, and acts on the race: a test score for the clan (logged "Score
// submit failed: NO CLAN!" without one), the local race's disconnection switch (written at
// once), the active mission completed, expired or deleted, the local missions limit reset, the
// services' quests moved into the past, a score change at a place of the local board, and the
// race screen. Every preference written is saved at once.
//
// The dropdown shows the provider actually running at each opening, and the rows follow it: the
// services' provider shows the submit, rewind, force-update and the leaderboard and profile rows,
// the local race the switch, the score change and the limit reset; the store row always stays.
// The three mission buttons follow the active mission at each opening. The season id follows the
// race cache's season changes while the console is open, from the cache it subscribed to.
//
// The services' calls need the services client the window is given (the host's, there only with
// a game server); without one they fail and say so.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devconsole/console_contracts.h"
#include "devconsole/custom_console_window.h"
#include "platform/runtime/event.h"
#include "platform/runtime/guid.h"
#include "regatta/regatta_records.h"

namespace Halden::DevConsole {
class ConsoleButton;
class ConsoleHorizontalLayout;
class ConsolePropertyLayout;
class ConsoleText;
class IntInputField;
class StringDropdown;
}  // namespace Halden::DevConsole

namespace Loomwork::Nakama {
class IQuillbayServicesClient;
}

namespace Game {

class RegattaConsoleWindow final : public Halden::DevConsole::CustomConsoleWindow,
                                   public Halden::DevConsole::IConsoleOpeningHandler,
                                   public Halden::DevConsole::IConsoleClosedHandler {
public:
    using ClientSource =
        std::function<std::shared_ptr<Loomwork::Nakama::IQuillbayServicesClient>()>;

    static constexpr float ButtonsWidth = 200;
    static constexpr float ButtonsWidthSmall = 100;
    static constexpr const char* LeaderboardNameKey = "bw_dev_regattaLeaderboardName";
    static constexpr const char* MissionsProfileIdKey = "bw_dev_regattaMissionsProfileID";
    static constexpr const char* StoreIdKey = "bw_dev_regattaStoreID";
    static constexpr const char* SimulateKey = "bw_dev_regattaSimulateNPS";

    explicit RegattaConsoleWindow(ClientSource client);

    void OnConsoleOpening() override;
    void OnConsoleClosed() override;

    // The rows of the local race shown, those of the services' provider hidden, or the reverse.
    void SetControlsState(bool isLocalProviderActive);

private:
    void AddProviderRows();
    void AddSeasonRow();
    void AddActionRows();
    // A row of `idName`: its stored override of `idKey` in a field and "Clear".
    std::shared_ptr<Halden::DevConsole::ConsoleHorizontalLayout>
    DrawIDBlock(const std::string& idKey, const std::string& idName);
    void OnSetProviderClicked();
    void SubmitTestScore(int score);
    void OnShiftQuestsClicked(int hours);
    void ChangeScoresBy(int diff);
    void OnSeasonChanged(Regatta::RegattaRunningState state, Runtime::Guid oldSeasonId,
                         Runtime::Guid newSeasonId, bool wasUserAbleToCompete);

    ClientSource _client;
    std::shared_ptr<Halden::DevConsole::StringDropdown> _regattaProviderDropdown;
    std::shared_ptr<Halden::DevConsole::ConsolePropertyLayout> _addTestScoreBlock;
    std::shared_ptr<Halden::DevConsole::ConsolePropertyLayout> _rewindQuestsBlock;
    std::shared_ptr<Halden::DevConsole::ConsoleHorizontalLayout> _simulateDisconnectionsToggleBlock;
    std::shared_ptr<Halden::DevConsole::ConsoleHorizontalLayout> _changeScoresBlock;
    std::vector<std::shared_ptr<Halden::DevConsole::ConsoleHorizontalLayout>> _idBlocks;
    std::shared_ptr<Halden::DevConsole::IntInputField> _changeScoresIdxInputField;
    std::shared_ptr<Halden::DevConsole::ConsoleButton> _deleteActiveMissionButton;
    std::shared_ptr<Halden::DevConsole::ConsoleButton> _completeActiveMissionButton;
    std::shared_ptr<Halden::DevConsole::ConsoleButton> _expireActiveMissionButton;
    std::shared_ptr<Halden::DevConsole::ConsoleButton> _resetMissionsLimitButton;
    std::shared_ptr<Halden::DevConsole::ConsoleButton> _forceUpdateRegattaButton;
    std::shared_ptr<Halden::DevConsole::ConsoleText> _seasonIdText;
    // The season changes of the cache subscribed to at the opening, until the closing.
    Runtime::ScopedSubscription _seasonChanged;
};

}  // namespace Game
