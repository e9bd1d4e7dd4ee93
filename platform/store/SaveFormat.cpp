/*
 * Turns a value table into save bytes and back. Encoding writes the header and the entries, then
 * closes them with a trailer computed from what the buffer holds so far. Decoding walks the lines
 * in the same order, gathers entries in a local table and hands that table over only when the
 * trailer agrees with it; the first line that does not parse ends the attempt.
 */
#include "platform/store/SaveFormat.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <system_error>

namespace ch {
namespace {

using Table = ValueTable::Map;

constexpr std::string_view kHeader = "CITYHERO-SAVE 1\n";
constexpr std::string_view kTrailer = "end ";

// ---- encoding helpers

void appendHex(std::string& out, std::uint64_t value, int digits) {
    static constexpr char kDigits[] = "0123456789abcdef";
    // Highest digit first, leading zeros kept: with 8 digits the shift runs 28, 24 and so on to 0,
    // so 0.75f is written as 3f400000.
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out.push_back(kDigits[(value >> shift) & 0xf]);
}

template <typename T>
void appendDecimal(std::string& out, T value) {
    // A 64-bit integer needs at most 20 characters with its sign, so to_chars cannot run out of
    // room.
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// ---- decoding helpers: each rejects anything the encoder would not have written

bool parseHex(std::string_view text, std::size_t digits, std::uint64_t& out) {
    // The fixed width also bounds the shifts below: 16 digits exactly fill the 64 bits of the
    // result.
    if (text.size() != digits) return false;
    out = 0;
    for (char c : text) {
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else {
            return false;
        }
        out = (out << 4) | static_cast<std::uint64_t>(digit);
    }
    return true;
}

template <typename T>
bool parseDecimal(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, out);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12x"; the error check refuses 2147483648 for an int.
    return !text.empty() && error == std::errc() && ptr == end;
}

bool splitAtSpace(std::string_view line, std::string_view& word, std::string_view& rest) {
    // Only the first space splits, so a key such as "music volume" stays whole. The rest may be
    // empty, which reads back an empty key.
    std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return false;
    word = line.substr(0, space);
    rest = line.substr(space + 1);
    return true;
}

bool parseValue(char type, std::string_view text, KeyValueStore::Value& out) {
    if (type == 'i') {
        int value = 0;
        if (!parseDecimal(text, value)) return false;
        out = KeyValueStore::Value::ofInt(value);
        return true;
    }
    std::uint64_t bits = 0;
    if (type != 'f' || !parseHex(text, 8, bits)) return false;
    out = KeyValueStore::Value::ofFloat(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
    return true;
}

bool parseEntry(std::string_view line, Table& table) {
    // The length test must come first: it makes both line[1] and the substr(2) below valid.
    if (line.size() < 2 || line[1] != ' ') return false;
    std::string_view number, key;
    KeyValueStore::Value value;
    if (!splitAtSpace(line.substr(2), number, key) || !KeyValueStore::isValidKey(key)) return false;
    if (!parseValue(line[0], number, value)) return false;
    // emplace does not overwrite, so a key listed twice fails the whole decode.
    return table.emplace(std::string(key), value).second;
}

bool parseTrailer(std::string_view line, std::string_view covered, std::size_t entries) {
    std::string_view count, hash;
    std::size_t parsedCount = 0;
    std::uint64_t parsedHash = 0;
    // The caller has already matched the trailer prefix, so this substr stays in range.
    if (!splitAtSpace(line.substr(kTrailer.size()), count, hash)) return false;
    return parseDecimal(count, parsedCount) && parsedCount == entries && parseHex(hash, 16, parsedHash) &&
           parsedHash == saveChecksum(covered);
}

}  // namespace

std::uint64_t saveChecksum(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (char c : bytes) {
        // Without the unsigned cast, a byte above 0x7f could be sign-extended and change the upper
        // bits of the hash. The multiplication wraps modulo 2^64 by design of FNV.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

bool decodeSave(std::string_view bytes, Table& out) {
    if (!bytes.starts_with(kHeader)) return false;
    Table table;
    std::size_t pos = kHeader.size();
    for (;;) {
        std::size_t end = bytes.find('\n', pos);
        // The trailer needs its newline too, so a save cut anywhere inside a line is refused.
        if (end == std::string_view::npos) return false;
        std::string_view line = bytes.substr(pos, end - pos);
        // An entry has a space as its second character, so no key can make one look like the
        // trailer.
        if (line.starts_with(kTrailer)) {
            // Nothing may follow the trailer, and the hash covers the bytes up to its first
            // character.
            if (end + 1 != bytes.size() || !parseTrailer(line, bytes.substr(0, pos), table.size()))
                return false;
            out = std::move(table);
            return true;
        }
        if (!parseEntry(line, table)) return false;
        pos = end + 1;
    }
}

void encodeSave(const Table& values, std::string& out) {
    out.clear();
    out.append(kHeader);
    for (const auto& [key, value] : values) {
        out.push_back(value.isFloat ? 'f' : 'i');
        out.push_back(' ');
        if (value.isFloat) {
            appendHex(out, std::bit_cast<std::uint32_t>(value.floatValue), 8);
        } else {
            appendDecimal(out, value.intValue);
        }
        out.push_back(' ');
        out.append(key);
        out.push_back('\n');
    }
    // Hash before the trailer is appended: the decoder hashes exactly this range.
    std::uint64_t hash = saveChecksum(out);
    out.append(kTrailer);
    appendDecimal(out, values.size());
    out.push_back(' ');
    appendHex(out, hash, 16);
    out.push_back('\n');
}

}  // namespace ch
