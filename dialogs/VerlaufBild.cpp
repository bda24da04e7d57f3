#include "VerlaufBild.h"

#include "LuLayout.h"
#include "LuUtils.h"
#include "LuZugang.h"
#include "Plattform.h"
#include "Zahltext.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Qt 6.4's AT-SPI bridge passes no value on for a chart; UI Automation does (its Value pattern).
#ifdef Q_OS_WIN
constexpr bool MitTextS = false;
#else
constexpr bool MitTextS = true;
#endif

// The screen reader's view: a chart named by the course, the day stood on as its value and its
// summary as the description. Over AT-SPI the day is also the chart's text (Orca's Braille line
// shows it) and begins the description (Orca's "where am I" says it); both are read afresh when
// asked, and no event tells of a new day, as the window's announcement says it once already.
class TVerlaufZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TVerlaufZugang(TVerlaufBild* ABild)
        : QAccessibleWidget(ABild, QAccessible::Chart)
    {
    }

    QString text(QAccessible::Text ATeil) const override
    {
        const TVerlauf* V = Bild()->Verlauf().get();
        if (!V)
            return QAccessibleWidget::text(ATeil);
        switch (ATeil) {
        case QAccessible::Name:
            return VerlaufName(*V);
        case QAccessible::Description:
            return MitTextS && Bild()->Tag() >= 0 ? Tagestext() + QStringLiteral(". ") + VerlaufBeschreibung(*V)
                                                  : VerlaufBeschreibung(*V);
        case QAccessible::Value:
            return Tagestext();
        default:
            return QAccessibleWidget::text(ATeil);
        }
    }

    void* interface_cast(QAccessible::InterfaceType ATyp) override
    {
        if (ATyp == QAccessible::TextInterface && MitTextS)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(ATyp);
    }

    // The text: the day stood on, read only, without a selection.
    void selection(int, int* AStart, int* AEnde) const override { *AStart = *AEnde = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int AStart, int AEnde) const override
    {
        const QString T = Tagestext();
        AStart = std::clamp(AStart, 0, int(T.size()));
        AEnde = AEnde < 0 ? int(T.size()) : std::clamp(AEnde, AStart, int(T.size()));
        return T.mid(AStart, AEnde - AStart);
    }
    int characterCount() const override { return int(Tagestext().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* AStart, int* AEnde) const override
    {
        *AStart = 0;
        *AEnde = characterCount();
        return TextAttribute(widget());
    }

private:
    const TVerlaufBild* Bild() const { return static_cast<const TVerlaufBild*>(widget()); }
    QString Tagestext() const
    {
        const TVerlauf* V = Bild()->Verlauf().get();
        return V && Bild()->Tag() >= 0 ? PunktText(*V, Bild()->Tag()) : QString();
    }
};

QAccessibleInterface* VerlaufZugangMachen(const QString& AKlasse, QObject* AObjekt)
{
    if (AKlasse == QLatin1String("TVerlaufBild") && AObjekt && AObjekt->isWidgetType())
        return new TVerlaufZugang(static_cast<TVerlaufBild*>(AObjekt));
    return nullptr;
}

// A step of 1, 2 or 5 times a power of ten, so that at most AHoechstens steps fill ASpanne; 0 where
// no such step exists as a double (a span of zero, below the normal range, or beyond the largest).
double RunderSchritt(double ASpanne, int AHoechstens)
{
    const double Roh = ASpanne / std::max(1, AHoechstens);
    if (!std::isfinite(Roh) || !(Roh >= std::numeric_limits<double>::min()))
        return 0;
    const double Zehner = std::pow(10.0, std::floor(std::log10(Roh)));
    for (double F : {1.0, 2.0, 5.0, 10.0}) {
        if (F * Zehner >= Roh)
            return std::isfinite(F * Zehner) ? F * Zehner : 0;
    }
    return 0;
}

