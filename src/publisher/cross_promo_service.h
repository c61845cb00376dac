#pragma once

// Cross-promotion: a short video of another of the publisher's apps in a promo box, which sends
// the player to that app when tapped. Started once the SDK is Done (CrossPromo::Init), it asks
// the publisher's promo endpoint (the promo host's "promo/v1") for the promoted apps, keeps their
// video creatives in the persistent data folder ("crosspromo_<id>.mp4"), and reports what it got,
// cached, showed and what was clicked as SDK events ("cross_*"). One request per process: a
// failed one leaves the service uninitialised until the next start.
//
// What comes from the server is not trusted: an external id must be a plain file-name part, a
// creative is written whole or not at all and at most kMaxCreativeBytes, and only http and https
// addresses are opened. Without a promo host the service does not start.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/video_player.h"

namespace QuillKitInternal {

struct CrossPromoResponseLine {
    std::string ExternalId;
    std::string AppTitle;
    std::string AppStoreId;
    std::string AppScheme;
    std::string ClickUrl;
    std::string ImpressionUrl;
    std::string ResultUrl;
    std::string CreativeText;
    std::string CreativeButton;
    std::string CreativeType;
    std::string CreativeUrl;
    bool HasCatalog = false;
    std::string CatalogParams;

    bool WasLoaded = false;
    bool WasInstalled = false;

    // "crosspromo_" + id, with ".mp4" for a video.
    [[nodiscard]] std::string LocalFileName() const;
};

class CrossPromoService {
public:
    static constexpr const char* kFilePrefix = "crosspromo_";
    static constexpr const char* kOldFilePrefix = "quillpromo_";
    static constexpr std::size_t kMaxCreativeBytes = 16 * 1024 * 1024;
    static constexpr int kRequestTimeoutMilliseconds = 3000;
    static constexpr int kImpressionTimeoutMilliseconds = 5000;
    // A click request that hangs must not leave the box dead for the run.
    static constexpr int kClickTimeoutMilliseconds = 5000;
    static constexpr const char* kClickIdAlphabet =
        "0123456789qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM";

    // The promo host ("http://127.0.0.1:8080"; empty: no cross-promotion) and the store page
    // that a line's store id is appended to. The SDK's assets give both; a runner names its own
    // promo host.
    static void SetPromoHost(std::string host);
    static const std::string& PromoHost();
    static void SetStorePageAddress(std::string address);

    // The first call starts the start-up routine; later ones are logged and do nothing.
    static void Init();

    [[nodiscard]] static bool IsInitialized();
    // Initialised, not premium, and a line whose creative is cached and whose app is not
    // installed.
    [[nodiscard]] static bool IsAvailable();
    [[nodiscard]] static const std::vector<CrossPromoResponseLine>& Lines();

    // The next line's video in the box, when one is available.
    static void Show(Engine::Ref<Engine::SceneObject> promoBox,
                     Engine::Ref<Engine::UI::Button> button,
                     Engine::Ref<Engine::VideoPlayer> videoPlayer);
    static void Hide();
    // The box's tap: one at a time, to the line's click address, then its result address.
    static void Click();
    static void OnVideoPlayerError(Engine::VideoPlayer& player, const std::string& message);

    // The request address with its query, in the endpoint's order, every value escaped.
    [[nodiscard]] static std::string RequestUrl();
};

}  // namespace QuillKitInternal
