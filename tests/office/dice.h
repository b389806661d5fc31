#pragma once

#include <QtGlobal>

#include <random>

namespace vask::test {

/// Throws that are the same for a seed on every platform, which the standard distributions are not.
class Dice {
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}

    int below(qsizetype limit) { return static_cast<int>(m_engine() % limit); }
    bool percent(int chance) { return below(100) < chance; }
    template <typename List>
    auto among(const List& list)
    {
        return std::data(list)[below(std::size(list))];
    }

private:
    std::mt19937 m_engine;
};

} // namespace vask::test
