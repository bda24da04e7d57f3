#pragma once
// Writing and reading a whole file in a test, and what a folder holds.

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

inline bool DateiSchreiben(const QString& APfad, const QByteArray& AInhalt)
{
    QFile F(APfad);
    return F.open(QIODevice::WriteOnly) && F.write(AInhalt) == AInhalt.size();
}

inline QByteArray DateiLesen(const QString& APfad)
{
    QFile F(APfad);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// Every name in a folder, hidden and system files too: a file left behind shows here.
inline QStringList Alles(const QString& AOrdner)
{
    return QDir(AOrdner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The time in a backup's name: the local time a person reads, then its offset from UTC.
inline QString Sicherungsstempel(const QDateTime& AZeit)
{
    const int Minuten = AZeit.toLocalTime().offsetFromUtc() / 60;
    return AZeit.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss ")) + (Minuten < 0 ? u'-' : u'+')
        + QStringLiteral("%1%2")
              .arg(qAbs(Minuten) / 60, 2, 10, QLatin1Char('0'))
              .arg(qAbs(Minuten) % 60, 2, 10, QLatin1Char('0'));
}
