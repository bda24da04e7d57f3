// The exports of pumps, apps and meters, read through ImportLesen: per quirk a small file and the
// readings it must give, or the refusal it must give.

#include "Import.h"
#include "LuUtils.h"

#include <QStringEncoder>
#include <QTest>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using TZellen = QList<std::pair<QByteArray, QByteArray>>;

// A row of the header AKopf with the cells named in AZellen, the others empty; with AQuote every
// field in quotes, as mySugr writes them.
QByteArray Zeile(const QByteArrayList& AKopf, const TZellen& AZellen, char ATrenner, bool AQuote = false)
{
    // One cell per header column, in the header's order, so a row always has as many fields as its
    // header. Cells named for columns the header lacks are dropped.
    QByteArrayList Felder;
    for (const QByteArray& Name : AKopf) {
        QByteArray Wert;
        // If AZellen gives a name twice, the later value wins; a column with no cell stays empty.
        for (const auto& [N, W] : AZellen)
            if (N == Name)
                Wert = W;
        if (AQuote)
            Wert = '"' + QByteArray(Wert).replace("\"", "\"\"") + '"';
        Felder << Wert;
    }
    return Felder.join(ATrenner);
}

// Each name is its own cell, so the header row goes through the same quoting as the data rows.
QByteArray Kopfzeile(const QByteArrayList& AKopf, char ATrenner, bool AQuote = false)
{
    TZellen Zellen;
    for (const QByteArray& N : AKopf)
        Zellen.append({N, N});
    return Zeile(AKopf, Zellen, ATrenner, AQuote);
}

// The header of a European CareLink export, shortened to the columns that matter and a few others.
const QByteArrayList CareLinkKopf = {"Index",
                                     "Date",
                                     "Time",
                                     "New Device Time",
                                     "BG Source",
                                     "BG Reading (mg/dL)",
                                     "Linked BG Meter ID",
                                     "Basal Rate (U/h)",
                                     "Temp Basal Amount",
                                     "Bolus Type",
                                     "Bolus Volume Selected (U)",
                                     "Bolus Volume Delivered (U)",
                                     "Bolus Duration (h:mm:ss)",
                                     "Prime Type",
                                     "BWZ Estimate (U)",
                                     "BWZ Carb Ratio (g/U)",
                                     "BWZ Carb Input (grams)",
                                     "BWZ BG/SG Input (mg/dL)",
                                     "BWZ Correction Estimate (U)",
                                     "BWZ Food Estimate (U)",
                                     "Sensor Calibration BG (mg/dL)",
                                     "Sensor Glucose (mg/dL)",
                                     "ISIG Value",
                                     "Event Marker",
                                     "Bolus Number",
                                     "Bolus Source"};

// Renames header entries in place and keeps their order and count, so a renamed header lines up
// with the same rows. Names absent from ANamen stay as they are.
QByteArrayList Umbenannt(QByteArrayList AKopf, const QList<std::pair<QByteArray, QByteArray>>& ANamen)
{
    for (QByteArray& K : AKopf)
        for (const auto& [Alt, Neu] : ANamen)
            if (K == Alt)
                K = Neu;
    return AKopf;
}

// Only the three glucose columns get mmol/L names. Rows built for this header must pass it to CL,
// or their mmol cells find no column and stay empty.
const QByteArrayList CareLinkMmolKopf = Umbenannt(CareLinkKopf,
                                                  {{"BG Reading (mg/dL)", "BG Reading (mmol/L)"},
                                                   {"BWZ BG/SG Input (mg/dL)", "BWZ BG/SG Input (mmol/L)"},
                                                   {"Sensor Glucose (mg/dL)", "Sensor Glucose (mmol/L)"}});

// The block before the first section: a line of labels, a line of values, and a line holding only
// a separator.
QByteArray CareLinkVorspann(char T = ';')
{
    QByteArray V = "Last Name;First Name;Patient ID;Start Date;End Date;Device;MiniMed 780G MMT-1886;Serial "
                   "Number;NG4114235H\r\n"
                   "Muster;Erika;;2026/07/01;2026/07/04;;;;\r\n"
                   ";\r\n";
    // The block is written with semicolons, and every one is swapped for T, so an argument of ','
    // gives the same three lines separated by commas.
    return V.replace(';', T);
}

// A section starts with a dashed line naming its kind, AArt, then repeats the full header; lines
// end in CR LF.
QByteArray CareLinkAbschnitt(const QByteArray& AArt, const QByteArrayList& AKopf = CareLinkKopf)
{
    return "-------;MiniMed 780G MMT-1886;" + AArt + ";NG4114235H;-------\r\n" + Kopfzeile(AKopf, ';') + "\r\n";
}

// A data row under AKopf, which defaults to the mg/dL header; a cell whose name AKopf lacks is
// left out without notice.
QByteArray CL(const TZellen& AZellen, const QByteArrayList& AKopf = CareLinkKopf)
{
    return Zeile(AKopf, AZellen, ';') + "\r\n";
}

