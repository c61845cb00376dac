/*
 * Builds the query text that goes with a storage write. The constructor copies the publisher's
 * settings once, so later changes to them do not reach an object already made, and ToQueryString
 * turns the copy into escaped pairs.
 */
#include "platform/gameserver/qbs_api_write_storage_objects_request.h"

#include <utility>
#include <vector>

#include "platform/gameserver/i_quillbay_services.h"
#include "platform/runtime/uri_escape.h"

namespace Nakama {

QBSApiWriteStorageObjectsRequest::QBSApiWriteStorageObjectsRequest() {
    const std::shared_ptr<IQuillbayServices>& services = QBSInject::Services();
    // Without services the texts stay unset and the numbers 0, which gives
    // "idfa=&device_id=&app_key=&build_version=&level=0&ptime=0".
    if (!services) {
        return;
    }
    IDFA = services->Idfa();
    DeviceId = services->DeviceId();
    AppKey = services->AppKey();
    BuildVersion = services->AppVersion();
    Level = services->GetLevel();
    PTime = services->GetPlayingTime();
}

std::string QBSApiWriteStorageObjectsRequest::ToQueryString() const {
    const std::vector<std::pair<const char*, std::string>> pairs = {
        {"idfa", IDFA.value_or("")},      {"device_id", DeviceId.value_or("")},
        {"app_key", AppKey.value_or("")}, {"build_version", BuildVersion.value_or("")},
        {"level", std::to_string(Level)}, {"ptime", std::to_string(PTime)},
    };
    std::string query;
    for (const auto& [name, value] : pairs) {
        // No separator before the first pair, when the query is still empty.
        if (!query.empty()) {
            query += '&';
        }
        query += Runtime::EscapeDataString(name) + "=" + Runtime::EscapeDataString(value);
    }
    return query;
}

}  // namespace Nakama
