/*
 * Reads and checks the JSON catalogue, then answers which bundle groups a key needs. Load hands
 * the file's text to Parse, which fills the record and rejects malformed groups and entries that
 * name an unlisted group, so a parsed catalogue has no dangling group name. The two GroupsOf
 * overloads call each other: a list used as one key goes to the vector form, which resolves its
 * members one by one through the single-key form.
 */
#include "platform/content/content_catalog.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/content/bundle_hash.h"
#include "platform/engine/file_system.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"

namespace Content {

ContentCatalog ContentCatalog::Load(const std::string& path) {
    if (!Engine::FileSystem::FileExists(path)) {
        return {};
    }
    std::ifstream file(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return Parse(text, path);
}

ContentCatalog ContentCatalog::Parse(std::string_view text, const std::string& path) {
    ContentCatalog catalog;
    try {
        Runtime::PopulateFromJsonText(text, Runtime::RecordRef(catalog));
    } catch (const Runtime::InvalidDataException& error) {
        // The reader's message is kept and the path put in front, so the error names the file at
        // fault.
        throw Runtime::InvalidDataException(path + ": " + error.Message());
    }
    for (const auto& [name, group] : catalog.Groups) {
        // Group names become file names.
        if (!Engine::FileSystem::IsPlainFileName(name) || group.Size < 0
            || (!group.Hash.empty() && !BundleHash::IsWellFormed(group.Hash))) {
            throw Runtime::InvalidDataException(path + ": Groups." + name + ": not a group");
        }
    }
    for (std::size_t index = 0; index < catalog.Entries.size(); ++index) {
        const CatalogEntry& entry = catalog.Entries[index];
        // The entry's own group joins a copy of its dependencies, so one loop checks both and the
        // catalogue itself stays unchanged.
        std::vector<std::string> groups = entry.Dependencies;
        groups.push_back(entry.Group);
        for (const std::string& group : groups) {
            if (!catalog.Groups.contains(group)) {
                throw Runtime::InvalidDataException(path + ": Entries[" + std::to_string(index)
                                                    + "]: no group '" + group + "'");
            }
        }
    }
    return catalog;
}

bool ContentCatalog::Lists(const std::string& key) const {
    return std::any_of(Entries.begin(), Entries.end(), [&key](const CatalogEntry& entry) {
        // The check for an empty id keeps an entry without one from matching an empty key.
        return entry.Key == key || (!entry.Guid.empty() && entry.Guid == key)
               || std::find(entry.Labels.begin(), entry.Labels.end(), key) != entry.Labels.end();
    });
}

namespace {

[[noreturn]] void ThrowInvalidKey(const Key& key) {
    throw InvalidKeyException("No content found for key '" + key.ToString() + "'.");
}

}  // namespace

std::set<std::string> ContentCatalog::GroupsOf(const Key& key,
                                               const std::set<std::string>& registered) const {
    // A list as one key means the union of its members' groups. An empty list needs no group and
    // does not fail, while a null list falls through and ends as an invalid key.
    if (const KeySequence* keys = key.AsSequence(); keys != nullptr && *keys != nullptr) {
        return GroupsOf(**keys, MergeMode::Union, registered);
    }
    std::string text;
    if (const std::string* address = key.AsString()) {
        text = *address;
    } else if (const auto* reference = key.AsReference(); reference != nullptr && *reference) {
        text = (*reference)->AssetGuid();
    }
    if (text.empty()) {
        ThrowInvalidKey(key);
    }
    std::set<std::string> groups;
    // A registered key counts as found even when no entry matches; the result is then an empty
    // set.
    bool found = registered.contains(text);
    for (const CatalogEntry& entry : Entries) {
        const bool byLabel =
            std::find(entry.Labels.begin(), entry.Labels.end(), text) != entry.Labels.end();
        // There is no early exit, since a label can match several entries and the groups of all of
        // them are needed.
        if (entry.Key == text || (!entry.Guid.empty() && entry.Guid == text) || byLabel) {
            found = true;
            groups.insert(entry.Group);
            groups.insert(entry.Dependencies.begin(), entry.Dependencies.end());
        }
    }
    if (!found) {
        ThrowInvalidKey(key);
    }
    return groups;
}

std::set<std::string> ContentCatalog::GroupsOf(const std::vector<Key>& keys, MergeMode mergeMode,
                                               const std::set<std::string>& registered) const {
    std::set<std::string> groups;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        std::set<std::string> own = GroupsOf(keys[index], registered);
        // The first key's groups seed the result in every mode; intersecting with the initial
        // empty set would always give nothing. With UseFirst later keys add nothing, yet they are
        // still resolved above, so an unknown one fails the call.
        if (index == 0 || mergeMode == MergeMode::Union) {
            groups.merge(own);
        } else if (mergeMode == MergeMode::Intersection) {
            std::set<std::string> common;
            // Both inputs must be sorted, which std::set ensures. For {island2, shared} and
            // {island3, shared} only {shared} is left.
            std::set_intersection(groups.begin(), groups.end(), own.begin(), own.end(),
                                  std::inserter(common, common.end()));
            groups = std::move(common);
        }
    }
    return groups;
}

// Labels are not matched here, unlike in Lists, and the first match in file order wins. The
// pointer refers into Entries, so it is valid only while that vector is unchanged and alive.
const CatalogEntry* ContentCatalog::EntryOf(const std::string& key) const {
    auto found = std::find_if(Entries.begin(), Entries.end(), [&key](const CatalogEntry& entry) {
        return entry.Key == key || (!entry.Guid.empty() && entry.Guid == key);
    });
    return found == Entries.end() ? nullptr : &*found;
}

std::vector<std::string> ContentCatalog::AllKeys() const {
    std::vector<std::string> keys;
    std::set<std::string> seen;
    // Entries may share a label; `seen` drops the repeats while the vector keeps the order of
    // first appearance.
    auto add = [&](const std::string& key) {
        if (!key.empty() && seen.insert(key).second) {
            keys.push_back(key);
        }
    };
    for (const CatalogEntry& entry : Entries) {
        add(entry.Key);
        add(entry.Guid);
        for (const std::string& label : entry.Labels) {
            add(label);
        }
    }
    return keys;
}

}  // namespace Content
