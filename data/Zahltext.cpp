#include "Zahltext.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// AWert · 10^AZehner beyond the largest double: its 17 significant digits, then zeros; a double
// holds no more digits than these, so the zeros are as right as its own long expansion would be.
QString Ausgeschrieben(double AWert, int AZehner, int AStellen)
{
    // "d.dddddddddddddddde+XX"
    const QString E = QString::number(std::abs(AWert), 'e', 16);
    const qsizetype e = E.indexOf(u'e');
    const QString Ziffern = E.left(1) + E.mid(2, e - 2);
    const int Stellen = E.mid(e + 1).toInt() + AZehner + 1;  // digits before the comma
    QString T = AWert < 0 ? u"-"_s : QString();
    T += Ziffern.left(Stellen);
    if (Stellen > Ziffern.size())
        T += QString(Stellen - Ziffern.size(), u'0');
    if (AStellen > 0)
        T += u',' + QString(AStellen, u'0');
    return T;
}

}

QString KommaZahl(double AWert, int AStellen, int AZehner)
{
    if (AZehner != 0) {
        // Up to 10^300 the figure is a double like any other.
        const double Betrag = std::abs(AWert);
        if (Betrag == 0 || std::log10(Betrag) + AZehner > 300)
            return Betrag == 0 ? KommaZahl(0.0, AStellen) : Ausgeschrieben(AWert, AZehner, AStellen);
        const int Haelfte = AZehner / 2;
        return KommaZahl(AWert * std::pow(10.0, Haelfte) * std::pow(10.0, AZehner - Haelfte), AStellen);
    }
    QString T = QString::number(AWert, 'f', AStellen);
    // A small negative value rounds to "-0,0", which says nothing a plain "0,0" does not.
    if (T.startsWith(u'-') && std::all_of(T.cbegin() + 1, T.cend(), [](QChar c) { return c == u'0' || c == u'.'; }))
        T.remove(0, 1);
    T.replace(u'.', u',');
    return T;
}

QString KurzeZahl(double AWert)
{
    QString T = KommaZahl(AWert, 1);
    if (T.endsWith(u",0"))
        T.chop(2);
    return T;
}

QString AnzahlText(qint64 AAnzahl, QStringView AEinzahl, QStringView AMehrzahl)
{
    return u"%1 %2"_s.arg(AAnzahl).arg(AAnzahl == 1 ? AEinzahl : AMehrzahl);
}

QString WerteText(qint64 AAnzahl)
{
    return AnzahlText(AAnzahl, u"Wert", u"Werte");
}

QString TageText(qint64 AAnzahl)
{
    return AnzahlText(AAnzahl, u"Tag", u"Tage");
}

QString AnTagenText(qint64 AAnzahl)
{
    return u"an "_s + AnzahlText(AAnzahl, u"Tag", u"Tagen");
}
