/*
 * Evaluates a text condition while parsing it by recursive descent, with no tree built.
 * conditionHolds() makes a Reader, whose whole() goes down through alternatives(), requirements()
 * and test() to operand(), so AND binds tighter than OR, and NOT tighter than both. A part that
 * can't be read throws Unreadable, which conditionHolds() turns into false for the whole text.
 */
#include "ui/condition.h"

#include "ui/tokens.h"

namespace vask {
namespace {

struct Unreadable {};

bool compare(const Value& left, const QString& sign, const Value& right)
{
    if (sign == "==")
        return left == right;
    if (sign == "<")
        return left < right;
    if (sign == "<=")
        return left <= right;
    if (sign == ">")
        return left > right;
    if (sign == ">=")
        return left >= right;

    const bool texts = left.type() == Value::Type::Text && right.type() == Value::Type::Text;
    // The left text is cut to the length of the right one: "CAJA01" = "CAJ" holds, while "CA" =
    // "CAJ" does not. Other types compare whole. <>, != and # negate this cut comparison, not ==.
    const bool equal = (texts ? Value(left.text().left(right.text().size())) : left) == right;
    return sign == "=" ? equal : !equal;
}

/// Every part is read even when the answer is already known, so that a fault anywhere is found.
class Reader {
public:
    Reader(const QString& condition, const Record& values) : m_tokens(condition), m_values(values) {}

    bool whole()
    {
        const bool holds = alternatives();
        expect(m_tokens.atEnd());
        return holds;
    }

private:
    static void expect(bool found)
    {
        if (!found)
            throw Unreadable();
    }

    bool alternatives()
    {
        bool holds = requirements();
        // |= rather than ||, which would skip requirements() once holds is true and leave its
        // tokens for whole() to trip over.
        while (m_tokens.take("OR") || m_tokens.take(".OR."))
            holds |= requirements();
        return holds;
    }

    bool requirements()
    {
        bool holds = test();
        while (m_tokens.take("AND") || m_tokens.take(".AND."))
            holds &= test();
        return holds;
    }

    bool test()
    {
        // NOT covers just the test that follows: NOT a = 1 AND b = 2 is read as (NOT a = 1) AND b
        // = 2.
        if (!m_tokens.takeAny({"NOT", ".NOT.", "!"}).isEmpty())
            return !test();
        if (m_tokens.take("(")) {
            const bool holds = alternatives();
            expect(m_tokens.take(")"));
            return holds;
        }
        const Value left = operand();
        const QString sign = m_tokens.takeAny({"==", "<>", "!=", "<=", ">=", "=", "#", "<", ">"});
        if (!sign.isEmpty())
            return compare(left, sign, operand());
        expect(left.type() == Value::Type::Flag);
        return left.flag();
    }

    Value operand()
    {
        if (const std::optional<Value> literal = m_tokens.takeLiteral())
            return *literal;
        const Value* value = m_values.find(m_tokens.takeName().section('.', -1));
        expect(value);
        return *value;
    }

    Tokens m_tokens;
    const Record& m_values;
};

} // namespace

bool conditionHolds(const QString& condition, const Record& values)
{
    try {
        return Reader(condition, values).whole();
    } catch (const Unreadable&) {
        return false;
    }
}

} // namespace vask