// The value axis as drawn: finite and never too narrow for a double to tell its ends apart,
// whatever the course holds.
std::pair<double, double> Wertachse(const TVerlauf& AVerlauf)
{
    double Min = AVerlauf.AchseMin, Max = AVerlauf.AchseMax;
    if (!std::isfinite(Min) || !std::isfinite(Max)) {
        // An axis that is no number: the values' own span.
        Min = 0;
        Max = 1;
        bool ErsterS = true;
        for (const TVerlaufPunkt& P : AVerlauf.Punkte) {
            if (P.Wert && std::isfinite(*P.Wert)) {
                Min = ErsterS ? *P.Wert : std::min(Min, *P.Wert);
                Max = ErsterS ? *P.Wert : std::max(Max, *P.Wert);
                ErsterS = false;
            }
        }
    }
    if (Max < Min)
        std::swap(Min, Max);
    const double Groesse = std::max(std::abs(Min), std::abs(Max));
    // Halved, so that a span wider than the largest double stays a number.
    if (!(Max / 2 - Min / 2 >= std::max(Groesse * 1e-15, std::numeric_limits<double>::min()))) {
        // Near 1e16 one more changes nothing: a millionth of the value does.
        const double Rand = std::max(1.0, Groesse * 1e-6);
        const double Mitte = Min / 2 + Max / 2;
        Min = Mitte - Rand;
        Max = Mitte + Rand;
        if (!std::isfinite(Min)) {
            Min = Mitte;
            Max = Mitte + Rand;
        } else if (!std::isfinite(Max)) {
            Min = Mitte - Rand;
            Max = Mitte;
        }
    }
    return {Min, Max};
}

// Where AWert lies on the axis, 0 at AMin and 1 at AMax, kept near the picture for values far off.
double Anteil(double AWert, double AMin, double AMax)
{
    return std::clamp((AWert / 2 - AMin / 2) / (AMax / 2 - AMin / 2), -1.0, 2.0);
}

// The labels' values: the multiples of the step between the ends, counted as whole steps and at
// most AHoechstens + 1 of them, so that a step too small to change a value cannot run on. Without
// a step, the two ends.
QList<double> Skalenwerte(double AMin, double AMax, double ASchritt, int AHoechstens)
{
    QList<double> Werte;
    if (ASchritt > 0) {
        const double Erster = std::ceil(AMin / ASchritt);
        for (int k = 0; k <= AHoechstens + 1 && std::isfinite(Erster); ++k) {
            const double W = (Erster + k) * ASchritt;
            if (!(W <= AMax + ASchritt * 1e-9))
                break;
            if (Werte.isEmpty() || W > Werte.last())
                Werte << W;
        }
    }
    if (Werte.isEmpty())
        Werte << AMin << AMax;
    return Werte;
}

