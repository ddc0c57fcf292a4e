// Doubly terminated LC ladder filters from the normalised low-pass
// prototype: Butterworth and odd-order Chebyshev, transformed to low-pass,
// high-pass and band-pass element values, the low-pass built from E12
// capacitors and coils on a catalogue toroid, and the lossless ladder's
// response at a frequency. Frequencies in kHz, capacitances in pF,
// inductances in µH, impedances in ohm; in doubles, the same bits on every
// platform.
#pragma once

#include "calc/ToroidCores.h"

#include <array>
#include <cstdint>

namespace calc {

inline constexpr std::int32_t maxFilterOrder = 15;

// g_1 ... g_N of the prototype with equal terminations; ripple 0 dB is
// Butterworth. Throws EArgumentError for N outside 1 ... 15, a ripple
// outside 0 ... 3 dB and a Chebyshev filter of even order, in that order.
struct FilterPrototype
{
    std::int32_t order;
    std::array<double, maxFilterOrder> g;
};
FilterPrototype filterPrototype(std::int32_t order, double ripple);

// The factor between the ripple's band edge and the half-power frequency:
// cosh(arcosh(1/epsilon) / N), exactly 1 for Butterworth. The prototype's
// checks come first.
double halfPowerFactor(std::int32_t order, double ripple);

// One part of a ladder, in its place as seen from the source.
enum class LadderElement : std::uint8_t {
    ShuntCapacitor,
    SeriesInductor,
    SeriesCapacitor,
    ShuntInductor,
    ShuntResonator,  // L parallel to C, across the line
    SeriesResonator, // L in series with C, in the line
};

struct LadderPart
{
    LadderElement element;
    double inductance;  // µH; 0 where the part has no coil
    double capacitance; // pF; 0 where the part has no capacitor
};

struct Ladder
{
    std::int32_t order;
    double impedance; // source and load
    std::array<LadderPart, maxFilterOrder> parts;
};

// The designs: the pi low-pass with a shunt capacitor first, the T
// high-pass with a series capacitor first, and the band-pass of shunt
// parallel (odd k) and series (even k) resonators. Each throws for the
// prototype's reasons, then for a frequency not above 0 (for the band-pass
// the lower edge, then an upper edge not above it), then for an impedance
// not above 0, and EOverflow for a value beyond the double range, EUnderflow
// for one below its normal numbers.
Ladder lowPass(std::int32_t order, double ripple, double frequency, double impedance);
Ladder highPass(std::int32_t order, double ripple, double frequency, double impedance);
Ladder bandPass(std::int32_t order, double ripple, double lower, double upper, double impedance);

// The half-power (-3.0103 dB) frequency of the low-pass and the high-pass
// whose ripple's band edge is the given frequency.
double lowPassHalfPower(std::int32_t order, double ripple, double frequency);
double highPassHalfPower(std::int32_t order, double ripple, double frequency);

// The E12 value nearest to a capacitance > 0 on a logarithmic scale. The
// geometric mean of two neighbours is irrational, so that no double lies
// on it; the side is decided exactly where the doubles come close.
double nearestE12(double capacitance);

// The low-pass as a builder solders it: E12 capacitors, and coils of the
// whole number of turns on the core that ringkern-entwurf chooses. Throws
// for the low-pass's reasons, then EArgumentError for a coil whose nearest
// count of turns lies beyond the 32-bit range and EOverflow or EUnderflow
// for a value beyond or below the doubles' range.
struct BuiltLowPass
{
    Ladder ladder;                                  // the built values
    std::array<std::int32_t, maxFilterOrder> turns; // of the coils, 0 at the capacitors
    std::array<double, 3> loss;                     // dB at f, 2 f and 3 f
};
BuiltLowPass builtLowPass(std::int32_t order, double ripple, double frequency, double impedance,
                          const ToroidCore& core);

// The lossless ladder between source and load of its impedance at a
// frequency times a whole multiple (so that 3 f need not be formed first):
// the insertion loss -20 lg|S21| in dB and the SWR at its input. Throws
// EArgumentError for a frequency not above 0 and EOverflow for an SWR or a
// reactance beyond the double range.
//
// With A and D real and B and C imaginary, AD - BC = 1 turns |S21|^-2 into
// 1 + ((A - D)^2 + (|B|/R - |C| R)^2) / 4: the loss is taken from that sum,
// never below 0 and exact near 0, where |A + B/R + C R + D| / 2 would round
// about 1, and the SWR (1 + rho)^2 (1 + K) from the same K = |S11/S21|^2,
// without 1 - rho's cancellation in the stop band.
struct LadderResponse
{
    double loss; // dB
    double swr;
};
LadderResponse ladderResponse(const Ladder& ladder, double frequency, double multiple = 1);
// The loss alone, where the SWR may have left the range.
double ladderLoss(const Ladder& ladder, double frequency, double multiple = 1);

// The designs' responses at F: the design's fields are checked first, then
// F, and only then is anything calculated.
LadderResponse lowPassResponse(std::int32_t order, double ripple, double frequency,
                               double impedance, double at);
LadderResponse highPassResponse(std::int32_t order, double ripple, double frequency,
                                double impedance, double at);
LadderResponse bandPassResponse(std::int32_t order, double ripple, double lower, double upper,
                                double impedance, double at);
LadderResponse builtLowPassResponse(std::int32_t order, double ripple, double frequency,
                                    double impedance, const ToroidCore& core, double at);

} // namespace calc
