/*
 * Keeps a list of countries in an in-memory dataset and translates between names, two-letter and
 * three-letter codes. The dataset is built from the constant rows on the first request, then
 * locked against writing and shared by all lookups. Each lookup moves the cursor of that shared
 * dataset, so code that needs a steady position or another sort order should take a copy with
 * CopyCountryTable. Field names are written in upper case where they are defined and in lower case
 * in the lookups, so the code relies on their case being ignored.
 */
#include "ui/kxcountrytools.h"

#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"

#include <memory>

namespace kxcountrytools {

namespace {

// One constant row of country data. The pointers refer to string literals, which live as long as
// the program, so nothing has to be freed.
struct TRow {
    const char* Name;
    // Kept as text so that the usual three digits can be written as they are. As a C++ number, 020
    // would be read as octal and mean 16.
    const char* Numeric;
    const char* Alpha3;
    const char* Alpha2;
};

// The rows follow the order of the two-letter codes, which makes a missing one easy to spot; the
// dataset itself is sorted by name. Each two-letter, three-letter and numeric code may occur only
// once, because the dataset has unique indexes on all three. "CS" for Serbia and Montenegro stands
// beside the separate rows "RS" and "ME", so old records with that code still find a name. Kosovo
// has the numeric code "0", and a second row with 0 would clash with it.
const TRow Rows[] = {
        {"Andorra", "020", "AND", "AD"},
        {"Egyesült Arab Emírségek", "784", "ARE", "AE"},
        {"Afganisztán", "004", "AFG", "AF"},
        {"Antigua és Barbuda", "028", "ATG", "AG"},
        {"Anguilla", "660", "AIA", "AI"},
        {"Albánia", "008", "ALB", "AL"},
        {"Örményország", "051", "ARM", "AM"},
        {"Angola", "024", "AGO", "AO"},
        {"Antarktisz", "010", "ATA", "AQ"},
        {"Argentína", "032", "ARG", "AR"},
        {"Amerikai Szamoa", "016", "ASM", "AS"},
        {"Ausztria", "040", "AUT", "AT"},
        {"Ausztrália", "036", "AUS", "AU"},
        {"Aruba", "533", "ABW", "AW"},
        {"Åland", "248", "ALA", "AX"},
        {"Azerbajdzsán", "031", "AZE", "AZ"},
        {"Bosznia-Hercegovina", "070", "BIH", "BA"},
        {"Barbados", "052", "BRB", "BB"},
        {"Banglades", "050", "BGD", "BD"},
        {"Belgium", "056", "BEL", "BE"},
        {"Burkina Faso", "854", "BFA", "BF"},
        {"Bulgária", "100", "BGR", "BG"},
        {"Bahrein", "048", "BHR", "BH"},
        {"Burundi", "108", "BDI", "BI"},
        {"Benin", "204", "BEN", "BJ"},
        {"Saint-Barthélemy", "652", "BLM", "BL"},
        {"Bermuda", "060", "BMU", "BM"},
        {"Brunei", "096", "BRN", "BN"},
        {"Bolívia", "068", "BOL", "BO"},
        {"Bonaire, Sint Eustatius és Saba", "535", "BES", "BQ"},
        {"Brazília", "076", "BRA", "BR"},
        {"Bahama-szigetek", "044", "BHS", "BS"},
        {"Bhután", "064", "BTN", "BT"},
        {"Bouvet-sziget", "074", "BVT", "BV"},
        {"Botswana", "072", "BWA", "BW"},
        {"Fehéroroszország", "112", "BLR", "BY"},
        {"Belize", "084", "BLZ", "BZ"},
        {"Kanada", "124", "CAN", "CA"},
        {"Kókusz-szigetek", "166", "CCK", "CC"},
        {"Kongói Demokratikus Köztársaság", "180", "COD", "CD"},
        {"Közép-afrikai Köztársaság", "140", "CAF", "CF"},
        {"Kongói Köztársaság", "178", "COG", "CG"},
        {"Svájc", "756", "CHE", "CH"},
        {"Elefántcsontpart", "384", "CIV", "CI"},
        {"Cook-szigetek", "184", "COK", "CK"},
        {"Chile", "152", "CHL", "CL"},
        {"Kamerun", "120", "CMR", "CM"},
        {"Kína", "156", "CHN", "CN"},
        {"Kolumbia", "170", "COL", "CO"},
        {"Costa Rica", "188", "CRI", "CR"},
        {"Szerbia és Montenegró", "891", "SCG", "CS"},
        {"Kuba", "192", "CUB", "CU"},
        {"Zöld-foki Köztársaság", "132", "CPV", "CV"},
        {"Curaçao", "531", "CUW", "CW"},
        {"Karácsony-sziget", "162", "CXR", "CX"},
        {"Ciprus", "196", "CYP", "CY"},
        {"Csehország", "203", "CZE", "CZ"},
        {"Németország", "276", "DEU", "DE"},
        {"Dzsibuti", "262", "DJI", "DJ"},
        {"Dánia", "208", "DNK", "DK"},
        {"Dominikai Közösség", "212", "DMA", "DM"},
        {"Dominikai Köztársaság", "214", "DOM", "DO"},
        {"Algéria", "012", "DZA", "DZ"},
        {"Ecuador", "218", "ECU", "EC"},
        {"Észtország", "233", "EST", "EE"},
        {"Egyiptom", "818", "EGY", "EG"},
        {"Nyugat-Szahara", "732", "ESH", "EH"},
        {"Eritrea", "232", "ERI", "ER"},
        {"Spanyolország", "724", "ESP", "ES"},
        {"Etiópia", "231", "ETH", "ET"},
        {"Finnország", "246", "FIN", "FI"},
        {"Fidzsi-szigetek", "242", "FJI", "FJ"},
        {"Falkland-szigetek", "238", "FLK", "FK"},
        {"Mikronézia", "583", "FSM", "FM"},
        {"Feröer", "234", "FRO", "FO"},
        {"Franciaország", "250", "FRA", "FR"},
        {"Gabon", "266", "GAB", "GA"},
        {"Egyesült Királyság", "826", "GBR", "GB"},
        {"Grenada", "308", "GRD", "GD"},
        {"Grúzia", "268", "GEO", "GE"},
        {"Francia Guyana", "254", "GUF", "GF"},
        {"Guernsey", "831", "GGY", "GG"},
        {"Ghána", "288", "GHA", "GH"},
        {"Gibraltár", "292", "GIB", "GI"},
        {"Grönland", "304", "GRL", "GL"},
        {"Gambia", "270", "GMB", "GM"},
        {"Guinea", "324", "GIN", "GN"},
        {"Guadeloupe", "312", "GLP", "GP"},
        {"Egyenlítői-Guinea", "226", "GNQ", "GQ"},
        {"Görögország", "300", "GRC", "GR"},
        {"Déli-Georgia és Déli-Sandwich-szigetek", "239", "SGS", "GS"},
        {"Guatemala", "320", "GTM", "GT"},
        {"Guam", "316", "GUM", "GU"},
        {"Bissau-Guinea", "624", "GNB", "GW"},
        {"Guyana", "328", "GUY", "GY"},
        {"Hongkong", "344", "HKG", "HK"},
        {"Heard-sziget és McDonald-szigetek", "334", "HMD", "HM"},
        {"Honduras", "340", "HND", "HN"},
        {"Horvátország", "191", "HRV", "HR"},
        {"Haiti", "332", "HTI", "HT"},
        {"Magyarország", "348", "HUN", "HU"},
        {"Indonézia", "360", "IDN", "ID"},
        {"Írország", "372", "IRL", "IE"},
        {"Izrael", "376", "ISR", "IL"},
        {"Man-sziget", "833", "IMN", "IM"},
        {"India", "356", "IND", "IN"},
        {"Brit Indiai-óceáni Terület", "086", "IOT", "IO"},
        {"Irak", "368", "IRQ", "IQ"},
        {"Irán", "364", "IRN", "IR"},
        {"Izland", "352", "ISL", "IS"},
        {"Olaszország", "380", "ITA", "IT"},
        {"Jersey", "832", "JEY", "JE"},
        {"Jamaica", "388", "JAM", "JM"},
        {"Jordánia", "400", "JOR", "JO"},
        {"Japán", "392", "JPN", "JP"},
        {"Kenya", "404", "KEN", "KE"},
        {"Kirgizisztán", "417", "KGZ", "KG"},
        {"Kambodzsa", "116", "KHM", "KH"},
        {"Kiribati", "296", "KIR", "KI"},
        {"Comore-szigetek", "174", "COM", "KM"},
        {"Saint Kitts és Nevis", "659", "KNA", "KN"},
        {"Észak-Korea", "408", "PRK", "KP"},
        {"Dél-Korea", "410", "KOR", "KR"},
        {"Kuvait", "414", "KWT", "KW"},
        {"Kajmán-szigetek", "136", "CYM", "KY"},
        {"Kazahsztán", "398", "KAZ", "KZ"},
        {"Laosz", "418", "LAO", "LA"},
        {"Libanon", "422", "LBN", "LB"},
        {"Saint Lucia", "662", "LCA", "LC"},
        {"Liechtenstein", "438", "LIE", "LI"},
        {"Srí Lanka", "144", "LKA", "LK"},
        {"Libéria", "430", "LBR", "LR"},
        {"Lesotho", "426", "LSO", "LS"},
        {"Litvánia", "440", "LTU", "LT"},
        {"Luxemburg", "442", "LUX", "LU"},
        {"Lettország", "428", "LVA", "LV"},
        {"Líbia", "434", "LBY", "LY"},
        {"Marokkó", "504", "MAR", "MA"},
        {"Monaco", "492", "MCO", "MC"},
        {"Moldova", "498", "MDA", "MD"},
        {"Montenegró", "499", "MNE", "ME"},
        {"Saint-Martin", "663", "MAF", "MF"},
        {"Madagaszkár", "450", "MDG", "MG"},
        {"Marshall-szigetek", "584", "MHL", "MH"},
        {"Észak-Macedónia", "807", "MKD", "MK"},
        {"Mali", "466", "MLI", "ML"},
        {"Mianmar", "104", "MMR", "MM"},
        {"Mongólia", "496", "MNG", "MN"},
        {"Makaó", "446", "MAC", "MO"},
        {"Északi-Mariana-szigetek", "580", "MNP", "MP"},
        {"Martinique", "474", "MTQ", "MQ"},
        {"Mauritánia", "478", "MRT", "MR"},
        {"Montserrat", "500", "MSR", "MS"},
        {"Málta", "470", "MLT", "MT"},
        {"Mauritius", "480", "MUS", "MU"},
        {"Maldív-szigetek", "462", "MDV", "MV"},
        {"Malawi", "454", "MWI", "MW"},
        {"Mexikó", "484", "MEX", "MX"},
        {"Malajzia", "458", "MYS", "MY"},
        {"Mozambik", "508", "MOZ", "MZ"},
        {"Namíbia", "516", "NAM", "NA"},
        {"Új-Kaledónia", "540", "NCL", "NC"},
        {"Niger", "562", "NER", "NE"},
        {"Norfolk-sziget", "574", "NFK", "NF"},
        {"Nigéria", "566", "NGA", "NG"},
        {"Nicaragua", "558", "NIC", "NI"},
        {"Hollandia", "528", "NLD", "NL"},
        {"Norvégia", "578", "NOR", "NO"},
        {"Nepál", "524", "NPL", "NP"},
        {"Nauru", "520", "NRU", "NR"},
        {"Niue", "570", "NIU", "NU"},
        {"Új-Zéland", "554", "NZL", "NZ"},
        {"Omán", "512", "OMN", "OM"},
        {"Panama", "591", "PAN", "PA"},
        {"Peru", "604", "PER", "PE"},
        {"Francia Polinézia", "258", "PYF", "PF"},
        {"Pápua Új-Guinea", "598", "PNG", "PG"},
        {"Fülöp-szigetek", "608", "PHL", "PH"},
        {"Pakisztán", "586", "PAK", "PK"},
        {"Lengyelország", "616", "POL", "PL"},
        {"Saint-Pierre és Miquelon", "666", "SPM", "PM"},
        {"Pitcairn-szigetek", "612", "PCN", "PN"},
        {"Puerto Rico", "630", "PRI", "PR"},
        {"Palesztina", "275", "PSE", "PS"},
        {"Portugália", "620", "PRT", "PT"},
        {"Palau", "585", "PLW", "PW"},
        {"Paraguay", "600", "PRY", "PY"},
        {"Katar", "634", "QAT", "QA"},
        {"Réunion", "638", "REU", "RE"},
        {"Románia", "642", "ROU", "RO"},
        {"Szerbia", "688", "SRB", "RS"},
        {"Oroszország", "643", "RUS", "RU"},
        {"Ruanda", "646", "RWA", "RW"},
        {"Szaúd-Arábia", "682", "SAU", "SA"},
        {"Salamon-szigetek", "090", "SLB", "SB"},
        {"Seychelle-szigetek", "690", "SYC", "SC"},
        {"Szudán", "729", "SDN", "SD"},
        {"Svédország", "752", "SWE", "SE"},
        {"Szingapúr", "702", "SGP", "SG"},
        {"Szent Ilona", "654", "SHN", "SH"},
        {"Szlovénia", "705", "SVN", "SI"},
        {"Svalbard és Jan Mayen", "744", "SJM", "SJ"},
        {"Szlovákia", "703", "SVK", "SK"},
        {"Sierra Leone", "694", "SLE", "SL"},
        {"San Marino", "674", "SMR", "SM"},
        {"Szenegál", "686", "SEN", "SN"},
        {"Szomália", "706", "SOM", "SO"},
        {"Suriname", "740", "SUR", "SR"},
        {"Dél-Szudán", "728", "SSD", "SS"},
        {"São Tomé és Príncipe", "678", "STP", "ST"},
        {"Salvador", "222", "SLV", "SV"},
        {"Sint Maarten", "534", "SXM", "SX"},
        {"Szíria", "760", "SYR", "SY"},
        {"Eswatini", "748", "SWZ", "SZ"},
        {"Turks- és Caicos-szigetek", "796", "TCA", "TC"},
        {"Csád", "148", "TCD", "TD"},
        {"Francia déli és antarktiszi területek", "260", "ATF", "TF"},
        {"Togo", "768", "TGO", "TG"},
        {"Thaiföld", "764", "THA", "TH"},
        {"Tádzsikisztán", "762", "TJK", "TJ"},
        {"Tokelau", "772", "TKL", "TK"},
        {"Kelet-Timor", "626", "TLS", "TL"},
        {"Türkmenisztán", "795", "TKM", "TM"},
        {"Tunézia", "788", "TUN", "TN"},
        {"Tonga", "776", "TON", "TO"},
        {"Törökország", "792", "TUR", "TR"},
        {"Trinidad és Tobago", "780", "TTO", "TT"},
        {"Tuvalu", "798", "TUV", "TV"},
        {"Tajvan", "158", "TWN", "TW"},
        {"Tanzánia", "834", "TZA", "TZ"},
        {"Ukrajna", "804", "UKR", "UA"},
        {"Uganda", "800", "UGA", "UG"},
        {"Az Amerikai Egyesült Államok lakatlan külbirtokai", "581", "UMI", "UM"},
        {"Amerikai Egyesült Államok", "840", "USA", "US"},
        {"Uruguay", "858", "URY", "UY"},
        {"Üzbegisztán", "860", "UZB", "UZ"},
        {"Vatikán", "336", "VAT", "VA"},
        {"Saint Vincent és a Grenadine-szigetek", "670", "VCT", "VC"},
        {"Venezuela", "862", "VEN", "VE"},
        {"Brit Virgin-szigetek", "092", "VGB", "VG"},
        {"Amerikai Virgin-szigetek", "850", "VIR", "VI"},
        {"Vietnám", "704", "VNM", "VN"},
        {"Vanuatu", "548", "VUT", "VU"},
        {"Wallis és Futuna", "876", "WLF", "WF"},
        {"Szamoa", "882", "WSM", "WS"},
        {"Koszovó", "0", "XKX", "XK"},
        {"Jemen", "887", "YEM", "YE"},
        {"Mayotte", "175", "MYT", "YT"},
        {"Dél-afrikai Köztársaság", "710", "ZAF", "ZA"},
        {"Zambia", "894", "ZMB", "ZM"},
        {"Zimbabwe", "716", "ZWE", "ZW"},
};

// Holds the shared dataset but never builds it. The reference to the pointer lets CountryTable
// fill it, and lets AddCountry see whether it exists already. The static owner frees the dataset
// when the program ends.
std::unique_ptr<TClientDataSet>& Table()
{
    static std::unique_ptr<TClientDataSet> table;
    return table;
}

// Sets up the fields and indexes; it has to run before CreateDataSet, which builds the dataset
// from these definitions.
void DefineFields(TClientDataSet* ds)
{
    // The sizes 2 and 3 match the lengths that AddCountry demands, and the last argument makes the
    // field required. The name further down is the only field that may stay empty.
    ds->FieldDefs().Add(QStringLiteral("KOD2"), ftString, 2, true);
    ds->FieldDefs().Add(QStringLiteral("KOD3"), ftString, 3, true);
    ds->FieldDefs().Add(QStringLiteral("ORSZAGKOD"), ftInteger, 0, true);
    // A wide string, because the names contain letters such as "Å" and "ő" that a narrow field
    // might not hold.
    ds->FieldDefs().Add(QStringLiteral("NEV"), ftWideString, 200);
    // Unique without regard to case, so "hu" and "HU" count as the same code.
    ds->AddIndex(QStringLiteral("IDX_KOD2"), QStringLiteral("KOD2"), ixUnique | ixCaseInsensitive);
    ds->AddIndex(QStringLiteral("IDX_KOD3"), QStringLiteral("KOD3"), ixUnique | ixCaseInsensitive);
    ds->AddIndex(QStringLiteral("IDX_ORSZAGKOD"), QStringLiteral("ORSZAGKOD"), ixUnique | ixCaseInsensitive);
    // Not unique, so two rows may share a name; a search by name then gives just one of them.
    ds->AddIndex(QStringLiteral("IDX_NEV"), QStringLiteral("NEV"));
}

bool LocateBy(TDataSet* DataSet, const char* field, const QString& Value)
{
    // Only the case option is passed and no partial match is asked for: "hun" finds "HUN", while
    // "hu" does not find it in the three-letter field.
    return DataSet->Locate(QString::fromLatin1(field), Value, loCaseInsensitive);
}

// The value of resultField on the shared table's row whose field equals value.
QString Find(const char* field, const QString& value, const char* resultField)
{
    // Goes through CountryTable, so the first lookup of the program also builds the data.
    TClientDataSet* t = CountryTable();
    // An unknown value gives an empty string and no exception. Callers that must have a hit use
    // CheckKod3 or test the result.
    if (!LocateBy(t, field, value))
        return QString();
    return t->FieldByName(QString::fromLatin1(resultField))->AsString();
}

}  // namespace

// Returns the shared dataset, building it on the first call. The caller must not delete it, since
// the static pointer in Table owns it, and any move of its cursor is seen by all other users.
TClientDataSet* CountryTable()
{
    std::unique_ptr<TClientDataSet>& table = Table();
    if (!table) {
        // The pointer is stored before the rows are added, because AddCountry looks it up through
        // Table. If it were set only at the end, AddCountry would find nothing and call back into
        // this function without end.
        table = std::make_unique<TClientDataSet>();
        table->SetName(QStringLiteral("CountryTable"));
        DefineFields(table.get());
        table->CreateDataSet();
        // Puts the rows in name order for anyone who walks through the dataset, whatever the order
        // of the constant rows.
        table->SetIndexFieldNames(QStringLiteral("NEV"));
        // Names need the UTF-8 conversion for their accented letters; the codes are plain ASCII,
        // for which Latin-1 gives the same result.
        for (const TRow& r : Rows)
            AddCountry(QString::fromUtf8(r.Name), QString::fromLatin1(r.Numeric), QString::fromLatin1(r.Alpha3),
                       QString::fromLatin1(r.Alpha2));
        // Has to come after the loop, since the rows are added with ordinary appends. From here on
        // the users of the shared data can only read it.
        table->SetReadOnly(true);
        // The appends leave the cursor on the row added last, so it is moved back to the first
        // name.
        table->First();
    }
    return table.get();
}

void AddCountry(const QString& Name, const QString& NumericCode, const QString& Alpha3, const QString& Alpha2)
{
    // Checked before Append, so a wrong length leaves no half-filled row behind. Only the lengths
    // are tested: "H1" would pass as a two-letter code.
    if (Alpha3.size() != 3 || Alpha2.size() != 2)
        throw Exception(QStringLiteral("Érvénytelen országkód hosszak!"));
    // While CountryTable is filling the dataset, this takes the existing one directly.
    TClientDataSet* t = Table() ? Table().get() : CountryTable();
    t->Append();
    // Codes are stored in upper case, so lookups return "HU" even for a row added as "hu".
    t->FieldByName(QStringLiteral("KOD2"))->SetAsString(Alpha2.toUpper());
    t->FieldByName(QStringLiteral("KOD3"))->SetAsString(Alpha3.toUpper());
    // Leading zeros are lost here: "008" is stored as 8. Code that shows the numeric code has to
    // pad it to three digits again.
    t->FieldByName(QStringLiteral("ORSZAGKOD"))->SetAsInteger(StrToInt(NumericCode));
    t->FieldByName(QStringLiteral("NEV"))->SetAsString(Name);
    // Writes the finished row; a repeated code runs into the unique indexes at this point.
    t->Post();
}

// Gives the caller a dataset with the same rows but its own cursor and sort order, for example as
// the source of a list on a form. IndexFieldNames chooses the order, such as "KOD2" for sorting by
// two-letter code. Whatever Target held before is replaced.
void CopyCountryTable(TClientDataSet* Target, const QString& IndexFieldNames)
{
    TClientDataSet* t = CountryTable();
    Target->Close();
    // A target filled by an earlier call is still read-only, so the lock is lifted before the new
    // data goes in and set again at the end.
    Target->SetReadOnly(false);
    Target->SetData(t->Data());
    Target->SetIndexFieldNames(IndexFieldNames);
    Target->SetReadOnly(true);
    // Starts the caller on the first row of the chosen order.
    Target->First();
}

// Works on any dataset that has the field, including a target of CopyCountryTable, and leaves the
// cursor on the row it finds. The caller can then read the other fields of that row.
bool LocateKod3(TDataSet* DataSet, const QString& Value) { return LocateBy(DataSet, "kod3", Value); }
bool LocateKod2(TDataSet* DataSet, const QString& Value) { return LocateBy(DataSet, "kod2", Value); }
// The whole name has to match the stored Hungarian one apart from case: "magyarország" is found,
// "Hungary" is not.
bool LocateNev(TDataSet* DataSet, const QString& Value) { return LocateBy(DataSet, "nev", Value); }

// Name is overwritten in any case: "de" gives "Németország", and an unknown code gives an empty
// string rather than keeping the old value.
void GetCountryName(const QString& Alpha2, QString& Name) { Name = Find("kod2", Alpha2, "nev"); }
void GetCountryNameByKod3(const QString& Alpha3, QString& Name) { Name = Find("kod3", Alpha3, "nev"); }
// For example, "svk" finds the row with "SVK" and gives "SK". An empty result means that the
// three-letter code is unknown.
void GetKod2ByKod3(const QString& Alpha3, QString& Alpha2) { Alpha2 = Find("kod3", Alpha3, "kod2"); }
// Depends on the spelling in the constant rows, so changing a name there also changes which stored
// names can still be turned into a code.
void GetKod2ByName(const QString& Name, QString& Alpha2) { Alpha2 = Find("nev", Name, "kod2"); }

// For callers that cannot go on without a valid country: returns quietly on a hit and throws
// otherwise, with the code in the message exactly as it was passed in. Like the lookups, it moves
// the cursor of the shared dataset.
void CheckKod3(const QString& Alpha3)
{
    if (!LocateKod3(CountryTable(), Alpha3))
        throw Exception(Format(QStringLiteral("Az ország (kódja: \"%s\") nem található!"), {Alpha3}));
}

}  // namespace kxcountrytools
