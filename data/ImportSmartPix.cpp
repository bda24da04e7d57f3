#include "ImportLeser.h"

namespace {

bool Erkennt(const TImportQuelle&)
{
    return false;
}

void Lesen(const TImportQuelle&, TImportDatei&) {}

}  // namespace

TImportLeser SmartPixLeser()
{
    return {Erkennt, Lesen};
}
