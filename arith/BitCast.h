// The bits of one trivially copyable value as another type of the same size.
// This is std::bit_cast, which not every standard library of the builds has
// (emscripten's libc++ lacks it); the compilers' builtin that it is made of
// is there in GCC and Clang alike, so every build takes that.
#pragma once

namespace arith {

template <class To, class From> constexpr To bitCast(const From& from) noexcept
{
    static_assert(sizeof(To) == sizeof(From), "a bit cast keeps the size");
    return __builtin_bit_cast(To, from);
}

} // namespace arith
