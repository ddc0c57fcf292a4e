# The sources of the Qt-free core (error kinds, German texts, the extended
# arithmetic, number texts, calculations), relative to the project's root:
# the project's spulen_core and the host tools' page generator, which checks
# the page's sections against the catalogue, are built from this one list.
# On x86 both implementations of the extended arithmetic are built, so that
# the tests can hold one against the other.
set(spulen_extended_sources arith/SoftDecimal.cpp)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i[3-6]86")
    list(APPEND spulen_extended_sources arith/X87Decimal.cpp)
endif()
set(spulen_core_sources
    errors/Exception.cpp
    ${spulen_extended_sources}
    arith/Bessel.cpp
    arith/Exponential.cpp
    arith/NaturalLog.cpp
    arith/Trigonometric.cpp
    numtext/DecimalSeparator.cpp
    numtext/IntegerEntry.cpp
    numtext/RealEntry.cpp
    numtext/NarrowedRealEntry.cpp
    numtext/RealDisplay.cpp
    numtext/Utf8.cpp
    calc/Coil.cpp
    calc/Resonance.cpp
    calc/Inverse.cpp
    calc/Nagaoka.cpp
    calc/RoundWire.cpp
    calc/Wire.cpp
    calc/Multilayer.cpp
    calc/Filter.cpp
    calc/Toroid.cpp
    calc/Quality.cpp
    calc/Catalogue.cpp)
