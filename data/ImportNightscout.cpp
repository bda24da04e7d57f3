#include "ImportLeser.h"

namespace {

bool Erkennt(const TImportQuelle&)
{
    return false;
}

void Lesen(const TImportQuelle&, TImportDatei&) {}

}  // namespace

TImportLeser NightscoutLeser()
{
    return {Erkennt, Lesen};
}