// One day with its sections, newest first: a bolus in three rows, one finger stick in two, a bolus
// given in part, a dual wave, the event markers, the sensor and the daily total of the automatic
// insulin that is not a dose.
QByteArray CareLinkTag()
{
    // The pump section carries each case once. Two identical bolus rows are expected once, as 5.
    // The wizard row gives carbs of 60, while its entered glucose adds no reading. Two sources of
    // one finger stick are read as one 142. There is an event marker of 27 units, and a bolus
    // selected at 3 but delivered at 1,20 beside its undelivered twin gives only 1.2. A dual
    // wave's parts of 2 and 1,5 add up to 3.5, a meal marker gives 60 g, and the basal rate gives
    // nothing.
    return CareLinkVorspann() + CareLinkAbschnitt("Pump")
        + CL({{"Index", "69,00000"},
              {"Date", "2026/07/04"},
              {"Time", "22:48:05"},
              {"Bolus Type", "Normal"},
              {"Bolus Volume Selected (U)", "5,00"},
              {"Bolus Volume Delivered (U)", "5,00"},
              {"Bolus Number", "12"}})
        + CL({{"Index", "70,00000"},
              {"Date", "2026/07/04"},
              {"Time", "22:48:05"},
              {"Bolus Type", "Normal"},
              {"Bolus Volume Selected (U)", "5,00"},
              {"Bolus Volume Delivered (U)", "5,00"},
              {"Bolus Number", "12"}})
        + CL({{"Index", "71,00000"},
              {"Date", "2026/07/04"},
              {"Time", "22:48:01"},
              {"BWZ Estimate (U)", "5,00"},
              {"BWZ Carb Ratio (g/U)", "12,0"},
              {"BWZ Carb Input (grams)", "60,00"},
              {"BWZ BG/SG Input (mg/dL)", "142"}})
        + CL({{"Index", "72,00000"},
              {"Date", "2026/07/04"},
              {"Time", "22:47:30"},
              {"BG Source", "BG_SI_PUMP"},
              {"BG Reading (mg/dL)", "142"}})
        + CL({{"Index", "73,00000"},
              {"Date", "2026/07/04"},
              {"Time", "22:47:30"},
              {"BG Source", "BLE_BG"},
              {"BG Reading (mg/dL)", "142"},
              {"Linked BG Meter ID", "BG1234"}})
        + CL({{"Index", "74,00000"}, {"Date", "2026/07/04"}, {"Time", "21:00:00"}, {"Event Marker", "Insulin: 27,00"}})
        + CL({{"Index", "75,00000"},
              {"Date", "2026/07/04"},
              {"Time", "12:00:10"},
              {"Bolus Type", "Normal"},
              {"Bolus Volume Selected (U)", "3,00"},
              {"Bolus Volume Delivered (U)", "1,20"}})
        + CL({{"Index", "76,00000"},
              {"Date", "2026/07/04"},
              {"Time", "12:00:10"},
              {"Bolus Type", "Normal"},
              {"Bolus Volume Selected (U)", "3,00"}})
        + CL({{"Index", "77,00000"},
              {"Date", "2026/07/04"},
              {"Time", "10:00:00"},
              {"Bolus Type", "Dual (normal part)"},
              {"Bolus Volume Selected (U)", "2,00"},
              {"Bolus Volume Delivered (U)", "2,00"}})
        + CL({{"Index", "78,00000"},
              {"Date", "2026/07/04"},
              {"Time", "10:00:00"},
              {"Bolus Type", "Dual (square part)"},
              {"Bolus Volume Selected (U)", "1,50"},
              {"Bolus Volume Delivered (U)", "1,50"},
              {"Bolus Duration (h:mm:ss)", "1:00:00"}})
        + CL({{"Index", "79,00000"},
              {"Date", "2026/07/04"},
              {"Time", "08:15:00"},
              {"Event Marker", "Meal: 60,00grams"}})
        + CL({{"Index", "80,00000"}, {"Date", "2026/07/04"}, {"Time", "06:00:00"}, {"Basal Rate (U/h)", "0,850"}})
        + "\r\n" + CareLinkAbschnitt("Sensor")
        + CL({{"Index", "81,00000"},
              {"Date", "2026/07/04"},
              {"Time", "22:45:00"},
              {"Sensor Glucose (mg/dL)", "138"},
              {"ISIG Value", "25,51"}})
        + CL({{"Index", "82,00000"},
              {"Date", "2026/07/03"},
              {"Time", "23:55:00"},
              {"Sensor Glucose (mg/dL)", "120"},
              {"ISIG Value", "22,10"}})
        + "\r\n" + CareLinkAbschnitt("Aggregated Auto Insulin Data")
        + CL({{"Index", "83,00000"},
              {"Date", "2026/07/04"},
              {"Time", "00:00:00"},
              {"Bolus Volume Delivered (U)", "18,40"},
              {"Bolus Source", "CLOSED_LOOP_AUTO_INSULIN"}});
}

QByteArray CareLinkInMmol()
{
    // The finger stick at 07:02:11 and the wizard's glucose input of the same 7,9 at 07:02:40 are
    // expected as one strip reading. Here the sensor section follows with no blank line before it.
    return CareLinkVorspann() + CareLinkAbschnitt("Pump", CareLinkMmolKopf)
        + CL({{"Index", "5,00000"},
              {"Date", "2026/01/20"},
              {"Time", "07:02:11"},
              {"BG Source", "BG_SI_PUMP"},
              {"BG Reading (mmol/L)", "7,9"}},
             CareLinkMmolKopf)
        + CL({{"Index", "6,00000"},
              {"Date", "2026/01/20"},
              {"Time", "07:02:40"},
              {"BWZ Carb Input (grams)", "30,00"},
              {"BWZ BG/SG Input (mmol/L)", "7,9"}},
             CareLinkMmolKopf)
        + CareLinkAbschnitt("Sensor", CareLinkMmolKopf)
        + CL({{"Index", "7,00000"}, {"Date", "2026/01/20"}, {"Time", "07:00:00"}, {"Sensor Glucose (mmol/L)", "6,5"}},
             CareLinkMmolKopf);
}

// An older American export: commas, decimal points, the month first.
QByteArray CareLinkAmerikanisch()
{
    // A shorter header with Timestamp and Raw-Type columns. Its values use decimal points, since a
    // comma separates the fields.
    const QByteArrayList Kopf = {"Index",
                                 "Date",
                                 "Time",
                                 "Timestamp",
                                 "New Device Time",
                                 "BG Reading (mg/dL)",
                                 "Bolus Type",
                                 "Bolus Volume Selected (U)",
                                 "Bolus Volume Delivered (U)",
                                 "BWZ Carb Input (grams)",
                                 "Sensor Glucose (mg/dL)",
                                 "Raw-Type"};
    // Lines end in LF only. The preamble fills the file's first three lines, the section line is
    // the fourth and the header the fifth. That makes the row with day 31 of month 2 the seventh
    // line, the one unreadable row the test expects; the rows around it still count.
    return CareLinkVorspann(',') + "-------,MiniMed 530G,Pump,1234567,-------\n" + Kopfzeile(Kopf, ',') + "\n"
        + Zeile(Kopf,
                {{"Index", "1"},
                 {"Date", "7/14/16"},
                 {"Time", "13:05:00"},
                 {"Bolus Type", "Normal"},
                 {"Bolus Volume Delivered (U)", "2.5"}},
                ',')
        + "\n"
        + Zeile(Kopf, {{"Index", "2"}, {"Date", "2/31/16"}, {"Time", "13:00:00"}, {"BG Reading (mg/dL)", "99"}}, ',')
        + "\n"
        + Zeile(Kopf, {{"Index", "3"}, {"Date", "7/14/16"}, {"Time", "12:55:00"}, {"BG Reading (mg/dL)", "88"}}, ',')
        + "\n";
}

// The same columns with German names.
QByteArray CareLinkDeutsch()
{
    // The same columns under German names; Index keeps its name.
    const QByteArrayList Kopf = Umbenannt(CareLinkKopf,
                                          {{"Date", "Datum"},
                                           {"Time", "Zeit"},
                                           {"New Device Time", "Neue Gerätezeit"},
                                           {"BG Source", "BZ-Quelle"},
                                           {"BG Reading (mg/dL)", "BZ-Messwert (mg/dl)"},
                                           {"Bolus Type", "Bolus-Typ"},
                                           {"Bolus Volume Selected (U)", "Bolusvolumen ausgewählt (IE)"},
                                           {"Bolus Volume Delivered (U)", "Bolusvolumen abgegeben (IE)"},
                                           {"BWZ Carb Input (grams)", "BWZ-KH-Eingabe (Gramm)"},
                                           {"Sensor Glucose (mg/dL)", "Sensorglukose (mg/dl)"},
                                           {"Event Marker", "Ereignismarkierung"}});
    // The second row holds both a carb input and a reading, so two values are expected at one
    // minute, with the seconds dropped.
    return CareLinkVorspann() + CareLinkAbschnitt("Pump", Kopf)
        + CL({{"Index", "1,00000"},
              {"Datum", "2026/03/02"},
              {"Zeit", "08:10:00"},
              {"Bolus-Typ", "Normal"},
              {"Bolusvolumen abgegeben (IE)", "3,50"}},
             Kopf)
        + CL({{"Index", "2,00000"},
              {"Datum", "2026/03/02"},
              {"Zeit", "08:09:30"},
              {"BWZ-KH-Eingabe (Gramm)", "36,00"},
              {"BZ-Messwert (mg/dl)", "131"}},
             Kopf)
        + CareLinkAbschnitt("Sensor", Kopf)
        + CL({{"Index", "3,00000"}, {"Datum", "2026/03/02"}, {"Zeit", "08:05:00"}, {"Sensorglukose (mg/dl)", "127"}},
             Kopf);
}

