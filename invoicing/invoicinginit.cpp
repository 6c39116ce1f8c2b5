/*
 * Joins the invoicing modules to callers that reach them through hook tables: most links are
 * function pointers and lambdas stored by the start-up routine, a few are plain functions of other
 * namespaces whose bodies stand here. Control enters through a hook, which reshapes its arguments
 * and passes them to the module that does the work. The handlers registered by step name take an
 * invoice key and return nothing, so an exception is their way of reporting failure. One larger
 * routine turns a finished-goods order into a proforma by filling the invoice editor's datasets
 * before showing it.
 */
#include "invoicing/invoicinginit.h"

#include "finishedgoods/karurendeles_itemform.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "hooks/dispatchhooks.h"
#include "hooks/invoicinghooks.h"
#include "invoicing/data/szdata.h"
#include "invoicing/data/tervixszamladata.h"
#include "invoicing/registers/elolegszamlak.h"
#include "invoicing/registers/mnb_arfolyam_funkciok.h"
#include "invoicing/registers/szamlaengedmeny.h"
#include "invoicing/szamlamentes.h"
#include "invoicing/proofszamlazas.h"
#include "invoicing/reszszamla.h"
#include "invoicing/szallitok.h"
#include "invoicing/szamlalista.h"
#include "invoicing/sztaska.h"
#include "invoicing/sztaskaform.h"
#include "invoicing/taskaszamla.h"
#include "invoicing/taskaukszamla.h"
#include "invoicing/ujszamla.h"
#include "jobbag/dmtaskapopupmenu.h"
#include "jobbag/taskainfo.h"
#include "platform/core/datetime.h"
#include "platform/core/fmtbcd.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/gui/forms.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "stock/items/valuation/hurolfeladas.h"
#include "ui/guidatamodule.h"

#include <memory>

// This and the next two definitions are ordinary functions bound at link time, so unlike the hooks
// below they work without the start-up routine having run.
void SzTaska::ProofokProc(int Partner, int Szam)
{
    ProofSzamlazas::ProofokSzamlazasa(Partner, Szam);
}

// Returns true only when the dialog was accepted and its text could be read as a number; the
// caller can't tell a cancelled dialog from an unreadable percentage.
bool UjSzamla::EngedmenyDialogProc(TBcd& Szazalek, bool& MindenTetelre)
{
    QString eng;
    if (!SzamlaEngedmeny::EngedmenyBekerese(eng, MindenTetelre))
        return false;
    // The dialog hands the percentage over as text with a point as decimal separator, so "12.5"
    // gives exactly 12.5 without passing through a double.
    return TBcd::TryFromText(eng, QLatin1Char('.'), Szazalek);
}

// Returns the rate for the currency and day, and sets Idopont only on success: the abort leaves
// before either is handed over, so the caller keeps its old values.
TBcd UjSzamla::MNBArfolyamProc(const QString& Dev, TDateTime Nap, QString& Idopont)
{
    double arfolyam = 0;
    TDateTime jegyzes = 0;
    QString naplo;
    // An answer without days has shown its error box: the rate stays.
    if (!mnb_arfolyam_funkciok::MNBArfolyamLekeres(Dev, arfolyam, jegyzes, TervixQuery::GetServerTime(), Nap, naplo))
        throw EAbort();
    Idopont = DateTimeToStr(jegyzes);
    // The rate arrives as a double; rounding to six places cuts off binary noise, so 398.1234567
    // becomes 398.123457.
    return TBcd::FromDouble(arfolyam).Rounded(6);
}

