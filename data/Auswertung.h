#pragma once
// The statistics of a period without its window: the figures of each counted field as lines of
// text. The kinds, the periods and the reading of a value have units of their own, included here
// for the callers that use them beside the text.

#include "Feldarten.h"
#include "Messwert.h"
#include "Zeitraeume.h"

#include <QList>
#include <QString>

class TDaten;

// The figures of the period, each line ended by CR LF, a blank line between the fields.
// AArten gives each field's kind (missing ones are not counted); AVorzeitraumS: also the figures
// of the period of the same length just before. A period given backwards is turned round.
QString AuswertungText(const TDaten& ADaten, const QList<TFeldart>& AArten, TZeitraum AZeitraum, bool AVorzeitraumS);
