// What the program takes from the user's regional settings on Windows.
#pragma once

#include "numtext/DecimalSeparator.h"

// LOCALE_SDECIMAL of the user's default locale, under the one-character rule.
numtext::DecimalSeparator userDecimalSeparator();
