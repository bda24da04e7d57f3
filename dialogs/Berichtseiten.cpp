#include "Berichtseiten.h"

#include "Uebersicht.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

QFont Druckschrift(int APunkte)
{
    QFont F(QStringLiteral("Courier New"));
    // Where Courier New is missing, a font of the same widths (Liberation Mono) takes its place.
    F.setStyleHint(QFont::TypeWriter);
    F.setFixedPitch(true);
    F.setPointSize(APunkte);
    return F;
}

}

QPageLayout StandardSeitenformat()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
}

TBerichtseiten::TBerichtseiten(const QString& AText, const QPagedPaintDevice& AGeraet)
{
    const QString Druck = DruckText(AText);
    const size_t Format = BreitesFormat(Druck) ? 1 : 0;
    FSchrift = QFont(Druckschrift(DruckSchriftgrad[Format]), &AGeraet);
    const QFontMetricsF Masse(FSchrift, &AGeraet);
    const QSizeF Flaeche = AGeraet.pageLayout().paintRectPixels(AGeraet.logicalDpiY()).size();
    FZeichen = std::max(1, int(std::floor(Flaeche.width() / Masse.horizontalAdvance(u'M') + 1e-6)));
    // The lines of a report page fit on one sheet where the sheet allows it: closer than the
    // font's own spacing, but never closer than its size.
    const double Punkt = AGeraet.logicalDpiY() / 72.0 * DruckSchriftgrad[Format];
    FAbstand = std::clamp(Flaeche.height() / ZeilenProSeite[Format], std::min(Punkt, Masse.lineSpacing()),
                          Masse.lineSpacing());
    FZeilen = std::max(1, int(std::floor(Flaeche.height() / FAbstand + 1e-6)));
    FOben = Masse.ascent();
    FSeiten = DruckSeiten(Druck, FZeichen, FZeilen);
}

bool TBerichtseiten::Malen(QPainter& AMaler, QPagedPaintDevice& AGeraet, int AVon, int ABis) const
{
    AMaler.setFont(FSchrift);
    AMaler.setPen(Qt::black);
    const int Erste = AVon >= 1 ? AVon : 1;
    const int Letzte = ABis >= 1 ? std::min(ABis, int(FSeiten.size())) : int(FSeiten.size());
    for (int s = Erste; s <= Letzte; ++s) {
        if (s > Erste && !AGeraet.newPage())
            return false;
        const QStringList& Seite = FSeiten[s - 1];
        for (int z = 0; z < Seite.size(); ++z)
            AMaler.drawText(QPointF(0, FOben + z * FAbstand), Seite[z]);
    }
    return true;
}

bool BerichtDrucken(QPagedPaintDevice& AGeraet, const QString& AText, int AVon, int ABis)
{
    QPainter Maler;
    if (!Maler.begin(&AGeraet))
        return false;
    // Measured once the device is begun, as the printer then stands.
    const bool OkS = TBerichtseiten(AText, AGeraet).Malen(Maler, AGeraet, AVon, ABis);
    return Maler.end() && OkS;
}
