/*
 * Loads assets and scenes by key, from factories registered in code or from a catalogue whose
 * content sits in group bundles. One process-wide System holds the catalogue, the handle counts
 * and the injected faults. Requests become operations whose step function returns false to be
 * stepped again and true once it has set a result or an error. Catalogue content is read from the
 * cache folder, so a caller initializes first, then downloads the missing groups, then loads.
 * Loaded content is shared between handles and dropped when the last one is released.
 */
#include "platform/content/addressables.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/content/bundle_hash.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/file_system.h"
#include "platform/engine/internet_reachability.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_object.h"
#include "platform/net/http_request.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"

namespace Content {

namespace {

// The factory outlives the object it makes: when handles falls to zero, loaded is cleared and the
// next load calls the factory again.
struct Entry {
    Addressables::Factory factory;
    std::shared_ptr<Engine::Object> loaded;
    int handles = 0;
};

// A catalogue entry loaded as an asset: its template object, kept inactive under a holder in the
// engine's own scene while handles hold it.
struct LoadedContent {
    Engine::Ref<Engine::SceneObject> holder;
    Engine::Ref<Engine::Object> asset;
    int handles = 0;
};

// Failures set through AddressablesTesting. The three separate errors are used up by the first
// operation that meets them, whereas downloadError stays in place and failingDownloads counts how
// often it is still to be used.
struct Faults {
    std::exception_ptr initialization;
    std::exception_ptr catalogCheck;
    std::exception_ptr catalogUpdate;
    int failingDownloads = 0;
    std::exception_ptr downloadError;
};

// The state shared by the operations in this unit. Their callbacks look entries up again through
// TheSystem() instead of keeping references, because a reset replaces the whole contents between
// two steps.
struct System {
    std::map<std::string, Entry, std::less<>> registered;
    std::string contentLocation;
    ContentCatalog catalog;
    bool initialized = false;
    std::vector<std::string> catalogUpdates;
    std::vector<std::string> updatedCatalogs;
    Faults faults;
    std::int64_t bytesPerStep = 64 * 1024;
    std::map<std::string, LoadedContent, std::less<>> loadedContent;
    // The loads of the scenes loaded from the catalogue, by scene handle.
    std::map<int, std::weak_ptr<Detail::OperationState>> sceneLoads;
};

System& TheSystem() {
    static System system;
    return system;
}

RUNTIME_PROCESS_RESET(Engine, [] { TheSystem() = System(); });

// An address counts as registered even if its factory is empty. The set gives the addresses in
// sorted order.
std::set<std::string> RegisteredAddresses() {
    std::set<std::string> addresses;
    for (const auto& [address, entry] : TheSystem().registered) {
        addresses.insert(address);
    }
    return addresses;
}

// A content location on a content server, rather than a folder.
bool IsServer(const std::string& location) {
    return location.starts_with("http://") || location.starts_with("https://");
}

// Puts a single slash between the two parts when the location does not end in one, and adds none
// when it does.
std::string ServerUrl(const std::string& location, const std::string& file) {
    return location.ends_with("/") ? location + file : location + "/" + file;
}

// 4 MiB, or 4,194,304 bytes: the body limit of the catalogue request, whose size is not known
// beforehand, unlike that of a group.
constexpr std::size_t kCatalogBodyLimit = 4 * 1024 * 1024;

std::string CatalogPath() {
    const std::string location = Addressables::ContentLocation();
    return IsServer(location) ? ServerUrl(location, "catalog.json")
                              : Engine::FileSystem::Combine(location, "catalog.json");
}

std::string BundleName(const std::string& group) {
    return group + ".bundle";
}

// The map's at() throws std::out_of_range for a group that the catalogue does not list, so the
// callers need no check of their own. The reference points into the current catalogue and must not
// be kept across a replacement of it.
const CatalogGroup& GroupOf(const std::string& group) {
    return TheSystem().catalog.Groups.at(group);
}

// The group's copy in the cache folder: named after the bytes the catalogue lists, where it
// lists their hash.
std::string CachedName(const std::string& group) {
    const std::string& hash = GroupOf(group).Hash;
    return hash.empty() ? BundleName(group) : group + "." + hash + ".bundle";
}

std::string CachedPath(const std::string& group) {
    return Engine::FileSystem::Combine(Addressables::CacheFolder(), CachedName(group));
}

// A downloaded group's bytes against the hash the catalogue lists for them.
void CheckHash(const std::string& group, const std::string& hash, const std::string& source) {
    const std::string& listed = GroupOf(group).Hash;
    if (!listed.empty() && hash != listed) {
        throw Runtime::IOException("'" + source + "' does not hold the bytes the catalogue lists.");
    }
}

// Takes the group's earlier copies out of the cache folder once its current one is in.
void RemoveOtherCopies(const std::string& group) {
    namespace fs = std::filesystem;
    const std::string current = CachedName(group);
    std::error_code error;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(Addressables::CacheFolder(), error)) {
        // Two forms of name belong to a group: the plain bundle name and the one with a hash. The
        // second is longer than the group by 72 characters: a dot, 64 of hash and 7 of ".bundle".
        // For the group "ui" that makes 74. Testing the length and the form of the hash keeps
        // files of other groups, such as "ui.extra.bundle", from being taken for copies of "ui".
        const std::string name = entry.path().filename().string();
        const bool plain = name == BundleName(group);
        const bool hashed =
            name.size() == group.size() + 72 && name.starts_with(group + ".")
            && name.ends_with(".bundle")
            && BundleHash::IsWellFormed(std::string_view(name).substr(group.size() + 1, 64));
        if ((plain || hashed) && name != current) {
            fs::remove(entry.path(), error);
        }
    }
}

// The groups of `groups` that are not in the cache folder, with their bytes.
std::vector<std::pair<std::string, std::int64_t>> Missing(const std::set<std::string>& groups) {
    std::vector<std::pair<std::string, std::int64_t>> missing;
    for (const std::string& group : groups) {
        if (!Engine::FileSystem::FileExists(CachedPath(group))) {
            missing.emplace_back(group, GroupOf(group).Size);
        }
    }
    return missing;
}

std::int64_t MissingBytes(const std::set<std::string>& groups) {
    std::int64_t bytes = 0;
    for (const auto& [group, size] : Missing(groups)) {
        bytes += size;
    }
    return bytes;
}

// Returns the value and leaves an empty one behind, which is what makes an injected fault strike a
// single operation.
template <class T>
T Take(T& value) {
    return std::exchange(value, T{});
}

// Copies the missing groups from the content location into the cache folder, a slice per step.
class DownloadJob {
public:
    // The list of missing groups and their sizes is fixed here, so the total and the progress of
    // the job refer to the same set even if the cache changes while it runs.
    explicit DownloadJob(std::set<std::string> groups) : _missing(Missing(groups)) {}

