// The software extended type against the x87, one operation at a time: the
// same operands in, the same bits out. Shared by the differential test and
// the fuzz target; x86 only, where both exist.
#pragma once

#include "arith/BitCast.h"
#include "arith/SoftExtended.h"
#include "arith/X87Extended.h"

#include <compare>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace differential {

using arith::ExtendedBits;
using arith::SoftExtended;
using arith::X87Extended;

enum class Operation {
    Add,
    Subtract,
    Multiply,
    Divide,
    SquareRoot,
    Compare,
    ToDouble,
    FromDouble,
    FromInt32,
    FromInt64,
    FromUInt64,
    Truncate,
    Count
};

inline const char* name(Operation op)
{
    static const char* const names[] = {"add",         "subtract",   "multiply",    "divide",
                                        "square root", "compare",    "to double",   "from double",
                                        "from int32",  "from int64", "from uint64", "truncate"};
    return names[static_cast<int>(op)];
}

// The encodings arithmetic makes: the integer bit set exactly when the
// exponent is not 0 (no unnormals, pseudo-denormals or pseudo-NaNs).
inline ExtendedBits canonical(ExtendedBits b)
{
    constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
    if ((b.signExponent & 0x7FFF) == 0)
        b.significand &= ~integerBit;
    else
        b.significand |= integerBit;
    return b;
}

inline std::string show(ExtendedBits b)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016llx", b.signExponent,
                  static_cast<unsigned long long>(b.significand));
    return text;
}

inline int ordering(std::partial_ordering o)
{
    return o == std::partial_ordering::less         ? -1
           : o == std::partial_ordering::greater    ? 1
           : o == std::partial_ordering::equivalent ? 0
                                                    : 2;
}

// Runs op both ways; a and b are canonical operands, raw the integer or the
// double's bits for the conversions. Empty when both agree, else what differs.
inline std::string disagreement(Operation op, ExtendedBits a, ExtendedBits b, std::uint64_t raw)
{
    const SoftExtended sa = SoftExtended::fromBits(a);
    const SoftExtended sb = SoftExtended::fromBits(b);
    const X87Extended ha = X87Extended::fromBits(a);
    const X87Extended hb = X87Extended::fromBits(b);
    ExtendedBits soft{};
    ExtendedBits hard{};
    std::uint64_t softOther = 0;
    std::uint64_t hardOther = 0;
    switch (op) {
    case Operation::Add:
        soft = (sa + sb).bits();
        hard = (ha + hb).bits();
        break;
    case Operation::Subtract:
        soft = (sa - sb).bits();
        hard = (ha - hb).bits();
        break;
    case Operation::Multiply:
        soft = (sa * sb).bits();
        hard = (ha * hb).bits();
        break;
    case Operation::Divide:
        soft = (sa / sb).bits();
        hard = (ha / hb).bits();
        break;
    case Operation::SquareRoot:
        soft = sqrt(sa).bits();
        hard = sqrt(ha).bits();
        break;
    case Operation::Compare:
        softOther = static_cast<std::uint64_t>(ordering(sa <=> sb)) * 2 + (sa == sb);
        hardOther = static_cast<std::uint64_t>(ordering(ha <=> hb)) * 2 + (ha == hb);
        break;
    case Operation::ToDouble:
        softOther = arith::bitCast<std::uint64_t>(sa.toDouble());
        hardOther = arith::bitCast<std::uint64_t>(ha.toDouble());
        break;
    case Operation::FromDouble:
        soft = SoftExtended(arith::bitCast<double>(raw)).bits();
        hard = X87Extended(arith::bitCast<double>(raw)).bits();
        break;
    case Operation::FromInt32:
        soft = SoftExtended(static_cast<std::int32_t>(raw)).bits();
        hard = X87Extended(static_cast<std::int32_t>(raw)).bits();
        break;
    case Operation::FromInt64:
        soft = SoftExtended(static_cast<std::int64_t>(raw)).bits();
        hard = X87Extended(static_cast<std::int64_t>(raw)).bits();
        break;
    case Operation::FromUInt64:
        soft = SoftExtended(raw).bits();
        hard = X87Extended(raw).bits();
        break;
    case Operation::Truncate:
        // Defined for finite values below 2^63 in magnitude.
        if (!(abs(ha) < X87Extended(0x1p63)))
            return {};
        softOther = static_cast<std::uint64_t>(sa.truncatedToInt64());
        hardOther = static_cast<std::uint64_t>(ha.truncatedToInt64());
        break;
    case Operation::Count:
        break;
    }
    if (soft == hard && softOther == hardOther)
        return {};
    return std::string(name(op)) + " of " + show(a) + " and " + show(b) + " (raw " +
           std::to_string(raw) + "): software " + show(soft) + " / " + std::to_string(softOther) +
           ", x87 " + show(hard) + " / " + std::to_string(hardOther);
}

// The nearest value to digits * 10^exponent both ways, or where either
// finds it beyond the range.
inline std::string decimalDisagreement(std::string_view digits, std::int64_t exponent)
{
    SoftExtended soft;
    X87Extended hard;
    const bool softInRange = nearestOfDecimal(digits, exponent, soft);
    const bool hardInRange = nearestOfDecimal(digits, exponent, hard);
    if (softInRange == hardInRange && (!softInRange || soft.bits() == hard.bits()))
        return {};
    return std::string(digits.substr(0, 60)) + (digits.size() > 60 ? "..." : "") + "e" +
           std::to_string(exponent) + ": software " + (softInRange ? show(soft.bits()) : "out") +
           ", x87 " + (hardInRange ? show(hard.bits()) : "out");
}

} // namespace differential
