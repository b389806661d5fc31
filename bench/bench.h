#pragma once

#include "db/connection.h"

#include <functional>

namespace vask::bench {

/// A static object of this type adds a measure to the program. Names are "area.what".
struct Measure {
    Measure(const QString& name, std::function<void()> run);
};

struct Figure {
    double value;
    const char* unit;
};

/// Each prints one line; the goal is for figure / reference.
void atMost(double goal, const QString& name, Figure figure, Figure reference);
void atLeast(double goal, const QString& name, Figure figure, Figure reference);

/// The best time of some runs, in milliseconds.
Figure timeOf(const std::function<void()>& work, int runs = 3);
/// How far the work raises the resident memory at its highest, in megabytes.
Figure memoryOf(const std::function<void()>& work);
/// The highest resident memory of the whole process during the work, in megabytes.
Figure peakMemoryOf(const std::function<void()>& work);

/// The reference for reading rows: the driver with nothing around it.
class BareConnection {
public:
    explicit BareConnection(const db::ConnectionSettings& settings);

    void fetch(const QString& sql) const;

private:
    std::unique_ptr<pg_conn, void (*)(pg_conn*)> m_handle;
};

} // namespace vask::bench
