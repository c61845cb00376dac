/*
 * Turns a medal's text keys and received date into the strings the medal screens show, falling
 * back to plain keys while localization is not ready.
 */
#include "social/screens/medal_texts.h"

#include <fmt/format.h>

#include "platform/engine/ref.h"
#include "settings/medals_settings.h"
#include "social/medal.h"
#include "social/medals_manager.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

std::string LocalizedMedalText(const std::string& key) {
    const auto& service = Loomwork::Localization::LocalizationService::SharedInstance();
    if (!service || !service->IsReady()) {
        return key;
    }
    return service->GetLocalizedString(key);
}

std::string MedalReceivedLine(const Medal& medal) {
    std::string reason;
    if (const Engine::Ref<MedalsManager> manager = MedalsManager::Instance();
        manager && manager->Settings() != nullptr) {
        reason = LocalizedMedalText(manager->Settings()->ReasonKey());
    }
    const Runtime::DateTime received = medal.ReceivedDate();
    // For 3 July 2026 the date reads 07/03/2026, month first and padded with zeros. Without a
    // manager or settings the reason is empty and the line starts with the space.
    return reason
           + fmt::format(" <color=#117be7>{:02}/{:02}/{:04}</color>", received.Month(),
                         received.Day(), received.Year());
}

}  // namespace Game
