#include "Dateizugriff.h"
#include "DateizugriffSystem.h"
#include "WinFehler.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>

#include <windows.h>

namespace {

bool Fehlschlag(QString* AFehler, DWORD ACode = GetLastError())
{
    FehlerSetzen(AFehler, SystemfehlerText(FehlercodeAusWindows(ACode)));
    return false;
}

std::wstring Nativ(const QString& APfad)
{
    return QDir::toNativeSeparators(APfad).toStdWString();
}

class THandle {
public:
    explicit THandle(HANDLE AH)
        : H(AH)
    {
    }
    ~THandle() { Schliessen(); }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;
    bool Gueltig() const { return H != INVALID_HANDLE_VALUE; }
    // False when closing failed: then the last bytes may not have reached the file.
    bool Schliessen()
    {
        const bool OkS = H == INVALID_HANDLE_VALUE || CloseHandle(H);
        H = INVALID_HANDLE_VALUE;
        return OkS;
    }
    HANDLE H;
};

bool AllesSchreiben(HANDLE AH, QByteArrayView AInhalt)
{
    const char* p = AInhalt.data();
    qsizetype Rest = AInhalt.size();
    while (Rest > 0) {
        DWORD n = 0;
        const DWORD Stueck = DWORD(std::min<qsizetype>(Rest, 1 << 30));
        if (!WriteFile(AH, p, Stueck, &n, nullptr))
            return false;
        if (n == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        p += n;
        Rest -= n;
    }
    return true;
}

// A new temporary file beside the diary, opened for writing by this program alone.
HANDLE TempAnlegen(const QString& AOrdner, const QString& APrefix, QString& ATemp)
{
    static const char Zeichen[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int Versuch = 0; Versuch < 100; ++Versuch) {
        QString Name = APrefix;
        for (int i = 0; i < TempZeichen; ++i)
            Name += QLatin1Char(Zeichen[QRandomGenerator::global()->bounded(int(sizeof Zeichen - 1))]);
        ATemp = AOrdner + u'/' + Name;
        const HANDLE H
            = CreateFileW(Nativ(ATemp).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (H != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return H;
    }
    return INVALID_HANDLE_VALUE;
}

}

QString UnbekannterSystemfehler(int ACode)
{
    if (ACode < WindowsFehlerBasis)
        return QStringLiteral("Systemfehler %1.").arg(ACode);
    const DWORD Code = DWORD(ACode - WindowsFehlerBasis);
    wchar_t* Text = nullptr;
    const DWORD n
        = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, Code, 0, reinterpret_cast<wchar_t*>(&Text), 0, nullptr);
    QString Grund = n ? QString::fromWCharArray(Text, int(n)).trimmed() : QString();
    LocalFree(Text);
    return Grund.isEmpty() ? QStringLiteral("Windows-Fehler %1.").arg(Code)
                           : QStringLiteral("Windows-Fehler %1 (%2).").arg(Code).arg(Grund);
}

int FehlercodeAusWindows(unsigned long ACode)
{
    switch (ACode) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
        return EACCES;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
        return ENOENT;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
    case ERROR_NOT_READY:
        return EIO;
    case ERROR_FILE_TOO_LARGE:
        return EFBIG;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
        return ENAMETOOLONG;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return EBUSY;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        return EEXIST;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_TOO_MANY_LINKS:
        return EMLINK;
    case ERROR_INVALID_FUNCTION:
    case ERROR_NOT_SUPPORTED:
        return ENOTSUP;
    default:
        return WindowsFehlerBasis + int(ACode);
    }
}

bool DateiStueckweiseLesen(const QString& AFilename, const TStueckLesen& ALesen, QString* AFehler, qint64 AHoechstens,
                           const QString& AZuGross, qsizetype AStueck)
{
    const DWORD Attribute = GetFileAttributesW(Nativ(AFilename).c_str());
    if (Attribute != INVALID_FILE_ATTRIBUTES && (Attribute & FILE_ATTRIBUTE_DIRECTORY)) {
        FehlerSetzen(AFehler, SystemfehlerText(EISDIR));
        return false;
    }
    THandle Datei(CreateFileW(Nativ(AFilename).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!Datei.Gueltig())
        return Fehlschlag(AFehler);
    // A device (CON, NUL, COM1) or a pipe is no diary: reading one could wait or never end.
    if (GetFileType(Datei.H) != FILE_TYPE_DISK) {
        FehlerSetzen(AFehler, KeineDateiText);
        return false;
    }
    LARGE_INTEGER Groesse{};
    if (!GetFileSizeEx(Datei.H, &Groesse))
        return Fehlschlag(AFehler);
    if (Groesse.QuadPart > AHoechstens) {
        FehlerSetzen(AFehler, AZuGross);
        return false;
    }
    qsizetype Stueck = Stueckraum(std::min(AStueck, qsizetype(1) << 30), Groesse.QuadPart);
    QByteArray Puffer;
    for (;;) {
        // Grows back within its room after a short piece; anew only when the last one was taken.
        Puffer.resize(Stueck);
        DWORD n = 0;
        if (!ReadFile(Datei.H, Puffer.data(), DWORD(Puffer.size()), &n, nullptr))
            return Fehlschlag(AFehler);
        if (n == 0)
            return true;
        Puffer.resize(qsizetype(n));
        if (!ALesen(Puffer, Groesse.QuadPart))
            return false;
        Stueck = NaechsterStueckraum(Puffer, Stueck);
    }
}

// MOVEFILE_WRITE_THROUGH returns once the new name is on the disk: nothing is left unconfirmed.
bool DateiErsetzen(const QString& AFilename, const std::function<bool(const TSchreiben&)>& AInhalt, QString* AFehler,
                   QString*)
{
    const QString Ziel = ErsetzteDatei(AFilename);
    const std::wstring ZielW = Nativ(Ziel);

    const DWORD Attribute = GetFileAttributesW(ZielW.c_str());
    if (Attribute != INVALID_FILE_ATTRIBUTES) {
        if (Attribute & FILE_ATTRIBUTE_DIRECTORY) {
            FehlerSetzen(AFehler, SystemfehlerText(EISDIR));
            return false;
        }
        // Replacing by name would pass over a write-protected file; refuse as writing into it would.
        if (Attribute & FILE_ATTRIBUTE_READONLY) {
            FehlerSetzen(AFehler, QStringLiteral("Die Datei ist schreibgeschützt."));
            return false;
        }
        // Another program that holds the file open without sharing it is found now, not after the write.
        THandle Probe(CreateFileW(ZielW.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!Probe.Gueltig())
            return Fehlschlag(AFehler);
    } else if (const DWORD Code = GetLastError(); Code != ERROR_FILE_NOT_FOUND) {
        return Fehlschlag(AFehler, Code);
    }

    const QString Ordner = QFileInfo(Ziel).absolutePath();
    const QString Prefix = TempPrefix(Ziel);
    AlteTempsEntfernen(Ordner, Prefix);
    QString Temp;
    THandle Datei(TempAnlegen(Ordner, Prefix, Temp));
    if (!Datei.Gueltig())
        return Fehlschlag(AFehler);
    const std::wstring TempW = Nativ(Temp);

    // Every step is checked: only the flush and the size tell whether the bytes are really there.
    qint64 Geschrieben = 0;
    DWORD SchreibCode = 0;
    const TSchreiben Schreiben = [&](QByteArrayView AStueck) {
        if (!AllesSchreiben(Datei.H, AStueck)) {
            SchreibCode = GetLastError();
            return false;
        }
        Geschrieben += AStueck.size();
        return true;
    };
    if (!AInhalt(Schreiben)) {
        Datei.Schliessen();
        DeleteFileW(TempW.c_str());
        return SchreibCode != 0 ? Fehlschlag(AFehler, SchreibCode) : false;
    }
    LARGE_INTEGER Groesse{};
    bool OkS = FlushFileBuffers(Datei.H) && GetFileSizeEx(Datei.H, &Groesse);
    DWORD Code = GetLastError();
    if (OkS && Groesse.QuadPart != Geschrieben) {
        OkS = false;
        Code = ERROR_WRITE_FAULT;
    }
    if (!Datei.Schliessen() && OkS) {
        OkS = false;
        Code = GetLastError();
    }
    // The new file takes over the attributes the user gave the old one, as the mode bits are kept on POSIX.
    constexpr DWORD Behalten = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    if (OkS && Attribute != INVALID_FILE_ATTRIBUTES && (Attribute & Behalten)
        && !SetFileAttributesW(TempW.c_str(), (Attribute & Behalten) | FILE_ATTRIBUTE_ARCHIVE)) {
        OkS = false;
        Code = GetLastError();
    }
    // A rename, not ReplaceFileW: ReplaceFileW may write into the replaced file's own record, and a
    // backup is a hard link to that record, which must keep the old bytes. WRITE_THROUGH returns
    // only when the new name is on the disk.
    if (OkS && !MoveFileExW(TempW.c_str(), ZielW.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        OkS = false;
        Code = GetLastError();
    }
    if (!OkS) {
        DeleteFileW(TempW.c_str());
        return Fehlschlag(AFehler, Code);
    }
    return true;
}
