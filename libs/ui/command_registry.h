#pragma once

#include "ui/session.h"

#include <QHash>

namespace vask {

/// The screens and routines that a stored text may name: `name`, or `name(2, "x")` with literal arguments.
/// Nothing else is ever run. Names ignore case.
class CommandRegistry {
public:
    using Arguments = QList<Value>;

    /// The action takes the session and then up to three `const Value&`; those not given are null.
    template <typename Action>
    void add(const QString& name, Action action)
    {
        using Given = const Value&;
        if constexpr (std::invocable<Action, Session&>)
            insert(name, 0, [=](Session& s, const Arguments&) { action(s); });
        else if constexpr (std::invocable<Action, Session&, Given>)
            insert(name, 1, [=](Session& s, const Arguments& a) { action(s, a[0]); });
        else if constexpr (std::invocable<Action, Session&, Given, Given>)
            insert(name, 2, [=](Session& s, const Arguments& a) { action(s, a[0], a[1]); });
        else
            insert(name, 3, [=](Session& s, const Arguments& a) { action(s, a[0], a[1], a[2]); });
    }

    /// Whether `run` would accept this text.
    bool accepts(const QString& text) const;
    /// A text that is refused, and an action that fails, show their message and answer false.
    bool run(Session& session, const QString& text) const;
    bool call(Session& session, const QString& name, Arguments arguments = {}) const;

private:
    using Function = std::function<void(Session&, const Arguments&)>;
    struct Command {
        int parameters;
        Function function;
    };

    void insert(const QString& name, int parameters, Function function);
    const Command* find(const QString& name, const Arguments& arguments) const;

    QHash<QString, Command> m_commands;
};

} // namespace vask
