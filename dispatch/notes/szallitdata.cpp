/*
 * Holds the delivery notes' small lookup tables in memory and does their numbering, weight and
 * pallet bookkeeping. The writing methods take the caller's transaction and reach the connection
 * through Kapcsolat, so number, movement and balance stand or fall with the caller's other
 * changes. The pallet list starts empty and needs RaklapTipusokBetoltese before use, while the
 * delivery types are filled at construction.
 */
#include "dispatch/notes/szallitdata.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <cmath>
#include <memory>
#include "platform/core/utf8.h"

// Null at start, and the constructor does not set it; whoever creates the module has to assign it.
TSzallitData* SzallitData = nullptr;

namespace {

// The caller's transaction, joined: raises when it is no longer active.
TPgConnection* Kapcsolat(TPgTransaction& Tr)
{
    TPgTransaction t(Tr, TPgNesting::Join);
    return t.Connection();
}

}  // namespace

TSzallitData::TSzallitData(QObject* AOwner) : QObject(AOwner)
{
    setObjectName(QStringLiteral("SzallitData"));
    Szalltipus = new TClientDataSet(this);
    Szalltipus->setObjectName(QStringLiteral("Szalltipus"));
    Szalltipus->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    Szalltipus->FieldDefs().Add(QStringLiteral("nev"), ftString, 50);
    Szalltipus->CreateDataSet();
    Szalltipus->FieldByName(QStringLiteral("nev"))->SetDisplayLabel(L("Megnevezés"));
    // The code is the position plus one, from 1 for "Teljes" to 6 for "Belső". Inserting or
    // reordering a name shifts the codes after it, and the loop's bound must follow the length.
    const char* tipusok[] = {"Teljes", "Rész", "Alvállalkozó", "Műszaki", "Egyéb", "Belső"};
    for (int i = 0; i < 6; ++i) {
        Szalltipus->Append();
        Szalltipus->FieldByName(QStringLiteral("kod"))->SetAsInteger(i + 1);
        Szalltipus->FieldByName(QStringLiteral("nev"))->SetAsString(L(tipusok[i]));
        Szalltipus->Post();
    }
    Szalltipus->First();
    SzalltipusSource = new TDataSource(this);
    SzalltipusSource->setObjectName(QStringLiteral("SzalltipusSource"));
    SzalltipusSource->SetDataSet(Szalltipus);

    mdRaklapok = new TClientDataSet(this);
    mdRaklapok->setObjectName(QStringLiteral("mdRaklapok"));
    mdRaklapok->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    mdRaklapok->FieldDefs().Add(QStringLiteral("nev"), ftString, 50);
    mdRaklapok->FieldDefs().Add(QStringLiteral("oda"), ftInteger);
    mdRaklapok->FieldDefs().Add(QStringLiteral("vissza"), ftInteger);
    mdRaklapok->FieldDefs().Add(QStringLiteral("cikk"), ftInteger);
    mdRaklapok->CreateDataSet();
}

TSzallitData::~TSzallitData() = default;

namespace {

// The company's next number: the counter row starts from the company's
// notes already stored and is raised past them should a note have been
// numbered by other means.
const QString SzamlaloSql = QStringLiteral(
    "insert into szallitoszam_szamlalo as s (cegkod, utolso) values ($1, coalesce((select"
    " max(szallitoszam) from szallito where coalesce(cegkod, 0) = $1), 0) + 1)"
    " on conflict (cegkod) do update set utolso = greatest(s.utolso, coalesce((select"
    " max(szallitoszam) from szallito where coalesce(cegkod, 0) = $1), 0)) + 1"
    " returning utolso");

}  // namespace

int TSzallitData::KovetkezoSzallitoszam(TPgTransaction& Tr, int Ceg)
{
    // With no counter row and a highest stored number of 41 this gives 42. With the counter at 45
    // and a stored 47 it gives 48, with the counter at 50 and a stored 47 it gives 51. The upsert
    // locks the company's row, so a second transaction waits for the first to end, and a rollback
    // also takes the counter's step back. Notes with a null cegkod count as company 0.
    return Kapcsolat(Tr)->QueryValue(SzamlaloSql, {Ceg}).toInt();
}

int TSzallitData::SzallitoszamKiosztas(TPgTransaction& Tr, int Szam, int Ceg)
{
    if (TervixCommonTools::Nyomda.SzallitoTobbCeg)
        return KovetkezoSzallitoszam(Tr, Ceg);
    // Nothing is drawn here, as the note's own szam serves as its number; the call remains for its
    // check that the transaction is active.
    Kapcsolat(Tr);
    return Szam;
}

