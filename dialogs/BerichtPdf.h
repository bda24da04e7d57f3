#pragma once
// The report as a PDF document: the pages the printer would get, on the default printer's page.

#include <QByteArray>
#include <QPageLayout>
#include <QString>

// The page the default printer prints on, else the standard one.
QPageLayout Seitenformat();

// The report text as a PDF document of the pages it prints as on ASeite, titled ATitel;
// empty when it cannot be made.
QByteArray BerichtPdf(const QString& ATitel, const QString& AText, const QPageLayout& ASeite = Seitenformat());