    // Runs one slice of the job and returns true once the state has succeeded or failed.
    // Exceptions from the copying below end here as a failure of the operation, so Fetch and Copy
    // can simply throw.
    bool Step(Detail::OperationState& state) {
        // Done on the first step alone; repeating it would add the sizes to the total again and
        // use up further injected failures.
        if (!_started) {
            _started = true;
            for (const auto& [group, size] : _missing) {
                state.download.TotalBytes += size;
            }
            Faults& faults = TheSystem().faults;
            if (faults.failingDownloads > 0) {
                --faults.failingDownloads;
                state.Fail(faults.downloadError);
                return true;
            }
        }
        try {
            // Reachability is checked on each step while groups remain, so losing the network
            // midway fails the job. With nothing left to fetch the check is skipped, and a fully
            // cached key succeeds offline.
            if (_index < _missing.size()
                && Engine::InternetReachability::Current()
                       == Engine::NetworkReachability::NotReachable) {
                throw Runtime::Exception("Unable to reach the content server.");
            }
            return Copy(state);
        } catch (...) {
            state.Fail(std::current_exception());
            return true;
        }
    }

private:
    // One group per request from a content server: progress moves a group at a time.
    bool Fetch(Detail::OperationState& state) {
        const std::string location = Addressables::ContentLocation();
        while (_index < _missing.size()) {
            const auto& [group, size] = _missing[_index];
            if (_request == nullptr) {
                // The limit leaves room for one byte beyond the listed size: a group listed with
                // 100 bytes gets a limit of 101.
                _request = Net::HttpRequest::Get(ServerUrl(location, BundleName(group)),
                                                 {.bodyLimit = static_cast<std::size_t>(size) + 1});
                return false;
            }
            if (!_request->Done()) {
                return false;
            }
            const std::string url = ServerUrl(location, BundleName(group));
            if (!_request->Succeeded()) {
                throw Runtime::IOException("Could not download '" + url
                                           + "': " + _request->Error());
            }
            const std::string& body = _request->Body();
            // Size and hash are checked while the body is still in memory, so a wrong body leaves
            // no file behind in the cache folder.
            if (static_cast<std::int64_t>(body.size()) != size) {
                throw Runtime::IOException("'" + url + "' holds " + std::to_string(body.size())
                                           + " bytes, the catalogue lists " + std::to_string(size)
                                           + ".");
            }
            CheckHash(group, BundleHash::Of(body), url);
            Engine::FileSystem::CreateDirectories(Addressables::CacheFolder());
            // The bytes go to a ".part" file first and are then moved to the final name. Missing
            // looks for the final name, so a write cut short is not mistaken for a cached group.
            const std::string target = CachedPath(group) + ".part";
            std::ofstream(target, std::ios::binary | std::ios::trunc)
                .write(body.data(), static_cast<std::streamsize>(body.size()));
            Engine::FileSystem::MoveFile(target, CachedPath(group), true);
            RemoveOtherCopies(group);
            state.download.DownloadedBytes += size;
            state.percent = state.download.Percent();
            _request.reset();
            ++_index;
        }
        state.Succeed();
        return true;
    }

