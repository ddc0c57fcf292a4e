// The same doubles on every platform: thousands of coils through the
// current sheet (nagaoka, windungen-nagaoka), the coil of round wire
// (drahtspule, drahtspule-entwurf) and its Q (guete), the toroids (ringkern,
// ringkern-entwurf, ringkern-mass), the multilayer coil (mehrlagig,
// mehrlagig-entwurf) and the ladder filters (tiefpass, hochpass, bandpass,
// tiefpass-bau and their responses), every result as the bits of its
// double, held to the digests that x86-64 Linux gives
// (tests/SameDoublesTable.h).
//
//   spulen-same-doubles            exit status 0 when every block agrees
//   spulen-same-doubles --coils    one line per coil, to compare two platforms
//   spulen-same-doubles --digests  the table of digests, as the header holds it
//
// The program needs only the core and the C library: a platform joins by
// building it and running it there (under Wine, qemu or Node).
#include "arith/BitCast.h"
#include "calc/Filter.h"
#include "calc/Multilayer.h"
#include "calc/Nagaoka.h"
#include "calc/Quality.h"
#include "calc/RoundWire.h"
#include "calc/Toroid.h"
#include "errors/Exception.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Digest
{
    const char* kind;
    int first; // the first coil of a block
    std::uint64_t value;
};

} // namespace

#include "tests/SameDoublesTable.h"

