#pragma once
// The system's half of the backups (SicherungPosix.cpp, SicherungWin.cpp): a file's identity,
// the folder, the hard link. Codes are errno values, as SystemfehlerText says them.

#include "Sicherung.h"

#include <QString>

namespace Sicherungssystem {

// What a name stands for: which file, written when, and whether it is a plain file.
struct TStand {
    TSicherung::TKennung Kennung;
    qint64 Zeit = 0;
    bool DateiS = false;
};

// 0, ENOENT when nothing has the name, or the system's reason why it cannot be looked at.
// AFolgenS: through a symbolic link to what it names.
int Stand(const QString& APfad, TStand& AStand, bool AFolgenS = true);

// 0, or the system's reason; ANeuS: the folder was made now.
int OrdnerAnlegen(const QString& AOrdner, bool& ANeuS);

// A hard link ANach to the file AVon: 0, or the system's reason (EEXIST when ANach is taken).
int Verknuepfen(const QString& AVon, const QString& ANach);

// Removes a backup: 0, or the system's reason.
int Entfernen(const QString& APfad);

// The new name must survive a power cut as the save's own does.
void OrdnerSyncen(const QString& AOrdner);

}
