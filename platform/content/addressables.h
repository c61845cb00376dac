#pragma once

// A stand-in of the downloadable-content system, for a machine without it.
//
// - Content made in code is registered by address and loads at the next pump of the main-thread
//   context; every load gives a handle that holds the asset until it is released:
//
//       Content::Addressables::Register("Music/Boss", [] { return MakeClip(); });
//       auto handle = Content::Addressables::LoadAssetAsync("Music/Boss");
//       ... once handle.IsDone(): handle.Status(), handle.Result() ...
//       Content::Addressables::Release(handle);
//
// - Catalogue entries load once their groups are in the cache folder, from the content their
//   group's bundle carries (content_catalog.h): as a template object held in the engine's own
//   scene until its last handle is released, or as a scene, unloaded through UnloadSceneAsync.
//
// - Downloadable content is listed by the catalogue "catalog.json" of the content location (a
//   folder standing for the content server; content_catalog.h has its form). Initialisation
//   reads it; size queries answer the bytes of the groups a key needs that are not in the cache
//   folder yet; downloads copy those groups into the cache folder, a slice of bytes per pump, so
//   progress is real. A download needs the network (Engine::InternetReachability).
//
// Every operation gives a handle (async_operation_handle.h) that the caller releases, unless it
// asked for auto-release; LiveOperationCount() lets tests prove that nothing is left. Test
// controls that script failures and speeds are in AddressablesTesting. Main thread only.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/async_operation_handle.h"
#include "platform/content/content_catalog.h"
#include "platform/content/content_key.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"

namespace Content {

// The folder downloads are written to.
struct CacheInfo {
    bool Valid = false;
    std::int64_t MaximumAvailableStorageSpace = 0;
    std::int64_t SpaceFree = 0;
    std::int64_t SpaceOccupied = 0;
};

// A loaded catalogue and the keys it lists.
struct ResourceLocator {
    std::string TypeName;
    std::string LocatorId;
    std::vector<std::string> Keys;
};

// What a scene load gives: the scene it loaded.
struct SceneInstance {
    Engine::Scene Scene;
};

using SceneOperationHandle = AsyncOperationHandleOf<SceneInstance>;

class Addressables {
public:
    using Factory = std::function<std::shared_ptr<Engine::Object>()>;

    Addressables() = delete;

    // Makes content loadable at `address` (again: replaces it). The factory runs once, at the
    // first load while no handle holds the asset. A registered address needs no download.
    static void Register(const std::string& address, Factory factory);

    // Loads content registered at the key, or the catalogue entry with that key or id (a
    // reference: its id). Fails for a key nothing lists, for an entry whose groups are not in the
    // cache folder, and for a bundle without the entry's content.
    static AsyncOperationHandle LoadAssetAsync(const Key& key);
    static AsyncOperationHandle LoadAssetAsync(const std::string& address);

    // The reference's own load: the reference keeps the handle and, once it succeeded, the
    // asset. A load through the reference that is running or done is returned again.
    static AsyncOperationHandle
    LoadAssetReferenceAsync(const std::shared_ptr<AssetReference>& reference);

    // Releases the reference's load and forgets its asset.
    static void ReleaseAsset(AssetReference& reference);

    // Loads the catalogue entry at the key as a scene named after the entry's key. The stand-in
    // always activates on load and has no load order, so `activateOnLoad` and `priority` are
    // kept only.
    static SceneOperationHandle LoadSceneAsync(const Key& key,
                                               Engine::LoadSceneParameters parameters,
                                               bool activateOnLoad = true, int priority = 100);

    // Unloads a loaded scene; done once its objects are destroyed. With `autoReleaseHandle` the
    // scene's load handle and this one are released when the unload is done. A scene that is not
    // loaded (or the last one) fails the unload.
    static SceneOperationHandle UnloadSceneAsync(const SceneInstance& scene,
                                                 bool autoReleaseHandle = true);
    static SceneOperationHandle UnloadSceneAsync(const AsyncOperationHandle& sceneLoad,
                                                 bool autoReleaseHandle = true);

    // The handle becomes invalid; a loaded asset is unloaded with its last handle, an operation
    // still running ends as failed. An invalid handle is ignored.
    static void Release(const AsyncOperationHandle& handle);

    // How many valid handles hold the content at `address`.
    static int HandleCount(const std::string& address);

    // Operations whose handles are not released yet.
    static int LiveOperationCount();

    // The content location: a folder, or the address of a content server ("http://host:port/
    // path", also https), which serves "catalog.json" and "<group>.bundle". A server download
    // fetches a group per request, so its progress moves a group at a time. "<data path>/Content"
    // until set.
    static void SetContentLocation(std::string folder);
    static std::string ContentLocation();

    // Where downloaded groups are kept: "<persistent data path>/ContentCache".
    static std::string CacheFolder();

    // The cache folder: usable, the size and free space of its device, the bytes it holds.
    static CacheInfo CurrentCache();

    // Reads the catalogue. Fails with the catalogue's error when it cannot be read.
    static AsyncOperationHandle InitializeAsync(bool autoReleaseHandle);

    // The names of the catalogues that have an update.
    static AsyncOperationHandleOf<std::vector<std::string>>
    CheckForCatalogUpdates(bool autoReleaseHandle);

    // Reads the catalogue again.
    static AsyncOperationHandle UpdateCatalogs(std::vector<std::string> catalogs,
                                               bool autoReleaseHandle);

    // The registered content, then the loaded catalogue.
    static std::vector<ResourceLocator> ResourceLocators();

    // Bytes still missing for `key`; fails for a key that nothing lists.
    static AsyncOperationHandleOf<std::int64_t> GetDownloadSizeAsync(const Key& key);

    // Downloads the groups `key` needs; fails for a key that nothing lists.
    static AsyncOperationHandle DownloadDependenciesAsync(const Key& key, bool autoReleaseHandle);
    static AsyncOperationHandle DownloadDependenciesAsync(const std::vector<Key>& keys,
                                                          MergeMode mergeMode,
                                                          bool autoReleaseHandle);
};

// Controls of the stand-in for tests; a process reset clears them.
class AddressablesTesting {
public:
    AddressablesTesting() = delete;

    // The next initialisation fails with `error`.
    static void FailInitialization(std::exception_ptr error);

    // Catalogue checks report these names until they are updated.
    static void SetCatalogUpdates(std::vector<std::string> catalogs);
    static void FailCatalogCheck(std::exception_ptr error);
    static void FailCatalogUpdate(std::exception_ptr error);

    // The names every catalogue update was given, in order.
    static const std::vector<std::string>& UpdatedCatalogs();

    // The next `count` downloads fail at their first step, with `error` (none: without a cause).
    static void FailDownloads(int count, std::exception_ptr error);

    // Bytes a download copies per pump (64 KiB by default).
    static void SetDownloadBytesPerStep(std::int64_t bytes);

    // An operation that is done from the start, with this outcome.
    static AsyncOperationHandle Completed(AsyncOperationStatus status,
                                          std::exception_ptr error = nullptr);

    // An operation that runs until Complete ends it; it reports `percent` and `download`.
    static AsyncOperationHandle Pending(float percent = 0, DownloadStatus download = {});
    static void Complete(const AsyncOperationHandle& handle, AsyncOperationStatus status,
                         std::exception_ptr error = nullptr);
};

}  // namespace Content
