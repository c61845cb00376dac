#pragma once

// The audio service's named accessor: AudioService::Instance(), the service registered for
// IAudioService in the attached host's container (a wrapper of the sound manager, or a stub).

#include "extensions/sound/i_audio_service.h"
#include "host/app_host/service_singleton.h"

namespace Loomwork {

class AudioService : public Halden::Ioc::ServiceSingleton<IAudioService> {};

}  // namespace Loomwork
