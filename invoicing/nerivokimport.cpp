/*
 * Carries a delivery note into a new outgoing invoice and keeps one note from being invoiced
 * twice. SzamlaKeszites looks for a live link with SzamlaKod, creates the invoice's datasets and
 * shows the editor with the note attached; copying the data and registering the link are separate
 * calls on the note object. The early query gives the clerk a quick message, while the conflict
 * clause of the insert makes the binding decision.
 */
#include "invoicing/nerivokimport.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "invoicing/ujszamla.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"

#include <memory>

#include "platform/core/utf8.h"

namespace {

// Without a global option table the answer is the empty text, the same as the default of an option
// that is not set.
QString Opcio(const char* Kulcs)
{
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    return o ? o->ReadOption(QString::fromLatin1(Kulcs), QString()) : QString();
}

}  // namespace

void TNerivok_AdatObjektum::Szamlaba_Masolas(TDataSet* FejDS, TDataSet* MemTetelDS) const
{
    // A head already in insert or edit state is used as it stands; only a browsing one has to be
    // switched.
    if (FejDS->State() == dsBrowse)
        FejDS->Edit();
    TField* megj = FejDS->FieldByName(L("Megjegyzes"));
    // The number is added behind the existing text, so a second call would add it again. The trim
    // removes the leading blank when the field was empty.
    megj->SetAsString((megj->AsString() + L(" Szállítólevél szám: ") + SzallitoLevelSzam).trimmed());
    TField* memo = FejDS->FieldByName(L("memo"));
    memo->SetAsString((memo->AsString() + L(" ") + L("Batch szám: \"") + BatchKod + L("\" PO szám: \"") + POSzam + L("\""))
                          .trimmed());
    FejDS->FieldByName(L("TELJESITES"))->SetAsDateTime(PODatum);
    const QString kontir = Opcio("VURN.IMPORT.KONTIRSZAM"), kateg = Opcio("VURN.IMPORT.KATEGORIA");
    // The item column is called either khkod or kontir; when the dataset has neither, the option's
    // value is left out.
    TField* kontirMezo = MemTetelDS->FindField(L("khkod"));
    if (!kontirMezo)
        kontirMezo = MemTetelDS->FindField(L("kontir"));
    for (const TElem& e : Elemek) {
        MemTetelDS->Append();
        MemTetelDS->FieldByName(L("DB"))->SetAsInteger(e.Mennyiseg);
        MemTetelDS->FieldByName(L("Nev"))->SetAsString(L("Lézeres jelölés: ") + e.Jeloles);
        MemTetelDS->FieldByName(L("AFA"))->SetAsFloat(e.Afa);
        MemTetelDS->FieldByName(L("Netto"))->SetAsFloat(e.Netto);
        MemTetelDS->FieldByName(L("VTSZ"))->SetAsString(e.Vtsz);
        MemTetelDS->FieldByName(L("ME"))->SetAsString(L("db"));
        if (kontirMezo)
            kontirMezo->SetAsString(kontir);
        // A blank option is stored as NULL, not as 0: "12" gives 12, " " gives NULL.
        if (TField* k = MemTetelDS->FindField(L("KATEG")))
            k->SetValue(kateg.trimmed().isEmpty() ? QVariant() : QVariant(kateg.trimmed().toInt()));
        MemTetelDS->Post();
    }
    MemTetelDS->First();
}

void TNerivok_AdatObjektum::A_Szamla_Elkeszules_Regisztracioja(TPgConnection* Kapcsolat, int aAkt_User_Kod,
                                                                int aTervix_SzamlaFejKod) const
{
    // The live link's unique key refuses a second invoice of the note, also
    // one saved meanwhile on another workstation.
    const int n = Kapcsolat->ExecSQL(
        L("insert into nerivok_szallito_szamla (user_kod, tervix_szamla_kod, vurn_szallito_id) values ($1, $2, $3)"
          " on conflict (vurn_szallito_id) where x_aktiv do nothing"),
        {aAkt_User_Kod, aTervix_SzamlaFejKod, SzallitoLevelID});
    // Zero rows mean the conflict clause skipped the insert because a live link exists. Raising
    // stops the save that called this, which would otherwise go on with a second invoice.
    if (n != 1)
        throw Exception(L("A Nerivok számla elkészülését nem sikerült regisztrálni. A hibaüzenet:") + L("\r")
                        + L("A szállítólevél (%1) már számlázva van.").arg(SzallitoLevelSzam));
}

namespace NerivokImport {

// Only live links count, so a note whose link is no longer x_aktiv gives 0 and can be invoiced
// again.
int SzamlaKod(int SzallitoLevelID)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select tervix_szamla_kod from nerivok_szallito_szamla where vurn_szallito_id = :id and x_aktiv")));
    q->ParamByName(L("id"))->SetValue(SzallitoLevelID);
    q->Open();
    return q->IsEmpty() ? 0 : q->Fields()[0]->AsInteger();
}

bool SzamlaKeszites(TNerivok_AdatObjektum* Adat, int Partner)
{
    if (SzamlaKod(Adat->SzallitoLevelID) > 0) {
        frmTervixMsgDialog::TervixErrorMessage(L("A szállítólevél (%1) már számlázva van.").arg(Adat->SzallitoLevelSzam));
        return false;
    }
    TDataSet *fej = nullptr, *tetelek = nullptr;
    if (!UjSzamla::UjSzamlaLetrehozas(false, fej, tetelek, Partner))
        return false;
    TUjSzamlaForm* f = UjSzamla::UjSzamlaFormPeldany();
    f->PrepareSzamfo(fej, 3, Partner);
    // The form gets the bare pointer and no ownership is passed here, so Adat must live until
    // ShowModal returns. It has to be set before the form is shown, as that is when the note is
    // copied.
    f->NerivokAdat = Adat;
    return f->ShowModal() == mrOk;
}

}  // namespace NerivokImport
