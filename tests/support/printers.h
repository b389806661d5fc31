#pragma once

#include <QDate>
#include <QStringList>

#include <ostream>

// GoogleTest finds these by name when it prints a failed expectation.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(QDate date, std::ostream* out)
{
    *out << date.toString(Qt::ISODate).toStdString();
}
