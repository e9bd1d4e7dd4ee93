#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ch {

/// Culture-independent number text: '.' for decimals, ',' between thousands, '-' for negatives.
/// One rounding rule everywhere: half away from zero on the exact value of the number given
/// (9.5 gives "10", -2.5 gives "-3"; a float 9.45f is a little below 9.45 and gives "9.4" at one
/// decimal). A value that rounds to zero is written without a sign. NaN gives "NaN", infinities
/// "Infinity" and "-Infinity".
class NumberFormat {
  public:
    /// Standard formats, letter in either case, optional decimals after it (at most 15):
    /// "N<d>" grouped ("n0": "1,234,567"), "F<d>" fixed ("F0": nearest whole number),
    /// "D<d>" whole number padded with zeros to d digits. An empty or unknown format gives the
    /// shortest text that reads back as the same number.
    static std::string format(double value, std::string_view spec);
    static std::string n0(double value) { return format(value, "N0"); }
    static std::string f0(double value) { return format(value, "F0"); }
    static std::string toString(int64_t value);
    static std::string toString(double value);

  private:
    static std::string fixed(double value, int decimals, bool grouped);
};

}  // namespace ch
