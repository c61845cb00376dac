#pragma once

// The options of the game runner and of the tools (save-dump, make-unicode-table), parsed in one
// small file so that the command-line library stays out of the programs' own files.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Game {

struct GameOptions {
    bool failStartup = false;
    // Print which class answers each hook of the shipped composition, then exit.
    bool seams = false;
    // Empty: the folder found beside the executable or in the working tree.
    std::string assetsFolder;
    // Empty: the user's persistent data folder.
    std::string dataFolder;
    // Empty: no time server; the game clock keeps the device's time.
    std::string timeServerHost;
    // Set: the player's name stored in the save once the start-up is done.
    std::optional<std::string> playerName;
    // Set: the run's clock starts this many seconds after the last run stopped.
    std::optional<double> awaySeconds;
    // Set: the screen's width and height in pixels (1080 x 1920 otherwise).
    std::optional<std::pair<int, int>> screenSize;
    // Set: the run's clock starts here (nanoseconds since the epoch) rather than at the later of
    // the system's time and where the last run stopped.
    std::optional<std::int64_t> startTime;
    // Set: every random source of the game starts from this seed.
    std::optional<std::uint64_t> seed;
    // Set: the scripted player plays this script instead of the runner's scripted steps.
    std::string scriptFile;
    // Set: the script's run ends at this frame without the quit path, as a kill would end it.
    std::optional<std::int64_t> killAtFrame;
    // Set: "Release", "Staging" or "Development", stamped over the built-in settings' build
    // configuration as a build pipeline would (the developer console needs Development).
    std::optional<std::string> buildConfiguration;
    // Set: the version the device reports for the installed game ("0.2.0"), as a newer or older
    // build would.
    std::string appVersion;
    // How much the headless front end prints (front_end.h): 0 quiet, 1 normal, 2 verbose.
    int frontEndDetail = 1;
    // The front end also prints every call the publisher SDK's native stand-in receives.
    bool analytics = false;
    // The front end also prints each effect the sound manager plays, with its duck type.
    bool feedback = false;
    // The front end also prints the HUD widgets' changes (the inventory counter, the store badge).
    bool hud = false;
    // Set: once started, the publisher SDK receives this file as a new remote configuration.
    std::string remoteConfigFile;
    // Set: the device's language as the publisher SDK reports it ("de", "pt_br").
    std::string deviceLanguage;
    // Set: the device's unique identifier as the platform reports it; none: not available.
    std::string deviceId;
    // The publisher SDK reports that privacy-consent rules apply on this device.
    bool privacyRules = false;
    // Set: the platform stops reporting a network route this many seconds after the start-up.
    std::optional<float> networkLostAfter;
    // Set: the publisher's promo host that cross-promotion asks ("http://127.0.0.1:8080").
    std::string promoHost;
    // Set: the game server the publisher's services client signs in to: scheme and host
    // ("http://127.0.0.1"), and the port.
    std::optional<std::pair<std::string, int>> gameServer;
    // Set: the publisher's live server answers payer predictions with this probability.
    std::optional<float> payerProbability;
    // Set: the publisher's live server answers that the player has spent this many dollars.
    std::optional<float> payerSpends;
    // The offer-wall vendor's service answers the SDK's connection (off: it never connects).
    bool offerWall = false;
    // The support endpoint of this run; empty: support is off.
    std::string supportEndpoint;
    // Set: the support page gives this ticket, and the runner presses the splash's support
    // button during the start-up.
    std::string supportTicket;
    // Set: the one network-time server (host and port, 123 unless given) that the date-time
    // service asks in place of its two public hosts; an empty host ("off") asks none.
    std::optional<std::pair<std::string, int>> ntpServer;
};

struct GameServerStandinOptions {
    // The JSON state the server starts with (keys, configurations, leaderboards, offers,
    // letters); none: empty.
    std::string stateFile;
    // Where the server writes its port once it listens.
    std::string portFile;  // required
    // Set: a support endpoint listens too, its port written here.
    std::string supportPortFile;
};

struct SaveDumpOptions {
    // Empty: the game's current save.
    std::string file;
    // The game's own JSON form instead of the file's BSON shown as JSON.
    bool gameJson = false;
};

struct UnicodeTableOptions {
    std::string input = "/usr/share/unicode/UnicodeData.txt";
    std::string output;  // required
};

// Fill `options` from the command line. When the program should end at once (after --help, or
// a usage error, which is printed) they return its exit code.
std::optional<int> ParseCommandLine(int argc, char** argv, GameOptions& options);
std::optional<int> ParseCommandLine(int argc, char** argv, SaveDumpOptions& options);
std::optional<int> ParseCommandLine(int argc, char** argv, UnicodeTableOptions& options);
std::optional<int> ParseCommandLine(int argc, char** argv, GameServerStandinOptions& options);

}  // namespace Game
