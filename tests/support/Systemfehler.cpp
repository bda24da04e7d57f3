/*
 * Replaces the C library's write, fdatasync, fsync, unlink, open, close, fstat and stat with
 * wrappers that find the real function through dlsym(RTLD_NEXT) and call it, unless a rule is
 * active and the call concerns a path inside the rule's folder; then the call fails with the
 * rule's errno. TSystemfehlerSetzen copies its rule into the single process-wide TZustand and
 * switches it on. Descriptor calls learn their path through /proc/self/fd. Every forced failure
 * passes through Treffen, which counts it for Treffer().
 */
#include "Systemfehler.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The state all wrappers read. Ordner is a plain NUL-terminated byte buffer, cut to 4095 bytes by
// the constructor. The fields that wrappers change (FreieBytes, StatFehler, Treffer) are atomic.
struct TZustand {
    std::atomic<bool> AktivS{false};
    char Ordner[4096] = {};
    size_t OrdnerLaenge = 0;
    std::atomic<qint64> FreieBytes{-1};
    int SyncFehler = 0;
    int CloseFehler = 0;
    std::atomic<int> StatFehler{0};
    int OrdnerSyncFehler = 0;
    int OrdnerOeffnenFehler = 0;
    int UnlinkFehler = 0;
    std::atomic<int> Treffer{0};
};

TZustand& Zustand()
{
    static TZustand Z;
    return Z;
}

// RTLD_NEXT yields the next definition after this library's, the C library's own function, so a
// wrapper can pass a call on without calling itself.
template <typename F>
F Echt(const char* AName)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, AName));
}

// A prefix match that must end at a path separator or at the end: Ordner "/tmp/a" hits "/tmp/a"
// and "/tmp/a/x", but not "/tmp/ab".
bool PfadGetroffen(const char* APfad)
{
    const TZustand& Z = Zustand();
    return std::strncmp(APfad, Z.Ordner, Z.OrdnerLaenge) == 0
        && (APfad[Z.OrdnerLaenge] == '/' || APfad[Z.OrdnerLaenge] == '\0');
}

// Returns false whenever no rule is active, which keeps every descriptor wrapper inert then. It
// also returns false for a descriptor whose link cannot be read. The link is read with the real
// readlink.
bool FdGetroffen(int AFd)
{
    if (!Zustand().AktivS)
        return false;
    char Link[64];
    std::snprintf(Link, sizeof Link, "/proc/self/fd/%d", AFd);
    char Pfad[4096];
    static const auto EchtReadlink = Echt<ssize_t (*)(const char*, char*, size_t)>("readlink");
    const ssize_t n = EchtReadlink(Link, Pfad, sizeof Pfad - 1);
    if (n <= 0)
        return false;
    Pfad[n] = '\0';
    return PfadGetroffen(Pfad);
}

// Returns -1 with errno set, the form in which the C calls report failure, so a wrapper can return
// its result directly.
int Treffen(int ACode)
{
    ++Zustand().Treffer;
    errno = ACode;
    return -1;
}

// exchange(0) clears the code as it reads it, so a stat failure hits exactly one call, and later
// calls go through.
bool StatTreffen()
{
    int Code = Zustand().StatFehler.exchange(0);
    if (Code == 0)
        return false;
    Treffen(Code);
    return true;
}

}

// Treffer starts again from 0 for each rule. AktivS is set last, once the whole rule is in place.
TSystemfehlerSetzen::TSystemfehlerSetzen(const TSystemfehler& ARegel)
{
    TZustand& Z = Zustand();
    const QByteArray O = QFile::encodeName(ARegel.Ordner);
    Z.OrdnerLaenge = size_t(qMin(O.size(), qsizetype(sizeof Z.Ordner - 1)));
    std::memcpy(Z.Ordner, O.constData(), Z.OrdnerLaenge);
    Z.Ordner[Z.OrdnerLaenge] = '\0';
    Z.FreieBytes = ARegel.FreieBytes;
    Z.SyncFehler = ARegel.SyncFehler;
    Z.CloseFehler = ARegel.CloseFehler;
    Z.StatFehler = ARegel.StatFehler;
    Z.OrdnerSyncFehler = ARegel.OrdnerSyncFehler;
    Z.OrdnerOeffnenFehler = ARegel.OrdnerOeffnenFehler;
    Z.UnlinkFehler = ARegel.UnlinkFehler;
    Z.Treffer = 0;
    Z.AktivS = true;
}

