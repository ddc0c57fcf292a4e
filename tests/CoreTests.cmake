# The core's test areas, each one source tests/NAME.cpp over spulen_core:
# the Linux build, the web build (under Node) and the Windows build (under
# Wine) all run exactly these. Those of the second list also read Boost's
# high-precision references; those of the third call the command-line tool's
# platform-free part (spulen_tool) in-process.
set(SPULEN_CORE_TESTS
    test_uint128 test_errors test_decimal_separator test_integer_entry test_real_entry
    test_real_display test_coil test_resonance test_inverse test_nagaoka test_catalogue)
set(SPULEN_CORE_TESTS_WITH_BOOST
    test_natural_log test_trigonometric test_exponential test_bessel test_round_wire
    test_multilayer test_toroid test_filter test_quality)
set(SPULEN_CORE_TESTS_WITH_TOOL test_batch)
