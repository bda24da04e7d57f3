/*
 * Gives the POSIX forms of the backup's system calls. Each one takes a path encoded with
 * QFile::encodeName and returns 0 or errno.
 */
#include "SicherungSystem.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Sicherungssystem {

int Stand(const QString& APfad, TStand& AStand, bool AFolgenS)
{
    struct stat St {};
    const QByteArray P = QFile::encodeName(APfad);
    if ((AFolgenS ? ::stat(P.constData(), &St) : ::lstat(P.constData(), &St)) != 0)
        return errno == ENOTDIR ? ENOENT : errno;
    AStand = {{quint64(St.st_dev), quint64(St.st_ino)}, qint64(St.st_mtime), S_ISREG(St.st_mode)};
    return 0;
}

int OrdnerAnlegen(const QString& AOrdner, bool& ANeuS)
{
    // ANeuS is true only when this mkdir made the folder; callers remove such a folder again.
    ANeuS = ::mkdir(QFile::encodeName(AOrdner).constData(), 0777) == 0;
    if (ANeuS)
        return 0;
    if (errno != EEXIST)
        return errno;
    // Something has the name: a folder to use, or a file in the way, or one that cannot be looked at.
    struct stat St {};
    if (::stat(QFile::encodeName(AOrdner).constData(), &St) != 0)
        return errno;
    // An existing name that is no directory gives EEXIST, which the caller words as a file in the
    // way.
    return S_ISDIR(St.st_mode) ? 0 : EEXIST;
}

int Verknuepfen(const QString& AVon, const QString& ANach)
{
    return ::link(QFile::encodeName(AVon).constData(), QFile::encodeName(ANach).constData()) == 0 ? 0 : errno;
}

int Entfernen(const QString& APfad)
{
    return ::unlink(QFile::encodeName(APfad).constData()) == 0 ? 0 : errno;
}

void OrdnerSyncen(const QString& AOrdner)
{
    // When the folder cannot be opened, nothing is synced and nothing is reported; the fsync
    // result is ignored.
    const int Fd = ::open(QFile::encodeName(AOrdner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Fd >= 0) {
        (void)::fsync(Fd);
        ::close(Fd);
    }
}

}