// Only AktivS is cleared. The old values stay, but every wrapper checks AktivS, directly or
// through FdGetroffen, so none fails any more.
TSystemfehlerSetzen::~TSystemfehlerSetzen()
{
    Zustand().AktivS = false;
}

int TSystemfehlerSetzen::Treffer()
{
    return Zustand().Treffer;
}

extern "C" {

// FreieBytes 10 and a write of 25: 10 bytes are written, FreieBytes drops to 0, and the next
// non-empty write fails with ENOSPC.
ssize_t write(int AFd, const void* APuffer, size_t AAnzahl)
{
    static const auto EchtWrite = Echt<ssize_t (*)(int, const void*, size_t)>("write");
    TZustand& Z = Zustand();
    if (Z.FreieBytes >= 0 && FdGetroffen(AFd)) {
        const qint64 Frei = Z.FreieBytes;
        if (Frei == 0 && AAnzahl > 0)
            return Treffen(ENOSPC);
        // Like a real file system: what still fits is written, the next write fails.
        const size_t n = qMin(AAnzahl, size_t(Frei));
        const ssize_t r = EchtWrite(AFd, APuffer, n);
        if (r > 0)
            Z.FreieBytes -= r;
        return r;
    }
    return EchtWrite(AFd, APuffer, AAnzahl);
}

int fdatasync(int AFd)
{
    static const auto EchtFdatasync = Echt<int (*)(int)>("fdatasync");
    if (Zustand().SyncFehler && FdGetroffen(AFd))
        return Treffen(Zustand().SyncFehler);
    return EchtFdatasync(AFd);
}

// The file rule SyncFehler takes precedence over OrdnerSyncFehler, which only fdatasync leaves
// untouched.
int fsync(int AFd)
{
    static const auto EchtFsync = Echt<int (*)(int)>("fsync");
    if (Zustand().SyncFehler && FdGetroffen(AFd))
        return Treffen(Zustand().SyncFehler);
    if (Zustand().OrdnerSyncFehler && FdGetroffen(AFd))
        return Treffen(Zustand().OrdnerSyncFehler);
    return EchtFsync(AFd);
}

int unlink(const char* APfad)
{
    static const auto EchtUnlink = Echt<int (*)(const char*)>("unlink");
    if (Zustand().AktivS && Zustand().UnlinkFehler && PfadGetroffen(APfad))
        return Treffen(Zustand().UnlinkFehler);
    return EchtUnlink(APfad);
}

// The mode argument exists only with O_CREAT or O_TMPFILE, so it is read only then. A temporary
// file opened in the folder carries O_DIRECTORY's bit but is not an opening of the folder.
int open(const char* APfad, int AFlags, ...)
{
    static const auto EchtOpen = Echt<int (*)(const char*, int, ...)>("open");
    mode_t Modus = 0;
    const bool TempS = (AFlags & O_TMPFILE) == O_TMPFILE;  // O_TMPFILE holds O_DIRECTORY's bit
    if ((AFlags & O_CREAT) || TempS) {
        va_list Args;
        va_start(Args, AFlags);
        Modus = mode_t(va_arg(Args, int));
        va_end(Args);
    }
    if (Zustand().AktivS && Zustand().OrdnerOeffnenFehler && (AFlags & O_DIRECTORY) && !TempS && PfadGetroffen(APfad))
        return Treffen(Zustand().OrdnerOeffnenFehler);
    return EchtOpen(APfad, AFlags, Modus);
}

// The path is looked up before the real close, because the /proc link is gone afterwards. The
// descriptor is closed even when the rule then reports a failure.
int close(int AFd)
{
    static const auto EchtClose = Echt<int (*)(int)>("close");
    const bool GetroffenS = Zustand().CloseFehler && FdGetroffen(AFd);
    const int r = EchtClose(AFd);
    if (GetroffenS && r == 0)
        return Treffen(Zustand().CloseFehler);
    return r;
}

int fstat(int AFd, struct stat* AStat)
{
    static const auto EchtFstat = Echt<int (*)(int, struct stat*)>("fstat");
    if (Zustand().StatFehler && FdGetroffen(AFd) && StatTreffen())
        return -1;
    return EchtFstat(AFd, AStat);
}

int stat(const char* APfad, struct stat* AStat)
{
    static const auto EchtStat = Echt<int (*)(const char*, struct stat*)>("stat");
    if (Zustand().AktivS && Zustand().StatFehler && PfadGetroffen(APfad) && StatTreffen())
        return -1;
    return EchtStat(APfad, AStat);
}
}
