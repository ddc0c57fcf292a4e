#include "calc/Toroid.h"

#include "arith/NaturalLog.h"
#include "arith/Trigonometric.h"
#include "calc/NearestCount.h"
#include "calc/Refuse.h"
#include "errors/Exception.h"
#include "resources/GermanStrings.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace calc {
namespace {

// Each constant rounded once from its exact value: microhenry per nH/N^2
// times N^2, and mu0 / (2 pi) h in nanohenry and in microhenry for h in
// millimetres.
constexpr double microhenryPerNanohenry = 1e-3;
constexpr double nanohenryPerHeight = 0.2;
constexpr double microhenryPerHeight = 2e-4;

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

void checkWire(const ToroidCore& core, double wire)
{
    if (!(wire > 0))
        refuse(strings::WireNotPositive);
    if (!(wire <= core.innerDiameter / 2))
        refuse(strings::WireTooThickForCore);
}

double inductanceOf(const ToroidCore& core, std::int64_t turns)
{
    const auto n = static_cast<double>(turns);
    return core.inductanceFactor * (n * n) * microhenryPerNanohenry;
}

ToroidWinding windingOf(const ToroidCore& core, double wire, std::int64_t turns)
{
    const double around = core.outerDiameter - core.innerDiameter + 2 * core.height + 4 * wire;
    // The turns touch at the inner diameter, each wire's centre on the circle
    // of diameter ID - d, where one wire takes the angle 2 arcsin(d / (ID - d)).
    const double fit = std::numbers::pi / arith::arcSine(wire / (core.innerDiameter - wire));
    if (!(fit < 0x1p63))
        throw EOverflow();
    return {inductanceOf(core, turns), static_cast<double>(turns) * around,
            static_cast<std::int64_t>(fit)};
}

// The product of positive factors with one power of two beside it, so that
// no partial product leaves the range unless the whole does.
double productOf(std::initializer_list<double> factors)
{
    double value = 1;
    int exponent = 0;
    for (double f : factors) {
        int e;
        value *= std::frexp(f, &e);
        exponent += e;
        value = std::frexp(value, &e);
        exponent += e;
    }
    return std::ldexp(value, exponent);
}

} // namespace

const ToroidCore* findToroidCore(std::string_view name)
{
    for (const ToroidCore& core : toroidCores())
        if (sameName(core.name, name))
            return &core;
    return nullptr;
}

ToroidWinding toroidWinding(const ToroidCore& core, double wire, std::int32_t turns)
{
    checkWire(core, wire);
    if (turns < 1)
        refuse(strings::TurnsBelowOne);
    return windingOf(core, wire, turns);
}

Turns toroidTurns(const ToroidCore& core, double wanted)
{
    if (!(wanted > 0))
        refuse(strings::TurnsWithoutInductance);
    // n = sqrt(L / A_L) lies within a count of the answer wherever it is in
    // range; the search confirms it.
    const double root = std::sqrt(wanted / (core.inductanceFactor * microhenryPerNanohenry));
    const std::int64_t guess = root < 0x1p31 ? std::llround(root) : 0;
    return nearestCount([&core](std::int64_t n) { return inductanceOf(core, n); }, wanted, guess);
}

ToroidDesign toroidDesign(const ToroidCore& core, double wire, double wanted)
{
    checkWire(core, wire);
    const Turns t = toroidTurns(core, wanted);
    return {t.count, windingOf(core, wire, t.count)};
}

MeasuredToroid measuredToroid(double outer, double inner, double height, double permeability,
                              std::int32_t turns)
{
    if (!(inner > 0))
        refuse(strings::InnerDiameterNotPositive);
    if (!(outer > inner))
        refuse(strings::OuterNotAboveInner);
    if (!(height > 0))
        refuse(strings::HeightNotPositive);
    if (!(permeability > 0))
        refuse(strings::PermeabilityNotPositive);
    if (turns < 1)
        refuse(strings::TurnsBelowOne);
    const double logarithm = arith::naturalLogOfRatio(outer, inner);
    const auto n = static_cast<double>(turns);
    return {finite(productOf({microhenryPerHeight, permeability, height, n * n, logarithm})),
            finite(productOf({nanohenryPerHeight, permeability, height, logarithm}))};
}

} // namespace calc
