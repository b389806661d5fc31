/*
 * Turns a stored text into a call of a registered action. The whole text is parsed before the name
 * is looked up, and the command must exist and take at least as many arguments as were given.
 * `accepts` makes the same checks but runs nothing and shows no message.
 */
#include "ui/command_registry.h"

#include "ui/tokens.h"

namespace vask {
namespace {

struct Call {
    QString name;
    CommandRegistry::Arguments arguments;
};

std::optional<Call> parse(const QString& text)
{
    Tokens tokens(text);
    Call call{tokens.takeName()};
    // "name" and "name()" both give a call without arguments. An unclosed "name(2", or text left
    // over after the ")", gives no call at all.
    if (tokens.take("(") && !tokens.take(")")) {
        do {
            const std::optional<Value> literal = tokens.takeLiteral();
            if (!literal)
                return {};
            call.arguments << *literal;
        } while (tokens.take(","));
        if (!tokens.take(")"))
            return {};
    }
    return tokens.atEnd() ? std::optional(call) : std::nullopt;
}

bool refuse(Session& session, const QString& text)
{
    session.messenger.warning("Comando no reconocido: " + text.trimmed());
    return false;
}

} // namespace

void CommandRegistry::insert(const QString& name, int parameters, Function function)
{
    if (m_commands.contains(name.toLower()))
        throw std::logic_error("Comando repetido: " + name.toStdString());
    m_commands.insert(name.toLower(), {parameters, std::move(function)});
}

const CommandRegistry::Command* CommandRegistry::find(const QString& name, const Arguments& arguments) const
{
    // Fewer arguments than parameters are accepted, more are not. The pointer answered leads into
    // the table, so it should not be kept across an insert.
    const auto found = m_commands.find(name.trimmed().toLower());
    return found != m_commands.end() && arguments.size() <= found->parameters ? &*found : nullptr;
}

bool CommandRegistry::accepts(const QString& text) const
{
    const std::optional<Call> parsed = parse(text);
    return parsed && find(parsed->name, parsed->arguments);
}

bool CommandRegistry::run(Session& session, const QString& text) const
{
    const std::optional<Call> parsed = parse(text);
    return parsed ? call(session, parsed->name, parsed->arguments) : refuse(session, text);
}

bool CommandRegistry::call(Session& session, const QString& name, Arguments arguments) const
{
    const Command* command = find(name, arguments);
    if (!command)
        return refuse(session, name);
    // find() has refused longer lists, so this only pads: one argument for three parameters
    // becomes that one and two nulls. The wrappers made by add() index the list without looking at
    // its size.
    arguments.resize(command->parameters);
    try {
        command->function(session, arguments);
        return true;
    } catch (const std::exception& failure) {
        session.messenger.error(failure);
        return false;
    }
}

} // namespace vask
