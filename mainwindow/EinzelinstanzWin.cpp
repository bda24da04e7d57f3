#include "Einzelinstanz.h"

#include "LuUtils.h"

#include <windows.h>

struct TEinzelinstanz::TSperre {
    HANDLE Mutex = nullptr;
    ~TSperre()
    {
        if (Mutex)
            CloseHandle(Mutex);
    }
};

void TEinzelinstanz::TSperreFrei::operator()(TSperre* ASperre) const
{
    delete ASperre;
}

QString TEinzelinstanz::Sperrdatei() const
{
    return {};
}

QString TEinzelinstanz::Kanal() const
{
    // A named pipe; UserAccessOption gives it to this user alone.
    return ProgrammTitel + u'-' + qEnvironmentVariable("USERNAME");
}

bool TEinzelinstanz::SperreNehmen()
{
    if (FSperre && FSperre->Mutex)
        return true;
    // The mutex lives in the session's namespace and dies with its last handle, so a crashed
    // instance leaves nothing behind.
    std::unique_ptr<TSperre, TSperreFrei> Sperre(new TSperre);
    Sperre->Mutex = CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t*>(ProgrammTitel.utf16()));
    if (!Sperre->Mutex || GetLastError() == ERROR_ALREADY_EXISTS)
        return false;
    FSperre = std::move(Sperre);
    return true;
}

bool TEinzelinstanz::GleicherBenutzer(const QLocalSocket*)
{
    return true;  // the pipe's UserAccessOption already admits only this user
}

void TEinzelinstanz::VordergrundErlauben()
{
    // Windows gives the foreground only to the program the user last worked with: this start.
    AllowSetForegroundWindow(ASFW_ANY);
}
