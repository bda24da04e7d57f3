/*
 * Prepares and ends each main-window test: settings cleared, a scripted platform on day 42009,
 * then the optional user font and a new window; teardown releases the window before the platform.
 */
#include "HauptTest.h"

#include "LuLayout.h"
#include "ModalHelfer.h"

void THauptTest::Anfangen()
{
    EinstellungenLeeren();
    P = std::make_unique<TFakePlattform>(42009);
    if (FSchriftS)
        Benutzerschrift() = TSchriftart{QFont(QStringLiteral("Liberation Sans"), 12), Qt::black};
    if (FFensterS)
        F = std::make_unique<TForm1>();
}

void THauptTest::Aufhoeren()
{
    DialogAntwortenPruefen();
    F.reset();
    P.reset();
}