// A line of name and date range comes before the header, and the values are quoted because they
// use a decimal comma. The last row has no line end. Rows marked manual and rows not marked manual
// are both expected.
const QByteArray GlookoBz = "Name:Erika Muster,Datumsbereich:22.06.2026 - 23.06.2026\n"
                            "Zeitstempel,Glukosewert (mg/dl),Manuelles Lesen,Seriennummer\n"
                            "23.06.2026 07:19,\"104,0\",Nein,1234567\n"
                            "22.06.2026 21:02,\"72,0\",Nein,1234567\n"
                            "22.06.2026 07:10,\"133,0\",Ja,1234567";

// CR LF line ends and a mmol/l column: 6,5 and 11,8 are expected with the mmol mark and a decimal
// point.
const QByteArray GlookoCgm = "Name:Erika Muster,Datumsbereich:22.06.2026 - 22.06.2026\r\n"
                             "Zeitstempel,CGM-Glukosewert (mmol/l),Seriennummer\r\n"
                             "22.06.2026 07:20,\"6,5\",SM12345\r\n"
                             "22.06.2026 07:15,\"11,8\",SM12345";

// The first row's glucose input of 0,0 and the second row's carbs of 0,0 are expected to give
// nothing, so a zero there counts as empty. The delivered insulin, 4,5 and 1,0, is the dose; the
// ratio and the two parts of the delivery give no value of their own.
const QByteArray GlookoBolus
    = "Name:Erika Muster,Datumsbereich:22.06.2026 - 22.06.2026\n"
      "Zeitstempel,Insulin-Typ,Blutzuckereingabe (mg/dl),Kohlenhydrataufnahme (g),Kohlenhydratverhältnis,"
      "Abgegebenes Insulin (E),Anfängliche Abgabe (E),Verzögerte Abgabe (E),Seriennummer\n"
      "22.06.2026 12:31,Normal,\"0,0\",\"45,0\",\"10,0\",\"4,5\",\"4,5\",\"0,0\",1234567\n"
      "22.06.2026 07:20,Normal,\"104,0\",\"0,0\",\"10,0\",\"1,0\",\"1,0\",\"0,0\",1234567";

// The quoted food name holds a comma that must not split the row. Only the carbs of 15,5 g are
// expected, not fat, protein or calories.
const QByteArray GlookoEssen = "Name:Erika Muster,Datumsbereich:22.06.2026 - 22.06.2026\n"
                               "Zeitstempel,Name,KH (g),Fett,Eiweiß,Kalorien,Portionen,Anzahl der Portionen\n"
                               "22.06.2026 12:30,\"Apfel, roh\",\"15,5\",\"0,2\",\"0,3\",\"65,0\",Stück,\"1,0\"";

// Daily sums of bolus, total and basal insulin. The error test expects them to give no values at
// all.
const QByteArray GlookoTagessummen = "Name:Erika Muster,Datumsbereich:22.06.2026 - 23.06.2026\n"
                                     "Zeitstempel,Bolus gesamt (U),Insulin gesamt (U),Basal gesamt (U),Seriennummer\n"
                                     "23.06.2026 00:00,\"20,5\",\"38,0\",\"17,5\",1234567\n"
                                     "22.06.2026 00:00,\"19,0\",\"36,2\",\"17,2\",1234567";

// Every header field is quoted, and the fields are separated by semicolons.
const QByteArray MylifeKopf
    = "\"Tag\";\"Datum\";\"Uhrzeit\";\"Ereignis\";\"Wert\";\"Einheit\";\"Information\";\"Notiz\"";

// Windows-1252, not in time order, a meal's carbs and bolus at one minute with the bolus written
// twice, a basal rate, a pen's basal dose and a note.
QByteArray Mylife()
{
    // The non-ASCII letters are single bytes. A new literal starts wherever a hex digit follows an
    // escape, because otherwise \xfc followed by de or ck would be read as one longer escape. The
    // same 4,40 bolus twice at 07:31 is expected once, the basal rate of 0,85 U/h not at all, the
    // 12 U as long-acting, and HI as a high limit.
    return MylifeKopf + "\r\n"
        + "\"Fr.\";\"16.01.26\";\"07:30\";\"Blutzucker\";\"112\";\"mg/dL\";\"\";\"\"\r\n"
          "\"Fr.\";\"16.01.26\";\"12:00\";\"Notiz\";\"\";\"\";\"\";\"M\xfc"
          "de nach dem Fr\xfchst\xfc"
          "ck\"\r\n"
          "\"Fr.\";\"16.01.26\";\"07:31\";\"Kohlenhydrate\";\"45\";\"g KH\";\"\";\"\"\r\n"
          "\"Fr.\";\"16.01.26\";\"07:31\";\"Bolus\";\"4,40\";\"U\";\"Bolusvorschlag: 4.40 U\";\"\"\r\n"
          "\"Fr.\";\"16.01.26\";\"07:31\";\"Bolus\";\"4,40\";\"U\";\"\";\"\"\r\n"
          "\"Fr.\";\"16.01.26\";\"06:00\";\"Basalrate\";\"0,85\";\"U/h\";\"\";\"\"\r\n"
          "\"Fr.\";\"16.01.26\";\"22:00\";\"Basal\";\"12\";\"U\";\"\";\"\"\r\n"
          "\"Sa.\";\"17.01.26\";\"00:15\";\"Blutzucker\";\"HI\";\"mg/dL\";\"\";\"\"\r\n";
}

// Glucose in mg/dL, pen, basal and pump insulin in separate columns, and meal and correction
// insulin apart from them. The rows below fill only a few of these columns.
const QByteArrayList MySugrKopf2017 = {"Date",
                                       "Time",
                                       "Tags",
                                       "Blood Glucose Measurement (mg/dL)",
                                       "Insulin Injection Units (Pen)",
                                       "Basal Injection Units",
                                       "Insulin Injection Units (pump)",
                                       "Insulin (Meal)",
                                       "Insulin (Correction)",
                                       "Temporary Basal Percentage",
                                       "Temporary Basal Duration (Minutes)",
                                       "Meal Carbohydrates (Grams, Factor 1)",
                                       "Meal Descriptions",
                                       "Activity Duration (Minutes)",
                                       "Activity Intensity (1: Cosy, 2: Ordinary, 3: Demanding)",
                                       "Activity Description",
                                       "Steps",
                                       "Note",
                                       "Location",
                                       "Blood pressure",
                                       "Body weight (lbs)",
                                       "HbA1c (Percent)",
                                       "Ketones",
                                       "Food type",
                                       "Medication"};

