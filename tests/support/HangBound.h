#pragma once
// Bounds against hanging, sized for the slowest machine the suite runs on: a loaded machine of
// two cores. The test's registration sets KORVELLO_TEST_TIME_FACTOR for builds that run slower
// (the sanitizers' build), and the bounds grow by it. A bound says how long to wait for something
// that should happen; how soon it happens is for the benchmarks.

#include <QtGlobal>

namespace support {

inline int hangBoundMs(int ms)
{
    static const int factor = qMax(1, qEnvironmentVariableIntValue("KORVELLO_TEST_TIME_FACTOR"));
    return ms * factor;
}

} // namespace support
