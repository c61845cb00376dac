/*
 * Loads the mine's chunk texts, finds them by name, turns them into grids and draws the names of
 * the chunks to dig next. The texts stay as JSON and are parsed anew at each GetChunk, so a bad
 * chunk shows up only when it is asked for. Queues hold names: FirstChunks and GetNextChunks
 * supply them, ValidateChunks swaps out those a mine has deprecated, and GetChunk resolves them.
 * What differs between mines (fields, fallback, deprecated names) is read from the game settings
 * by mine id at each call, and a failed lookup ends at the mine's fallback hall.
 */
#include "minigames/mine/mine_mini_game_data_source.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "extensions/core/array_extensions.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "settings/game_settings.h"
#include "settings/mine_mini_game_settings.h"

namespace Game {
namespace {

using MineMiniGame::ChunkGrid;

// The JSON shape of one chunk. The outer vector holds columns and the inner ones cells from the
// top, so _grid[2][0] is the top cell of the third column.
struct ChunkContainer {
    std::vector<std::vector<MineMiniGame::Cell>> _grid;

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_grid", &ChunkContainer::_grid)};
    }
};

// The pointer is borrowed from the settings. Callers take null to mean a mine without fields,
// fallback or deprecated names.
const GameSettings::MineMiniGameSettingsData* MineOf(std::string_view mineId) {
    return GameSettings::Get().GetMineMiniGameSettings().GetMiniGameSettings(mineId);
}

// Compares names exactly and takes the first of duplicates. The result points into the set's own
// list, so it holds only while that list is unchanged.
const MineMiniGameDataSource::ChunkText* Find(const MineMiniGameDataSource::ChunkSet& set,
                                              std::string_view name) {
    auto found = std::ranges::find(set._list, name, &MineMiniGameDataSource::ChunkText::_name);
    return found != set._list.end() ? &*found : nullptr;
}

// The chunk of the text, or none (logged) when it does not read as a chunk of the mine.
std::optional<ChunkGrid> Read(const MineMiniGameDataSource::ChunkText& text) {
    // Broken JSON and a wrong shape both come back as none, so the one message below covers both
    // cases.
    auto grid = MineMiniGameDataSource::DeserializeChunkContainer(text._text);
    if (!grid.has_value()) {
        Runtime::Console::LogError("The mine chunk \"" + text._name + "\" is not a chunk "
                                   + std::to_string(MineMiniGame::Width) + " columns wide.");
    }
    return grid;
}

}  // namespace

// The local static is filled on the first call and kept for the life of the process, so a failed
// load is not tried again.
const MineMiniGameDataSource& MineMiniGameDataSource::BuiltIn() {
    static const MineMiniGameDataSource source = [] {
        MineMiniGameDataSource loaded;
        std::optional<std::string> text = Engine::Resources::LoadText("MineMiniGameDataSource");
        // An exception leaving the initializer would leave the static unbuilt and reach the
        // caller, so it is caught and logged here.
        try {
            if (!text.has_value()
                || !Runtime::PopulateFromJsonText(*text, Runtime::RecordRef(loaded))) {
                Runtime::Console::LogError(
                    "The mine's chunks \"MineMiniGameDataSource\" are missing.");
            }
        } catch (...) {
            Runtime::Console::LogError("The mine's chunks do not read: "
                                       + Runtime::ExceptionMessage(std::current_exception()));
            // The read may have filled some lists before it threw; starting afresh drops them.
            loaded = MineMiniGameDataSource();
        }
        return loaded;
    }();
    return source;
}

std::optional<ChunkGrid> MineMiniGameDataSource::DeserializeChunkContainer(std::string_view text) {
    ChunkContainer chunk;
    try {
        if (!Runtime::PopulateFromJsonText(text, Runtime::RecordRef(chunk))) {
            return std::nullopt;
        }
    } catch (...) {
        return std::nullopt;
    }
    const ChunkGrid& grid = chunk._grid;
    // The order matters: the width test proves that there is a first column before front() is
    // read. Heights are then compared with that column, so 10, 10, 10, 9, 10, 10 is refused.
    if (grid.size() != static_cast<std::size_t>(MineMiniGame::Width) || grid.front().empty()
        || std::ranges::any_of(
            grid, [&](const auto& column) { return column.size() != grid.front().size(); })) {
        return std::nullopt;
    }
    return std::move(chunk._grid);
}

