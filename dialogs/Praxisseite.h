#pragma once
// The page for the diabetes team, painted: the key figures, the bands as a stacked bar, the typical
// day and the last days' courses, black on white with grey shades so that it reads printed in black
// and white. Printed through the seam's print dialog, or written as a PDF document.

#include "Praxisbericht.h"

#include <QByteArray>
#include <QRect>
#include <QString>
#include <optional>

class QPainter;
class QWidget;

// The page painted into AFlaeche (device pixels) of AMaler's device, laid out for landscape.
void PraxisberichtMalen(QPainter& AMaler, const QRect& AFlaeche, const TPraxisbericht& ABericht);

// The page's title: "Bericht für die Praxis: Blutzucker vom … bis … (14 Tage)".
QString PraxisberichtTitel(const TPraxisbericht& ABericht);

// The page as a one-page PDF document, A4 landscape; empty when it cannot be made.
QByteArray PraxisberichtPdf(const TPraxisbericht& ABericht);

// Asks for the printer through the seam (landscape offered) and prints the page. What to tell the
// user when it reached the printer; nothing when the user cancelled, there is no printer or it
// failed (those two are said).
std::optional<QString> PraxisberichtDrucken(QWidget* AEltern, const TPraxisbericht& ABericht);
