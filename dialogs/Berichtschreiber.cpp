#include "Berichtschreiber.h"

#include "BerichtPdf.h"
#include "CsvTabelle.h"
#include "LuUtilsGui.h"
#include "TDaten.h"

#include <QFileInfo>

TBerichtFilter BerichtFilter(const QString& ADatei, TBerichtFilter AGewaehlt)
{
    // Typed by someone who never reached the file type box, the name is what the user meant.
    const QString Endung = QFileInfo(ADatei).suffix().toUpper();
    if (Endung == QLatin1String("RTF"))
        return TBerichtFilter::Rtf;
    if (Endung == QLatin1String("PDF"))
        return TBerichtFilter::Pdf;
    if (Endung == QLatin1String("CSV"))
        return TBerichtFilter::Csv;
    // Both text formats end in .TXT: the chosen one stays, any other kind becomes text that keeps
    // every character, never rich text or a PDF under a text file's name.
    if (Endung == QLatin1String("TXT") && AGewaehlt != TBerichtFilter::Ansi && AGewaehlt != TBerichtFilter::Unicode)
        return TBerichtFilter::Unicode;
    return AGewaehlt;
}

std::optional<QByteArray> BerichtDatei(TBerichtFilter AFormat, const QString& ATitel, const QString& AText,
                                       const TDaten* ATage, const TSchriftart& ASchrift)
{
    switch (AFormat) {
    case TBerichtFilter::Csv: {
        // From the days, not from the text: changes made to the text are not in the table.
        const TDaten Keine;
        return CsvTabelle(ATage ? *ATage : Keine);
    }
    case TBerichtFilter::Pdf: {
        QByteArray Pdf = BerichtPdf(ATitel, AText);
        if (Pdf.isEmpty())
            return std::nullopt;
        return Pdf;
    }
    case TBerichtFilter::Rtf:
        return TextKodiert(AText, TTextFormat::Rtf, &ASchrift);
    case TBerichtFilter::Ansi:
        return TextKodiert(AText, TTextFormat::Ansi, &ASchrift);
    default:
        return TextKodiert(AText, TTextFormat::Unicode, &ASchrift);
    }
}