    // Copies from a folder with a byte budget per step that is shared between groups. With the
    // default of 65,536, a group of 150,000 bytes takes three steps, reading 65,536, 65,536 and
    // 18,928 bytes; the 46,608 left in the third step go to the next group.
    bool Copy(Detail::OperationState& state) {
        if (IsServer(Addressables::ContentLocation())) {
            return Fetch(state);
        }
        std::int64_t budget = TheSystem().bytesPerStep;
        while (_index < _missing.size()) {
            const auto& [group, size] = _missing[_index];
            const std::string source =
                Engine::FileSystem::Combine(Addressables::ContentLocation(), BundleName(group));
            const std::string target = CachedPath(group) + ".part";
            // An open input stream marks a group already in progress, so the files are opened once
            // per group and later steps carry on from the same position.
            if (!_in.is_open()) {
                _in.open(source, std::ios::binary);
                if (!_in) {
                    throw Runtime::IOException("Could not read '" + source + "'.");
                }
                Engine::FileSystem::CreateDirectories(Addressables::CacheFolder());
                _out.open(target, std::ios::binary | std::ios::trunc);
                _copied = 0;
            }
            // Tested after the opening and before the read, so a step ends with both streams still
            // open and the next one resumes here.
            if (budget <= 0) {
                return false;
            }
            std::vector<char> buffer(static_cast<std::size_t>(budget));
            _in.read(buffer.data(), budget);
            const std::streamsize read = _in.gcount();
            _out.write(buffer.data(), read);
            _hash.Add(std::string_view(buffer.data(), static_cast<std::size_t>(read)));
            _copied += read;
            budget -= read;
            state.download.DownloadedBytes += read;
            state.percent = state.download.Percent();
            // The end shows itself when a read comes up short. A file of exactly 65,536 bytes
            // fills the whole budget without reaching eof, so it takes one more step, which reads
            // zero bytes and then finishes the group.
            if (!_in.eof()) {
                continue;
            }
            _in.close();
            // Closing flushes the buffered bytes, so the test of the stream below also catches a
            // write that fails at this last moment. Testing before the close would miss it.
            _out.close();
            if (!_out || _copied != size) {
                Engine::FileSystem::DeleteFile(target);
                throw Runtime::IOException("'" + source + "' holds " + std::to_string(_copied)
                                           + " bytes, the catalogue lists " + std::to_string(size)
                                           + ".");
            }
            try {
                CheckHash(group, _hash.Finish(), source);
            } catch (...) {
                // The partial file is removed before the error goes on to Step, which turns it
                // into the operation's failure.
                Engine::FileSystem::DeleteFile(target);
                throw;
            }
            Engine::FileSystem::MoveFile(target, CachedPath(group), true);
            RemoveOtherCopies(group);
            // The read that met the end left the eof and fail bits set, and closing does not clear
            // them; the same stream object serves the next group.
            _in.clear();
            ++_index;
        }
        state.Succeed();
        return true;
    }

