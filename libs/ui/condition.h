#pragma once

#include "base/record.h"

namespace vask {

/// Whether a stored condition, such as `gcano_eje >= 2026 AND NOT (gcuserid = "CAJA")`, holds for these
/// values. One that can't be read, or that names a value that is not here, does not.
///
/// It is made of comparisons (= == <> != # < <= > >=) of names and literals, flags by themselves, AND, OR,
/// NOT (also .AND., .OR., .NOT., !) and parentheses. On texts, = looks only as far as its right side reaches
/// and == at the whole. A table's name before a field's is ignored.
bool conditionHolds(const QString& condition, const Record& values);

} // namespace vask
