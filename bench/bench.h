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
void withoutGoal(const QString& name, Figure figure);

using Timing = std::function<Figure()>;
/// The best of some rounds for each. They take turns, so that a busy spell of the machine falls on all.
std::vector<Figure> bestInTurns(const std::vector<Timing>& timings, int rounds = 5);

/// Work on the nth of some items, such as a payer.
using ItemWork = std::function<void(int item)>;
/// For short work that can be done again on the same item: the works take their turns on item 0, then on
/// item 1, and so on, in the order given and reversed from one item to the next, so that each follows its
/// neighbours as often as they follow it; give a product beside its floor. Each does its item twice in a row,
/// so that its second run finds its connection as awake as a run of many would. After a round that warms
/// up, some rounds more. Each figure is the mean over the items of each one's best time: a busy moment of the
/// machine spoils a sample, which another round replaces, and no work more than another.
std::vector<Figure> bestOfEachInTurns(int items, const std::vector<ItemWork>& works, int rounds);
/// Work whose clock starts once its item is made ready, such as a screen brought to the key that the clerk
/// then waits on. Either may be empty.
struct PreparedWork {
    ItemWork prepare;
    ItemWork work;
};
/// As above, each run of a work after its preparation, which is not timed.
std::vector<Figure> bestOfEachInTurns(int items, const std::vector<PreparedWork>& works, int rounds);
/// For work done once on each item, such as a durable write: the works take their turns as above, but on a
/// group of items each, once each, in a single round; only the first of a group finds its connection idle.
/// Each figure is the median of its times, which a few slow samples do not move.
std::vector<Figure> medianInTurns(int items, const std::vector<ItemWork>& works, int group);

/// The best time of some runs, in milliseconds.
Figure timeOf(const std::function<void()>& work, int runs = 3);
/// The mean time of work(0) to work(count - 1), run once each.
Figure meanTimeOf(int count, const std::function<void(int)>& work);
/// How far the work raises the resident memory at its highest, in megabytes.
Figure memoryOf(const std::function<void()>& work);
/// The highest resident memory of the whole process during the work, in megabytes.
Figure peakMemoryOf(const std::function<void()>& work);
Figure residentMemoryOf(qint64 process);

/// Runs a program to its end and answers what it printed. Throws when it fails.
QString outputOf(const QString& program, const QStringList& arguments);

/// The reference for reading rows: the driver with nothing around it.
class BareConnection {
public:
    explicit BareConnection(const db::ConnectionSettings& settings);

    void fetch(const QString& sql) const;
    /// For a statement that answers no rows, such as a PREPARE.
    void run(const QString& sql) const;

    struct Rows {
        QStringList columns;
        std::vector<QStringList> rows;
    };
    /// Each value as its text.
    Rows rows(const QString& sql) const;

private:
    std::unique_ptr<pg_conn, void (*)(pg_conn*)> m_handle;
};

} // namespace vask::bench
