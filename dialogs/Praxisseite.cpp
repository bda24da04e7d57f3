#include "Praxisseite.h"

#include "LuUtils.h"
#include "LuUtilsGui.h"
#include "Plattform.h"
#include "Zahltext.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Grey shades that stay apart when printed in black and white; the bands' names are written beside
// them, so no shade carries a meaning alone.
const QColor Band90(0xdd, 0xdd, 0xdd);
const QColor Band50(0x99, 0x99, 0x99);
const std::array<QColor, 5> Bandfarben{QColor(0x00, 0x00, 0x00), QColor(0x66, 0x66, 0x66), QColor(0xff, 0xff, 0xff),
                                       QColor(0xcc, 0xcc, 0xcc), QColor(0x99, 0x99, 0x99)};

// Sizes in points, turned into the device's pixels.
struct TMass {
    double ProPunkt;
    double operator()(double APunkte) const { return APunkte * ProPunkt; }
};

QFont Schrift(double APunkte, bool AFettS = false)
{
    QFont F(u"Arial"_s);
    F.setStyleHint(QFont::SansSerif);
    F.setPointSizeF(APunkte);
    F.setBold(AFettS);
    return F;
}

QString Kurzdatum(int ATag)
{
    return QLocale(QLocale::German).toString(TagZuDatum(ATag), u"ddd dd.MM."_s);
}

// A value axis from AMin to AMax over the height of ARect.
struct TAchse {
    double Min, Max;
    QRectF Flaeche;
    double y(double AWert) const
    {
        const double Anteil = (std::clamp(AWert, Min, Max) - Min) / (Max - Min);
        return Flaeche.bottom() - Anteil * Flaeche.height();
    }
    double x(double AMinute) const { return Flaeche.left() + AMinute / (24 * 60) * Flaeche.width(); }
};

// The axis's labels: the smallest step of 1, 2, 5 · 10^n whose labels stand at least two lines
// apart, so that they never overlap whatever the height.
std::vector<double> Teilung(double AMin, double AMax, double AHoehe, double AZeile)
{
    const int Platz = std::max(1, int(AHoehe / (2 * AZeile)));
    double Schritt = std::pow(10.0, std::floor(std::log10((AMax - AMin) / Platz)));
    for (int i = 0; (AMax - AMin) / Schritt > Platz && i < 40; ++i)
        Schritt *= i % 3 == 1 ? 2.5 : 2;
    std::vector<double> T;
    for (double w = std::ceil(AMin / Schritt) * Schritt; w <= AMax + Schritt * 1e-9; w += Schritt)
        T.push_back(w);
    return T;
}

QString AchsenZahl(const TPraxisbericht& B, double AWert)
{
    return KommaZahl(AWert, B.Art == TFeldart::BlutzuckerMmol && std::abs(AWert - std::round(AWert)) > 1e-9 ? 1 : 0);
}

// The target band's limits as lines over the width of the picture.
void Zielgrenzen(QPainter& M, const TAchse& A, const TPraxisbericht& B, double ABreite)
{
    const auto Ziel = Zielbereich(B.Art);
    if (!Ziel)
        return;
    M.setPen(QPen(Qt::black, ABreite, Qt::DashLine));
    for (double g : {Ziel->first, Ziel->second})
        M.drawLine(QPointF(A.Flaeche.left(), A.y(g)), QPointF(A.Flaeche.right(), A.y(g)));
}

