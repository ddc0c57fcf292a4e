#include "calc/Coil.h"

#include "arith/BitCast.h"
#include "arith/CheckedArithmetic.h"
#include "errors/Exception.h"
#include "numtext/IntegerEntry.h"
#include "numtext/RealDisplay.h"

#include <algorithm>

namespace calc {

double coilInductance(std::int32_t d, std::int32_t l, std::int32_t n)
{
    // The double nearest to 0.001 (not the extended one), and this order of
    // extended operations with one rounding to double at the end: both decide
    // the last displayed digit.
    using arith::Extended;
    const Extended thousandth(0.001);
    // 32-bit inputs keep |t4| below 2^124 and every quotient far inside the
    // double range: only the division can fault, and only when l is 0. Any
    // other l needs none of the checked divide's tests after the division.
    const Extended t1 = Extended(n) * thousandth;
    const Extended t2 = t1 * Extended(n);
    const Extended t3 = t2 * Extended(d);
    const Extended t4 = t3 * Extended(d);
    return (l != 0 ? t4 / Extended(l) : arith::div(t4, Extended(l))).toDouble();
}

numtext::DisplayText coilCalculation(std::string_view diameter, std::string_view length,
                                     std::string_view turns, numtext::DecimalSeparator separator)
{
    const std::int32_t d = numtext::integerEntry(diameter);
    const std::int32_t l = numtext::integerEntry(length);
    const std::int32_t n = numtext::integerEntry(turns);
    return numtext::realDisplayOfBits(arith::bitCast<std::uint64_t>(coilInductance(d, l, n)),
                                      separator);
}

void coilCalculations(std::span<CoilJob> jobs, numtext::DecimalSeparator separator)
{
    // Each step for a group of jobs before the next step: the extended
    // chains of the group's inductances, each waiting on its own multiplies,
    // then overlap, and so do the displays' products.
    constexpr std::size_t group = 16;
    std::int32_t d[group];
    std::int32_t l[group];
    std::int32_t n[group];
    double inductances[group];
    bool going[group];
    for (std::size_t first = 0; first < jobs.size(); first += group) {
        const std::size_t count = std::min(group, jobs.size() - first);
        for (std::size_t i = 0; i < count; ++i) {
            CoilJob& job = jobs[first + i];
            job.error.clear();
            try {
                d[i] = numtext::integerEntry(job.diameter);
                l[i] = numtext::integerEntry(job.length);
                n[i] = numtext::integerEntry(job.turns);
                going[i] = true;
            } catch (const Exception& e) {
                job.error = e.message();
                going[i] = false;
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (!going[i])
                continue;
            try {
                inductances[i] = coilInductance(d[i], l[i], n[i]);
            } catch (const Exception& e) {
                jobs[first + i].error = e.message();
                going[i] = false;
            }
        }
        for (std::size_t i = 0; i < count; ++i)
            if (going[i])
                jobs[first + i].shown = numtext::realDisplayOfBits(
                    arith::bitCast<std::uint64_t>(inductances[i]), separator);
    }
}

} // namespace calc
