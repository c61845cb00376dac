/*
 * Supplies made-up player and clan names from two fixed tables of 100 entries; the synthetic
 * leaderboard takes a clan name from here for each record it invents. The tables hold views of
 * string literals, which live as long as the program, and the functions copy what they pick into
 * strings the caller owns. The choice itself is left to the shared array helper, so the single and
 * the multiple picks differ only in the overload they call.
 */
#include "social/leaderboards/test_names_collection.h"

#include "extensions/core/array_extensions.h"

namespace Game::Leaderboards {

// The array type fixes the size: an entry too many does not compile, but a missing one would leave
// an empty name at the end without an error. The first five names are combinations that the groups
// below leave out; "SilentStorm" stands in the first row, so the names starting with "Silent" go
// from "SilentWarrior" straight to "SilentPhoenix". Keep to this when editing, because the names
// have to stay distinct.
const std::array<std::string_view, 100> TestNamesCollection::Nicknames = {
    "AlphaWarrior",  "SilentStorm",   "DarkPhoenix",   "IronKnight",   "ShadowHunter",
    "AlphaStorm",    "AlphaPhoenix",  "AlphaKnight",   "AlphaHunter",  "AlphaRider",
    "AlphaWolf",     "AlphaHawk",     "AlphaBlade",    "AlphaRanger",  "AlphaFalcon",
    "AlphaTiger",    "AlphaViper",    "AlphaRaven",    "AlphaSailor",  "AlphaCaptain",
    "SilentWarrior", "SilentPhoenix", "SilentKnight",  "SilentHunter", "SilentRider",
    "SilentWolf",    "SilentHawk",    "SilentBlade",   "SilentRanger", "SilentFalcon",
    "SilentTiger",   "SilentViper",   "SilentRaven",   "SilentSailor", "SilentCaptain",
    "DarkWarrior",   "DarkStorm",     "DarkKnight",    "DarkHunter",   "DarkRider",
    "DarkWolf",      "DarkHawk",      "DarkBlade",     "DarkRanger",   "DarkFalcon",
    "DarkTiger",     "DarkViper",     "DarkRaven",     "DarkSailor",   "DarkCaptain",
    "IronWarrior",   "IronStorm",     "IronPhoenix",   "IronHunter",   "IronRider",
    "IronWolf",      "IronHawk",      "IronBlade",     "IronRanger",   "IronFalcon",
    "IronTiger",     "IronViper",     "IronRaven",     "IronSailor",   "IronCaptain",
    "ShadowWarrior", "ShadowStorm",   "ShadowPhoenix", "ShadowKnight", "ShadowRider",
    "ShadowWolf",    "ShadowHawk",    "ShadowBlade",   "ShadowRanger", "ShadowFalcon",
    "ShadowTiger",   "ShadowViper",   "ShadowRaven",   "ShadowSailor", "ShadowCaptain",
    "StormWarrior",  "StormPhoenix",  "StormKnight",   "StormHunter",  "StormRider",
    "StormWolf",     "StormHawk",     "StormBlade",    "StormRanger",  "StormFalcon",
    "StormTiger",    "StormViper",    "StormRaven",    "StormSailor",  "StormCaptain",
    "FrostWarrior",  "FrostStorm",    "FrostPhoenix",  "Fireblade",    "Nightshade"};

// Built like the nicknames, with five opening names left out of the later groups: "Iron Fist"
// comes second, so it is absent between "Iron Blades" and "Iron Flame". The apostrophe in the
// "Dragon’s" names is not an ASCII character. In UTF-8 it takes three bytes, so size() is larger
// than the number of visible characters: 15 for the 13 characters of "Dragon’s Fist".
const std::array<std::string_view, 100> TestNamesCollection::ClanNames = {
    "Shadow Blades",    "Iron Fist",         "Dragon’s Flame",   "Silent Assassins",
    "Golden Eagles",    "Shadow Fist",       "Shadow Flame",     "Shadow Assassins",
    "Shadow Eagles",    "Shadow Wolves",     "Shadow Sails",     "Shadow Guard",
    "Shadow Tide",      "Shadow Anchors",    "Shadow Raiders",   "Shadow Lions",
    "Shadow Hammers",   "Shadow Keepers",    "Shadow Foxes",     "Iron Blades",
    "Iron Flame",       "Iron Assassins",    "Iron Eagles",      "Iron Wolves",
    "Iron Sails",       "Iron Guard",        "Iron Tide",        "Iron Anchors",
    "Iron Raiders",     "Iron Lions",        "Iron Hammers",     "Iron Keepers",
    "Iron Foxes",       "Dragon’s Blades",   "Dragon’s Fist",    "Dragon’s Assassins",
    "Dragon’s Eagles",  "Dragon’s Wolves",   "Dragon’s Sails",   "Dragon’s Guard",
    "Dragon’s Tide",    "Dragon’s Anchors",  "Dragon’s Raiders", "Dragon’s Lions",
    "Dragon’s Hammers", "Dragon’s Keepers",  "Dragon’s Foxes",   "Silent Blades",
    "Silent Fist",      "Silent Flame",      "Silent Eagles",    "Silent Wolves",
    "Silent Sails",     "Silent Guard",      "Silent Tide",      "Silent Anchors",
    "Silent Raiders",   "Silent Lions",      "Silent Hammers",   "Silent Keepers",
    "Silent Foxes",     "Golden Blades",     "Golden Fist",      "Golden Flame",
    "Golden Assassins", "Golden Wolves",     "Golden Sails",     "Golden Guard",
    "Golden Tide",      "Golden Anchors",    "Golden Raiders",   "Golden Lions",
    "Golden Hammers",   "Golden Keepers",    "Golden Foxes",     "Storm Blades",
    "Storm Fist",       "Storm Flame",       "Storm Assassins",  "Storm Eagles",
    "Storm Wolves",     "Storm Sails",       "Storm Guard",      "Storm Tide",
    "Storm Anchors",    "Storm Raiders",     "Storm Lions",      "Storm Hammers",
    "Storm Keepers",    "Storm Foxes",       "Crimson Blades",   "Crimson Fist",
    "Crimson Flame",    "Crimson Assassins", "Crimson Eagles",   "Fireborn",
    "Gladiators",       "Mercenaries",       "Thunderbolts",     "Stormbringers"};

std::string TestNamesCollection::GetRandomNickname() {
    // The explicit conversion is needed because a string is not built implicitly from a
    // string_view.
    return std::string(Tarn::Extensions::ArrayExtensions::GetRandom(Nicknames));
}

std::string TestNamesCollection::GetRandomClanName() {
    return std::string(Tarn::Extensions::ArrayExtensions::GetRandom(ClanNames));
}

// The count is a wish, not a promise: without duplicates, 150 gives the 100 names of the table, so
// callers should use the size of the result.
std::vector<std::string> TestNamesCollection::GetRandomNicknames(int count,
                                                                 bool getMaxWithDuplicates) {
    // The picks are kept in a named variable so that begin and end below belong to the same
    // container.
    auto picked =
        Tarn::Extensions::ArrayExtensions::GetRandom(Nicknames, count, getMaxWithDuplicates);
    return {picked.begin(), picked.end()};
}

// With the duplicates flag set, a count above the table size is met in full: 150 gives the 100
// names in table order, then 50 more picks. A caller that needs a random order for the first 100
// has to shuffle them itself.
std::vector<std::string> TestNamesCollection::GetRandomClanNames(int count,
                                                                 bool getMaxWithDuplicates) {
    auto picked =
        Tarn::Extensions::ArrayExtensions::GetRandom(ClanNames, count, getMaxWithDuplicates);
    // The iterators select the vector's range constructor, which makes an owned string from each
    // pick and keeps their order.
    return {picked.begin(), picked.end()};
}

}  // namespace Game::Leaderboards