// Title and text line by line from the top of ARect; returns the height used.
double Zeilen(QPainter& M, const QRectF& ARect, const QStringList& AZeilen, const QFont& AFont)
{
    M.setFont(AFont);
    M.setPen(Qt::black);
    const QFontMetricsF Fm(AFont, M.device());
    double y = ARect.top();
    for (const QString& Z : AZeilen) {
        M.drawText(QRectF(ARect.left(), y, ARect.width(), Fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   Fm.elidedText(Z, Qt::ElideRight, ARect.width()));
        y += Fm.height() * 1.25;
    }
    return y - ARect.top();
}

// The bands as one bar from very low at the bottom to very high at the top, each band's name and
// share beside it; the names are moved apart where thin bands would let them overlap.
void Baenderbalken(QPainter& M, const QRectF& ARect, const TPraxisbericht& B, const TMass& Pt)
{
    const QStringList Texte = PraxisBandzeilen(B);
    const QFont F = Schrift(9);
    const QFontMetricsF Fm(F, M.device());
    const QRectF Balken(ARect.left(), ARect.top() + Fm.height() / 2, Pt(28), ARect.height() - Fm.height());
    const auto& P = B.Kennzahlen.BandProzent;
    double Summe = 0;
    for (qint64 p : P)
        Summe += double(p);
    std::array<double, 5> Mitte{};
    double y = Balken.bottom();
    for (size_t b = 0; b < 5; ++b) {
        const double h = Summe > 0 ? Balken.height() * double(P[b]) / Summe : 0;
        M.fillRect(QRectF(Balken.left(), y - h, Balken.width(), h), Bandfarben[b]);
        M.setPen(QPen(Qt::black, Pt(0.75)));
        if (h > 0)
            M.drawLine(QPointF(Balken.left(), y - h), QPointF(Balken.right(), y - h));
        Mitte[b] = y - h / 2;
        y -= h;
    }
    M.setPen(QPen(Qt::black, Pt(1)));
    M.setBrush(Qt::NoBrush);
    M.drawRect(Balken);
    // From the bottom up each label at least a line above the one below, then from the top down.
    std::array<double, 5> Ort = Mitte;
    const double Zeile = Fm.height() * 1.1;
    Ort[0] = std::min(Ort[0], Balken.bottom());
    for (size_t b = 1; b < 5; ++b)
        Ort[b] = std::min(Ort[b], Ort[b - 1] - Zeile);
    Ort[4] = std::max(Ort[4], Balken.top());
    for (size_t b = 4; b-- > 0;)
        Ort[b] = std::max(Ort[b], Ort[b + 1] + Zeile);
    M.setFont(F);
    const double TextX = Balken.right() + Pt(18);
    for (size_t b = 0; b < 5; ++b) {
        M.setPen(QPen(Qt::black, Pt(0.5)));
        M.drawLine(QPointF(Balken.right(), Mitte[b]), QPointF(TextX - Pt(3), Ort[b]));
        M.drawText(QRectF(TextX, Ort[b] - Fm.height() / 2, ARect.right() - TextX, Fm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, Texte[int(b)]);
    }
}

// Runs of points, broken where a gap is wider than AGrenze.
template <class TPunkt>
void Linienzug(QPainter& M, const std::vector<TPunkt>& APunkte, double AGrenze)
{
    QPainterPath Pfad;
    for (size_t i = 0; i < APunkte.size(); ++i) {
        if (i == 0 || APunkte[i].x() - APunkte[i - 1].x() > AGrenze)
            Pfad.moveTo(APunkte[i]);
        else
            Pfad.lineTo(APunkte[i]);
    }
    M.drawPath(Pfad);
    // A point alone is still seen.
    for (size_t i = 0; i < APunkte.size(); ++i) {
        const bool VorS = i > 0 && APunkte[i].x() - APunkte[i - 1].x() <= AGrenze;
        const bool NachS = i + 1 < APunkte.size() && APunkte[i + 1].x() - APunkte[i].x() <= AGrenze;
        if (!VorS && !NachS)
            M.drawPoint(APunkte[i]);
    }
}

// A band between two percentiles over the hours that have it, as closed areas.
void Profilband(QPainter& M, const TAchse& A, const TTagesprofil& P, bool AInnenS, const QColor& AFarbe)
{
    M.setPen(Qt::NoPen);
    M.setBrush(AFarbe);
    int h = 0;
    while (h < 24) {
        if (!P.Stunden[size_t(h)].BaenderS) {
            ++h;
            continue;
        }
        QPolygonF Oben, Unten;
        for (; h < 24 && P.Stunden[size_t(h)].BaenderS; ++h) {
            const TProfilStunde& S = P.Stunden[size_t(h)];
            const double x = A.x(h * 60 + 30);
            Oben << QPointF(x, A.y(AInnenS ? S.P75 : S.P95));
            Unten.prepend(QPointF(x, A.y(AInnenS ? S.P25 : S.P5)));
        }
        if (Oben.size() == 1) {
            // One hour alone: as wide as its hour.
            const double b = A.Flaeche.width() / 48;
            M.drawRect(QRectF(QPointF(Oben[0].x() - b, Oben[0].y()), QPointF(Oben[0].x() + b, Unten[0].y())));
        } else
            M.drawPolygon(Oben + Unten);
    }
    M.setBrush(Qt::NoBrush);
}

void Profilbild(QPainter& M, const QRectF& ARect, const TPraxisbericht& B, const TMass& Pt)
{
    const TTagesprofil& P = *B.Profil;
    const QFont F = Schrift(8);
    const QFontMetricsF Fm(F, M.device());
    M.setFont(F);
    const double Links = Fm.horizontalAdvance(u"0000"_s) + Pt(4);
    // On the right the target band's limits, and room for half of "24 Uhr".
    const double Rechts = std::max(Fm.horizontalAdvance(u"24 Uhr"_s) / 2, Fm.horizontalAdvance(u"00,0"_s) + Pt(6));
    const QRectF Flaeche(ARect.left() + Links, ARect.top() + Fm.height() / 2, ARect.width() - Links - Rechts,
                         ARect.height() - Fm.height() * 2);
    const TAchse A{P.AchseMin, P.AchseMax, Flaeche};
    Profilband(M, A, P, false, Band90);
    Profilband(M, A, P, true, Band50);
    Zielgrenzen(M, A, B, Pt(1));
    // The median: a black line of at least 3 whole pixels wherever it lies between them, at least 2 points.
    M.setPen(QPen(Qt::black, std::max(4.0, Pt(2.5)), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    std::vector<QPointF> Median;
    for (int h = 0; h < 24; ++h)
        if (P.Stunden[size_t(h)].Median)
            Median.emplace_back(A.x(h * 60 + 30), A.y(*P.Stunden[size_t(h)].Median));
    Linienzug(M, Median, A.Flaeche.width() / 24 * 1.01);
    M.setPen(QPen(Qt::black, Pt(1)));
    M.drawRect(Flaeche);
    // The value axis on the left, the hours below: every third hour, so that they never crowd.
    M.setPen(Qt::black);
    for (double w : Teilung(A.Min, A.Max, Flaeche.height(), Fm.height())) {
        M.drawLine(QPointF(Flaeche.left() - Pt(3), A.y(w)), QPointF(Flaeche.left(), A.y(w)));
        M.drawText(QRectF(ARect.left(), A.y(w) - Fm.height() / 2, Links - Pt(5), Fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, AchsenZahl(B, w));
    }
    const int Stundenschritt = Fm.horizontalAdvance(u"00 Uhr"_s) * 1.5 < Flaeche.width() / 8 ? 3 : 6;
    for (int h = 0; h <= 24; h += Stundenschritt) {
        const double x = A.x(h * 60);
        M.drawLine(QPointF(x, Flaeche.bottom()), QPointF(x, Flaeche.bottom() + Pt(3)));
        M.drawText(QRectF(x - Pt(30), Flaeche.bottom() + Pt(3), Pt(60), Fm.height()), Qt::AlignHCenter | Qt::AlignTop,
                   u"%1 Uhr"_s.arg(h));
    }
    if (const auto Ziel = Zielbereich(B.Art)) {
        for (double g : {Ziel->first, Ziel->second})
            M.drawText(QRectF(Flaeche.right() + Pt(4), A.y(g) - Fm.height() / 2, Rechts - Pt(4), Fm.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, AchsenZahl(B, g));
    }
    if (P.Werte == 0)
        M.drawText(Flaeche, Qt::AlignCenter, u"keine Werte mit Uhrzeit"_s);
}

// A day's course: its readings as a line, the target band's limits, its date above.
void Tagesbild(QPainter& M, const QRectF& ARect, const TPraxistag& ATag, const TPraxisbericht& B, const TMass& Pt)
{
    const QFont F = Schrift(8);
    const QFontMetricsF Fm(F, M.device());
    M.setFont(F);
    M.setPen(Qt::black);
    M.drawText(QRectF(ARect.left(), ARect.top(), ARect.width(), Fm.height()), Qt::AlignHCenter | Qt::AlignVCenter,
               Kurzdatum(ATag.Datum));
    const QRectF Flaeche(ARect.left(), ARect.top() + Fm.height() * 1.1, ARect.width(),
                         ARect.height() - Fm.height() * 1.1);
    const TAchse A{B.Profil->AchseMin, B.Profil->AchseMax, Flaeche};
    Zielgrenzen(M, A, B, Pt(0.5));
    M.setPen(QPen(Qt::black, std::max(2.0, Pt(1)), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    std::vector<QPointF> Punkte;
    for (const TPraxislesung& L : ATag.Werte)
        Punkte.emplace_back(A.x(L.Minute), A.y(L.Wert));
    // A gap of more than an hour is a gap in the line.
    Linienzug(M, Punkte, Flaeche.width() / 24 * 1.01);
    M.setPen(QPen(Qt::black, Pt(0.75)));
    M.drawRect(Flaeche);
    if (ATag.Werte.empty()) {
        M.setPen(Qt::black);
        M.drawText(Flaeche, Qt::AlignCenter, u"keine Werte"_s);
    }
}

}

QString PraxisberichtTitel(const TPraxisbericht& ABericht)
{
    return u"Bericht für die Praxis: %1 vom %2 bis %3 (%4)"_s.arg(
        ABericht.Feld, DatumText(ABericht.Zeitraum.Von), DatumText(ABericht.Zeitraum.Bis),
        TageText(qint64(ABericht.Zeitraum.Bis) - ABericht.Zeitraum.Von + 1));
}

void PraxisberichtMalen(QPainter& AMaler, const QRect& AFlaeche, const TPraxisbericht& ABericht)
{
    QPainter& M = AMaler;
    const TMass Pt{M.device()->logicalDpiY() / 72.0};
    M.save();
    M.setRenderHint(QPainter::Antialiasing);
    M.fillRect(AFlaeche, Qt::white);
    const QRectF Seite(AFlaeche);
    const QFont Titel = Schrift(13, true), Ueberschrift = Schrift(10, true), Text = Schrift(10);
    double y = Seite.top();
    y += Zeilen(M, QRectF(Seite.left(), y, Seite.width(), 0), {PraxisberichtTitel(ABericht)}, Titel);
    M.setPen(QPen(Qt::black, Pt(1)));
    M.drawLine(QPointF(Seite.left(), y), QPointF(Seite.right(), y));
    y += Pt(6);

    // Top: the key figures, the bands' bar; the profile beside them; the days below.
    const double Oben = Seite.bottom() - y;
    const double Spalte = Seite.width() * 0.28;
    const double Kopf = Oben * 0.56;
    const QFontMetricsF Um(Ueberschrift, M.device());
    Zeilen(M, QRectF(Seite.left(), y, Spalte, 0), {u"Kennzahlen"_s}, Ueberschrift);
    Zeilen(M, QRectF(Seite.left(), y + Um.height() * 1.4, Spalte, 0), PraxisKennzeilen(ABericht), Text);
    const double BalkenOben = y + Kopf * 0.42;
    Zeilen(M, QRectF(Seite.left(), BalkenOben, Spalte, 0), {u"Zeit in den Bereichen"_s}, Ueberschrift);
    Baenderbalken(
        M, QRectF(Seite.left(), BalkenOben + Um.height() * 1.4, Spalte, y + Kopf - BalkenOben - Um.height() * 1.6),
        ABericht, Pt);

    const double ProfilLinks = Seite.left() + Spalte + Pt(12);
    Zeilen(
        M, QRectF(ProfilLinks, y, Seite.right() - ProfilLinks, 0),
        {u"Glukoseprofil (AGP): Median als Linie, 25 bis 75 % dunkelgrau, 5 bis 95 % hellgrau, Zielbereich gestrichelt"_s},
        Schrift(9, true));
    Profilbild(M, QRectF(ProfilLinks, y + Um.height() * 1.4, Seite.right() - ProfilLinks, Kopf - Um.height() * 1.6),
               ABericht, Pt);

    const double TageOben = y + Kopf + Pt(6);
    Zeilen(M, QRectF(Seite.left(), TageOben, Seite.width(), 0), {u"Tägliche Glukoseprofile"_s}, Ueberschrift);
    const double BildOben = TageOben + Um.height() * 1.4;
    const double Abstand = Pt(6);
    const double Breite = (Seite.width() - 6 * Abstand) / 7;
    const double Hoehe = (Seite.bottom() - BildOben - Abstand) / 2;
    for (size_t i = 0; i < ABericht.Tage.size() && i < size_t(TPraxisbericht::TageMax); ++i) {
        const double x = Seite.left() + double(i % 7) * (Breite + Abstand);
        const double yt = BildOben + double(i / 7) * (Hoehe + Abstand);
        Tagesbild(M, QRectF(x, yt, Breite, Hoehe), ABericht.Tage[i], ABericht, Pt);
    }
    M.restore();
}

namespace {

QPageLayout Querformat()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

}

QByteArray PraxisberichtPdf(const TPraxisbericht& ABericht)
{
    QByteArray Pdf;
    QBuffer Puffer(&Pdf);
    if (!Puffer.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter Schreiber(&Puffer);
        Schreiber.setTitle(PraxisberichtTitel(ABericht));
        Schreiber.setCreator(ProgrammTitel);
        Schreiber.setResolution(300);
        Schreiber.setPageLayout(Querformat());
        QPainter M;
        if (!M.begin(&Schreiber))
            return {};
        PraxisberichtMalen(
            M, QRect(QPoint(0, 0), Schreiber.pageLayout().paintRectPixels(Schreiber.resolution()).size()), ABericht);
        if (!M.end())
            return {};
    }
    return Pdf;
}

std::optional<QString> PraxisberichtDrucken(QWidget* AEltern, const TPraxisbericht& ABericht)
{
    if (!Plattform().DruckerVorhanden()) {
        Plattform().Information(u"Es ist kein Drucker installiert!"_s);
        return std::nullopt;
    }
    QPrinter Drucker(QPrinter::HighResolution);
    if (QPrinterInfo::defaultPrinter().isNull())
        Drucker.setPageLayout(Querformat());
    Drucker.setPageOrientation(QPageLayout::Landscape);
    if (!Plattform().DruckDialog(AEltern, Drucker))
        return std::nullopt;
    // The page is laid out across: landscape whatever the dialog was left at.
    Drucker.setPageOrientation(QPageLayout::Landscape);
    Drucker.setDocName(u"Drucke Bericht für die Praxis"_s);
    QPainter M;
    bool OkS = M.begin(&Drucker);
    if (OkS) {
        PraxisberichtMalen(M, QRect(QPoint(0, 0), Drucker.pageLayout().paintRectPixels(Drucker.resolution()).size()),
                           ABericht);
        OkS = M.end();
    }
    if (!OkS || Drucker.printerState() == QPrinter::Error) {
        Plattform().Fehler(u"Der Bericht für die Praxis konnte nicht gedruckt werden."_s);
        return std::nullopt;
    }
    return DruckBestaetigung(Drucker);
}