namespace InvoicingInit {

namespace {

// The proforma of a finished-goods order: the editor started for the
// partner, the prepared head values and lines taken over, then shown.
int KaruProformaSzerkesztes(const karurendeles_itemform::TKaruProforma& A)
{
    // Returns -1 when the editor could not be started, 0 when it was closed without OK, otherwise
    // the key of the invoice saved last. Both dataset pointers are filled by the start call and
    // must not be used before it succeeds.
    TDataSet *fej = nullptr, *tetelek = nullptr;
    if (!UjSzamla::UjSzamlaLetrehozas(true, fej, tetelek, A.Partner))
        return -1;
    TUjSzamlaForm* f = UjSzamla::UjSzamlaFormPeldany();
    // The general preparation of the head comes first, so that the order's own date and remark,
    // set after it, are the ones that remain.
    f->PrepareSzamfo(fej, 3, A.Partner);
    fej->FieldByName(QStringLiteral("TELJESITES"))->SetAsDateTime(QDateTimeToDateTime(A.Teljesites));
    fej->FieldByName(QStringLiteral("MEGJEGYZES"))->SetAsString(A.Megjegyzes);
    TField* memo = fej->FieldByName(QStringLiteral("memo"));
    // The order's addition goes behind the memo text already in the head; assigning it alone would
    // lose that text.
    memo->SetAsString(memo->AsString() + A.MemoKiegeszites);
    TDataSet* be = A.Tetelek.get();
    // The parameter f is a field here and hides the form of the same name. Prices and quantities
    // are read as doubles and turned into decimals before they enter the item.
    const auto szam = [](TField* f) { return TBcd::FromDouble(f->AsFloat()); };
    // The loop moves the cursor of the caller's own dataset and leaves it past the last row. An
    // order without lines opens the editor with no items added here.
    for (be->First(); !be->Eof(); be->Next()) {
        tetelek->Append();
        tetelek->FieldByName(QStringLiteral("NETTO"))->SetAsBCD(szam(be->FieldByName(QStringLiteral("Netto"))));
        tetelek->FieldByName(QStringLiteral("VTSZ"))->SetAsString(be->FieldByName(QStringLiteral("VTSZ"))->AsString());
        tetelek->FieldByName(QStringLiteral("DB"))->SetAsBCD(szam(be->FieldByName(QStringLiteral("DB"))));
        tetelek->FieldByName(QStringLiteral("AFA"))->SetAsInteger(be->FieldByName(QStringLiteral("AFA"))->AsInteger());
        tetelek->FieldByName(QStringLiteral("NEV"))->SetAsString(be->FieldByName(QStringLiteral("Nev"))->AsString());
        tetelek->FieldByName(QStringLiteral("ME"))->SetAsString(be->FieldByName(QStringLiteral("ME"))->AsString());
        TField* kateg = be->FieldByName(QStringLiteral("TASKATEG_KOD"));
        // A line without a category leaves both the category and the ledger code untouched,
        // because the code is looked up from the category together with the order's country type.
        if (!kateg->IsNull()) {
            tetelek->FieldByName(QStringLiteral("Taskateg_kod"))->SetAsInteger(kateg->AsInteger());
            tetelek->FieldByName(QStringLiteral("kontir"))
                ->SetAsString(UjSzamla::TermekkategoriaKontir(A.Orszagtipus, kateg->AsInteger()));
        }
        tetelek->Post();
    }
    return f->ShowModal() == mrOk ? f->UtolsoSzamlakod : 0;
}

}  // namespace

// Must run before any of these hooks is used, since they get their targets only here.
void Initialization()
{
    // The lambda drops the returned flag that tells whether the stored debt changed.
    InvoicingHooks.PartnerTartozasFrissitesProc = [](int Partner) { TervixSzamlaData::PartnerTartozasFrissites(Partner); };
    InvoicingHooks.CheckSzamlaTaskaAranyProc = SzData::CheckSzamlaTaskaArany;
    InvoicingHooks.UjSzamlaMegnyitasProc = [](int Partner, int Tipus, bool Proforma) {
        UjSzamla::UjSzamlaSzerkesztes(Partner, Tipus, Proforma);
    };
    InvoicingHooks.KaruProformaSzerkesztoProc = KaruProformaSzerkesztes;
    UjSzamla::ElolegekProc = frmElolegszamlakForm::ElolegSzamlakSzamlara;
    UjSzamla::TermekkategoriaHasznalatProc = SzTaska::SaldoSoftFeladasAktiv;
    // The job-bag editor's "Számla" page and its product-fee and info hooks.
    Taskaszamla::Regisztracio();
    TaskaUKSzamla::Regisztracio();
    // Only the job key decides the answer; both datasets are ignored.
    InvoicingHooks.TaskaKulonArasTetelekProc = [](TDataSet*, TDataSet*, int MunkaKod) {
        return Reszszamla::VanKulonArasTetel(MunkaKod);
    };
    InvoicingHooks.SzamlazandoKtgProc = [](TDataSet* Taska, TDataSet* Szamla) {
        // Of several jobs in the bag the one with the lowest key is taken: with keys 41 and 57 the
        // costs open for 41. A bag without a job opens nothing.
        std::unique_ptr<TTervixQuery> q(
            CreateTervixQuery(nullptr, QStringLiteral("select kod from munka where taska = :t order by kod limit 1")));
        q->ParamByName(QStringLiteral("t"))->SetValue(Taska->FieldByName(QStringLiteral("szam"))->AsInteger());
        q->Open();
        if (!q->IsEmpty())
            Reszszamla::SzamlazandoKtgMegnyitas(Taska, Szamla, q->Fields()[0]->AsInteger(), false);
    };
    InvoicingHooks.TaskaSzallitokMegjelenitesProc = [](const QString& Taskaszam) {
        Szallitok::TaskaSzallitokMegjelenitese(Taskaszam);
    };
    // The job bag's button, its info window's "Szállítások" and its popup
    // menu's "Szállítások" show the same list of its delivery notes.
    DispatchHooks.TaskaSzallitolevelekProc = [](const QString& Taskaszam) {
        Szallitok::TaskaSzallitokMegjelenitese(Taskaszam);
    };
    TaskaInfo::AblakProcok[QStringLiteral("cxButton4")] = [](const QString& Taskaszam, int) {
        Szallitok::TaskaSzallitokMegjelenitese(Taskaszam);
    };
    // The popup menu passes the number first and the bag's text second, the reverse of the info
    // window's table above, so the two lambdas are not interchangeable.
    dmTaskaPopupmenu::MenuProcok()[QStringLiteral("btnSzallitasok")] = [](int, const QString& Taskaszam) {
        Szallitok::TaskaSzallitokMegjelenitese(Taskaszam);
    };
    InvoicingHooks.TaskaSzamlaiMegjelenitesProc = [](const QString& Taskaszam) {
        SzamlaLista::TaskaSzamlai(Taskaszam, false);
    };
    // The own bank accounts of the active invoicing company, in their order.
    UjSzamla::SajatBankokProc = [] {
        // The company is read at each call, so a change of the active company shows in the next
        // list; a company without accounts gives an empty one.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, QStringLiteral("select nev, dev, iban, swift from bank where cegkod = :ceg order by kod")));
        q->ParamByName(QStringLiteral("ceg"))->SetAsInteger(SzData::AktivCeg());
        q->Open();
        std::vector<UjSzamla::TSajatBank> l;
        for (; !q->Eof(); q->Next())
            l.push_back({q->FieldByName(QStringLiteral("nev"))->AsString(), q->FieldByName(QStringLiteral("dev"))->AsString(),
                         q->FieldByName(QStringLiteral("iban"))->AsString(),
                         q->FieldByName(QStringLiteral("swift"))->AsString()});
        return l;
    };
    TervixSzamlaMentes::Regisztral(QStringLiteral("AUTOESEMENY"),
                                   [](int Kod) { TervixSzamlaMentes::UjSzamlaAutoEsemeny(Kod, false); });
    UjSzamla::FeladasiKonyvtarEllenorzesProc = HurolFeladas::FeladasKonyvtarEllenorzes;
    // The posting files of the 427 family; a failed posting has been shown
    // and mailed, and its step stays pending.
    TervixSzamlaMentes::Regisztral(QStringLiteral("KESZLET"), [](int Kod) {
        // The false result is turned into an exception because the handler has no return value to
        // carry it.
        if (!HurolFeladas::Szamla_Feladas(Kod))
            throw Exception(QStringLiteral("A számla feladása (kód: ") + QString::number(Kod)
                            + QStringLiteral(") nem sikerült!"));
    });
    // The print-shop network record of a partner with a QC print-shop code:
    // the head's company - 1, the key as data, the number as remark,
    // operation 10. A refused send is shown and its outbox row stays.
    TervixSzamlaMentes::Regisztral(QStringLiteral("QC"), [](int Kod) {
        // The inner join gives no row when the invoice or its partner is missing, and the handler
        // then ends normally without sending.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, QStringLiteral("select trim(p.qc_nyomdakod) as nyomda, f.cegkod, f.szamlaszam from szamfo f"
                                    " join partner p on p.code = f.partner where f.kod = :kod")));
        q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
        q->Open();
        if (q->Eof())
            return;
        // An empty or non-numeric code becomes 0 and is skipped like a negative one, so a partner
        // without a usable code causes no error.
        const int nyomda = StrToIntDef(q->FieldByName(QStringLiteral("nyomda"))->AsString(), 0);
        if (nyomda <= 0)
            return;
        GuiDatamodule::TvxConFeladas(nyomda, q->FieldByName(QStringLiteral("cegkod"))->AsInteger() - 1, Kod, QString(),
                                     q->FieldByName(QStringLiteral("szamlaszam"))->AsString(), 10,
                                     TervixCommonTools::AktUserKod);
    });
}

}  // namespace InvoicingInit
