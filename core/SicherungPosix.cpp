#include "SicherungSystem.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Sicherungssystem {

bool Stand(const QString& APfad, TStand& AStand, bool AFolgenS)
{
    struct stat St {};
    const QByteArray P = QFile::encodeName(APfad);
    if ((AFolgenS ? ::stat(P.constData(), &St) : ::lstat(P.constData(), &St)) != 0)
        return false;
    AStand = {{quint64(St.st_dev), quint64(St.st_ino)}, qint64(St.st_mtime), S_ISREG(St.st_mode)};
    return true;
}

int OrdnerAnlegen(const QString& AOrdner, bool& ANeuS)
{
    ANeuS = ::mkdir(QFile::encodeName(AOrdner).constData(), 0777) == 0;
    if (ANeuS)
        return 0;
    if (errno != EEXIST)
        return errno;
    return QFileInfo(AOrdner).isDir() ? 0 : EEXIST;
}

int Verknuepfen(const QString& AVon, const QString& ANach)
{
    return ::link(QFile::encodeName(AVon).constData(), QFile::encodeName(ANach).constData()) == 0 ? 0 : errno;
}

void OrdnerSyncen(const QString& AOrdner)
{
    const int Fd = ::open(QFile::encodeName(AOrdner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Fd >= 0) {
        (void)::fsync(Fd);
        ::close(Fd);
    }
}

}
