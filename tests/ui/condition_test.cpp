/*
 * Checks conditionHolds() against one fixed record with conditions that hold, conditions that fail
 * and conditions that cannot be read.
 */
#include "support/printers.h"
#include "ui/condition.h"

#include <gtest/gtest.h>

namespace vask::test {
namespace {

const Record values{{"ano", 2026}, {"usuario", "CAJA1"}, {"activo", true}, {"nota", {}}, {"tasa", 1.5_d}};

TEST(Condition, ComparisonsAndTheirCombinations)
{
    // A single equals sign asks only that the left text begin with the right one, so CAJA matches
    // CAJA1. AND binds tighter than OR.
    for (const char* holding :
         {"ano = 2026", "ANO>=2026.and.activo", "tasa > 1.25", "tasa > -2", "usuario = 'CAJA'",
          "activo = .T.", "usuario == \"CAJA1\"", "ejecutora.ano # 2025", "nota = ''", "usuario <> ''",
          "not ano < 2026", "activo OR ano = 1 AND .F.", "activo.AND.!(ano = 1 .OR. ano = 2)"})
        EXPECT_TRUE(conditionHolds(holding, values)) << holding;

    for (const char* failing : {"ano > 2026", "usuario == 'CAJA'", "'CAJA' = usuario", "usuario != 'CAJA'",
                                "(activo OR ano = 1) AND .F.", ".NOT. activo"})
        EXPECT_FALSE(conditionHolds(failing, values)) << failing;
}

TEST(Condition, WhatCannotBeReadIsFalseEvenWhenNegatedOrSpare)
{
    // The NOT and OR frames would turn an ordinary false into true, so they prove that one
    // unreadable part makes the whole condition false.
    for (const QString unreadable : {"", "ano", "otro = 1", "ano =", "(activo", "activo)", "ano + 1 = 2027",
                                     "usuario = 'CAJA", "borrar()", "activo activo", "activo; activo"})
        for (const QString frame : {"%1", "NOT %1", ".T. OR %1"})
            EXPECT_FALSE(conditionHolds(frame.arg(unreadable), values))
                << frame.arg(unreadable).toStdString();
}

} // namespace
} // namespace vask::test