int TSzallitData::SzallitoszamBeirasa(TPgTransaction& Tr, int Szam, int Ceg)
{
    TPgConnection* c = Kapcsolat(Tr);
    if (!TervixCommonTools::Nyomda.SzallitoTobbCeg) {
        c->QueryRowPrepared(QStringLiteral("update szallito set szallitoszam = $1 where szam = $1"), {Szam});
        // Within the joined statement $1 is the company, used by the counter part, and $2 the
        // note. PostgreSQL runs the update in u although the final select does not read it. The
        // counter advances even when no note has this szam.
        return Szam;
    }
    // The number drawn and written by one statement.
    return c
        ->QueryRowPrepared(QStringLiteral("with n as (%1), u as (update szallito set szallitoszam = n.utolso from n"
                                          " where szam = $2) select utolso from n")
                               .arg(SzamlaloSql),  // sql-from-code: SzamlaloSql
                           {Ceg, Szam})
        .value(0)
        .toInt();
}

double TSzallitData::TetelSulyKg(double EgysegSulyG, double Mennyiseg)
{
    // The unit weight is in grams: 250 g times 48 pieces is 12000 g, passed on to the rounding as
    // 12 kg.
    return TervixUtils::KerekitTizFelettEgeszre(Mennyiseg * EgysegSulyG / 1000.0);
}

QString TSzallitData::TetelSulyKgSzoveg(double EgysegSulyG, double Mennyiseg)
{
    const double kg = TetelSulyKg(EgysegSulyG, Mennyiseg);
    // The tolerance absorbs floating-point residue: 3.5 is 0.5 away from a whole number and goes
    // to SzamFormazas, while 12 is printed as a whole number.
    if (std::abs(kg - std::round(kg)) > 1e-9)
        return TervixUtils::SzamFormazas(1, kg);
    return TervixUtils::EzresTagoltEgesz(kg);
}

void TSzallitData::RaklapTipusokBetoltese()
{
    // Cleared first so that loading again does not double the list. The columns oda and vissza are
    // left unset for the new rows.
    mdRaklapok->EmptyDataSet();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select kod, megnevezes, cikk from raklapok where not csak_kalkhoz order by kod")));
    q->Open();
    for (; !q->Eof(); q->Next()) {
        mdRaklapok->Append();
        mdRaklapok->FieldByName(QStringLiteral("kod"))->SetAsInteger(q->FieldByName(QStringLiteral("kod"))->AsInteger());
        mdRaklapok->FieldByName(QStringLiteral("nev"))->SetAsString(q->FieldByName(QStringLiteral("megnevezes"))->AsString());
        TField* cikk = q->FieldByName(QStringLiteral("cikk"));
        // A pallet type without an article keeps a null cikk, which AsInteger alone would not tell
        // apart from 0.
        if (!cikk->IsNull())
            mdRaklapok->FieldByName(QStringLiteral("cikk"))->SetAsInteger(cikk->AsInteger());
        mdRaklapok->Post();
    }
    mdRaklapok->First();
}

void TSzallitData::RaklapMozgasRogzites(TPgTransaction& Tr, int Partner, int Db, int Mozgas, int Bizonylat)
{
    // A zero quantity leaves neither a movement nor a balance row, and the transaction is not
    // checked either.
    if (Db == 0)
        return;
    Kapcsolat(Tr)->ExecSQL(QStringLiteral("insert into \"RaklapMozgas\" (partner, db, userkod, bizonylatszam, mozgas)"
                                          " values ($1, $2, $3, $4, $5)"),
                           {Partner, Db, TervixCommonTools::AktUserKod, QString::number(Bizonylat), Mozgas});
    // The same signed quantity goes to the movement and the balance in one transaction, which
    // keeps the two in step.
    RaklapEgyenlegModositas(Tr, Partner, Db);
}

void TSzallitData::RaklapEgyenlegModositas(TPgTransaction& Tr, int Partner, int Valtozas)
{
    // The partner's first change creates the row with that amount, later ones are added: 10 and
    // then -4 leaves 6. Nothing stops the balance from going negative. A direct call changes the
    // balance without recording a movement.
    Kapcsolat(Tr)->ExecSQL(QStringLiteral("insert into raklapleltar as r (partner, db) values ($1, $2)"
                                          " on conflict (partner) do update set db = r.db + excluded.db"),
                           {Partner, Valtozas});
}
