/*
 * Builds the report as a PDF in memory. Seitenformat takes the default printer's page layout, or
 * the standard one without a printer. BerichtPdf paints the report's pages through a QPdfWriter
 * into a buffer that fills a byte array.
 */
#include "BerichtPdf.h"

#include "Berichtseiten.h"
#include "LuUtils.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

QPageLayout Seitenformat()
{
    const QPrinterInfo Standard = QPrinterInfo::defaultPrinter();
    if (Standard.isNull())
        return StandardSeitenformat();
    return QPrinter(Standard, QPrinter::HighResolution).pageLayout();
}

QByteArray BerichtPdf(const QString& ATitel, const QString& AText, const QPageLayout& ASeite)
{
    QByteArray Pdf;
    QBuffer Puffer(&Pdf);
    if (!Puffer.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter Schreiber(&Puffer);
        Schreiber.setTitle(ATitel);
        Schreiber.setCreator(ProgrammTitel);
        Schreiber.setPageLayout(ASeite);
        if (!BerichtDrucken(Schreiber, AText))
            return {};
    }
    return Pdf;
}
