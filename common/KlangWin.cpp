#include "Klang.h"

#include "WavDatei.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

#include <windows.h>

#include <mmsystem.h>  // needs windows.h first

struct TKlang::TDaten {
    // The WAV of the tone playing: PlaySoundW reads it from memory while it plays, so it lives
    // until the next tone or the stop.
    QByteArray Ton;
    // PlaySoundW does not tell when an asynchronous sound ends; the tone's length does.
    QDeadlineTimer Ende;
};

TKlang::TKlang()
    : F(std::make_unique<TDaten>())
{
}

TKlang::~TKlang()
{
    // A sound still playing would go on reading a file or memory the program no longer owns.
    PlaySoundW(nullptr, nullptr, 0);
}

void TKlang::Piep()
{
    MessageBeep(MB_OK);
}

void TKlang::WavAbspielen(const QString& ADatei)
{
    if (!QFileInfo(ADatei).isFile())
        return;
    // SND_NODEFAULT: a file that cannot be played stays silent instead of the system's default sound.
    const std::wstring Pfad = QDir::toNativeSeparators(ADatei).toStdWString();
    PlaySoundW(Pfad.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
    // One sound at a time: the file has ended any tone, so its memory is read no more.
    F->Ende = QDeadlineTimer();
    F->Ton.clear();
}

void TKlang::TonAbspielen(const QByteArray& APcm, int ARate)
{
    // Stopped before the memory it reads is replaced.
    TonStoppen();
    if (APcm.isEmpty() || ARate <= 0)
        return;
    F->Ton = WavDatei(APcm, ARate);
    if (PlaySoundW(reinterpret_cast<LPCWSTR>(F->Ton.constData()), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT))
        F->Ende = QDeadlineTimer(qint64(APcm.size() / 2) * 1000 / ARate);
    else
        F->Ton.clear();
}

void TKlang::TonStoppen()
{
    F->Ende = QDeadlineTimer();
    if (F->Ton.isEmpty())
        return;
    PlaySoundW(nullptr, nullptr, 0);
    F->Ton.clear();
}

bool TKlang::TonLaeuft() const
{
    return !F->Ende.hasExpired();
}