    std::vector<std::pair<std::string, std::int64_t>> _missing;
    std::size_t _index = 0;
    bool _started = false;
    std::ifstream _in;
    std::ofstream _out;
    std::int64_t _copied = 0;
    BundleHash _hash;
    std::shared_ptr<Net::HttpRequest> _request;
};

// The groups are worked out on the first step and not at the call, so they follow the catalogue as
// it stands then, and an unknown key becomes a failed operation instead of an exception to the
// caller. The job starts out null in the mutable lambda and is kept there between steps.
AsyncOperationHandle StartDownload(std::function<std::set<std::string>()> groups,
                                   bool autoReleaseHandle) {
    std::shared_ptr<DownloadJob> job;
    return AsyncOperationHandle(Detail::StartOperation(
        [groups = std::move(groups), job](Detail::OperationState& state) mutable {
            if (job == nullptr) {
                try {
                    job = std::make_shared<DownloadJob>(groups());
                } catch (...) {
                    state.Fail(std::current_exception());
                    return true;
                }
            }
            return job->Step(state);
        },
        autoReleaseHandle));
}

// The catalogue entry whose key or id the key is (a reference: its id).
const CatalogEntry& ContentEntry(const Key& key) {
    std::string text;
    if (const std::string* address = key.AsString()) {
        text = *address;
    } else if (const auto* reference = key.AsReference(); reference != nullptr && *reference) {
        text = (*reference)->AssetGuid();
    }
    const CatalogEntry* entry = TheSystem().catalog.EntryOf(text);
    if (entry == nullptr) {
        throw InvalidKeyException("No content found for key '" + key.ToString() + "'.");
    }
    return *entry;
}

// The entry's content from its group's bundle in the cache folder.
std::shared_ptr<const Engine::SceneFile> ReadContent(const CatalogEntry& entry) {
    std::set<std::string> groups(entry.Dependencies.begin(), entry.Dependencies.end());
    groups.insert(entry.Group);
    const auto missing = Missing(groups);
    if (!missing.empty()) {
        throw Runtime::InvalidOperationException("'" + entry.Key + "' needs the content group '"
                                                 + missing.front().first
                                                 + "', which is not on the device.");
    }
    const std::string bundleName = BundleName(entry.Group);
    std::ifstream in(CachedPath(entry.Group), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    nlohmann::ordered_json bundle;
    try {
        bundle = Runtime::ParseJson(text);
    } catch (const std::exception& error) {
        throw Runtime::InvalidDataException(bundleName + ": " + error.what());
    }
    // A bundle that is valid JSON but not an object takes the end iterator, so it ends in the same
    // error as a missing key.
    auto found = bundle.is_object() ? bundle.find(entry.Key) : bundle.end();
    if (found == bundle.end()) {
        throw Runtime::InvalidDataException(bundleName + ": no content for '" + entry.Key + "'.");
    }
    return Engine::SceneFile::Parse(bundleName + ": " + entry.Key, found->dump());
}

// Must be called with an address that is registered. An empty factory, or one that returns null,
// fails the operation without an exception and leaves the count as it was.
void LoadRegistered(const std::string& address, Detail::OperationState& state) {
    Entry& entry = TheSystem().registered.at(address);
    if (!entry.factory) {
        state.Fail(nullptr);
        return;
    }
    // With handles outstanding the existing object is shared: two loads in a row call the factory
    // once and bring the count to 2, and it takes two releases to clear the object.
    if (entry.handles == 0 || entry.loaded == nullptr) {
        entry.loaded = entry.factory();
    }
    if (entry.loaded == nullptr) {
        state.Fail(nullptr);
        return;
    }
    ++entry.handles;
    state.Succeed(Engine::Ref<Engine::Object>(entry.loaded));
    state.onRelease = [address](Detail::OperationState&) {
        // The address is looked up again because a reset may have removed the entry since the
        // load.
        auto held = TheSystem().registered.find(address);
        if (held != TheSystem().registered.end() && --held->second.handles == 0) {
            held->second.loaded = nullptr;
        }
    };
}

// The first handle reads the bundle and builds the template; later ones reuse it and raise the
// count. If the reading throws, the map keeps an entry with zero handles, which the next load
// fills in the same way as a new one.
void LoadFromCatalog(const Key& key, Detail::OperationState& state) {
    const CatalogEntry& entry = ContentEntry(key);
    LoadedContent& loaded = TheSystem().loadedContent[entry.Key];
    if (loaded.handles == 0) {
        auto file = ReadContent(entry);
        // Checked before anything is created, because the code below takes the first root as the
        // asset and would silently ignore the others.
        if (file->RootCount() != 1) {
            throw Runtime::InvalidDataException(file->Name()
                                                + ": an asset has one root object, not "
                                                + std::to_string(file->RootCount()) + ".");
        }
        auto holder = Engine::SceneObject::Create("Content " + entry.Key,
                                                  Engine::SceneManager::KeptObjectsScene());
        // The holder is made inactive before the asset is placed under it, so the template comes
        // into being below an inactive parent.
        holder->SetActive(false);
        try {
            loaded.asset = file->Instantiate({}, &holder->Transform()).front();
        } catch (...) {
            // The holder is not yet recorded in loaded at this point, so without this an error
            // would leave it in the engine's scene with nothing to remove it.
            Engine::Object::Destroy(holder.Get());
            throw;
        }
        loaded.holder = holder;
    }
    ++loaded.handles;
    state.Succeed(loaded.asset);
    // Captures a copy of the key, since the catalogue and the entry in it may be replaced before
    // the handle is released.
    state.onRelease = [key = entry.Key](Detail::OperationState&) {
        auto held = TheSystem().loadedContent.find(key);
        if (held != TheSystem().loadedContent.end() && --held->second.handles == 0) {
            // Destroying the holder takes the template below it along; erasing the map entry makes
            // the next load build both anew.
            Engine::Object::Destroy(held->second.holder.Get());
            TheSystem().loadedContent.erase(held);
        }
    };
}

// Registered content first, then the catalogue.
void LoadAsset(const Key& key, Detail::OperationState& state) {
    try {
        const std::string* address = key.AsString();
        if (address != nullptr && TheSystem().registered.contains(*address)) {
            LoadRegistered(*address, state);
        } else {
            LoadFromCatalog(key, state);
        }
    } catch (...) {
        state.Fail(std::current_exception());
    }
}

SceneOperationHandle FailedSceneOperation(std::exception_ptr error) {
    return SceneOperationHandle(
        Detail::CompletedOperation(AsyncOperationStatus::Failed, {}, std::move(error)));
}

// Follows an engine operation of a scene until it is done; then `finish` ends the operation.
SceneOperationHandle FollowSceneOperation(std::shared_ptr<Engine::AsyncOperation> operation,
                                          std::function<void(Detail::OperationState&)> finish,
                                          bool autoRelease) {
    return SceneOperationHandle(Detail::StartOperation(
        [operation = std::move(operation),
         finish = std::move(finish)](Detail::OperationState& state) {
            state.percent = operation->Progress();
            if (!operation->IsDone()) {
                return false;
            }
            finish(state);
            return true;
        },
        autoRelease));
}

// A null engine operation means that the unload was refused, and the record of the scene's load is
// then left alone. Otherwise the load's own handle is released along with this one when
// autoReleaseHandle is set, but not before the engine has finished unloading.
SceneOperationHandle UnloadScene(Engine::Scene scene, std::weak_ptr<Detail::OperationState> load,
                                 bool autoReleaseHandle) {
    auto operation = Engine::SceneManager::UnloadSceneAsync(scene);
    if (operation == nullptr) {
        return FailedSceneOperation(std::make_exception_ptr(Runtime::InvalidOperationException(
            "The scene cannot be unloaded: it is not loaded, or it is the last loaded scene.")));
    }
    return FollowSceneOperation(
        std::move(operation),
        [scene, load = std::move(load), autoReleaseHandle](Detail::OperationState& state) {
            if (autoReleaseHandle) {
                Detail::ReleaseOperation(load.lock());
            }
            TheSystem().sceneLoads.erase(scene.Handle());
            state.Succeed(SceneInstance{scene});
        },
        autoReleaseHandle);
}

}  // namespace

// Registering an address again replaces the factory alone. An object already loaded stays shared
// by its handles, and the new factory is first used once the count has dropped to zero.
void Addressables::Register(const std::string& address, Factory factory) {
    TheSystem().registered[address].factory = std::move(factory);
}

AsyncOperationHandle Addressables::LoadAssetAsync(const Key& key) {
    return AsyncOperationHandle(Detail::StartOperation([key](Detail::OperationState& state) {
        LoadAsset(key, state);
        return true;
    }));
}

AsyncOperationHandle Addressables::LoadAssetAsync(const std::string& address) {
    return LoadAssetAsync(Key(address));
}

// One reference carries one load: while its handle is valid, further calls return that same handle
// without raising any count, so a single ReleaseAsset undoes them together.
AsyncOperationHandle
Addressables::LoadAssetReferenceAsync(const std::shared_ptr<AssetReference>& reference) {
    if (reference == nullptr) {
        throw Runtime::ArgumentNullException("reference");
    }
    if (reference->OperationHandle().IsValid()) {
        return reference->OperationHandle();
    }
    std::weak_ptr<AssetReference> owner = reference;
    AsyncOperationHandle handle(
        Detail::StartOperation([key = Key(reference), owner](Detail::OperationState& state) {
            LoadAsset(key, state);
            // LoadAsset finishes within the call, so the status can be read straight away. The
            // asset is set on the reference after a success; a failure leaves it untouched.
            if (auto held = owner.lock(); held && state.status == AsyncOperationStatus::Succeeded) {
                held->SetAsset(std::any_cast<Engine::Ref<Engine::Object>>(state.result));
            }
            return true;
        }));
    reference->SetOperationHandle(handle);
    return handle;
}

// The handle is released before it is cleared, since the reference is where it is read from. With
// the handle cleared, the next load through this reference starts a new operation.
void Addressables::ReleaseAsset(AssetReference& reference) {
    Release(reference.OperationHandle());
    reference.SetOperationHandle({});
    reference.SetAsset({});
}

// The bundle is read and parsed during the call, before the engine is involved, and an error there
// comes back as a failed handle instead of an exception. The parsed file is shared with the
// engine's callback, which keeps it alive until the scene is filled.
SceneOperationHandle Addressables::LoadSceneAsync(const Key& key,
                                                  Engine::LoadSceneParameters parameters,
                                                  bool /*activateOnLoad*/, int /*priority*/) {
    std::shared_ptr<const Engine::SceneFile> file;
    std::string name;
    try {
        const CatalogEntry& entry = ContentEntry(key);
        name = entry.Key;
        file = ReadContent(entry);
    } catch (...) {
        return FailedSceneOperation(std::current_exception());
    }
    auto operation = Engine::SceneManager::LoadSceneAsync(
        name, [file](Engine::Scene scene) { file->Instantiate(scene, nullptr); }, parameters);
    // Takes the last open scene to be the one whose load has just begun, so nothing that opens a
    // scene may come between the two calls.
    const Engine::Scene scene =
        Engine::SceneManager::GetOpenSceneAt(Engine::SceneManager::OpenSceneCount() - 1);
    // The finishing callback has to record its own operation, which does not exist until
    // FollowSceneOperation returns. It therefore gets a shared slot that is filled afterwards. The
    // slot holds a weak pointer, because a strong one would make the operation own itself through
    // its callback.
    auto self = std::make_shared<std::weak_ptr<Detail::OperationState>>();
    SceneOperationHandle handle = FollowSceneOperation(
        std::move(operation),
        [scene, self](Detail::OperationState& state) {
            TheSystem().sceneLoads[scene.Handle()] = *self;
            state.Succeed(SceneInstance{scene});
        },
        false);
    *self = handle._state;
    return handle;
}

// Finds the load by the scene's handle. A scene that was not loaded through the catalogue has no
// record, and it is unloaded with an empty load pointer.
SceneOperationHandle Addressables::UnloadSceneAsync(const SceneInstance& scene,
                                                    bool autoReleaseHandle) {
    auto found = TheSystem().sceneLoads.find(scene.Scene.Handle());
    std::weak_ptr<Detail::OperationState> load;
    if (found != TheSystem().sceneLoads.end()) {
        load = found->second;
    }
    return UnloadScene(scene.Scene, std::move(load), autoReleaseHandle);
}

SceneOperationHandle Addressables::UnloadSceneAsync(const AsyncOperationHandle& sceneLoad,
                                                    bool autoReleaseHandle) {
    const std::any* result = sceneLoad.ValidResult();
    // The pointer form of any_cast gives null for a result of another type, so the handle of an
    // asset load ends in the error below instead of a bad_any_cast.
    const auto* instance = result == nullptr ? nullptr : std::any_cast<SceneInstance>(result);
    if (instance == nullptr) {
        return FailedSceneOperation(std::make_exception_ptr(
            Runtime::InvalidOperationException("The handle is not of a loaded scene.")));
    }
    return UnloadScene(instance->Scene, sceneLoad._state, autoReleaseHandle);
}

void Addressables::Release(const AsyncOperationHandle& handle) {
    Detail::ReleaseOperation(handle._state);
}

// Counts handles of registered content alone; for an address known just to the catalogue the
// answer is 0, even while it is loaded.
int Addressables::HandleCount(const std::string& address) {
    auto found = TheSystem().registered.find(address);
    return found == TheSystem().registered.end() ? 0 : found->second.handles;
}

int Addressables::LiveOperationCount() {
    return Detail::LiveOperationCount();
}

void Addressables::SetContentLocation(std::string folder) {
    TheSystem().contentLocation = std::move(folder);
}

// Falls back to the "Content" folder under the data path while no location has been set.
std::string Addressables::ContentLocation() {
    const std::string& location = TheSystem().contentLocation;
    return location.empty()
               ? Engine::FileSystem::Combine(Engine::ApplicationPaths::DataPath(), "Content")
               : location;
}

std::string Addressables::CacheFolder() {
    return Engine::FileSystem::Combine(Engine::ApplicationPaths::PersistentDataPath(),
                                       "ContentCache");
}

// Asking for the cache also creates its folder. If that fails, the info is returned before Valid
// is set. A failure to read the disk space leaves the two space fields at their defaults, with
// Valid still true. The occupied size adds up the files directly in the folder, including
// unfinished ".part" files.
CacheInfo Addressables::CurrentCache() {
    namespace fs = std::filesystem;
    CacheInfo info;
    std::error_code error;
    const fs::path folder = CacheFolder();
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder, error)) {
        return info;
    }
    info.Valid = true;
    const fs::space_info space = fs::space(folder, error);
    if (!error) {
        info.MaximumAvailableStorageSpace = static_cast<std::int64_t>(space.capacity);
        info.SpaceFree = static_cast<std::int64_t>(space.available);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) {
            info.SpaceOccupied += static_cast<std::int64_t>(entry.file_size(error));
        }
    }
    return info;
}

