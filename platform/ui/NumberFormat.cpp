/*
 * Builds number text by working on decimal digits instead of scaling the number, which would add
 * rounding errors of its own. A format is split into a letter and a count: N and F go to the
 * fixed-point routine, D pads that routine's whole number, and an unparsed format gets the
 * shortest text. The fixed-point routine expands the magnitude, cuts it at the wanted decimals,
 * rounds, and adds the sign last.
 */
#include "platform/ui/NumberFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace ch {

namespace {

constexpr int kMaxDecimals = 15;
// Fractional decimal digits of the exact value of any double (subnormals need up to 1074).
constexpr int kMaxExactDigits = 1100;

std::string nonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    return v > 0 ? "Infinity" : "-Infinity";
}

// The exact decimal expansion of a non-negative finite value with at least `minDecimals` decimals.
std::string exactDigits(double a, int minDecimals) {
    int exponent = 0;
    std::frexp(a, &exponent);
    // frexp puts the value below 2^exponent, and a double has 53 significant bits, so its last bit
    // needs at most 53 - exponent decimals. For 9.5 the exponent is 4, giving 49. Large values
    // make this negative, and the minimum takes over.
    int precision = std::clamp(53 - exponent, minDecimals, kMaxExactDigits);
    // The extra 330 covers up to 309 whole digits, the point and the terminator.
    std::vector<char> buffer(static_cast<size_t>(precision) + 330);
    int n = std::snprintf(buffer.data(), buffer.size(), "%.*f", precision, a);
    if (n < 0) return "0";
    return std::string(buffer.data(), std::min(static_cast<size_t>(n), buffer.size() - 1));
}

// Adds one unit in the last place of a string of decimal digits.
void incrementDigits(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    // Reached only when every digit was 9: "99" has become "00" and now grows to "100".
    digits.insert(digits.begin(), '1');
}

std::string groupThousands(const std::string& digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: "1234567" gets one before
        // the 2 and one before the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

// Format letter and decimals; false for an unknown format.
bool parseSpec(std::string_view spec, char& letter, int& decimals) {
    if (spec.empty()) return false;
    // toupper is undefined for negative char values, hence the unsigned cast.
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(spec[0])));
    if (letter != 'N' && letter != 'F' && letter != 'D') return false;
    std::string_view rest = spec.substr(1);
    if (rest.empty()) {
        decimals = letter == 'D' ? 0 : 2;
        return true;
    }
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), decimals);
    // Trailing text or too many decimals, as in "N2x" or "N16", makes the whole format unknown.
    return ec == std::errc{} && end == rest.data() + rest.size() && decimals >= 0 && decimals <= kMaxDecimals;
}

}  // namespace

std::string NumberFormat::fixed(double value, int decimals, bool grouped) {
    if (!std::isfinite(value)) return nonFinite(value);
    const bool negative = std::signbit(value);
    // One decimal more than asked for, so the first dropped digit is there to decide the rounding.
    std::string text = exactDigits(std::fabs(value), decimals + 1);
    size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    fraction.resize(static_cast<size_t>(decimals) + 1, '0');
    // Half away from zero: the exact digits decide, so the first dropped digit is all it takes.
    const bool roundUp = fraction[static_cast<size_t>(decimals)] >= '5';
    fraction.resize(static_cast<size_t>(decimals));
    // Whole and fraction are joined so a carry can cross the point: 9.96 at one decimal gives
    // "99", rounds to "100" and splits into "10" and "0".
    std::string digits = whole + fraction;
    if (roundUp) incrementDigits(digits);
    whole = digits.substr(0, digits.size() - fraction.size());
    fraction = digits.substr(whole.size());
    // Tested after rounding, so -0.04 at one decimal gives "0.0".
    const bool zero = std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
    std::string out = negative && !zero ? "-" : "";
    out += grouped ? groupThousands(whole) : whole;
    if (decimals > 0) out += "." + fraction;
    return out;
}

std::string NumberFormat::format(double value, std::string_view spec) {
    char letter = 0;
    int decimals = 0;
    if (!parseSpec(spec, letter, decimals)) return toString(value);
    if (letter != 'D') return fixed(value, decimals, letter == 'N');
    std::string whole = fixed(value, 0, false);
    // Returns before the padding, which would put zeros in front of "NaN".
    if (!std::isfinite(value)) return whole;
    bool negative = !whole.empty() && whole[0] == '-';
    std::string digits = negative ? whole.substr(1) : whole;
    // Padding counts digits without the sign: -7 with "D3" gives "-007".
    if (digits.size() < static_cast<size_t>(decimals))
        digits.insert(0, static_cast<size_t>(decimals) - digits.size(), '0');
    return (negative ? "-" : "") + digits;
}

std::string NumberFormat::toString(int64_t value) {
    return std::to_string(value);
}

std::string NumberFormat::toString(double value) {
    if (!std::isfinite(value)) return nonFinite(value);
    // Catches -0 as well, which to_chars would write as "-0".
    if (value == 0.0) return "0";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc{}) return fixed(value, 6, false);
    return std::string(buffer, end);
}

}  // namespace ch
