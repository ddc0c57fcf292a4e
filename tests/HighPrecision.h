// The tests' high-precision type: 100 decimal digits, without expression
// templates, so that auto and overloads see plain numbers.
#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>

using High = boost::multiprecision::number<boost::multiprecision::cpp_bin_float<100>,
                                           boost::multiprecision::et_off>;

inline const High highPi = boost::math::constants::pi<High>();

inline double relativeError(double got, const High& want)
{
    return static_cast<double>(abs((High(got) - want) / want));
}