// A folder's catalogue is loaded within a single step. From a server the first step starts the
// request, later steps wait for it, and the last one parses the body. On a failure the catalogue
// and the initialized flag keep the values they had before.
AsyncOperationHandle Addressables::InitializeAsync(bool autoReleaseHandle) {
    std::shared_ptr<Net::HttpRequest> request;
    return AsyncOperationHandle(Detail::StartOperation(
        [request](Detail::OperationState& state) mutable {
            if (auto error = Take(TheSystem().faults.initialization)) {
                state.Fail(error);
                return true;
            }
            const std::string location = ContentLocation();
            try {
                if (!IsServer(location)) {
                    TheSystem().catalog = ContentCatalog::Load(CatalogPath());
                } else if (request == nullptr) {
                    request = Net::HttpRequest::Get(ServerUrl(location, "catalog.json"),
                                                    {.bodyLimit = kCatalogBodyLimit});
                    return false;
                } else if (!request->Done()) {
                    return false;
                } else if (!request->Succeeded()) {
                    throw Runtime::IOException("Could not download the catalogue: "
                                               + request->Error());
                } else {
                    TheSystem().catalog = ContentCatalog::Parse(request->Body(), CatalogPath());
                }
            } catch (...) {
                state.Fail(std::current_exception());
                return true;
            }
            TheSystem().initialized = true;
            state.Succeed();
            return true;
        },
        autoReleaseHandle));
}

