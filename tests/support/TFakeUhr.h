#pragma once
// Today fixed for tests of the data layer, installed until the fake is destroyed.

#include "Uhr.h"

class TFakeUhr final : public TUhr {
public:
    explicit TFakeUhr(int AHeute = 42009)
        : HeuteWert(AHeute)
        , FEinsetzen(*this)
    {
    }
    int HeuteWert;
    int Heute() override { return HeuteWert; }

private:
    TUhrEinsetzen FEinsetzen;
};
