/*
 * Keeps a replaceable pointer to the current clock, which starts at a clock giving the system's
 * date. TUhrEinsetzen swaps a clock in and restores the former one on destruction, so guards must
 * end in reverse order.
 */
#include "Uhr.h"

#include "LuUtils.h"

#include <QDate>

namespace {

class TSystemuhr final : public TUhr {
public:
    int Heute() override { return DatumZuTag(QDate::currentDate()); }
};

TUhr*& Aktuell()
{
    static TSystemuhr Rueckfall;
    static TUhr* U = &Rueckfall;
    return U;
}

}

TUhr& Uhr()
{
    return *Aktuell();
}

TUhrEinsetzen::TUhrEinsetzen(TUhr& AUhr)
    : FVorher(Aktuell())
{
    Aktuell() = &AUhr;
}

TUhrEinsetzen::~TUhrEinsetzen()
{
    Aktuell() = FVorher;
}