// Reports the pending names without taking them off the list, so a repeated check gives the same
// answer until UpdateCatalogs has succeeded for them.
AsyncOperationHandleOf<std::vector<std::string>>
Addressables::CheckForCatalogUpdates(bool autoReleaseHandle) {
    return AsyncOperationHandleOf<std::vector<std::string>>(Detail::StartOperation(
        [](Detail::OperationState& state) {
            if (auto error = Take(TheSystem().faults.catalogCheck)) {
                state.Fail(error);
            } else {
                state.Succeed(TheSystem().catalogUpdates);
            }
            return true;
        },
        autoReleaseHandle));
}

AsyncOperationHandle Addressables::UpdateCatalogs(std::vector<std::string> catalogs,
                                                  bool autoReleaseHandle) {
    return AsyncOperationHandle(Detail::StartOperation(
        [catalogs = std::move(catalogs)](Detail::OperationState& state) {
            System& system = TheSystem();
            // Recorded before the injected fault is looked at, so failed attempts appear in
            // UpdatedCatalogs as well.
            system.updatedCatalogs.insert(system.updatedCatalogs.end(), catalogs.begin(),
                                          catalogs.end());
            if (auto error = Take(system.faults.catalogUpdate)) {
                state.Fail(error);
                return true;
            }
            try {
                system.catalog = ContentCatalog::Load(CatalogPath());
            } catch (...) {
                state.Fail(std::current_exception());
                return true;
            }
            // Reached after the new catalogue is in place. A failed update returns earlier and
            // leaves its names pending, so the next check still offers them.
            std::erase_if(system.catalogUpdates, [&catalogs](const std::string& name) {
                return std::find(catalogs.begin(), catalogs.end(), name) != catalogs.end();
            });
            state.Succeed();
            return true;
        },
        autoReleaseHandle));
}