// Header and rows are fully quoted, with commas and CR LF line ends, so an empty cell becomes two
// quotes rather than nothing.
QByteArray MySugr(const QByteArrayList& AKopf, const QList<TZellen>& AZeilen)
{
    QByteArray B = Kopfzeile(AKopf, ',', true) + "\r\n";
    for (const TZellen& Z : AZeilen)
        B += Zeile(AKopf, Z, ',', true) + "\r\n";
    return B;
}

// Newest first; the meal and correction insulin of a pen's bolus are its parts, not more insulin.
QByteArray MySugr2017()
{
    // In the first row, meal 4 and correction 1 with no pen units are expected as one rapid dose
    // of 5, beside its reading, carbs, note and ketone; the meal description and the tags give
    // nothing. The pen row of 5 with the same 4 and 1 stays 5, not 10. 12:30 AM is expected as
    // 00:30, and the row holding only a tag gives no value.
    return MySugr(MySugrKopf2017,
                  {{{"Date", "Aug 7, 2017"},
                    {"Time", "9:42:20 AM"},
                    {"Tags", "Breakfast, Before the meal"},
                    {"Blood Glucose Measurement (mg/dL)", "132"},
                    {"Insulin (Meal)", "4"},
                    {"Insulin (Correction)", "1"},
                    {"Meal Carbohydrates (Grams, Factor 1)", "45"},
                    {"Meal Descriptions", "Müsli"},
                    {"Note", "Guter Tag"},
                    {"Ketones", "0.6"}},
                   {{"Date", "Aug 6, 2017"}, {"Time", "10:05:00 PM"}, {"Basal Injection Units", "14"}},
                   {{"Date", "Aug 6, 2017"},
                    {"Time", "12:00:00 PM"},
                    {"Insulin Injection Units (Pen)", "5"},
                    {"Insulin (Meal)", "4"},
                    {"Insulin (Correction)", "1"}},
                   {{"Date", "Aug 6, 2017"}, {"Time", "12:30:00 AM"}, {"Blood Glucose Measurement (mg/dL)", "61"}},
                   {{"Date", "Aug 6, 2017"}, {"Time", "12:10:00 AM"}, {"Tags", "Sport"}}});
}

// The later English header: another glucose name, the pump's units, time zone columns. A correction
// within the pump's units is part of them; meal units beyond the pen's are a dose of their own.
QByteArray MySugrSpaeter()
{
    // Glucose in mmol/L, plus a time zone and two position columns beside the insulin columns.
    const QByteArrayList Kopf = {"Date",
                                 "Time",
                                 "Timezone",
                                 "Tags",
                                 "Latitude",
                                 "Longitude",
                                 "Blood Sugar Measurement (mmol/L)",
                                 "Insulin Injection Units (Pen)",
                                 "Basal Injection Units",
                                 "Insulin Injection Units (pump)",
                                 "Insulin (Meal)",
                                 "Insulin (Correction)",
                                 "Meal Carbohydrates (Grams, Factor 1)",
                                 "Note"};
    // The pump's 2,5 with a correction of 0,5 stays one dose of 2.5. The pen's 2 with 4 meal units
    // is expected as a single dose of 6 at that minute.
    return MySugr(Kopf,
                  {{{"Date", "30-01-2021"},
                    {"Time", "19:16:00"},
                    {"Timezone", "Europe/Berlin"},
                    {"Blood Sugar Measurement (mmol/L)", "7,4"},
                    {"Insulin Injection Units (pump)", "2,5"},
                    {"Insulin (Correction)", "0,5"}},
                   {{"Date", "29-01-2021"},
                    {"Time", "07:00:00"},
                    {"Insulin Injection Units (Pen)", "2"},
                    {"Insulin (Meal)", "4"}}});
}

QByteArray MySugrDeutsch()
{
    // Carbs are given in bread units with factor 12, and there are two correction columns, one of
    // them left empty below.
    const QByteArrayList Kopf = {"Datum",
                                 "Zeit",
                                 "Tags",
                                 "Blutzuckermessung (mg/dL)",
                                 "Basalinjektionseinheiten",
                                 "Bolus (Mahlzeit)",
                                 "Bolus (Korrektur)",
                                 "Insulin (Korrektur)",
                                 "Mahlzeitkohlenhydrate (Broteinheiten, Faktor 12)",
                                 "Mahlzeitbeschreibung",
                                 "Notiz"};
    // 4,5 bread units times 12 are expected as 54 g, and meal 3,5 plus correction 1 as one dose of
    // 4.5. The note holds a line break and double quotes; Zeile doubles the quotes inside the
    // quoted field, and the test expects the original text back.
    return MySugr(Kopf,
                  {{{"Datum", "30-01-2021"},
                    {"Zeit", "19:16:00"},
                    {"Tags", "Abendessen, Nach dem Sport"},
                    {"Blutzuckermessung (mg/dL)", "148"},
                    {"Bolus (Mahlzeit)", "3,5"},
                    {"Bolus (Korrektur)", "1"},
                    {"Mahlzeitkohlenhydrate (Broteinheiten, Faktor 12)", "4,5"},
                    {"Mahlzeitbeschreibung", "Nudeln"},
                    {"Notiz", "Zeile eins\nZeile \"zwei\""}},
                   {{"Datum", "29-01-2021"}, {"Zeit", "22:30:00"}, {"Basalinjektionseinheiten", "16"}}});
}

// Sensor rows come first, then a strip reading, then carbs, bolus and remarks. The fourth line,
// counting the header as the first, has day 32 and is the one unreadable row. || in a remark is
// expected as a line break, and the bolus 2,5 with a comma reads like 4.5 with a point. The
// semicolon in the last remark stays part of the note, because it falls after the last column.
const QByteArray XDrip = "DAY;TIME;UDT_CGMS;BG_LEVEL;CH_GR;BOLUS;REMARK\n"
                         "03.05.2026;07:55;118;;;;\n"
                         "03.05.2026;08:00;121;;;;\n"
                         "32.05.2026;08:05;125;;;;\n"
                         "03.05.2026;08:01;;115;;;\n"
                         "03.05.2026;12:30;;;45;4.5;Pizza||mit Salami\n"
                         "03.05.2026;19:00;;;;2,5;\n"
                         "03.05.2026;18:00;;;;;Sport; 30 Minuten\n";

