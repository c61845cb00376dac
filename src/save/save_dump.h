#pragma once

// A save file as a person can read it: the BSON document as indented JSON, every key as the file
// holds it (also keys this build does not know), with the BSON types that JSON lacks in their
// extended JSON forms ({"$date": ...}, {"$numberLong": ...}, {"$binary": ...}).

#include <cstdint>
#include <span>
#include <string>

namespace Game {

class SaveDump {
public:
    // Throws InvalidDataException when the bytes are not one valid BSON document.
    static std::string ToReadableJson(std::span<const std::uint8_t> document);

    // The save as the game writes a save as JSON (the form of the test saves the build carries
    // and of the console's export), indented; keys this build does not know are left out.
    // Throws InvalidDataException when the bytes are not a readable save.
    static std::string ToGameJson(std::span<const std::uint8_t> document);
};

}  // namespace Game
