#pragma once

// The end user's privacy consent as the engine passes it on to its services: one status per
// intent (ads, analytics), unspecified until the game records an answer.

#include <cstdint>

namespace Engine {

enum class ConsentStatus : std::uint8_t {
    Unspecified = 0,
    Granted = 1,
    Denied = 2,
};

struct ConsentRecord {
    ConsentStatus adsIntent = ConsentStatus::Unspecified;
    ConsentStatus analyticsIntent = ConsentStatus::Unspecified;

    bool operator==(const ConsentRecord&) const = default;
};

class EndUserConsent {
public:
    static ConsentRecord GetConsentRecord();
    static void SetConsentRecord(const ConsentRecord& record);
};

}  // namespace Engine
