#include "base/record.h"

#include <stdexcept>

namespace vask {

bool sameName(const QString& a, const QString& b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

void throwUnknown(const QString& what, const QString& name)
{
    throw std::out_of_range(QString("No existe %1 '%2'").arg(what, name).toStdString());
}

const Value* Record::find(const QString& name) const
{
    for (const Entry& entry : m_entries)
        if (sameName(entry.name, name))
            return &entry.value;
    return nullptr;
}

const Value& Record::operator[](const QString& name) const
{
    if (const Value* value = find(name))
        return *value;
    throwUnknown("el campo", name);
}

Record& Record::set(const QString& name, Value value)
{
    for (Entry& entry : m_entries)
        if (sameName(entry.name, name)) {
            entry.value = std::move(value);
            return *this;
        }
    m_entries.push_back({name, std::move(value)});
    return *this;
}

Record Record::with(const Record& other) const
{
    Record merged = *this;
    for (const auto& [name, value] : other)
        merged.set(name, value);
    return merged;
}

Record Record::only(const QStringList& names) const
{
    Record picked;
    for (const QString& name : names)
        picked.set(name, (*this)[name]);
    return picked;
}

} // namespace vask