QString Zahltext(double AWert, double ASchritt)
{
    // As the figures are written and spoken up to nine digits; beyond, or for steps finer than a
    // millionth, as a power of ten with the digits the step needs, so that no label grows wider
    // than a few dozen characters.
    if (std::abs(AWert) < 1e9 && (ASchritt >= 1e-6 || AWert == 0)) {
        const int Nachkomma
            = ASchritt >= 1 || ASchritt <= 0 ? 0 : std::clamp(int(-std::floor(std::log10(ASchritt))), 1, 6);
        return KommaZahl(AWert, Nachkomma);
    }
    const QLocale Deutsch(QLocale::German);
    int Stellen = 3;
    if (ASchritt > 0 && AWert != 0)
        Stellen
            = std::clamp(int(std::floor(std::log10(std::abs(AWert))) - std::floor(std::log10(ASchritt))) + 1, 3, 17);
    return Deutsch.toString(AWert, 'g', Stellen);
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

QList<QRect> VerlaufMalen(QPainter& AMaler, const QRect& ARect, const TVerlauf& AVerlauf, int ATag, const QFont& AFont,
                          const QColor& AText, const QColor& AHintergrund)
{
    QList<QRect> Labels;
    // A label is drawn only where it stays inside and covers no other.
    const auto Frei = [&](const QRect& R) {
        return ARect.contains(R)
            && std::none_of(Labels.begin(), Labels.end(), [&R](const QRect& L) { return L.intersects(R); });
    };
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
    const std::pair<double, double> Achse = Wertachse(AVerlauf);
    const double Min = Achse.first, Max = Achse.second;
    const std::optional<std::pair<double, double>> Band = Zielbereich(AVerlauf.Art);

    // The value axis: as many labels as fit one above the other with a line's room between them.
    const int HoeheOhneAchse = ARect.height() - 2 * Rand - Zeile - Rand;
    const int Hoechstens = std::clamp(HoeheOhneAchse / (2 * Zeile), 1, 1000);
    const double Schritt = RunderSchritt((Max / 2 - Min / 2) * 2, Hoechstens);
    QList<double> Werte = Skalenwerte(Min, Max, Schritt, Hoechstens);
    int LinksBreite = 0;
    for (double W : Werte)
        LinksBreite = std::max(LinksBreite, M.horizontalAdvance(Zahltext(W, Schritt)));
    // Labels that would leave the line less than two thirds of the width are left off.
    if (3 * (2 * Rand + LinksBreite) > ARect.width()) {
        Werte.clear();
        LinksBreite = 0;
    }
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
    const auto Y = [&](double AWert) { return Flaeche.bottom() - Anteil(AWert, Min, Max) * Flaeche.height(); };
    const auto X = [&](int ATag) { return Flaeche.left() + (ATag + 0.5) * Flaeche.width() / std::max(1, Tage); };
    // A day's value as drawn: none for a gap and for a value that is no number.
    const auto Wert = [&](int ATag) -> std::optional<double> {
        const std::optional<double>& W = AVerlauf.Punkte[size_t(ATag)].Wert;
        return W && std::isfinite(*W) ? W : std::nullopt;
    };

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
            if (!Frei(R))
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
        if (!Frei(R))
            continue;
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
        const int Links
            = std::max(std::min(int(std::lround(X(i))) - B / 2, ARect.right() - Rand - B), ARect.left() + Rand);
        const QRect R(Links, Flaeche.bottom() + Rand, B, Zeile);
        if (Links < LetzteRechts || !Frei(R))
            continue;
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
            const std::optional<double> W = Wert(i);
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
                if (const std::optional<double> W = Wert(i))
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
                if (const std::optional<double> W = Wert(i)) {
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
        if (Frei(R)) {
            AMaler.setPen(Farbe);
            AMaler.drawText(R, Qt::AlignCenter, T);
            Labels << R;
        }
    }

    // The day stood on.
    if (ATag >= 0 && ATag < Tage) {
        AMaler.setPen(QPen(Farbe, 2 * Linie, Qt::SolidLine, Qt::FlatCap));
        AMaler.drawLine(QPointF(X(ATag), Flaeche.top()), QPointF(X(ATag), Flaeche.bottom()));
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

void TVerlaufBild::setVerlauf(std::shared_ptr<const TVerlauf> AVerlauf)
{
    FVerlauf = std::move(AVerlauf);
    FTag = FVerlauf && !FVerlauf->Punkte.empty() ? int(FVerlauf->Punkte.size()) - 1 : -1;
    update();
}

void TVerlaufBild::setTag(int ATag)
{
    FTag = FVerlauf && !FVerlauf->Punkte.empty() ? std::clamp(ATag, 0, int(FVerlauf->Punkte.size()) - 1) : -1;
    update();
}

void TVerlaufBild::Gehen(int ATag)
{
    const int Alt = FTag;
    setTag(ATag);
    if (FTag == Alt) {
        Plattform().Piep();
        return;
    }
    Q_EMIT TagGewechselt(FTag);
}

void TVerlaufBild::keyPressEvent(QKeyEvent* AEvent)
{
    if (!FVerlauf || FVerlauf->Punkte.empty() || (AEvent->modifiers() & ~Qt::KeypadModifier)) {
        QWidget::keyPressEvent(AEvent);
        return;
    }
    switch (AEvent->key()) {
    case Qt::Key_Left:
        Gehen(FTag - 1);
        break;
    case Qt::Key_Right:
        Gehen(FTag + 1);
        break;
    case Qt::Key_Home:
        Gehen(0);
        break;
    case Qt::Key_End:
        Gehen(int(FVerlauf->Punkte.size()) - 1);
        break;
    // As the main window's weeks: Page Up a week on, Page Down a week back.
    case Qt::Key_PageUp:
        Gehen(FTag + 7);
        break;
    case Qt::Key_PageDown:
        Gehen(FTag - 7);
        break;
    default:
        QWidget::keyPressEvent(AEvent);
    }
}

void TVerlaufBild::paintEvent(QPaintEvent*)
{
    if (!FVerlauf)
        return;
    QPainter Maler(this);
    FBeschriftungen = VerlaufMalen(Maler, rect(), *FVerlauf, FTag, Benutzerschrift().Font, Benutzerschrift().Farbe,
                                   Hintergrundfarbe());
}
