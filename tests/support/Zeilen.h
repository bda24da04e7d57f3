#pragma once
// The lines of a text whose lines each end with CR LF, as the reports and tables write them.

#include <QString>
#include <QStringList>

inline QStringList Zeilen(const QString& AText)
{
    QStringList L = AText.split(QStringLiteral("\r\n"));
    if (!L.isEmpty() && L.last().isEmpty())
        L.removeLast();
    return L;
}
