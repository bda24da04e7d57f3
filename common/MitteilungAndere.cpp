/*
 * Mitteilen that drops every message, for platforms without the notification route.
 */
#include "Mitteilung.h"

void Mitteilen(QWidget*, const QString&) {}