// The registered content has a locator if at least one address is registered, and the catalogue
// has one after a successful initialization. Before either, the list is empty.
std::vector<ResourceLocator> Addressables::ResourceLocators() {
    std::vector<ResourceLocator> locators;
    const std::set<std::string> registered = RegisteredAddresses();
    if (!registered.empty()) {
        locators.push_back({"RegisteredContentLocator", "Registered",
                            std::vector<std::string>(registered.begin(), registered.end())});
    }
    if (TheSystem().initialized) {
        locators.push_back({"ContentCatalogLocator", CatalogPath(), TheSystem().catalog.AllKeys()});
    }
    return locators;
}

// The size covers groups that are not yet cached, so it is 0 once everything the key needs is on
// the device. For groups of 300 and 200 bytes with the first one cached, the result is 200.
AsyncOperationHandleOf<std::int64_t> Addressables::GetDownloadSizeAsync(const Key& key) {
    return AsyncOperationHandleOf<std::int64_t>(
        Detail::StartOperation([key](Detail::OperationState& state) {
            try {
                state.Succeed(
                    MissingBytes(TheSystem().catalog.GroupsOf(key, RegisteredAddresses())));
            } catch (...) {
                state.Fail(std::current_exception());
            }
            return true;
        }));
}

AsyncOperationHandle Addressables::DownloadDependenciesAsync(const Key& key,
                                                             bool autoReleaseHandle) {
    return StartDownload([key] { return TheSystem().catalog.GroupsOf(key, RegisteredAddresses()); },
                         autoReleaseHandle);
}

