#pragma once
// Measurements in a fresh child process, so that what the parent built is not counted.

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

// Runs AMessen in a fresh child process and returns what it measured there; AFehlt when
// the child gave nothing.
template <class T, class F>
T ImKind(F AMessen, T AFehlt)
{
    int Rohr[2];
    if (pipe(Rohr) != 0)
        std::abort();
    if (fork() == 0) {
        close(Rohr[0]);
        const T Wert = AMessen();
        _exit(write(Rohr[1], &Wert, sizeof Wert) == sizeof Wert ? 0 : 1);
    }
    close(Rohr[1]);
    T Wert = AFehlt;
    if (read(Rohr[0], &Wert, sizeof Wert) != sizeof Wert)
        Wert = AFehlt;
    close(Rohr[0]);
    wait(nullptr);
    return Wert;
}

// The memory this process holds now (resident), in KiB.
inline long RssKiB()
{
    long Seiten = 0;
    long Resident = 0;
    if (FILE* F = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(F, "%ld %ld", &Seiten, &Resident) != 2)
            Resident = 0;
        std::fclose(F);
    }
    return Resident * (sysconf(_SC_PAGESIZE) / 1024);
}
#endif
