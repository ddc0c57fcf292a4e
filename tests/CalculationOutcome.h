// What a model's call left behind: its text, or the message of the error
// that ended it, so that a check can hold both side by side. (The catalogue's
// calculations say so themselves, in calc::Outcome.)
#pragma once

#include "errors/Exception.h"

#include <string>

struct Outcome
{
    std::string shown; // empty when an error ended the calculation
    std::string error;
};

template <typename F> Outcome outcome(F calculation)
{
    Outcome out;
    try {
        out.shown = calculation();
    } catch (const Exception& e) {
        out.error = e.message();
    }
    return out;
}
