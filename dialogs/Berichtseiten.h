#pragma once
// A report text on paper: the font and the line spacing a page gets, where the pages break, and
// the painting of the pages, the same for the printer and the PDF document. Needs no widget.

#include <QFont>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QPainter;

// The page of a report when no printer is set up: A4 upright, 5 mm margins, room for
// 77 characters at 12 points and 93 at 10.
QPageLayout StandardSeitenformat();

// The report text laid out for the printable area of a device: the two replacement passes,
// "Courier New" at 12 or 10 points by the wide-format test, a new page at every form feed.
class TBerichtseiten {
public:
    TBerichtseiten(const QString& AText, const QPagedPaintDevice& AGeraet);

    const QFont& Schrift() const { return FSchrift; }
    // Characters a line and lines a page that fit; a longer line goes on in the next one.
    int Zeichen() const { return FZeichen; }
    int Zeilen() const { return FZeilen; }
    // From one line's baseline to the next, in device pixels.
    double Abstand() const { return FAbstand; }
    const QList<QStringList>& Seiten() const { return FSeiten; }

    // Paints pages AVon to ABis (from 1; 0 for all) with AMaler, begun on AGeraet, each page
    // after the first on a new sheet. False when the device refuses a page.
    bool Malen(QPainter& AMaler, QPagedPaintDevice& AGeraet, int AVon = 0, int ABis = 0) const;

private:
    QFont FSchrift;
    int FZeichen = 1;
    int FZeilen = 1;
    double FAbstand = 1;
    double FOben = 0;  // the first baseline
    QList<QStringList> FSeiten;
};

// Prints the report text on ADevice as it goes to paper, pages AVon to ABis (from 1; 0 for all),
// in black. False when the device cannot be painted on or refuses a page.
bool BerichtDrucken(QPagedPaintDevice& AGeraet, const QString& AText, int AVon = 0, int ABis = 0);