AsyncOperationHandle Addressables::DownloadDependenciesAsync(const std::vector<Key>& keys,
                                                             MergeMode mergeMode,
                                                             bool autoReleaseHandle) {
    return StartDownload(
        [keys, mergeMode] {
            return TheSystem().catalog.GroupsOf(keys, mergeMode, RegisteredAddresses());
        },
        autoReleaseHandle);
}

void AddressablesTesting::FailInitialization(std::exception_ptr error) {
    TheSystem().faults.initialization = std::move(error);
}

void AddressablesTesting::SetCatalogUpdates(std::vector<std::string> catalogs) {
    TheSystem().catalogUpdates = std::move(catalogs);
}

void AddressablesTesting::FailCatalogCheck(std::exception_ptr error) {
    TheSystem().faults.catalogCheck = std::move(error);
}

void AddressablesTesting::FailCatalogUpdate(std::exception_ptr error) {
    TheSystem().faults.catalogUpdate = std::move(error);
}

const std::vector<std::string>& AddressablesTesting::UpdatedCatalogs() {
    return TheSystem().updatedCatalogs;
}

// The count goes by download jobs and not by groups: after a call with 2, the next two jobs to
// start fail on their first step and the third one copies. A job with nothing to fetch uses up one
// as well.
void AddressablesTesting::FailDownloads(int count, std::exception_ptr error) {
    TheSystem().faults.failingDownloads = count;
    TheSystem().faults.downloadError = std::move(error);
}

void AddressablesTesting::SetDownloadBytesPerStep(std::int64_t bytes) {
    // At least one byte per step, because with a budget of 0 a copy from a folder would return
    // before reading and would not end.
    TheSystem().bytesPerStep = std::max<std::int64_t>(bytes, 1);
}

AsyncOperationHandle AddressablesTesting::Completed(AsyncOperationStatus status,
                                                    std::exception_ptr error) {
    return AsyncOperationHandle(Detail::CompletedOperation(status, {}, std::move(error)));
}

// The step function returns false each time, so the operation stays open until Complete gives it
// another one.
AsyncOperationHandle AddressablesTesting::Pending(float percent, DownloadStatus download) {
    auto state = Detail::StartOperation([](Detail::OperationState&) { return false; });
    state->percent = percent;
    state->download = download;
    return AsyncOperationHandle(std::move(state));
}

// Swaps the step function instead of ending the operation here, so the new status appears when the
// operation is next stepped. A handle that is invalid or already done is ignored. A status other
// than Succeeded fails the operation with the given error.
void AddressablesTesting::Complete(const AsyncOperationHandle& handle, AsyncOperationStatus status,
                                   std::exception_ptr error) {
    if (!handle.IsValid() || handle.IsDone()) {
        return;
    }
    auto state = handle._state;
    state->step = [status, error](Detail::OperationState& current) {
        if (status == AsyncOperationStatus::Succeeded) {
            current.Succeed();
        } else {
            current.Fail(error);
        }
        return true;
    };
}

}  // namespace Content