namespace {

constexpr int blockSize = 100;

// splitmix64: the same numbers everywhere, unlike the standard library's
// distributions, which differ between libstdc++ and libc++.
class Bits
{
public:
    explicit Bits(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    int between(int lo, int hi)
    {
        return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
    }

    // A significand from [1, 2) times 2^exponent, exact on every platform.
    double scaled(int exponent)
    {
        return std::ldexp(1 + static_cast<double>(next() >> 12) * 0x1p-52, exponent);
    }

    // From 1 to 2^31 - 1, every binary order of magnitude alike.
    std::int32_t turns()
    {
        const int bits = between(0, 31);
        if (bits == 31)
            return 2147483647;
        return static_cast<std::int32_t>(1 + next() % (std::uint64_t{1} << bits));
    }

private:
    std::uint64_t m_state;
};

// A coil's inputs and results as text: doubles as the hexadecimal digits of
// their bits, counts in decimal, an error as its message.
class Line
{
public:
    void bits(double x)
    {
        char digits[16];
        const auto value = arith::bitCast<std::uint64_t>(x);
        const char* end = std::to_chars(digits, digits + 16, value, 16).ptr;
        m_text += ' ';
        m_text.append(static_cast<std::size_t>(16 - (end - digits)), '0');
        m_text.append(digits, static_cast<std::size_t>(end - digits));
    }
    void count(std::int64_t n)
    {
        char digits[24];
        const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        m_text += ' ';
        m_text.append(digits, static_cast<std::size_t>(end - digits));
    }
    void word(std::string_view w)
    {
        m_text += ' ';
        m_text += w;
    }
    template <typename F> void outcome(F calculation)
    {
        try {
            calculation();
        } catch (const Exception& e) {
            word("[" + e.message() + "]");
        }
    }
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

struct Coil
{
    double diameter; // the former's of a multilayer coil, the outer of a toroid
    double length;   // the wire for a coil of round wire, multilayer or toroid
    double pitch;
    std::int32_t turns;
    double wanted;    // the frequency for its Q
    double width = 0; // the multilayer coil's; a toroid's inner diameter
    double height = 0;
    double permeability = 0;
    int core = 0; // of the toroid catalogue
};

std::vector<Coil> currentSheets()
{
    Bits b(16);
    std::vector<Coil> coils = {{16, 35, 0, 70, 35.84}};
    // d/l from 3 10^-8 to 7 10^7, as the shapes change form, and a few so
    // flat that the logarithm's limit takes over.
    while (coils.size() < 3001) {
        const int el = b.between(-30, 30);
        const double l = b.scaled(el);
        const double d = b.scaled(el + b.between(-25, 25));
        const std::int32_t n = b.turns();
        coils.push_back({d, l, 0, n, std::ldexp(d * n, b.between(-20, 20))});
    }
    for (int i = 0; i < 10; ++i) {
        const int el = b.between(-1000, -10);
        const double l = b.scaled(el);
        const double d = b.scaled(el + b.between(520, 1000));
        coils.push_back({d, l, 0, b.turns(), b.scaled(b.between(-1000, 1000))});
    }
    return coils;
}

std::vector<Coil> roundWires()
{
    Bits b(22);
    std::vector<Coil> coils = {{16, 0.5, 0.5, 70, 10}};
    while (coils.size() < 3000) {
        const double diameter = b.scaled(b.between(-20, 40));
        // One draw a statement: the order in which a call's arguments are
        // evaluated differs between compilers (GCC on x86-64 and on ARM).
        const double thinner = 1 + b.scaled(-1) * 0.9;
        const double wire = diameter * std::ldexp(thinner, -1 - b.between(0, 26));
        const double pitch = coils.size() % 4 == 0 ? wire : wire * b.scaled(b.between(0, 20));
        const std::int32_t n = b.turns();
        coils.push_back({diameter, wire, pitch, n, std::ldexp(diameter * n, b.between(-20, 0))});
    }
    // Pitches so wide that n p leaves the double range on the design's way.
    for (int i = 0; i < 10; ++i) {
        const double diameter = b.scaled(b.between(-10, 0));
        const double wire = diameter * 0.75;
        coils.push_back({diameter, wire, b.scaled(b.between(980, 1020)), b.turns(),
                         b.scaled(b.between(-30, 30))});
    }
    return coils;
}

// Coils from 2^-10 to 2^31 mm, at frequencies from 2^-60 of their
// self-resonance up to it, and every fourth just below it, where
// 1 - (f/f0)^2 takes its digits from f0 - f.
std::vector<Coil> qualities()
{
    Bits b(27);
    std::vector<Coil> coils = {{16, 0.5, 0.5, 70, 10000}};
    while (coils.size() < 3000) {
        const double diameter = b.scaled(b.between(-10, 30));
        const double thinner = 1 + b.scaled(-1) * 0.9;
        const double wire = diameter * std::ldexp(thinner, -1 - b.between(0, 20));
        const double pitch = coils.size() % 3 == 0 ? wire : wire * b.scaled(b.between(0, 6));
        const std::int32_t n = b.turns();
        const double below = b.scaled(-b.between(1, 60));
        const double justBelow = 1 - std::ldexp(1.0, -b.between(1, 40));
        double frequency = b.scaled(b.between(-20, 50));
        try {
            const double f0 = calc::roundWireCoil({diameter, wire, pitch}, n).resonance;
            frequency = f0 * (coils.size() % 4 == 0 ? justBelow : below);
        } catch (const Exception&) {
        }
        coils.push_back({diameter, wire, pitch, n, frequency});
    }
    return coils;
}

std::string currentSheetLine(const Coil& c)
{
    Line line;
    line.bits(c.diameter);
    line.bits(c.length);
    line.count(c.turns);
    line.bits(c.wanted);
    line.outcome([&] {
        const calc::NagaokaCoil coil = calc::nagaokaCoil(c.diameter, c.length, c.turns);
        line.bits(coil.coefficient);
        line.bits(coil.inductance);
    });
    line.outcome([&] {
        const calc::Turns t = calc::nearestNagaokaTurns(c.diameter, c.length, c.wanted);
        line.count(t.count);
        line.bits(t.inductance);
    });
    return line.text();
}

std::string roundWireLine(const Coil& c)
{
    Line line;
    line.bits(c.diameter);
    line.bits(c.length);
    line.bits(c.pitch);
    line.count(c.turns);
    line.bits(c.wanted);
    line.outcome([&] {
        const calc::RoundWireCoil coil =
            calc::roundWireCoil({c.diameter, c.length, c.pitch}, c.turns);
        for (double figure : {coil.inductance, coil.length, coil.wireLength, coil.resistance,
                              coil.capacitance, coil.resonance})
            line.bits(figure);
    });
    line.outcome([&] {
        const calc::RoundWireTurns d =
            calc::nearestRoundWireTurns({c.diameter, c.length, c.pitch}, c.wanted);
        line.count(d.turns);
        line.bits(d.length);
        line.bits(d.inductance);
        line.bits(d.wireLength);
    });
    return line.text();
}

std::vector<Coil> toroids()
{
    Bits b(28);
    std::vector<Coil> coils;
    const auto cores = calc::toroidCores();
    while (coils.size() < 1000) {
        Coil c{};
        c.core = b.between(0, static_cast<int>(cores.size()) - 1);
        const double inner = cores[static_cast<std::size_t>(c.core)].innerDiameter;
        // Wires from half the inner diameter (and a little beyond, refused)
        // to 2^-40 of it.
        const double thinner = coils.size() % 50 == 0 ? 1.0 + 0x1p-52 : b.scaled(-1);
        c.length = inner * std::ldexp(thinner, -b.between(0, 40));
        c.turns = b.turns();
        c.wanted = b.scaled(b.between(-20, 70));
        // A core of any rectangular section, its diameters as close as
        // 2^-40 and as far as 2^40 apart.
        c.width = b.scaled(b.between(-30, 30));
        const double wider = 1 + b.scaled(-b.between(1, 40));
        c.diameter = c.width * std::ldexp(wider, b.between(0, 40));
        c.height = b.scaled(b.between(-30, 30));
        c.permeability = b.scaled(b.between(-5, 15));
        if (coils.size() % 100 == 1) { // the turns of a layer beyond the counts, L beyond the range
            c.length = b.scaled(-1000);
            c.height = b.scaled(1000);
        }
        coils.push_back(c);
    }
    return coils;
}

std::vector<Coil> multilayers()
{
    Bits b(29);
    std::vector<Coil> coils = {{20, 0.5, 0.55, 300, 2264, 10}};
    while (coils.size() < 600) {
        Coil c{};
        c.diameter = b.scaled(b.between(-20, 20));
        const double thinner = 1 + b.scaled(-1) * 0.9;
        c.length = c.diameter * std::ldexp(thinner, -b.between(-2, 12));
        if (coils.size() % 20 == 0) // the wire's own pair by its logarithm
            c.length = std::ldexp(c.length, -b.between(30, 60));
        const double spacing = b.scaled(b.between(0, 3));
        c.pitch = coils.size() % 3 == 0 ? c.length : c.length * spacing;
        c.width = c.pitch * b.scaled(b.between(0, 14));
        const calc::MultilayerWinding w =
            calc::multilayerWinding(c.diameter, c.width, c.length, c.pitch);
        // Sums of up to 2^15 mutual inductances each.
        std::int32_t n = b.turns();
        while (calc::multilayerPairCount(w, n) > 32768)
            n /= 2;
        c.turns = coils.size() % 50 == 1 ? 2147483647 : n; // beyond the pair limit
        // Inductances near that of the coil itself, whose turns the design
        // finds among as many.
        c.wanted = std::ldexp(c.diameter * 1e-3 * n, b.between(-2, 6));
        coils.push_back(c);
    }
    return coils;
}

std::string toroidLine(const Coil& c)
{
    const calc::ToroidCore& core = calc::toroidCores()[static_cast<std::size_t>(c.core)];
    Line line;
    line.word(core.name);
    line.bits(c.length);
    line.count(c.turns);
    line.bits(c.wanted);
    line.outcome([&] {
        const calc::ToroidWinding w = calc::toroidWinding(core, c.length, c.turns);
        line.bits(w.inductance);
        line.bits(w.wireLength);
        line.count(w.mostTurns);
    });
    line.outcome([&] {
        const calc::ToroidDesign d = calc::toroidDesign(core, c.length, c.wanted);
        line.count(d.turns);
        line.bits(d.winding.inductance);
    });
    for (double x : {c.diameter, c.width, c.height, c.permeability})
        line.bits(x);
    line.outcome([&] {
        const calc::MeasuredToroid t =
            calc::measuredToroid(c.diameter, c.width, c.height, c.permeability, c.turns);
        line.bits(t.inductance);
        line.bits(t.inductanceFactor);
    });
    return line.text();
}

// A filter's fields in a coil's: the order in turns, the ripple in pitch,
// the cut-off (or lower edge) in diameter, the upper edge in width, the
// impedance in length, the frequency of the response in wanted.
std::vector<Coil> filters()
{
    Bits b(30);
    std::vector<Coil> coils;
    const double ripples[] = {0, 0.01, 0.1, 0.5, 1, 3};
    const auto cores = calc::toroidCores();
    while (coils.size() < 600) {
        Coil c{};
        c.turns = b.between(1, calc::maxFilterOrder);
        const int kind = b.between(0, 7);
        c.pitch = kind < 6 ? ripples[kind] : b.scaled(b.between(-40, 0)) * (kind == 6 ? 1 : 1.4);
        if (c.pitch > 0 && c.turns % 2 == 0)
            --c.turns;
        c.diameter = b.scaled(b.between(-10, 30));
        c.width = c.diameter * (1 + b.scaled(b.between(-12, 3)));
        c.length = b.scaled(b.between(-4, 12));
        c.wanted = c.diameter * b.scaled(b.between(-8, 8));
        c.core = b.between(0, static_cast<int>(cores.size()) - 1);
        coils.push_back(c);
    }
    return coils;
}

std::string filterLine(const Coil& c)
{
    const calc::ToroidCore& core = calc::toroidCores()[static_cast<std::size_t>(c.core)];
    Line line;
    line.count(c.turns);
    for (double x : {c.pitch, c.diameter, c.width, c.length, c.wanted})
        line.bits(x);
    line.word(core.name);
    const auto ladder = [&line](const calc::Ladder& l) {
        for (int k = 0; k < l.order; ++k) {
            line.bits(l.parts[k].inductance);
            line.bits(l.parts[k].capacitance);
        }
    };
    const auto response = [&line](const calc::LadderResponse& r) {
        line.bits(r.loss);
        line.bits(r.swr);
    };
    const std::int32_t n = c.turns;
    line.outcome([&] {
        ladder(calc::lowPass(n, c.pitch, c.diameter, c.length));
        line.bits(calc::lowPassHalfPower(n, c.pitch, c.diameter));
    });
    line.outcome([&] {
        ladder(calc::highPass(n, c.pitch, c.diameter, c.length));
        line.bits(calc::highPassHalfPower(n, c.pitch, c.diameter));
    });
    line.outcome([&] { ladder(calc::bandPass(n, c.pitch, c.diameter, c.width, c.length)); });
    line.outcome([&] {
        const calc::BuiltLowPass b = calc::builtLowPass(n, c.pitch, c.diameter, c.length, core);
        ladder(b.ladder);
        for (double loss : b.loss)
            line.bits(loss);
    });
    line.outcome(
        [&] { response(calc::lowPassResponse(n, c.pitch, c.diameter, c.length, c.wanted)); });
    line.outcome(
        [&] { response(calc::highPassResponse(n, c.pitch, c.diameter, c.length, c.wanted)); });
    line.outcome([&] {
        response(calc::bandPassResponse(n, c.pitch, c.diameter, c.width, c.length, c.wanted));
    });
    line.outcome([&] {
        response(calc::builtLowPassResponse(n, c.pitch, c.diameter, c.length, core, c.wanted));
    });
    return line.text();
}

std::string multilayerLine(const Coil& c)
{
    Line line;
    for (double x : {c.diameter, c.width, c.length, c.pitch})
        line.bits(x);
    line.count(c.turns);
    line.bits(c.wanted);
    const calc::MultilayerWinding w =
        calc::multilayerWinding(c.diameter, c.width, c.length, c.pitch);
    const auto figures = [&line](const calc::MultilayerCoil& coil) {
        line.bits(coil.inductance);
        line.count(coil.layers);
        line.bits(coil.outerDiameter);
        line.bits(coil.wireLength);
        line.bits(coil.resistance);
    };
    line.outcome([&] { figures(calc::multilayerCoil(w, c.turns)); });
    line.outcome([&] {
        const calc::MultilayerDesign d = calc::multilayerDesign(w, c.wanted);
        line.count(d.turns);
        figures(d.coil);
    });
    return line.text();
}

std::string qualityLine(const Coil& c)
{
    Line line;
    line.bits(c.diameter);
    line.bits(c.length);
    line.bits(c.pitch);
    line.count(c.turns);
    line.bits(c.wanted);
    line.outcome([&] {
        const calc::RoundWireQuality q =
            calc::roundWireQuality({c.diameter, c.length, c.pitch}, c.turns, c.wanted);
        for (double figure : {q.skinDepth, q.resistance, q.inductance, q.quality})
            line.bits(figure);
    });
    return line.text();
}

// FNV-1a, 64 bits, over the lines of a block.
std::uint64_t fnv(std::uint64_t h, std::string_view text)
{
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001B3ull;
    }
    return h;
}

void writeHex(std::uint64_t value)
{
    char digits[16];
    const char* end = std::to_chars(digits, digits + 16, value, 16).ptr;
    std::printf("0x%.*s%.*sull", static_cast<int>(16 - (end - digits)), "0000000000000000",
                static_cast<int>(end - digits), digits);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view mode = argc > 1 ? argv[1] : "";
    const struct
    {
        const char* kind;
        std::vector<Coil> coils;
        std::string (*line)(const Coil&);
    } kinds[] = {{"nagaoka", currentSheets(), currentSheetLine},
                 {"drahtspule", roundWires(), roundWireLine},
                 {"guete", qualities(), qualityLine},
                 {"ringkern", toroids(), toroidLine},
                 {"mehrlagig", multilayers(), multilayerLine},
                 {"tiefpass", filters(), filterLine}};
    std::vector<Digest> got;
    for (const auto& k : kinds) {
        for (std::size_t first = 0; first < k.coils.size(); first += blockSize) {
            std::uint64_t h = 0xCBF29CE484222325ull;
            for (std::size_t i = first; i < first + blockSize && i < k.coils.size(); ++i) {
                const std::string text = k.line(k.coils[i]);
                if (mode == "--coils")
                    std::printf("%s %zu%s\n", k.kind, i, text.c_str());
                h = fnv(h, text);
                h = fnv(h, "\n");
            }
            got.push_back({k.kind, static_cast<int>(first), h});
        }
    }
    if (mode == "--coils")
        return 0;
    if (mode == "--digests") {
        std::printf("// The digests of the coils of tests/same_doubles.cpp on x86-64 Linux:\n"
                    "// FNV-1a of each block of %d coils' lines (spulen-same-doubles --coils).\n"
                    "// A change that changes a bit of a result changes them; the program's\n"
                    "// --digests writes them anew, one block a line.\n"
                    "// clang-format off\n"
                    "constexpr Digest expectedDigests[] = {\n",
                    blockSize);
        for (const Digest& d : got) {
            std::printf("    {\"%s\", %d, ", d.kind, d.first);
            writeHex(d.value);
            std::printf("},\n");
        }
        std::printf("};\n// clang-format on\n");
        return 0;
    }
    int differ = 0;
    const std::size_t expected = sizeof expectedDigests / sizeof expectedDigests[0];
    for (std::size_t i = 0; i < got.size(); ++i) {
        const bool same = i < expected && std::strcmp(expectedDigests[i].kind, got[i].kind) == 0 &&
                          expectedDigests[i].first == got[i].first &&
                          expectedDigests[i].value == got[i].value;
        if (!same) {
            ++differ;
            std::printf("%s, coils %d to %d: other doubles than on x86-64 Linux\n", got[i].kind,
                        got[i].first, got[i].first + blockSize - 1);
        }
    }
    if (got.size() != expected) {
        std::printf("%zu blocks, the table holds %zu\n", got.size(), expected);
        return 1;
    }
    std::size_t coils = 0;
    for (const auto& k : kinds)
        coils += k.coils.size();
    std::printf("%zu coils in %zu blocks: %zu blocks the same doubles as on x86-64 Linux\n", coils,
                got.size(), got.size() - static_cast<std::size_t>(differ));
    return differ == 0 ? 0 : 1;
}
