#pragma once
// The report window's file formats: which one a file gets, and its bytes.

#include <QByteArray>
#include <QString>
#include <optional>

class TDaten;
struct TSchriftart;

// The entries of the save dialog's file type list, as its filter index counts them.
enum class TBerichtFilter : int { Rtf = 1, Ansi = 2, Unicode = 3, Pdf = 4, Csv = 5 };

// The format a file is written in: the one its typed extension names (.RTF, .PDF, .CSV, in any
// case), else the chosen entry. .TXT names both text formats: the chosen one stays, any other kind
// becomes Unicode text.
TBerichtFilter BerichtFilter(const QString& ADatei, TBerichtFilter AGewaehlt);

// The file of a report in AFormat: the text as rich text in the font ASchrift, as ANSI or as
// Unicode text; as a PDF document of its printed pages, titled ATitel; or the table of ATage,
// its header alone without days. Nothing when the PDF document cannot be made.
std::optional<QByteArray> BerichtDatei(TBerichtFilter AFormat, const QString& ATitel, const QString& AText,
                                       const TDaten* ATage, const TSchriftart& ASchrift);
