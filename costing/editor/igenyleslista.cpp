/*
 * Keeps an in-memory table with one row per requested material. The constructor only registers the
 * column definitions; Ujranyitas turns them into an empty, open table, and Hozzaad then appends
 * and posts one row per call, so Ujranyitas has to run before the first Hozzaad. Hozzaad reaches
 * the columns by the names in Mezok, so a renamed column must be changed in both places.
 */
#include "costing/editor/igenyleslista.h"

#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/core/utf8.h"

namespace {

// Meret is the length of a string column and 0 for every other type.
struct TMezo {
    const char* Nev;
    TFieldType Tipus;
    int Meret;
};

// The fields in their order; the names are the charge table's columns.
constexpr TMezo Mezok[] = {
    {"TAG", ftInteger, 0},       {"TASKA", ftInteger, 0},   {"DB", ftFloat, 0},
    {"me", ftString, 5},         {"SZALIRANY", ftString, 1}, {"TIPUS", ftString, 100},
    {"NEV", ftString, 200},      {"X", ftFloat, 0},         {"Y", ftFloat, 0},
    {"z", ftFloat, 0},           {"SULY", ftFloat, 0},      {"VAGAS", ftSmallint, 0},
    {"VagottX", ftFloat, 0},     {"vagotty", ftFloat, 0},   {"szi2", ftString, 1},
    {"leiras", ftString, 50},    {"papir", ftBoolean, 0},   {"mennyiseg2", ftFloat, 0},
    {"me2", ftString, 5},        {"cikkkod", ftInteger, 0},
};

}  // namespace

TIgenylesLista::TIgenylesLista(QObject* Owner)
{
    if (Owner) {
        FAdatok = new TClientDataSet(Owner);
    } else {
        // Without an owner the list holds the table itself through FSajat; with one, the QObject
        // parent deletes it, so FAdatok is never deleted directly.
        FSajat = std::make_unique<TClientDataSet>();
        FAdatok = FSajat.get();
    }
    FAdatok->setObjectName(L("tterhel"));
    for (const TMezo& m : Mezok)
        FAdatok->FieldDefs().Add(L(m.Nev), m.Tipus, m.Meret);
}

TIgenylesLista::~TIgenylesLista() = default;

void TIgenylesLista::Ujranyitas()
{
    FAdatok->Close();
    FAdatok->CreateDataSet();
    if (auto* m = qobject_cast<TNumericField*>(FAdatok->FieldByName(L("mennyiseg2"))))
        m->SetDisplayFormat(L("# ### ###.##"));
}

int TIgenylesLista::Darab() const { return FAdatok->Active() ? FAdatok->RecordCount() : 0; }

void TIgenylesLista::Hozzaad(const TIgenylesSor& s)
{
    TClientDataSet* d = FAdatok;
    auto str = [d](const char* n, const QString& v) { d->FieldByName(L(n))->SetAsString(v); };
    auto flt = [d](const char* n, double v) { d->FieldByName(L(n))->SetAsFloat(v); };
    d->Append();
    d->FieldByName(L("TAG"))->SetAsInteger(s.TAG);
    // An unset optional writes nothing, which leaves the field null and keeps "not given" apart
    // from a real 0.
    if (s.DB)
        flt("DB", *s.DB);
    str("me", s.me);
    str("SZALIRANY", s.SZALIRANY);
    str("TIPUS", s.TIPUS);
    str("NEV", s.NEV);
    flt("X", s.X);
    flt("Y", s.Y);
    if (s.z)
        flt("z", *s.z);
    flt("SULY", s.SULY);
    d->FieldByName(L("VAGAS"))->SetAsInteger(s.VAGAS);
    flt("VagottX", s.VagottX);
    flt("vagotty", s.vagotty);
    str("szi2", s.szi2);
    str("leiras", s.leiras);
    d->FieldByName(L("papir"))->SetAsBoolean(s.papir);
    if (s.mennyiseg2)
        flt("mennyiseg2", *s.mennyiseg2);
    str("me2", s.me2);
    if (s.cikkkod)
        d->FieldByName(L("cikkkod"))->SetAsInteger(*s.cikkkod);
    d->Post();
}
