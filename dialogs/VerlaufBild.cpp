#include "VerlaufBild.h"

#include "LuLayout.h"
#include "LuUtils.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// The screen reader's view: a chart named by the course, its summary as the description and the
// day under the cursor as its value.
class TVerlaufZugang : public QAccessibleWidget {
public:
    explicit TVerlaufZugang(TVerlaufBild* ABild)
        : QAccessibleWidget(ABild, QAccessible::Chart)
    {
    }

    QString text(QAccessible::Text ATeil) const override
    {
        const auto* Bild = static_cast<const TVerlaufBild*>(widget());
        const TVerlauf* V = Bild->Verlauf();
        if (!V)
            return QAccessibleWidget::text(ATeil);
        switch (ATeil) {
        case QAccessible::Name:
            return VerlaufName(*V);
        case QAccessible::Description:
            return VerlaufBeschreibung(*V);
        case QAccessible::Value:
            return Bild->Cursor() >= 0 ? PunktText(*V, Bild->Cursor()) : QString();
        default:
            return QAccessibleWidget::text(ATeil);
        }
    }
};

QAccessibleInterface* VerlaufZugangMachen(const QString& AKlasse, QObject* AObjekt)
{
    if (AKlasse == QLatin1String("TVerlaufBild") && AObjekt && AObjekt->isWidgetType())
        return new TVerlaufZugang(static_cast<TVerlaufBild*>(AObjekt));
    return nullptr;
}

// A step of 1, 2 or 5 times a power of ten, so that at most AHoechstens steps fill ASpanne.
double RunderSchritt(double ASpanne, int AHoechstens)
{
    const double Roh = ASpanne / std::max(1, AHoechstens);
    const double Zehner = std::pow(10.0, std::floor(std::log10(Roh)));
    for (double F : {1.0, 2.0, 5.0, 10.0}) {
        if (F * Zehner >= Roh)
            return F * Zehner;
    }
    return 10 * Zehner;
}

QString Zahltext(double AWert, double ASchritt)
{
    const int Stellen = ASchritt >= 1 ? 0 : 1;
    return QLocale(QLocale::German).toString(AWert, 'f', Stellen);
}

QColor Mischung(const QColor& A, const QColor& B, double AAnteil)
{
    return QColor::fromRgbF(float(A.redF() * AAnteil + B.redF() * (1 - AAnteil)),
                            float(A.greenF() * AAnteil + B.greenF() * (1 - AAnteil)),
                            float(A.blueF() * AAnteil + B.blueF() * (1 - AAnteil)));
}

}

QColor Linienfarbe(const QColor& AText, const QColor& AHintergrund)
{
    if (Kontrast(AText, AHintergrund) >= 4.5)
        return AText;
    return Kontrast(Qt::black, AHintergrund) >= Kontrast(Qt::white, AHintergrund) ? QColor(Qt::black)
                                                                                  : QColor(Qt::white);
}

