/*
 * Guards against a second running instance and passes requests to the first one. Erste takes the
 * lock, then listens on the channel, clearing a leftover channel once. Senden connects as a
 * client, writes one request and waits up to two seconds for each step. NeueVerbindung turns away
 * peers of another user and collects each connection's bytes until it disconnects. It then emits
 * the signal whose request text those bytes equal.
 */
#include "Einzelinstanz.h"

#include "LuUtils.h"

#include <QLocalSocket>

TEinzelinstanz::TEinzelinstanz()
{
    FServer.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&FServer, &QLocalServer::newConnection, this, &TEinzelinstanz::NeueVerbindung);
}

TEinzelinstanz::~TEinzelinstanz() = default;

bool TEinzelinstanz::Erste()
{
    if (!SperreNehmen())
        return false;
    if (!FServer.listen(Kanal())) {
        // We hold the lock, so a channel left behind belongs to a dead instance.
        QLocalServer::removeServer(Kanal());
        if (!FServer.listen(Kanal()))
            FKanalfehler = FServer.errorString();
    }
    return true;
}

bool TEinzelinstanz::Senden(const QByteArray& AMeldung) const
{
    VordergrundErlauben();
    QLocalSocket S;
    S.connectToServer(Kanal());
    if (!S.waitForConnected(2000))
        return false;
    S.write(AMeldung);
    const bool Ok = S.waitForBytesWritten(2000);
    S.disconnectFromServer();
    if (S.state() != QLocalSocket::UnconnectedState)
        S.waitForDisconnected(2000);
    return Ok;
}

void TEinzelinstanz::NeueVerbindung()
{
    while (QLocalSocket* S = FServer.nextPendingConnection()) {
        if (!GleicherBenutzer(S)) {
            S->abort();
            S->deleteLater();
            continue;
        }
        // One buffer per connection, shared by both handlers and deleted in the disconnected
        // handler.
        auto* Puffer = new QByteArray;
        connect(S, &QLocalSocket::readyRead, S, [S, Puffer] {
            Puffer->append(S->readAll());
            if (Puffer->size() > 16)
                S->abort();  // no request is that long
        });
        connect(S, &QLocalSocket::disconnected, this, [this, S, Puffer] {
            Puffer->append(S->readAll());
            const QByteArray Meldung = *Puffer;
            delete Puffer;
            S->deleteLater();
            // Only an exact match counts: a cut-off or padded request emits nothing.
            if (Meldung == Aktivieren)
                Q_EMIT AktivierenGewuenscht();
            else if (Meldung == Beenden)
                Q_EMIT BeendenGewuenscht();
        });
    }
}