// The file starts with a byte order mark. The first note holds CR LF inside its quotes, so that
// record spans two lines. Mahlzeit[BE] 2,5 is expected as 30 g of carbs, and the medication texts
// are read for fast- and long-acting insulin in E or U. The fourth row is a control solution
// reading, and the fifth has no reading but three medications.
QByteArray ContourDeutsch()
{
    return "\xEF\xBB\xBF\"#\",\"Datum und Zeit\",\"Messungen [mg/dL]\",\"Mahlzeit-Markierung\",\"Datenquelle\","
           "\"Notizen\",\"Aktivität\",\"Mahlzeit[BE]\",\"Medikament\",\"Ort\"\r\n"
           "\"1\",\"18.11.19 15:20\",\"112\",\"Vor dem Essen\",\"Messgerät\",\"Kuchen\r\nmit Sahne\",\"\",\"2,5\","
           "\"fast-acting insulin: 4 E\",\"\"\r\n"
           "\"2\",\"18.11.19 22:00\",\"HI\",\"\",\"Messgerät\",\"\",\"\",\"\",\"long-acting insulin: 12 U\",\"\"\r\n"
           "\"3\",\"19.11.19 07:05\",\"LO\",\"Nüchtern\",\"Messgerät\",\"\",\"\",\"\",\"\",\"\"\r\n"
           "\"4\",\"19.11.19 08:00\",\"98\",\"Kontrolllösung\",\"Messgerät\",\"\",\"\",\"\",\"\",\"\"\r\n"
           "\"5\",\"19.11.19 21:45\",\"\",\"\",\"Manuell\",\"\",\"\",\"\","
           "\"fast-acting insulin: 2,5 E, Metformin: 500 mg, long-acting insulin: 14 E\",\"\"\r\n";
}

// The control solution's reading is not taken; the metformin beside the insulins is not insulin.
QStringList ContourWerte()
{
    // The note is expected with a bare LF where the file has CR LF, and the fifth row's medication
    // list as two insulins. Nothing is expected from the control solution row or the metformin.
    return {u"2019-11-18 15:20 Streifen 112"_s, u"2019-11-18 15:20 Notiz Kuchen\nmit Sahne"_s,
            u"2019-11-18 15:20 KH 30"_s,        u"2019-11-18 15:20 Schnell 4"_s,
            u"2019-11-18 22:00 Streifen HI"_s,  u"2019-11-18 22:00 Lang 12"_s,
            u"2019-11-19 07:05 Streifen LO"_s,  u"2019-11-19 21:45 Schnell 2.5"_s,
            u"2019-11-19 21:45 Lang 14"_s};
}

QByteArray ContourEnglisch()
{
    // Month first, mmol/L, decimal points and LF line ends. 1.5 bread units are expected as 18 g,
    // and the row from manual entry still gives its reading.
    return "\xEF\xBB\xBF\"#\",\"Date and Time\",\"Readings [mmol/L]\",\"Meal Marker\",\"Data Source\",\"Notes\","
           "\"Activity\",\"Meal[BE]\",\"Medication\",\"Location\"\n"
           "\"1\",\"11/18/19 15:20\",\"6.2\",\"Before Meal\",\"Meter\",\"\",\"\",\"1.5\","
           "\"fast-acting insulin: 2.5 U\",\"Home\"\n"
           "\"2\",\"11/19/19 07:05\",\"5.1\",\"Fasting\",\"Manual\",\"\",\"\",\"\",\"\",\"\"\n";
}

// Re-encodes the UTF-8 test bytes as UTF-16 little endian, with a byte order mark written first,
// so a row can check that the reader notices the encoding.
QByteArray Utf16(const QByteArray& AUtf8)
{
    QStringEncoder E(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return E(QString::fromUtf8(AUtf8));
}

// Maps each kind of value to the short word the expected strings use.
QString Artname(TImportArt AArt)
{
    switch (AArt) {
    case TImportArt::Sensor:
        return u"Sensor"_s;
    case TImportArt::Scan:
        return u"Scan"_s;
    case TImportArt::Streifen:
        return u"Streifen"_s;
    case TImportArt::InsulinSchnell:
        return u"Schnell"_s;
    case TImportArt::InsulinLang:
        return u"Lang"_s;
    case TImportArt::Kohlenhydrate:
        return u"KH"_s;
    case TImportArt::Keton:
        return u"Keton"_s;
    case TImportArt::Notiz:
        return u"Notiz"_s;
    }
    // Reached only for a value outside the listed enumerators, which then prints with an empty
    // kind.
    return {};
}

// "2026-07-04 22:48 Sensor 6.5 mmol": one reading as the tables below expect it.
QString Lesbar(const TImportWert& AWert)
{
    // Minute counts from midnight: 1368 gives 1368 / 60 = 22 and 1368 % 60 = 48, so 22:48. Seconds
    // are not kept, which is why rows at 22:47:30 are expected as 22:47.
    QString T = TagZuDatum(AWert.Datum).toString(u"yyyy-MM-dd"_s) + u' '
        + QTime(AWert.Minute / 60, AWert.Minute % 60).toString(u"HH:mm"_s) + u' ' + Artname(AWert.Art) + u' ';
    // A note prints its text, with no value or unit.
    if (AWert.Art == TImportArt::Notiz)
        return T + AWert.Text;
    // A reading marked as a high or low limit prints HI or LO in place of its number.
    if (AWert.Grenze == TGrenzwert::Hoch)
        T += u"HI"_s;
    else if (AWert.Grenze == TGrenzwert::Niedrig)
        T += u"LO"_s;
    else
        T += QString::number(AWert.Wert, 'g', 10);
    // Only values flagged as mmol get the suffix; mg/dL readings and every other kind print the
    // bare number.
    if (AWert.Mmol)
        T += u" mmol"_s;
    return T;
}

}

// Needed for the TImportFehler column of Fehler_data and its QFETCH.
Q_DECLARE_METATYPE(TImportFehler)

