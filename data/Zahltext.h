#pragma once
// Numbers and counts as the program writes them in German text: a decimal comma, no "-0", and
// "1 Wert" beside "5 Werte".

#include <QString>
#include <QStringView>

// AWert with AStellen decimals and a comma, never "-0": KommaZahl(-0.04, 1) is "0,0".
// With AZehner, the figure AWert · 10^AZehner, written out where a double could not hold it.
QString KommaZahl(double AWert, int AStellen, int AZehner = 0);

// A whole number without decimals, any other with one: "42", "4,5", never "-0".
QString KurzeZahl(double AWert);

// "1 Wert" or "5 Werte": the count and the noun that goes with it.
QString AnzahlText(qint64 AAnzahl, QStringView AEinzahl, QStringView AMehrzahl);
// "1 Wert", "5 Werte".
QString WerteText(qint64 AAnzahl);
// "1 Tag", "5 Tage".
QString TageText(qint64 AAnzahl);
// "an 1 Tag", "an 5 Tagen".
QString AnTagenText(qint64 AAnzahl);
