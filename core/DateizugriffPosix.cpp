#include "Dateizugriff.h"
#include "DateizugriffSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString UnbekannterSystemfehler(int ACode)
{
    return QStringLiteral("Systemfehler %1 (%2).").arg(ACode).arg(QString::fromLocal8Bit(std::strerror(ACode)));
}

namespace {

// The system's reason for the last failure.
bool Fehlschlag(QString* AFehler, int ACode = errno)
{
    FehlerSetzen(AFehler, SystemfehlerText(ACode));
    return false;
}

bool AllesSchreiben(int AFd, QByteArrayView AInhalt)
{
    const char* p = AInhalt.data();
    qsizetype Rest = AInhalt.size();
    while (Rest > 0) {
        const ssize_t n = ::write(AFd, p, size_t(Rest));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        p += n;
        Rest -= n;
    }
    return true;
}

}

bool DateiStueckweiseLesen(const QString& AFilename, const TStueckLesen& ALesen, QString* AFehler, qint64 AHoechstens,
                           const QString& AZuGross, qsizetype AStueck)
{
    // Without waiting: a named pipe would hold the open until a writer came.
    const int Fd = ::open(QFile::encodeName(AFilename).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (Fd < 0)
        return Fehlschlag(AFehler);
    struct stat St {};
    if (::fstat(Fd, &St) != 0 || S_ISDIR(St.st_mode)) {
        const int Code = S_ISDIR(St.st_mode) ? EISDIR : errno;
        ::close(Fd);
        return Fehlschlag(AFehler, Code);
    }
    // A device or a pipe is no diary: /dev/zero would be read without end. Nor is a file larger
    // than a diary can be, which would be read whole before its first bytes are looked at.
    if (!S_ISREG(St.st_mode) || St.st_size > AHoechstens) {
        ::close(Fd);
        FehlerSetzen(AFehler, S_ISREG(St.st_mode) ? AZuGross : KeineDateiText);
        return false;
    }
    qsizetype Stueck = Stueckraum(AStueck, qint64(St.st_size));
    QByteArray Puffer;
    for (;;) {
        // Grows back within its room after a short piece; anew only when the last one was taken.
        Puffer.resize(Stueck);
        ssize_t n;
        do
            n = ::read(Fd, Puffer.data(), size_t(Puffer.size()));
        while (n < 0 && errno == EINTR);
        if (n < 0) {
            const int Code = errno;
            ::close(Fd);
            return Fehlschlag(AFehler, Code);
        }
        if (n == 0)
            break;
        Puffer.resize(qsizetype(n));
        if (!ALesen(Puffer, qint64(St.st_size))) {
            ::close(Fd);
            return false;
        }
        Stueck = NaechsterStueckraum(Puffer, Stueck);
    }
    ::close(Fd);
    return true;
}

bool DateiErsetzen(const QString& AFilename, const std::function<bool(const TSchreiben&)>& AInhalt, QString* AFehler,
                   QString* AUnbestaetigt)
{
    const QString Ziel = ErsetzteDatei(AFilename);
    const QByteArray ZielC = QFile::encodeName(Ziel);

    mode_t Modus = S_IRUSR | S_IWUSR;
    struct stat Alt {};
    if (::stat(ZielC.constData(), &Alt) == 0) {
        if (S_ISDIR(Alt.st_mode))
            return Fehlschlag(AFehler, EISDIR);
        // Replacing by name would pass over a write-protected file; refuse as writing into it would.
        const int Probe = ::open(ZielC.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (Probe < 0) {
            if (errno == EACCES && !(Alt.st_mode & S_IWUSR)) {
                FehlerSetzen(AFehler, QStringLiteral("Die Datei ist schreibgeschützt."));
                return false;
            }
            return Fehlschlag(AFehler);
        }
        ::close(Probe);
        Modus = Alt.st_mode & 07777;
    } else if (errno != ENOENT) {
        return Fehlschlag(AFehler);
    }

    const QString Ordner = QFileInfo(Ziel).absolutePath();
    const QString Prefix = TempPrefix(Ziel);
    AlteTempsEntfernen(Ordner, Prefix);
    QByteArray Temp = QFile::encodeName(Ordner + u'/' + Prefix) + QByteArray(TempZeichen, 'X');
    const int Fd = ::mkostemp(Temp.data(), O_CLOEXEC);
    if (Fd < 0)
        return Fehlschlag(AFehler);

    // Every step is checked: a write into the cache can succeed while the disk is full,
    // and only the sync and the size tell whether the bytes are really there.
    qint64 Geschrieben = 0;
    int SchreibCode = 0;
    const TSchreiben Schreiben = [&](QByteArrayView AStueck) {
        if (!AllesSchreiben(Fd, AStueck)) {
            SchreibCode = errno;
            return false;
        }
        Geschrieben += AStueck.size();
        return true;
    };
    if (!AInhalt(Schreiben)) {
        ::close(Fd);
        ::unlink(Temp.constData());
        return SchreibCode != 0 ? Fehlschlag(AFehler, SchreibCode) : false;
    }
    struct stat Neu {};
    bool OkS = ::fchmod(Fd, Modus) == 0 && ::fdatasync(Fd) == 0 && ::fstat(Fd, &Neu) == 0;
    int Code = errno;
    if (OkS && Neu.st_size != Geschrieben) {
        OkS = false;
        Code = EIO;
    }
    if (::close(Fd) != 0 && OkS) {
        OkS = false;
        Code = errno;
    }
    if (OkS && ::rename(Temp.constData(), ZielC.constData()) != 0) {
        OkS = false;
        Code = errno;
    }
    if (!OkS) {
        ::unlink(Temp.constData());
        return Fehlschlag(AFehler, Code);
    }

    // The new name must survive a power cut too. A file system that cannot sync
    // a folder says EINVAL; the data itself is on the disk by then.
    const int OrdnerFd = ::open(QFile::encodeName(Ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (OrdnerFd < 0)
        return Unbestaetigt(errno, AFehler, AUnbestaetigt);
    const bool OrdnerOkS = ::fsync(OrdnerFd) == 0 || errno == EINVAL;
    Code = errno;
    ::close(OrdnerFd);
    if (!OrdnerOkS)
        return Unbestaetigt(Code, AFehler, AUnbestaetigt);
    return true;
}
