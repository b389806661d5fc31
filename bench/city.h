#pragma once

#include "bench.h"

#include "support/database.h"

namespace vask::bench {

inline constexpr int town = 1'000;
inline constexpr int metropolis = 100'000;

/// The ids of generated taxpayers, properties and declarations start here, after the demo's.
inline constexpr int firstId = 1001;

/// Each is the number of files of ciudad/ that make it.
enum class Records {
    /// Cadastre and taxpayers, with three assessed declarations of 2026 for every two of them.
    Declarations = 3,
    /// Also their accounts of 2022 to 2026. Those of 2026 are unpaid, and every tenth taxpayer has none yet;
    /// three in four of the earlier ones are paid.
    Accounts = 5,
};

/// The demo municipality grown by that many taxpayers. It is generated on first use and then shared, so a
/// measure sees what earlier ones wrote.
const test::TestDatabase& city(int taxpayers, Records records);
/// Another such city, for a measure whose commits would change what the others find in the first.
const test::TestDatabase& cityApart(int taxpayers, Records records);

/// The goal of whatever concerns one taxpayer: in the metropolis it costs at most twice as much as in the
/// town. The town is its floor: the same work where there is little to search. Answers the metropolis's.
/// The two take turns, some rounds each. Each timing opens its own connection or workstation and does one
/// item of its work untimed before the mean that it answers (the same item again where the work only reads,
/// else one that the mean leaves out): a statement's first plan and a screen's first layout cost alike in
/// both cities and would pull the ratio toward 1.
Figure atAnySize(const QString& name, const std::function<Figure(int taxpayers)>& timeIn);

} // namespace vask::bench
