#pragma once
// One running instance per user: a lock (a lock file, on Windows the named mutex) says whether
// one runs, a local channel carries the two requests a second start or another program may send.

#include <QLocalServer>
#include <QObject>

#include <memory>

class TEinzelinstanz : public QObject {
    Q_OBJECT

public:
    static constexpr char Aktivieren[] = "1224";  // come to the front
    static constexpr char Beenden[] = "1124";  // quit as by "&Beenden"

    TEinzelinstanz();
    ~TEinzelinstanz() override;

    // True when this is the only instance: the lock is held. The channel then listens, or
    // Kanalfehler says why not: no second start or other program can reach this one.
    bool Erste();
    const QString& Kanalfehler() const { return FKanalfehler; }
    // Hands a request to the running instance; true when it was delivered.
    // The first instance may then take the foreground, which Windows refuses a program unasked.
    bool Senden(const QByteArray& AMeldung) const;

    // The lock file, empty where the lock is none (the mutex); the channel's name.
    QString Sperrdatei() const;
    QString Kanal() const;

Q_SIGNALS:
    void AktivierenGewuenscht();
    void BeendenGewuenscht();

private:
    void NeueVerbindung();

    // The system's half (EinzelinstanzPosix.cpp, EinzelinstanzWin.cpp).
    struct TSperre;
    struct TSperreFrei {
        void operator()(TSperre* ASperre) const;
    };
    bool SperreNehmen();
    static bool GleicherBenutzer(const class QLocalSocket* ASocket);
    static void VordergrundErlauben();

    std::unique_ptr<TSperre, TSperreFrei> FSperre;
    QLocalServer FServer;
    QString FKanalfehler;
};