QList<QRect> VerlaufMalen(QPainter& AMaler, const QRect& ARect, const TVerlauf& AVerlauf, int ACursor,
                          const QFont& AFont, const QColor& AText, const QColor& AHintergrund)
{
    QList<QRect> Labels;
    AMaler.save();
    AMaler.setRenderHint(QPainter::Antialiasing, true);
    AMaler.fillRect(ARect, AHintergrund);
    AMaler.setFont(AFont);
    const QFontMetrics M(AFont, AMaler.device());
    const QColor Farbe = Linienfarbe(AText, AHintergrund);
    const int Zeile = M.height();
    const int Rand = std::max(4, Zeile / 3);
    const int Linie = std::max(3, Zeile / 8);
    const int Tage = int(AVerlauf.Punkte.size());
    const double Min = AVerlauf.AchseMin;
    const double Max = AVerlauf.AchseMax > Min ? AVerlauf.AchseMax : Min + 1;
    const std::optional<std::pair<double, double>> Band = Zielbereich(AVerlauf.Art);

    // The value axis: as many labels as fit one above the other with a line's room between them.
    const int HoeheOhneAchse = ARect.height() - 2 * Rand - Zeile - Rand;
    const double Schritt = RunderSchritt(Max - Min, std::max(1, HoeheOhneAchse / (2 * Zeile)));
    QList<double> Werte;
    for (double W = std::ceil(Min / Schritt) * Schritt; W <= Max + Schritt * 1e-9; W += Schritt)
        Werte << W;
    int LinksBreite = 0;
    for (double W : Werte)
        LinksBreite = std::max(LinksBreite, M.horizontalAdvance(Zahltext(W, Schritt)));
    int RechtsBreite = 0;
    if (Band) {
        for (double W : {Band->first, Band->second})
            RechtsBreite = std::max(RechtsBreite, M.horizontalAdvance(Zahltext(W, W == std::floor(W) ? 1 : 0.1)));
    }
    const QRect Flaeche(ARect.left() + Rand + LinksBreite + Rand, ARect.top() + Rand + Zeile / 2,
                        ARect.width() - 3 * Rand - LinksBreite - (Band ? RechtsBreite + 2 * Rand : Rand),
                        HoeheOhneAchse - Zeile / 2);
    if (Flaeche.width() < 1 || Flaeche.height() < 1) {
        AMaler.restore();
        return Labels;
    }
    const auto Y = [&](double AWert) { return Flaeche.bottom() - (AWert - Min) / (Max - Min) * Flaeche.height(); };
    const auto X = [&](int ATag) { return Flaeche.left() + (ATag + 0.5) * Flaeche.width() / std::max(1, Tage); };

    // The target band, shaded, its limits as thin lines labelled at the right.
    if (Band) {
        const double Oben = Y(std::min(Band->second, Max));
        const double Unten = Y(std::max(Band->first, Min));
        AMaler.fillRect(QRectF(Flaeche.left(), Oben, Flaeche.width(), Unten - Oben),
                        Mischung(Farbe, AHintergrund, 0.18));
        AMaler.setPen(QPen(Farbe, 1, Qt::DashLine));
        for (double W : {Band->second, Band->first}) {
            if (W < Min || W > Max)
                continue;
            AMaler.drawLine(QPointF(Flaeche.left(), Y(W)), QPointF(Flaeche.right(), Y(W)));
            const QString T = Zahltext(W, W == std::floor(W) ? 1 : 0.1);
            const QRect R(Flaeche.right() + 2 * Rand, int(Y(W)) - Zeile / 2, M.horizontalAdvance(T), Zeile);
            // Where the band is lower than two lines, its upper limit alone is labelled.
            if (std::any_of(Labels.begin(), Labels.end(), [&R](const QRect& L) { return L.intersects(R); }))
                continue;
            AMaler.setPen(Farbe);
            AMaler.drawText(R, Qt::AlignLeft | Qt::AlignVCenter, T);
            AMaler.setPen(QPen(Farbe, 1, Qt::DashLine));
            Labels << R;
        }
    }

    // The axes and their labels.
    AMaler.setPen(QPen(Farbe, std::max(1, Linie / 2)));
    AMaler.drawLine(Flaeche.bottomLeft(), Flaeche.topLeft());
    AMaler.drawLine(Flaeche.bottomLeft(), Flaeche.bottomRight());
    for (double W : Werte) {
        const QString T = Zahltext(W, Schritt);
        const int Mitte = int(std::lround(Y(W)));
        const QRect R(Flaeche.left() - Rand - M.horizontalAdvance(T), Mitte - Zeile / 2, M.horizontalAdvance(T), Zeile);
        AMaler.drawText(R, Qt::AlignRight | Qt::AlignVCenter, T);
        Labels << R;
    }
    // The days: "dd.MM." under every so many days that the labels stand a blank apart.
    const int Datumsbreite = M.horizontalAdvance(QStringLiteral("00.00.")) + M.horizontalAdvance(u' ') * 2;
    const int Platz = std::max(1, Flaeche.width() / Datumsbreite);
    const int Tagesschritt = std::max(1, (Tage + Platz - 1) / Platz);
    int LetzteRechts = ARect.left();
    for (int i = 0; i < Tage; i += Tagesschritt) {
        const QString T = TagZuDatum(AVerlauf.Punkte[size_t(i)].Datum).toString(QStringLiteral("dd.MM."));
        const int B = M.horizontalAdvance(T);
        int Links = int(std::lround(X(i))) - B / 2;
        Links = std::clamp(Links, ARect.left() + Rand, ARect.right() - Rand - B);
        if (Links < LetzteRechts)
            continue;
        const QRect R(Links, Flaeche.bottom() + Rand, B, Zeile);
        AMaler.drawText(R, Qt::AlignCenter, T);
        Labels << R;
        LetzteRechts = R.right() + M.horizontalAdvance(u' ');
    }

    // The line: where days are fewer than pixel columns, joined points broken at the gaps; else per
    // pixel column the low and the high of its days.
    AMaler.setPen(QPen(Farbe, Linie, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (Tage <= Flaeche.width()) {
        QPainterPath Pfad;
        bool OffenS = false;
        for (int i = 0; i < Tage; ++i) {
            const auto& W = AVerlauf.Punkte[size_t(i)].Wert;
            if (!W) {
                OffenS = false;
                continue;
            }
            const QPointF P(X(i), Y(*W));
            if (OffenS)
                Pfad.lineTo(P);
            else
                Pfad.moveTo(P);
            OffenS = true;
        }
        AMaler.drawPath(Pfad);
        const double Abstand = double(Flaeche.width()) / std::max(1, Tage);
        if (Abstand >= 2 * Linie) {
            AMaler.setBrush(Farbe);
            const double R = std::min(Abstand / 2, 1.5 * Linie);
            for (int i = 0; i < Tage; ++i) {
                if (const auto& W = AVerlauf.Punkte[size_t(i)].Wert)
                    AMaler.drawEllipse(QPointF(X(i), Y(*W)), R, R);
            }
            AMaler.setBrush(Qt::NoBrush);
        }
    } else {
        AMaler.setPen(QPen(Farbe, 1));
        for (int Spalte = 0; Spalte < Flaeche.width(); ++Spalte) {
            const int Von = int(qint64(Spalte) * Tage / Flaeche.width());
            const int Bis = std::max(Von + 1, int(qint64(Spalte + 1) * Tage / Flaeche.width()));
            double Tief = 0, Hoch = 0;
            bool WertS = false;
            for (int i = Von; i < Bis; ++i) {
                if (const auto& W = AVerlauf.Punkte[size_t(i)].Wert) {
                    Tief = WertS ? std::min(Tief, *W) : *W;
                    Hoch = WertS ? std::max(Hoch, *W) : *W;
                    WertS = true;
                }
            }
            if (WertS) {
                const int S = Flaeche.left() + Spalte;
                AMaler.drawLine(QPointF(S, Y(Tief) + Linie / 2.0), QPointF(S, Y(Hoch) - Linie / 2.0));
            }
        }
    }
    if (!AVerlauf.Mittelwert) {
        const QString T = QStringLiteral("keine Werte");
        const QRect R(Flaeche.center().x() - M.horizontalAdvance(T) / 2, Flaeche.center().y() - Zeile / 2,
                      M.horizontalAdvance(T), Zeile);
        AMaler.setPen(Farbe);
        AMaler.drawText(R, Qt::AlignCenter, T);
        Labels << R;
    }

    // The cursor.
    if (ACursor >= 0 && ACursor < Tage) {
        AMaler.setPen(QPen(Farbe, 2 * Linie, Qt::SolidLine, Qt::FlatCap));
        AMaler.drawLine(QPointF(X(ACursor), Flaeche.top()), QPointF(X(ACursor), Flaeche.bottom()));
    }
    AMaler.restore();
    return Labels;
}

TVerlaufBild::TVerlaufBild(QWidget* AParent)
    : QWidget(AParent)
{
    static const bool Eingerichtet = [] {
        QAccessible::installFactory(VerlaufZugangMachen);
        return true;
    }();
    Q_UNUSED(Eingerichtet);
    setFocusPolicy(Qt::StrongFocus);
}

void TVerlaufBild::setVerlauf(const TVerlauf* AVerlauf)
{
    FVerlauf = AVerlauf;
    FCursor = AVerlauf && !AVerlauf->Punkte.empty() ? int(AVerlauf->Punkte.size()) - 1 : -1;
    update();
}

void TVerlaufBild::setCursor(int ATag)
{
    FCursor = ATag;
    update();
}

void TVerlaufBild::paintEvent(QPaintEvent*)
{
    if (!FVerlauf)
        return;
    QPainter Maler(this);
    FBeschriftungen = VerlaufMalen(Maler, rect(), *FVerlauf, FCursor, Benutzerschrift().Font, Benutzerschrift().Farbe,
                                   Hintergrundfarbe());
}
