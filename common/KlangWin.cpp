#include "Klang.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

#include <mmsystem.h>  // needs windows.h first

struct TKlang::TDaten {};

TKlang::TKlang() = default;
TKlang::~TKlang()
{
    // A sound still playing would go on reading a file the program no longer owns.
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
}
