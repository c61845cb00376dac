/*
 * Stores the seconds of each backpack offer as one document member named by the backpack's id, and
 * reads such a document back into a map.
 */
#include "save/offer_time_container.h"

namespace Runtime {

void DataConverter<OrderedMap<Game::BackpackOfferId, float>>::Write(
    DataWriter& writer, const OrderedMap<Game::BackpackOfferId, float>& map) {
    writer.BeginDocument();
    for (const auto& [id, seconds] : map) {
        writer.WriteDataKey(id.ID);
        WriteValue(writer, seconds);
    }
    writer.EndDocument();
}

void DataConverter<OrderedMap<Game::BackpackOfferId, float>>::Read(
    DataReader& reader, OrderedMap<Game::BackpackOfferId, float>& map) {
    // Emptied before the null check, so a null value gives an empty map instead of keeping old
    // entries.
    map.clear();
    if (reader.IsNull()) {
        return;
    }
    reader.EnterDocument();
    std::string_view key;
    while (reader.NextMember(key)) {
        Game::BackpackOfferId id{std::string(key)};
        float seconds = 0;
        ReadValue(reader, seconds);
        // A repeated key keeps its last value.
        map.insert_or_assign(id, seconds);
    }
}

}  // namespace Runtime
