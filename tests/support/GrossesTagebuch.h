#pragma once
// A diary of a given size, for the benchmarks and for the programs the save tests kill: N days of
// 6 entries × 10 fields and a 40-character comment.

#include "TDaten.h"

#include <QFile>
#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

inline TDaten GrossesTagebuch(int ATage)
{
    TDaten D;
    for (int f = 0; f < 10; ++f)
        D.Felder << QStringLiteral("Feld %1").arg(f + 1);
    TDaten Roh;  // filled without Add's padding, then copied in one pass
    Roh.Felder = D.Felder;
    for (int i = 0; i < ATage; ++i) {
        TTag T(42005 + i);
        T.Kommentar = QStringLiteral("Kommentar zum Tag %1, etwas länger.").arg(i, 6).leftJustified(40, u'.');
        for (int e = 0; e < 6; ++e) {
            QStringList Sl;
            for (int f = 0; f < 10; ++f)
                Sl << QString::number((i * 7 + e * 13 + f * 31) % 400);
            T.TagDaten() << Sl;
        }
        Roh.Liste.push_back(std::make_unique<TTag>(std::move(T)));
    }
    D.Assign(Roh);
    return D;
}

// Saves such a diary to APfad, made in a child process where there is one, so that no
// memory of building it is left to the measurements of the caller; false when it failed.
inline bool GrossesTagebuchSpeichern(int ATage, const QString& APfad)
{
#ifdef Q_OS_UNIX
    if (const pid_t Kind = fork(); Kind == 0)
        _exit(GrossesTagebuch(ATage).SaveToFile(APfad) ? 0 : 1);
    else
        waitpid(Kind, nullptr, 0);
    return QFile::exists(APfad);
#else
    return GrossesTagebuch(ATage).SaveToFile(APfad);
#endif
}
