#pragma once

#include <string>
#include <string_view>

#include "platform/store/KeyValueStore.h"
#include "platform/store/SaveFormat.h"
#include "platform/store/ValueTable.h"

namespace ch {

/// What the save loader must hold on any bytes at all: it refuses them and leaves the table it was given
/// as it was (so the store can fall back to the last good copy or the defaults), or it accepts them and
/// every value is one a store could have written: a key the stores accept, and a table that, saved
/// again, loads the same. Returns what went wrong, or nullptr. The seeded test loop and the libFuzzer
/// target both run it.
inline const char* checkSaveLoader(std::string_view bytes) {
    using Value = KeyValueStore::Value;
    const ValueTable::Map before = {{"kept", Value::ofInt(7)}};
    ValueTable::Map table = before;
    if (!decodeSave(bytes, table)) return table == before ? nullptr : "a refused save changed the table";
    for (const auto& entry : table)
        if (!KeyValueStore::isValidKey(entry.first)) return "an accepted save holds a key no store takes";
    std::string again;
    encodeSave(table, again);
    ValueTable::Map reloaded;
    if (!decodeSave(again, reloaded) || !(reloaded == table))
        return "an accepted save does not load the same once saved again";
    return nullptr;
}

}  // namespace ch
