#pragma once

// The merge of a remote-configuration text into a live settings object.
//
// ApplyRemoteConfig(target, json) merges the JSON text into `target`:
// - A null target fails with an argument-null error naming "target".
// - An empty text, or exactly "{}" or "[]" (no white space), changes nothing.
// - A record target (a type with declared Fields) is merged member by member: members the JSON
//   names overwrite the current values, members it does not name keep them, nested records are
//   merged the same way, and a list or dictionary member it names is replaced whole. Only
//   members declared writable by remote configuration (Runtime::kRemoteWritable) take part, at
//   every level; other keys are skipped.
// - A collection target (a list or dictionary) is replaced by the collection the JSON holds: an
//   array for a list, an object for a dictionary.
// - The merge is all or nothing: it is made on a copy that replaces the target only when the
//   whole text was read. An engine object, which cannot be copied, is first merged into a new
//   object of its type to find every error, and only then into the target. A failure (text that
//   is not JSON, a value of the wrong type, an unknown enumeration name) leaves the target as it
//   was and is logged as the error "Failed to apply remote config. See details below." followed
//   by an exception entry that names `source`, the block the text came from.
//
// A record type may declare `void Validate() const`: it runs on the merged copy, and an error
// it throws rejects the block like any other failure. A large record may declare
// `Runtime::RecordRef AsRecord()`, compiled once in its own file, which the merge then uses.
//
// Only records and collections can be targets; anything else does not compile.

#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/runtime/data_record.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"

namespace Loomwork {

class RemoteConfigUtils {
public:
    template <class T>
    static void ApplyRemoteConfig(T* target, std::string_view json, std::string_view source = {});

    // True for the texts that change nothing: empty, "{}" and "[]".
    static bool IsEmptyConfig(std::string_view json) {
        return json.empty() || json == "{}" || json == "[]";
    }

private:
    // Holds a collection target as the one member of a record, so that the record reader fills
    // it. The member's key is empty, so that error paths start at the collection.
    template <class C>
    struct CollectionTarget {
        C items;

        template <class Self = CollectionTarget>
        static constexpr auto Fields() {
            return std::tuple{
                Runtime::Field("", &Self::items, Runtime::kRemoteWritable | Runtime::kReplace)};
        }
    };

    // Parses `json` and fills `target` with its remote-writable members; with `asItems`, the
    // parsed value is read as the one member of a CollectionTarget. Throws on any failure.
    static void Populate(std::string_view json, Runtime::RecordRef target, bool asItems);

    template <class T>
    static Runtime::RecordRef RecordOf(T& record) {
        if constexpr (requires {
                          { record.AsRecord() } -> std::same_as<Runtime::RecordRef>;
                      }) {
            return record.AsRecord();
        } else {
            return Runtime::RecordRef(record);
        }
    }

    template <class T>
    static void Validate(const T& merged) {
        if constexpr (requires { merged.Validate(); }) {
            merged.Validate();
        }
    }

    static void LogFailure(std::string_view source, const std::exception_ptr& error);
};

template <class T>
void RemoteConfigUtils::ApplyRemoteConfig(T* target, std::string_view json,
                                          std::string_view source) {
    static_assert(Runtime::Record<T> || Runtime::Collection<T>,
                  "a remote config target is a record or a collection");
    if (target == nullptr) {
        throw Runtime::ArgumentNullException("target");
    }
    if (IsEmptyConfig(json)) {
        return;
    }
    try {
        if constexpr (Runtime::Collection<T>) {
            CollectionTarget<T> replacement;
            Populate(json, replacement, true);
            *target = std::move(replacement.items);
        } else if constexpr (std::is_copy_constructible_v<T> && std::is_move_assignable_v<T>) {
            T merged(*target);
            Populate(json, RecordOf(merged), false);
            Validate(merged);
            *target = std::move(merged);
        } else {
            T trial;
            Populate(json, RecordOf(trial), false);
            Validate(trial);
            Populate(json, RecordOf(*target), false);
        }
    } catch (...) {
        LogFailure(source, std::current_exception());
    }
}

}  // namespace Loomwork
