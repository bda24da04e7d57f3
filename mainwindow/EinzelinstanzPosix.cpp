#include "Einzelinstanz.h"

#include "LuUtils.h"

#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#ifdef Q_OS_LINUX
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

QString Laufzeitordner()
{
    // Per user, created by Qt with owner-only rights when it is missing.
    QString Ordner = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (Ordner.isEmpty())
        Ordner = QDir::tempPath();
    return Ordner;
}

}

struct TEinzelinstanz::TSperre {
    explicit TSperre(const QString& ADatei)
        : Datei(ADatei)
    {
    }
    QLockFile Datei;
};

void TEinzelinstanz::TSperreFrei::operator()(TSperre* ASperre) const
{
    delete ASperre;
}

QString TEinzelinstanz::Sperrdatei() const
{
    return Laufzeitordner() + u'/' + ProgrammTitel + QStringLiteral(".lock");
}

QString TEinzelinstanz::Kanal() const
{
    return Laufzeitordner() + u'/' + ProgrammTitel + QStringLiteral(".kanal");
}

bool TEinzelinstanz::SperreNehmen()
{
    if (!FSperre)
        FSperre.reset(new TSperre(Sperrdatei()));
    // A lock left by a program that crashed is stale and taken over by tryLock.
    return FSperre->Datei.tryLock(0);
}

bool TEinzelinstanz::GleicherBenutzer(const QLocalSocket* ASocket)
{
#ifdef Q_OS_LINUX
    ucred Peer{};
    socklen_t Laenge = sizeof Peer;
    if (getsockopt(int(ASocket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &Peer, &Laenge) != 0)
        return false;
    return Peer.uid == getuid();
#else
    Q_UNUSED(ASocket);
    return true;  // the server's UserAccessOption already admits only this user
#endif
}

void TEinzelinstanz::VordergrundErlauben() {}
