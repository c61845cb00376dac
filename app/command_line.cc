/*
 * Turns argv into the option structs of several programs. Each ParseCommandLine overload builds a
 * local CLI::App, binds its options to fields of the caller's struct and hands the app to Parse,
 * which runs the parsing and turns its errors into an exit code. Durations, screen sizes and UTC
 * times go through small parsers that give none for bad input; the same parser serves as the
 * option's check and in its callback. CLI11 runs the check first, so such a callback stores a
 * value already known to parse. An option that isn't given leaves its field at the struct's
 * default.
 */
#include "app/command_line.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/runtime/date_time.h"

namespace Game {

namespace {

// An option's check that takes 1 to `maxLength` characters of `allowed`, else names `expected`.
std::function<std::string(const std::string&)>
CharactersCheck(std::size_t maxLength, std::string allowed, std::string expected) {
    // Copies the limit, the character set and the message, since CLI11 calls the lambda during
    // parsing, when this function's parameters are long gone.
    return [=](const std::string& text) {
        // Empty text needs its own test: find_first_not_of finds no bad character in it, so it
        // would pass otherwise.
        const bool valid = !text.empty() && text.size() <= maxLength
                           && text.find_first_not_of(allowed) == std::string::npos;
        // CLI11 takes an empty string from a check as a pass and anything else as the error
        // message to print.
        return valid ? std::string() : expected;
    };
}

// A plain character pointer, so callers wrap it in std::string before they append their extra
// characters with +.
constexpr const char* kLettersAndDigits =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// "365d", "2h", "90m", "30s": seconds; none for anything else.
std::optional<double> ParseDuration(const std::string& text) {
    // One digit and a unit are the least that can be valid; the test also keeps back() below off
    // an empty string.
    if (text.size() < 2) {
        return std::nullopt;
    }
    double unit = 0;
    switch (text.back()) {
    case 'd':
        unit = 86400;
        break;
    case 'h':
        unit = 3600;
        break;
    case 'm':
        unit = 60;
        break;
    case 's':
        unit = 1;
        break;
    default:
        return std::nullopt;
    }
    // Only the last character is the unit. "1d2h" therefore leaves "1d2" here, which the test of
    // `used` turns down.
    const std::string number = text.substr(0, text.size() - 1);
    std::size_t used = 0;
    double value = 0;
    try {
        // stod takes fractions and exponents too, so "1.5h" gives 5400 seconds. It stops at the
        // first character it can't use and reports in `used` how far it got.
        value = std::stod(number, &used);
    } catch (const std::exception&) {
        // stod throws both when there is no number, as in "xd", and when the number is too large
        // for a double, as in "1e999d".
        return std::nullopt;
    }
    // A century at most: the run's clock counts nanoseconds in 64 bits.
    constexpr double kMostSeconds = 36500.0 * 86400;
    // The comparisons are written negated because stod also reads "nan", and every comparison with
    // NaN is false: `value < 0` would let it through. Infinity fails the upper limit. "36500d" is
    // 3153600000 seconds and just passes; "36501d" gives none.
    if (used != number.size() || !(value >= 0) || !(value * unit <= kMostSeconds)) {
        return std::nullopt;
    }
    // "90m" arrives here as 90 with a unit of 60 and gives 5400.
    return value * unit;
}

// "1080x2340": two positive whole numbers.
std::optional<std::pair<int, int>> ParseScreenSize(const std::string& text) {
    // Splits at the first 'x'. "10x20x30" leaves "20x30" as the height, and the digit test below
    // rejects it.
    const auto separator = text.find('x');
    if (separator == std::string::npos) {
        return std::nullopt;
    }
    const auto number = [](const std::string& part) -> std::optional<int> {
        // Five digits reach 99999 at most, so stoi can neither overflow nor throw. The digit test
        // keeps out the signs and leading spaces that stoi would accept.
        if (part.empty() || part.size() > 5
            || part.find_first_not_of("0123456789") != std::string::npos) {
            return std::nullopt;
        }
        const int value = std::stoi(part);
        // Zero passes the digit test but is no usable size, so "0x600" gives none.
        return value > 0 ? std::optional<int>(value) : std::nullopt;
    };
    const auto width = number(text.substr(0, separator));
    const auto height = number(text.substr(separator + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    return std::pair{*width, *height};
}

// "2027-01-01T00:00:00Z": nanoseconds since the epoch; none for a time without its "Z".
std::optional<std::int64_t> ParseUtcTime(const std::string& text) {
    const std::optional<Runtime::DateTime> time = Runtime::DateTime::TryParseRoundTrip(text);
    // The order matters: back() is read only for text that has already parsed as a time.
    if (!time || text.back() != 'Z') {
        return std::nullopt;
    }
    // A tick is 100 nanoseconds. One second past the epoch is 10000000 ticks and gives 1000000000;
    // the start of 2027 gives 1798761600000000000.
    return (time->Ticks() - Runtime::DateTime::UnixEpochTicks) * 100;
}

// The one place where parsing errors are caught, including a ValidationError thrown by an option's
// callback, which derives from ParseError.
std::optional<int> Parse(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports --help as an exception too; exit() prints the help or the error and
        // returns the code. For --help that is 0, so callers must test whether the optional is
        // set, not whether its value is nonzero.
        return app.exit(error);
    }
    return std::nullopt;
}

}  // namespace

// Options write straight into `options` while the parse runs, so a parse that fails midway can
// leave some fields already filled; a caller that gets an exit code shouldn't rely on them.
// Registration order matters in two places: --away comes before --start-time, which excludes it,
// and --script comes before --kill-at-frame, which needs it.
std::optional<int> ParseCommandLine(int argc, char** argv, GameOptions& options) {
    CLI::App app{"Island adventure game, headless: starts every service, loads or creates the "
                 "player save, then quits through the application's quit path, which saves."};
    app.add_option("--assets", options.assetsFolder,
                   "The folder of the built-in assets, which holds settings/ (default: the "
                   "assets folder beside the executable or above it, else in the working folder "
                   "or above it)")
        ->type_name("DIR");
    app.add_option("--data", options.dataFolder,
                   "The folder of the player save and preferences (default: "
                   "$XDG_DATA_HOME/island-game, or ~/.local/share/island-game)")
        ->type_name("DIR");
    app.add_option("--player-name", options.playerName,
                   "Once started, store this player name in the save (to see a change reach the "
                   "file)")
        ->type_name("NAME");
    app.add_option(
           "--time-server", options.timeServerHost,
           "The host of the publisher's runtime endpoint that the game clock asks for the "
           "time over HTTPS, and the date-time service's web time (default: none; the clock "
           "keeps the device's time)")
        ->type_name("HOST");
    // The pointer is kept so that --start-time can exclude this option: both set where the run's
    // clock starts, and only one can win.
    auto* away =
        app.add_option_function<std::string>(
               "--away",
               [&options](const std::string& text) { options.awaySeconds = ParseDuration(text); },
               "Start the run's clock this long (365d, 2h, 90m, 30s) after the last run in the "
               "data folder stopped, as if the player had been away so long, to see what the "
               "game credits for the time away")
            ->type_name("DURATION")
            ->check([](const std::string& text) {
                // Tests the same text with the same parser as the callback, so `awaySeconds` is
                // set whenever the callback has run.
                return ParseDuration(text) ? std::string()
                                           : "a number followed by d, h, m or s, at most 36500d";
            });
    app.add_option_function<std::string>(
           "--screen",
           [&options](const std::string& text) { options.screenSize = ParseScreenSize(text); },
           "The screen's size in pixels (default 1080x1920), to see how the game camera fits its "
           "view to the screen's shape")
        ->type_name("WIDTHxHEIGHT")
        ->check([](const std::string& text) {
            return ParseScreenSize(text) ? std::string() : "two positive numbers as 1080x2340";
        });
    // excludes() works in both directions in CLI11, so giving --away and --start-time together is
    // an error in either order.
    app.add_option_function<std::string>(
           "--start-time",
           [&options](const std::string& text) { options.startTime = ParseUtcTime(text); },
           "Start the run's clock at this UTC time (2027-01-01T00:00:00Z) rather than at the later "
           "of the system's time and where the last run stopped; with --seed, two runs write the "
           "same save")
        ->type_name("TIME")
        ->check([](const std::string& text) {
            return ParseUtcTime(text) ? std::string() : "a UTC time as 2027-01-01T00:00:00Z";
        })
        ->excludes(away);
    // The field is an optional, so `--seed 0` is a real seed and differs from giving none.
    app.add_option("--seed", options.seed,
                   "Start every random source of the game from this number, so that a run repeats "
                   "itself")
        ->type_name("NUMBER");
    app.add_option("--script", options.scriptFile,
                   "Play this script of goals and waypoints through the game's input, printing "
                   "each step and a summary, instead of the runner's scripted steps")
        ->type_name("FILE")
        ->check(CLI::ExistingFile);
    // needs() looks "--script" up by name at once and throws if that option isn't registered yet,
    // so this has to stay below it. The need goes one way: --script works without --kill-at-frame.
    app.add_option("--kill-at-frame", options.killAtFrame,
                   "With --script, end the process at this frame of the script without quitting, "
                   "as a kill would, to see what the next run finds on disk")
        ->type_name("FRAME")
        ->needs("--script");
    // The two callbacks store 0 and 2, the positions of Quiet and Verbose in FrontEndDetail. With
    // neither flag the struct's 1, Normal, stands.
    auto* quiet = app.add_flag_callback(
        "--quiet", [&options] { options.frontEndDetail = 0; },
        "Print only the script's goals and the game's own log, not what the player sees");
    app.add_flag_callback(
           "--verbose", [&options] { options.frontEndDetail = 2; },
           "Print also what the player sees change every frame or two")
        ->excludes(quiet);
    app.add_flag("--analytics", options.analytics,
                 "Print every call the publisher SDK's native stand-in receives, with all its "
                 "arguments (\"analytics: qk_version_engine 2026082500 0 0 0 | | |\")");
    app.add_flag("--feedback", options.feedback,
                 "Print each sound the sound manager plays, with its clip and duck type "
                 "(\"Feedback: WoodHit1 (None)\")");
    app.add_flag("--hud", options.hud,
                 "Print the HUD widgets' changes: the inventory button's counter and shakes, the "
                 "store button's badge, the workers label (\"Inventory: 12 / 40.\")");
    app.add_option("--remote-config", options.remoteConfigFile,
                   "Once started, hand the publisher SDK this file as a new remote configuration, "
                   "as its server would, to see the game apply it again")
        ->type_name("FILE")
        ->check(CLI::ExistingFile);
    // The check allows 1 to 16 characters, so an empty code is an error; leaving the option out is
    // the way to have no language set.
    app.add_option("--device-language", options.deviceLanguage,
                   "Run on a device set to this language, as the publisher SDK reports it (de, "
                   "pt_br), to see the game's texts and language follow it")
        ->type_name("CODE")
        ->check(CharactersCheck(16, std::string(kLettersAndDigits) + "_-",
                                "letters, digits, \"_\" and \"-\", as de or pt_br"));
    app.add_option("--device-id", options.deviceId,
                   "Run on a device whose platform reports this unique identifier, as the device "
                   "an older build played on would, to sign in as that device's player")
        ->type_name("ID")
        ->check(CharactersCheck(64, std::string(kLettersAndDigits) + "-",
                                "letters, digits and \"-\", at most 64"));
    app.add_flag("--privacy-rules", options.privacyRules,
                 "Run on a device where privacy-consent rules apply, as the publisher SDK "
                 "reports it, to see the settings offer withdrawing the consent");
    // CLI::Range includes both ends: 0 is accepted, and 86400 is one day in seconds.
    app.add_option("--network-lost-after", options.networkLostAfter,
                   "Run on a device that loses its network route this many seconds after the "
                   "start-up, to see the game's no-connection notices")
        ->type_name("SECONDS")
        ->check(CLI::Range(0.0f, 86400.0f));
    app.add_option("--promo-host", options.promoHost,
                   "Run cross-promotion against this promo host (the project's own promo server, "
                   "app/testdata/promo_server.py) instead of the built-in none")
        ->type_name("URL")
        ->check([](const std::string& url) {
            return url.starts_with("http://") || url.starts_with("https://")
                       ? std::string()
                       : "an http:// or https:// address";
        });
    // IsMember compares exactly as well: "staging" in lower case is an error.
    app.add_option("--build-configuration", options.buildConfiguration,
                   "Run as this build configuration instead of the built-in settings' own")
        ->check(CLI::IsMember({"Release", "Staging", "Development"}));
    app.add_option("--app-version", options.appVersion,
                   "Run as this version of the game (MAJOR.MINOR.BUILD), as a newer or older "
                   "build installed on the device would, to see a save another build wrote")
        ->type_name("VERSION")
        ->check([](const std::string& version) {
            const bool valid = !version.empty() && version.size() <= 32
                               && version.find_first_not_of("0123456789.") == std::string::npos;
            return valid ? std::string() : "digits and dots, as 0.2.0";
        });
    // Splitting and checking happen together in the callback here, so a bad address is reported by
    // throwing rather than through a check.
    app.add_option_function<std::string>(
           "--game-server",
           [&options](const std::string& url) {
               const std::size_t scheme = url.find("://");
               const std::size_t colon = url.rfind(':');
               const std::string port =
                   colon == std::string::npos ? std::string() : url.substr(colon + 1);
               // `colon > scheme + 3` demands a host of at least one character and rejects an
               // address without a port, whose last colon belongs to the scheme. It must come
               // before the substr, whose length would wrap round otherwise. A path after the
               // port, as in ":8080/", fails the digit test.
               const bool valid =
                   (url.starts_with("http://") || url.starts_with("https://")) && colon > scheme + 3
                   && !port.empty() && port.size() <= 5
                   && std::ranges::all_of(port, [](char c) { return c >= '0' && c <= '9'; })
                   && url.substr(scheme + 3, colon - scheme - 3).find_first_of("/?#@ ")
                          == std::string::npos;
               // stoi runs only on text that `valid` has shown to be one to five digits, so it
               // can't throw. Five digits still reach 99999, hence the separate range test.
               if (!valid || std::stoi(port) < 1 || std::stoi(port) > 65535) {
                   throw CLI::ValidationError("--game-server",
                                              "expected http://HOST:PORT or https://HOST:PORT");
               }
               options.gameServer.emplace(url.substr(0, colon), std::stoi(port));
           },
           "Sign in to this game server at start (the project's own game-server-standin) through "
           "the publisher's services client")
        ->type_name("URL");
    // Both ends count, so 0 and 1 are valid answers, and since the field is an optional, 0 differs
    // from leaving the option out.
    app.add_option("--payer-probability", options.payerProbability,
                   "Let the publisher's live server answer payer predictions with this probability")
        ->check(CLI::Range(0.0f, 1.0f));
    app.add_option("--payer-spends", options.payerSpends,
                   "Let the publisher's live server answer that the player has spent this many "
                   "dollars")
        ->check(CLI::Range(0.0f, 1000000.0f));
    app.add_flag("--offer-wall", options.offerWall,
                 "Let the offer-wall vendor's service answer the SDK, which connects (off: the "
                 "SDK never connects)");
    app.add_option("--support-endpoint", options.supportEndpoint,
                   "Send support tickets to this endpoint (the project's own game-server-standin "
                   "with --support-port-file)")
        ->type_name("URL")
        ->check([](const std::string& url) {
            return url.starts_with("http://") || url.starts_with("https://")
                       ? std::string()
                       : std::string("expected an http:// or https:// address");
        });
    app.add_option("--support-ticket", options.supportTicket,
                   "The ticket the publisher's support page gives; the runner presses the splash's "
                   "support button during the start-up")
        ->type_name("ID");
    app.add_option_function<std::string>(
           "--ntp-server",
           [&options](const std::string& text) {
               // "off" sets the optional with an empty host, which is not the same as leaving it
               // unset. The test below refuses an empty host, so ":123" can't be mistaken for
               // "off".
               if (text == "off") {
                   options.ntpServer.emplace(std::string(), 0);
                   return;
               }
               const std::size_t colon = text.rfind(':');
               // Without a colon, `colon` is npos and substr takes the whole text as the host; the
               // port is then 123. "localhost:" has a colon but an empty port, and is an error.
               const std::string host = text.substr(0, colon);
               const std::string port =
                   colon == std::string::npos ? std::string("123") : text.substr(colon + 1);
               const bool valid =
                   !host.empty() && host.find_first_of("/?#@ ") == std::string::npos
                   && !port.empty() && port.size() <= 5
                   && std::ranges::all_of(port, [](char c) { return c >= '0' && c <= '9'; });
               // As for the game server, `valid` guards stoi, and the range test turns away 0 and
               // numbers above 65535.
               if (!valid || std::stoi(port) < 1 || std::stoi(port) > 65535) {
                   throw CLI::ValidationError("--ntp-server", "expected HOST or HOST:PORT");
               }
               options.ntpServer.emplace(host, std::stoi(port));
           },
           "Ask this network-time server (a local responder) in place of the date-time "
           "service's two public hosts; \"off\" asks none, as on a device without network")
        ->type_name("HOST[:PORT]|off");
    app.add_flag("--fail-startup", options.failStartup,
                 "Add a start-up action that fails, to see how a failed start-up ends");
    app.add_flag("--seams", options.seams,
                 "Print which class answers each hook of the game's seams, then exit");
    return Parse(app, argc, argv);
}

std::optional<int> ParseCommandLine(int argc, char** argv, SaveDumpOptions& options) {
    CLI::App app{"Prints a player save file as readable JSON."};
    // A name without dashes makes this a positional argument. It isn't required, so `file` stays
    // empty when it is missing.
    app.add_option("file", options.file, "The save file (default: the game's current save)");
    app.add_flag(
        "--game-json", options.gameJson,
        "Print the save as the game writes it as JSON (the form of the build's test saves)");
    return Parse(app, argc, argv);
}

std::optional<int> ParseCommandLine(int argc, char** argv, GameServerStandinOptions& options) {
    CLI::App app{"The project's own game server on 127.0.0.1, for the runner's scripts."};
    app.add_option("--state", options.stateFile, "The JSON state the server starts with")
        ->check(CLI::ExistingFile);
    // Parsing fails if this is missing. The file needn't exist, as the server writes it; --state,
    // which is read, must exist.
    app.add_option("--port-file", options.portFile, "Where the server writes its port")->required();
    app.add_option("--support-port-file", options.supportPortFile,
                   "Serve a support endpoint too and write its port here");
    return Parse(app, argc, argv);
}

std::optional<int> ParseCommandLine(int argc, char** argv, UnicodeTableOptions& options) {
    CLI::App app("Writes the right-to-left table of the built-in resources from UnicodeData.txt");
    // The check runs only on a path that was given; the default path in UnicodeTableOptions
    // doesn't pass through it.
    app.add_option("--input", options.input, "UnicodeData.txt of the Unicode Character Database")
        ->check(CLI::ExistingFile);
    app.add_option("--output", options.output, "The table to write")->required();
    return Parse(app, argc, argv);
}

}  // namespace Game