class TestImportGeraete : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void Lesen_data()
    {
        QTest::addColumn<QByteArray>("Datei");
        // The name the reader must give for the export it detects, compared exactly.
        QTest::addColumn<QString>("Format");
        QTest::addColumn<QStringList>("Werte");
        // How many rows the reader must skip as unreadable, and the 1-based line of the first of
        // them; both are 0 when there is none.
        QTest::addColumn<int>("Unlesbar");
        QTest::addColumn<int>("UnlesbarZeile");

        // Nine values from the day built above, including the two sensor readings of the second
        // section. Nothing is expected from the basal rate or from the 18,40 units of the daily
        // total in the third section.
        QTest::newRow("CareLink: Abschnitte, Wiederholungen, Tagessumme")
            << CareLinkTag() << u"Medtronic CareLink"_s
            << QStringList{u"2026-07-04 22:48 Schnell 5"_s,    u"2026-07-04 22:48 KH 60"_s,
                           u"2026-07-04 22:47 Streifen 142"_s, u"2026-07-04 21:00 Schnell 27"_s,
                           u"2026-07-04 12:00 Schnell 1.2"_s,  u"2026-07-04 10:00 Schnell 3.5"_s,
                           u"2026-07-04 08:15 KH 60"_s,        u"2026-07-04 22:45 Sensor 138"_s,
                           u"2026-07-03 23:55 Sensor 120"_s}
            << 0 << 0;
        // Strip and sensor readings keep the mmol mark; the carbs have none.
        QTest::newRow("CareLink: mmol/L")
            << CareLinkInMmol() << u"Medtronic CareLink"_s
            << QStringList{u"2026-01-20 07:02 Streifen 7.9 mmol"_s, u"2026-01-20 07:02 KH 30"_s,
                           u"2026-01-20 07:00 Sensor 6.5 mmol"_s}
            << 0 << 0;
        // One unreadable row, the file's seventh line, with day 31 of month 2; the two valid rows
        // around it are still read.
        QTest::newRow("CareLink: amerikanisch, Komma, ein Datum falsch")
            << CareLinkAmerikanisch() << u"Medtronic CareLink"_s
            << QStringList{u"2016-07-14 13:05 Schnell 2.5"_s, u"2016-07-14 12:55 Streifen 88"_s} << 1 << 7;
        QTest::newRow("CareLink: deutsche Spalten")
            << CareLinkDeutsch() << u"Medtronic CareLink"_s
            << QStringList{u"2026-03-02 08:10 Schnell 3.5"_s, u"2026-03-02 08:09 KH 36"_s,
                           u"2026-03-02 08:09 Streifen 131"_s, u"2026-03-02 08:05 Sensor 127"_s}
            << 0 << 0;

        // The first line is not the header, and the file ends without a line break; all three
        // readings must still come through.
        QTest::newRow("Glooko: Blutzucker, Zeile vor dem Kopf, kein Zeilenende")
            << GlookoBz << u"Glooko"_s
            << QStringList{u"2026-06-23 07:19 Streifen 104"_s, u"2026-06-22 21:02 Streifen 72"_s,
                           u"2026-06-22 07:10 Streifen 133"_s}
            << 0 << 0;
        // The value 11,8 must not be split at its comma, since it is quoted in a comma-separated
        // file.
        QTest::newRow("Glooko: CGM in mmol/L, 11,8")
            << GlookoCgm << u"Glooko"_s
            << QStringList{u"2026-06-22 07:20 Sensor 6.5 mmol"_s, u"2026-06-22 07:15 Sensor 11.8 mmol"_s} << 0 << 0;
        // Four values from two rows: the zero glucose input and the zero carbs give none.
        QTest::newRow("Glooko: Bolus, Blutzuckereingabe 0,0 ist keine")
            << GlookoBolus << u"Glooko"_s
            << QStringList{u"2026-06-22 12:31 Schnell 4.5"_s, u"2026-06-22 12:31 KH 45"_s,
                           u"2026-06-22 07:20 Schnell 1"_s, u"2026-06-22 07:20 Streifen 104"_s}
            << 0 << 0;
        QTest::newRow("Glooko: Essen") << GlookoEssen << u"Glooko"_s << QStringList{u"2026-06-22 12:30 KH 15.5"_s} << 0
                                       << 0;
        // The same file as UTF-16 must give the same three readings.
        QTest::newRow("Glooko: UTF-16") << Utf16(GlookoBz) << u"Glooko"_s
                                        << QStringList{u"2026-06-23 07:19 Streifen 104"_s,
                                                       u"2026-06-22 21:02 Streifen 72"_s,
                                                       u"2026-06-22 07:10 Streifen 133"_s}
                                        << 0 << 0;

        // The rows are out of time order, but the test sorts both lists, so only which values
        // appear, and how often, matters.
        QTest::newRow("mylife: zweistelliges Jahr, Windows-1252, doppelter Bolus, Basalrate")
            << Mylife() << u"mylife"_s
            << QStringList{u"2026-01-16 07:30 Streifen 112"_s, u"2026-01-16 12:00 Notiz Müde nach dem Frühstück"_s,
                           u"2026-01-16 07:31 KH 45"_s,        u"2026-01-16 07:31 Schnell 4.4"_s,
                           u"2026-01-16 22:00 Lang 12"_s,      u"2026-01-17 00:15 Streifen HI"_s}
            << 0 << 0;
        QTest::newRow("mylife: mmol/L, Notiz an einem Bolus, unlesbare Uhrzeit")
            << QByteArray(MylifeKopf + "\n"
                          + "\"Mo.\";\"30.03.26\";\"02:30\";\"Blutzucker\";\"6,2\";\"mmol/L\";\"\";\"\"\n"
                            "\"Mo.\";\"30.03.26\";\"25:10\";\"Blutzucker\";\"5,0\";\"mmol/L\";\"\";\"\"\n"
                            "\"Mo.\";\"30.03.26\";\"12:05\";\"Bolus\";\"3.0\";\"U\";\"\";\"Pizza\"\n")
            << u"mylife"_s
            << QStringList{u"2026-03-30 02:30 Streifen 6.2 mmol"_s, u"2026-03-30 12:05 Schnell 3"_s,
                           u"2026-03-30 12:05 Notiz Pizza"_s}
            << 1 << 3;

        QTest::newRow("mySugr: 2017, englische Daten, Mahlzeit und Korrektur als Teile")
            << MySugr2017() << u"mySugr"_s
            << QStringList{u"2017-08-07 09:42 Streifen 132"_s, u"2017-08-07 09:42 Schnell 5"_s,
                           u"2017-08-07 09:42 KH 45"_s,        u"2017-08-07 09:42 Notiz Guter Tag"_s,
                           u"2017-08-07 09:42 Keton 0.6"_s,    u"2017-08-06 22:05 Lang 14"_s,
                           u"2017-08-06 12:00 Schnell 5"_s,    u"2017-08-06 00:30 Streifen 61"_s}
            << 0 << 0;
        // The order of the rows in the file is newest first, as written above; the pen row's parts
        // add into its dose.
        QTest::newRow("mySugr: später, Korrektur als Teil der Pumpe, mehr als der Pen, mmol/L")
            << MySugrSpaeter() << u"mySugr"_s
            << QStringList{u"2021-01-30 19:16 Streifen 7.4 mmol"_s, u"2021-01-30 19:16 Schnell 2.5"_s,
                           u"2021-01-29 07:00 Schnell 6"_s}
            << 0 << 0;
        QTest::newRow("mySugr: deutsch, Broteinheiten, Notiz mit Zeilenumbruch")
            << MySugrDeutsch() << u"mySugr"_s
            << QStringList{u"2021-01-30 19:16 Streifen 148"_s, u"2021-01-30 19:16 Schnell 4.5"_s,
                           u"2021-01-30 19:16 KH 54"_s, u"2021-01-30 19:16 Notiz Zeile eins\nZeile \"zwei\""_s,
                           u"2021-01-29 22:30 Lang 16"_s}
            << 0 << 0;

        // One unreadable row, the fourth line with day 32; the other rows around it still give
        // their values.
        QTest::newRow("xDrip+: drei Blöcke, || als Zeilenumbruch, Semikolon in der Notiz")
            << XDrip << u"xDrip+ (SiDiary)"_s
            << QStringList{u"2026-05-03 07:55 Sensor 118"_s,   u"2026-05-03 08:00 Sensor 121"_s,
                           u"2026-05-03 08:01 Streifen 115"_s, u"2026-05-03 12:30 KH 45"_s,
                           u"2026-05-03 12:30 Schnell 4.5"_s,  u"2026-05-03 12:30 Notiz Pizza\nmit Salami"_s,
                           u"2026-05-03 19:00 Schnell 2.5"_s,  u"2026-05-03 18:00 Notiz Sport; 30 Minuten"_s}
            << 1 << 4;
        // Each line ends in CR CR LF, and the two rows must be read with no extra empty or
        // unreadable line between them.
        QTest::newRow("xDrip+: CR CR LF")
            << QByteArray("DAY;TIME;UDT_CGMS;BG_LEVEL;CH_GR;BOLUS;REMARK\r\r\n03.05.2026;07:55;118;;;;\r\r\n"
                          "03.05.2026;08:00;121;;;;\r\r\n")
            << u"xDrip+ (SiDiary)"_s << QStringList{u"2026-05-03 07:55 Sensor 118"_s, u"2026-05-03 08:00 Sensor 121"_s}
            << 0 << 0;

        // The expected list is shared with the UTF-16 row below.
        QTest::newRow("Contour: deutsch, BOM, BE, Medikamente, HI und LO, Kontrolllösung, Notiz über zwei Zeilen")
            << ContourDeutsch() << u"Contour Diabetes"_s << ContourWerte() << 0 << 0;
        QTest::newRow("Contour: englisch, Monat zuerst, mmol/L")
            << ContourEnglisch() << u"Contour Diabetes"_s
            << QStringList{u"2019-11-18 15:20 Streifen 6.2 mmol"_s, u"2019-11-18 15:20 KH 18"_s,
                           u"2019-11-18 15:20 Schnell 2.5"_s, u"2019-11-19 07:05 Streifen 5.1 mmol"_s}
            << 0 << 0;
        // mid(3) drops the three bytes of the UTF-8 byte order mark, so the UTF-16 file carries
        // only the mark WriteBom adds, and the same values are expected.
        QTest::newRow("Contour: UTF-16") << Utf16(ContourDeutsch().mid(3)) << u"Contour Diabetes"_s << ContourWerte()
                                         << 0 << 0;
    }
    void Lesen()
    {
        QFETCH(QByteArray, Datei);
        QFETCH(QString, Format);
        QFETCH(QStringList, Werte);
        QFETCH(int, Unlesbar);
        QFETCH(int, UnlesbarZeile);
        const TImportDatei D = ImportLesen(Datei);
        // Compared as int, so a failure prints both numbers.
        QCOMPARE(int(D.Fehler), int(TImportFehler::Keiner));
        QCOMPARE(D.Format, Format);
        QStringList Gelesen;
        for (const TImportWert& W : D.Werte)
            Gelesen << Lesbar(W);
        // Both lists are sorted, so the reader's output order does not matter, but each value must
        // appear exactly as often as expected; a duplicate left in fails.
        std::sort(Gelesen.begin(), Gelesen.end());
        std::sort(Werte.begin(), Werte.end());
        QCOMPARE(Gelesen, Werte);
        // Unlesbar is a qsizetype, so the int from the column is cast to match.
        QCOMPARE(D.Unlesbar, qsizetype(Unlesbar));
        QCOMPARE(D.UnlesbarZeile, UnlesbarZeile);
    }

    // Dates whose order of day and month no row tells: the file's language decides, else the answer.
    void TagMonat_data()
    {
        QTest::addColumn<QByteArray>("Datei");
        QTest::addColumn<int>("Antwort");
        QTest::addColumn<QString>("Mehrdeutig");
        QTest::addColumn<QStringList>("Werte");
        // The first date reads either way; the second, 04/04, is the same in both orders.
        const QByteArray Schraeg
            = MySugr({"Date", "Time", "Tags", "Blood Glucose Measurement (mg/dL)"},
                     {{{"Date", "03/04/2021"}, {"Time", "08:00"}, {"Blood Glucose Measurement (mg/dL)", "101"}},
                      {{"Date", "04/04/2021"}, {"Time", "08:00"}, {"Blood Glucose Measurement (mg/dL)", "102"}}});
        // Left open, the reader reports the first ambiguous date as written and gives no values;
        // the test then expects 3 as its day part and 4 as its month part.
        QTest::newRow("mySugr mit Schrägstrichen: gefragt")
            << Schraeg << int(TTagMonat::Offen) << u"03/04/2021"_s << QStringList();
        // Day first puts the first row on day 3 of month 4.
        QTest::newRow("mySugr mit Schrägstrichen: Tag zuerst")
            << Schraeg << int(TTagMonat::TagZuerst) << QString()
            << QStringList{u"2021-04-03 08:00 Streifen 101"_s, u"2021-04-04 08:00 Streifen 102"_s};
        // Month first puts it on day 4 of month 3; the second row is the same either way.
        QTest::newRow("mySugr mit Schrägstrichen: Monat zuerst")
            << Schraeg << int(TTagMonat::MonatZuerst) << QString()
            << QStringList{u"2021-03-04 08:00 Streifen 101"_s, u"2021-04-04 08:00 Streifen 102"_s};
        // With hyphens, the same numbers are expected day first, without asking.
        QTest::newRow("mySugr mit Bindestrichen: Tag zuerst")
            << MySugr({"Date", "Time", "Tags", "Blood Glucose Measurement (mg/dL)"},
                      {{{"Date", "03-04-2021"}, {"Time", "08:00"}, {"Blood Glucose Measurement (mg/dL)", "101"}}})
            << int(TTagMonat::Offen) << QString() << QStringList{u"2021-04-03 08:00 Streifen 101"_s};
        // A comma-separated file with Index, Date and Time is expected month first without asking:
        // 7/4 is month 7, day 4.
        QTest::newRow("CareLink mit Kommas: Monat zuerst")
            << QByteArray("Index,Date,Time,BG Reading (mg/dL),Bolus Volume Delivered (U)\n1,7/4/16,13:05:00,99,\n")
            << int(TTagMonat::Offen) << QString() << QStringList{u"2016-07-04 13:05 Streifen 99"_s};
        // The English header decides month first: 11/05 is month 11, day 5.
        QTest::newRow("Contour englisch: Monat zuerst")
            << QByteArray(
                   "\"#\",\"Date and Time\",\"Readings [mg/dL]\",\"Notes\"\n\"1\",\"11/05/19 15:20\",\"99\",\"\"\n")
            << int(TTagMonat::Offen) << QString() << QStringList{u"2019-11-05 15:20 Streifen 99"_s};
    }
    void TagMonat()
    {
        QFETCH(QByteArray, Datei);
        QFETCH(int, Antwort);
        QFETCH(QString, Mehrdeutig);
        QFETCH(QStringList, Werte);
        // The int column is turned back into TTagMonat for the call.
        const TImportDatei D = ImportLesen(Datei, TTagMonat(Antwort));
        QCOMPARE(D.Mehrdeutig, Mehrdeutig);
        // The day and month parts are checked only when a question is expected; the one row that
        // asks uses 03/04.
        if (!Mehrdeutig.isEmpty()) {
            QCOMPARE(D.MehrdeutigTag, 3);
            QCOMPARE(D.MehrdeutigMonat, 4);
        }
        QStringList Gelesen;
        for (const TImportWert& W : D.Werte)
            Gelesen << Lesbar(W);
        // Only the read values are sorted, so each expected list in TagMonat_data must already be
        // written in sorted order.
        std::sort(Gelesen.begin(), Gelesen.end());
        QCOMPARE(Gelesen, Werte);
    }

    // Tables that only look like one of these exports are left to the other readers.
    void Fremd_data()
    {
        QTest::addColumn<QByteArray>("Datei");
        // Each row looks like one export's header but lacks a column it needs: a dashed line
        // before a plain table, Index without pump columns, Ereignis without Einheit, Tags without
        // a measurement, and DAY without the sensor column.
        QTest::newRow("Strichlinie vor einer Tabelle")
            << QByteArray("Messwerte\n-------\nDatum;Zeit;BZ\n01.02.2026;08:00;120\n01.02.2026;12:00;140\n");
        QTest::newRow("Index ohne Pumpenspalten") << QByteArray("Index;Date;Time;Value\n1;2026/02/01;08:00;120\n");
        QTest::newRow("Ereignis ohne Einheit")
            << QByteArray("Datum;Uhrzeit;Ereignis;Wert\n01.02.2026;08:00;Blutzucker;120\n");
        QTest::newRow("Tags ohne Messung")
            << QByteArray("\"Date\",\"Time\",\"Tags\"\n\"Aug 7, 2017\",\"9:00 AM\",\"x\"\n");
        QTest::newRow("DAY ohne Sensor") << QByteArray("DAY;TIME;BG_LEVEL\n03.05.2026;08:00;120\n");
    }
    void Fremd()
    {
        QFETCH(QByteArray, Datei);
        const QString Format = ImportLesen(Datei).Format;
        // Passes for any other format name, including an empty one; on failure the name found is
        // printed.
        for (const QString& Meins : {u"Medtronic CareLink"_s, u"Glooko"_s, u"mylife"_s, u"mySugr"_s,
                                     u"xDrip+ (SiDiary)"_s, u"Contour Diabetes"_s})
            QVERIFY2(Format != Meins, qPrintable(Format));
    }

    // What the first unreadable row is quoted as: its line as the file has it.
    void UnlesbarerText()
    {
        // The semicolon file above has one unreadable line, the one with day 32. It must be quoted
        // exactly as written, without its line end.
        const TImportDatei D = ImportLesen(XDrip);
        QCOMPARE(D.UnlesbarText, u"32.05.2026;08:05;125;;;;"_s);
    }

    void Fehler_data()
    {
        QTest::addColumn<QByteArray>("Datei");
        QTest::addColumn<TImportFehler>("Fehler");
        QTest::addColumn<QString>("Detail");

        // The header without its Time column; removeAll drops every entry equal to it.
        QByteArrayList OhneZeit = CareLinkKopf;
        OhneZeit.removeAll("Time");
        // Header and row use the same shortened list, so the row fits its header, and only the
        // missing column can cause the error. The column is named as the file would name it.
        QTest::newRow("CareLink ohne Time")
            << QByteArray(CareLinkVorspann() + CareLinkAbschnitt("Pump", OhneZeit)
                          + CL({{"Index", "1,00000"}, {"Date", "2026/07/04"}, {"BG Reading (mg/dL)", "99"}}, OhneZeit))
            << TImportFehler::SpalteFehlt << u"Time"_s;
        // A file holding only the daily total section has no value to give.
        QTest::newRow("CareLink nur mit Tagessummen")
            << QByteArray(CareLinkVorspann() + CareLinkAbschnitt("Aggregated Auto Insulin Data")
                          + CL({{"Index", "1,00000"},
                                {"Date", "2026/07/04"},
                                {"Time", "00:00:00"},
                                {"Bolus Volume Delivered (U)", "18,40"}}))
            << TImportFehler::KeineWerte << QString();
        // Daily totals alone are no doses, so nothing is left to import.
        QTest::newRow("Glooko: Tagessummen sind keine Dosen")
            << GlookoTagessummen << TImportFehler::KeineWerte << QString();
        // Basal rates alone give nothing, as in the fuller file above.
        QTest::newRow("mylife: nur Basalraten")
            << QByteArray(MylifeKopf + "\n\"Fr.\";\"16.01.26\";\"06:00\";\"Basalrate\";\"0,85\";\"U/h\";\"\";\"\"\n")
            << TImportFehler::KeineWerte << QString();
        // The header lacks Uhrzeit, and the detail names the missing column in the file's own
        // language.
        QTest::newRow("mylife ohne Uhrzeit") << QByteArray(
            "\"Tag\";\"Datum\";\"Ereignis\";\"Wert\";\"Einheit\"\n\"Fr.\";\"16.01.26\";\"Bolus\";\"2\";\"U\"\n")
                                             << TImportFehler::SpalteFehlt << u"Uhrzeit"_s;
        QTest::newRow("mySugr ohne Time")
            << MySugr(QByteArrayList{"Date", "Tags", "Blood Glucose Measurement (mg/dL)", "Note"},
                      {{{"Date", "Aug 7, 2017"}, {"Blood Glucose Measurement (mg/dL)", "132"}}})
            << TImportFehler::SpalteFehlt << u"Time"_s;
        // Without TIME the semicolon format is still recognised, and the error names the missing
        // column in upper case as the header writes it.
        QTest::newRow("xDrip+ ohne TIME")
            << QByteArray("DAY;UDT_CGMS;BG_LEVEL;CH_GR;BOLUS;REMARK\n03.05.2026;118;;;;\n")
            << TImportFehler::SpalteFehlt << u"TIME"_s;
        // A header with no row gives no values, rather than a missing-column error.
        QTest::newRow("xDrip+ nur mit Kopf")
            << QByteArray("DAY;TIME;UDT_CGMS;BG_LEVEL;CH_GR;BOLUS;REMARK\n") << TImportFehler::KeineWerte << QString();
        // Without the date column the file is still matched to its format, and the error names the
        // German column expected there.
        QTest::newRow("Contour ohne Datum")
            << QByteArray("\"#\",\"Messungen [mg/dL]\",\"Mahlzeit-Markierung\",\"Datenquelle\",\"Notizen\","
                          "\"Mahlzeit[BE]\",\"Medikament\"\n\"1\",\"112\",\"\",\"Messgerät\",\"\",\"\",\"\"\n")
            << TImportFehler::SpalteFehlt << u"Datum und Zeit"_s;
    }
    void Fehler()
    {
        QFETCH(QByteArray, Datei);
        QFETCH(TImportFehler, Fehler);
        QFETCH(QString, Detail);
        const TImportDatei D = ImportLesen(Datei);
        // The error kind must match even where an empty Detail leaves FehlerDetail unchecked.
        QCOMPARE(int(D.Fehler), int(Fehler));
        // Rows expecting KeineWerte give no detail, so FehlerDetail is compared only for the
        // missing-column rows.
        if (!Detail.isEmpty())
            QCOMPARE(D.FehlerDetail, Detail);
        // A refused file must come back with no values at all, not a partial list.
        QVERIFY(D.Werte.empty());
    }
};

// Builds main with a QCoreApplication and no GUI and runs each private slot, including every row
// of its _data function; the moc include supplies the meta-object for the Q_OBJECT class declared
// here.
QTEST_GUILESS_MAIN(TestImportGeraete)
#include "TestImportGeraete.moc"