// Searches the sets in order, then the halls, then the special chunks, and the first match wins. A
// name that is missing and a text that does not read both lead to the fallback.
std::optional<ChunkGrid> MineMiniGameDataSource::GetChunk(std::string_view name,
                                                          std::string_view mineId) const {
    const ChunkText* text = nullptr;
    for (const ChunkSet& set : _chunkSets) {
        if ((text = Find(set, name)) != nullptr) {
            break;
        }
    }
    if (text == nullptr) {
        text = Find(_chunkHalls, name);
    }
    if (text == nullptr) {
        text = Find(_specialChunks, name);
    }
    if (text != nullptr) {
        if (auto grid = Read(*text)) {
            return grid;
        }
    } else {
        Runtime::Console::LogError("Can't find chunk with name " + std::string(name));
    }
    const auto* mine = MineOf(mineId);
    std::string fallback = mine != nullptr ? mine->FallbackChunk() : std::string();
    // Only the halls are searched, so a fallback named in a set or among the special chunks is not
    // found.
    const ChunkText* hall = Find(_chunkHalls, fallback);
    if (hall == nullptr) {
        Runtime::Console::LogError("Can't find fallback chunk with name " + fallback);
        return std::nullopt;
    }
    // There is no second fallback: if this text does not read either, the caller gets none.
    return Read(*hall);
}

std::vector<std::string> MineMiniGameDataSource::FirstChunks(std::string_view mineId) const {
    const auto* mine = MineOf(mineId);
    return mine != nullptr ? mine->FirstField() : std::vector<std::string>();
}

// Picks one field at random, adds one chunk name per index in it and ends with a hall. A field of
// [0, 7] thus gives three names.
std::vector<std::string> MineMiniGameDataSource::GetNextChunks(std::string_view mineId) const {
    std::vector<std::string> names;
    const auto* mine = MineOf(mineId);
    // Without fields or sets only the hall is queued.
    if (mine != nullptr && !mine->FieldList().empty() && !_chunkSets.empty()) {
        const auto& field = Tarn::Extensions::ArrayExtensions::GetRandom(mine->FieldList());
        for (int index : field.List()) {
            int last = static_cast<int>(_chunkSets.size()) - 1;
            // An index outside the sets is pulled to the nearest one: with two sets, 7 becomes 1
            // and -1 becomes 0. The check for empty sets above keeps the upper bound from falling
            // below the lower.
            names.push_back(GetRandomChunk(_chunkSets[std::clamp(index, 0, last)], mineId));
        }
    }
    names.push_back(GetRandomChunk(_chunkHalls, mineId));
    return names;
}

std::string MineMiniGameDataSource::GetRandomChunk(const ChunkSet& set,
                                                   std::string_view mineId) const {
    // Filtering before the draw means one draw is enough, even when nearly every name is
    // deprecated.
    std::vector<std::string> usable;
    for (const ChunkText& text : set._list) {
        if (!IsDeprecatedChunk(text._name, mineId)) {
            usable.push_back(text._name);
        }
    }
    if (usable.empty()) {
        // The fallback is returned as it stands, without a check against the mine's deprecated
        // names.
        const auto* mine = MineOf(mineId);
        return mine != nullptr ? mine->FallbackChunk() : std::string();
    }
    return Tarn::Extensions::ArrayExtensions::GetRandom(usable);
}

bool MineMiniGameDataSource::IsDeprecatedChunk(const std::optional<std::string>& name,
                                               std::string_view mineId) const {
    if (!name.has_value() || name->empty()) {
        return false;
    }
    const auto* mine = MineOf(mineId);
    return mine != nullptr && mine->IsDeprecatedChunk(*name);
}

const MineMiniGameDataSource::ChunkSet*
MineMiniGameDataSource::FindChunkSet(std::string_view name) const {
    for (const ChunkSet& set : _chunkSets) {
        // The hall test does not depend on the set, so a hall's name matches on the first pass at
        // the latest and yields the first set.
        if (Find(set, name) != nullptr || Find(_chunkHalls, name) != nullptr) {
            return &set;
        }
    }
    return _chunkSets.empty() ? nullptr : &_chunkSets.front();
}

// Replaces deprecated names in place, so the queue keeps its length and order.
void MineMiniGameDataSource::ValidateChunks(std::vector<std::string>& names,
                                            std::string_view mineId) const {
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!IsDeprecatedChunk(*name, mineId)) {
            continue;
        }
        // Null means that there are no sets at all; only then does the replacement come from the
        // halls.
        const ChunkSet* set = FindChunkSet(*name);
        *name = set != nullptr ? GetRandomChunk(*set, mineId) : GetRandomChunk(_chunkHalls, mineId);
    }
}

}  // namespace Game
