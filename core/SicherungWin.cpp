/*
 * Gives the Windows forms of the backup's system calls, with each Windows error turned into an
 * errno-style code through FehlercodeAusWindows. Stand opens a handle only to read the identity
 * and the last write time. The identity is the volume serial number plus the 64-bit file index, so
 * a hard link and its original compare equal.
 */
#include "SicherungSystem.h"
#include "WinFehler.h"

#include <QDir>

#include <cerrno>

#include <windows.h>

namespace Sicherungssystem {

namespace {

std::wstring Nativ(const QString& APfad)
{
    return QDir::toNativeSeparators(APfad).toStdWString();
}

}

int Stand(const QString& APfad, TStand& AStand, bool AFolgenS)
{
    // No access asked for: the identity and times are read even from a file another program holds.
    const DWORD Merkmale = FILE_FLAG_BACKUP_SEMANTICS | (AFolgenS ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    // FILE_FLAG_BACKUP_SEMANTICS lets folders be opened too. Without AFolgenS,
    // FILE_FLAG_OPEN_REPARSE_POINT opens a link itself and not its target.
    const HANDLE H = CreateFileW(Nativ(APfad).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, Merkmale, nullptr);
    if (H == INVALID_HANDLE_VALUE)
        return FehlercodeAusWindows(GetLastError());
    BY_HANDLE_FILE_INFORMATION Info{};
    const bool OkS = GetFileInformationByHandle(H, &Info);
    // The error is read before CloseHandle, which could overwrite it.
    const DWORD Code = GetLastError();
    CloseHandle(H);
    if (!OkS)
        return FehlercodeAusWindows(Code);
    // FILETIME counts 100 ns from 1601; the names count seconds from 1970.
    const qint64 Zeit100ns = (qint64(Info.ftLastWriteTime.dwHighDateTime) << 32) | Info.ftLastWriteTime.dwLowDateTime;
    // Divided by 10^7 for seconds, then the seconds between the 1601 and 1970 epochs are taken
    // off.
    const qint64 Sekunden = Zeit100ns / 10000000 - 11644473600LL;
    // Folders and devices are never plain files. A reparse point counts as one only when it was
    // followed.
    const bool DateiS = !(Info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))
        && !(!AFolgenS && (Info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT));
    AStand = {{quint64(Info.dwVolumeSerialNumber), (quint64(Info.nFileIndexHigh) << 32) | Info.nFileIndexLow},
              Sekunden,
              DateiS};
    return 0;
}

int OrdnerAnlegen(const QString& AOrdner, bool& ANeuS)
{
    ANeuS = CreateDirectoryW(Nativ(AOrdner).c_str(), nullptr);
    if (ANeuS)
        return 0;
    const DWORD Code = GetLastError();
    if (Code != ERROR_ALREADY_EXISTS)
        return FehlercodeAusWindows(Code);
    const DWORD Attribute = GetFileAttributesW(Nativ(AOrdner).c_str());
    if (Attribute == INVALID_FILE_ATTRIBUTES)
        return FehlercodeAusWindows(GetLastError());
    // As on POSIX, a name taken by something other than a folder gives EEXIST.
    return (Attribute & FILE_ATTRIBUTE_DIRECTORY) ? 0 : EEXIST;
}

int Verknuepfen(const QString& AVon, const QString& ANach)
{
    // FAT32 and exFAT say ERROR_INVALID_FUNCTION, another volume ERROR_NOT_SAME_DEVICE: both a copy.
    if (CreateHardLinkW(Nativ(ANach).c_str(), Nativ(AVon).c_str(), nullptr))
        return 0;
    return FehlercodeAusWindows(GetLastError());
}

int Entfernen(const QString& APfad)
{
    return DeleteFileW(Nativ(APfad).c_str()) ? 0 : FehlercodeAusWindows(GetLastError());
}

// CreateHardLinkW and the save's MOVEFILE_WRITE_THROUGH commit the folder's entries themselves.
void OrdnerSyncen(const QString&) {}

}
