#pragma once

// The publisher's settings as the client library reads them: the keys and versions every web
// call carries and the player's figures every storage write reports. QBSInject holds them once
// the publisher's services are initialised; until then web calls carry no publisher headers and
// storage writes report empty values.

#include <memory>
#include <string>

namespace Nakama {

class IQuillbayServices {
public:
    virtual ~IQuillbayServices() = default;

    virtual const std::string& AppKey() const = 0;
    virtual const std::string& ServerKey() const = 0;
    virtual const std::string& AppVersion() const = 0;
    virtual const std::string& SdkVersion() const = 0;
    virtual const std::string& DeviceId() const = 0;
    // Empty when there is none.
    virtual const std::string& Idfa() const = 0;
    virtual int GetPlayingTime() const = 0;
    virtual int GetLevel() const = 0;
};

// Main thread only; cleared by the process reset.
class QBSInject {
public:
    static const std::shared_ptr<IQuillbayServices>& Services();
    static void SetServices(std::shared_ptr<IQuillbayServices> services);
};

}  // namespace Nakama
