/*
 * Shows and hides a promo by one of two routes, picked by whether the remote config holds a
 * non-empty "inplay_id": messages to the bridge, or CrossPromoService with its video player. Init,
 * Show and Hide each ask the config again.
 */
#include "publisher/cross_promo.h"

#include "platform/runtime/console.h"
#include "publisher/cross_promo_service.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_bridge.h"

namespace QuillKitInternal {

bool CrossPromo::InPlayConfigured() {
    return !QuillKit::remoteConfig().AdsSettingText("inplay_id").empty();
}

void CrossPromo::Init() {
    // The service is not set up here when the bridge route is configured.
    if (InPlayConfigured()) {
        return;
    }
    CrossPromoService::Init();
}

void CrossPromo::Awake() {
    SceneObject()->SetActive(false);
}

void CrossPromo::OnEnable() {
    if (_videoPlayer) {
        _playerError =
            _videoPlayer->ErrorReceived.Subscribe(&CrossPromoService::OnVideoPlayerError);
    }
}

void CrossPromo::OnDisable() {
    // Ends the subscription made in OnEnable, which makes a new one next time.
    _playerError.Reset();
}

void CrossPromo::Show() {
    const bool inPlay = InPlayConfigured();
    for (const auto& part : {_inPlayImage, _inPlayText}) {
        if (part) {
            part->SetActive(inPlay);
        }
    }
    if (inPlay) {
        // Without a rectangle, four zeros are sent; the casts drop any fraction.
        const Engine::Rect area = _promoRect ? _promoRect->Rect() : Engine::Rect{};
        QKBridgeManager::Post("showInPlay",
                              {static_cast<int>(area.x), static_cast<int>(area.y),
                               static_cast<int>(area.width), static_cast<int>(area.height)});
        return;
    }
    Runtime::Console::LogWarning("[QKPromo] InPlay disabled by config.");
    CrossPromoService::Show(SceneObject(), _button, _videoPlayer);
}

void CrossPromo::Hide() {
    if (InPlayConfigured()) {
        QKBridgeManager::Post("hideInPlay");
        return;
    }
    CrossPromoService::Hide();
}

}  // namespace QuillKitInternal
