/*
 * Lays out and fills the job-bag sheet of the cliché edition. The constructor creates the queries
 * and then builds the bands once. The bands receive lambdas rather than values, because no query
 * has been opened at that point. Prepare then loads one job: FejMegnyitas opens the head row, and
 * its key selects the cost lines for the operations list. Prepare must have returned true before
 * the report is printed.
 */
#include "jobsheets/rtaskaklise.h"

#include "base/kxdstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "jobsheets/taskalapkozos.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

using TaskaLapKozos::Adat;
using TaskaLapKozos::B;
using TaskaLapKozos::CikkekEsAltaskak;
using TaskaLapKozos::Cimke;
using TaskaLapKozos::F;
using TaskaLapKozos::Fejlecsav;
using TaskaLapKozos::I;
using TaskaLapKozos::Jegyzet;
using TaskaLapKozos::Lista;
using TaskaLapKozos::Osszegzes;
using TaskaLapKozos::S;
using TaskaLapKozos::SetKiemeltMuvelet;
using TaskaLapKozos::Szakasz;
using TaskaLapKozos::TLap;
using TervixCommonTools::CrossTrans;

namespace {

QString KlTx(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TRTaskaKliseForm::TRTaskaKliseForm(QObject* AOwner) : TRTaskaPackAlap(AOwner)
{
    setObjectName(KlTx("RTaskaKlise"));
    FTaskaSQL = Lekerdezes("FTaskaSQL", FejSQL(KlTx("partner.teknyommemo, ")));
    // The left join keeps a cost line that has no egyszeruktg row; its atteker is then null. Since
    // tage is constantly 0, the lines are sorted by muvelet, then part, then id.
    ktgsql = Lekerdezes("ktgsql", KlTx(
        "select 0 as tage, tagktg.kod as tagkod, tagktg.nev, tagktg.muvelet, tagktg.taskara, tagktg.mennyiseg, "
        "tagktg.id, tagktg.perdb, tagktg.me, tagktg.kiemelt, egyszeruktg.atteker from tag "
        "inner join tagktg on tag.kod=tagktg.kod and tagktg.taskan=true "
        "left join egyszeruktg on egyszeruktg.ktg=tagktg.ktg and egyszeruktg.techkod=tag.techkod "
        "where tag.munka =:munkakod order by muvelet, tage, tagkod, id"));
    AltaskaSQL = Lekerdezes("AltaskaSQL", AltaskaSzoveg());
    // Must follow the three queries, because FormCreate copies their pointers into the band
    // lambdas.
    FormCreate();
}

TRTaskaKliseForm::~TRTaskaKliseForm() = default;

void TRTaskaKliseForm::FormCreate()
{
    TervixNaplo::Naploz(KlTx("Alap táskanézet létrehozása."));
    TQuickRep* r = FReport;
    TDataSet* fej = FTaskaSQL;
    TDataSet* m = ktgsql;
    // Has to come before the FindControl calls below, which dereference their result at once, so
    // the named controls must already be on the report.
    FejSavok(false);
    r->FindControl(KlTx("qCeg"))->Enabled = TervixCommonTools::Nyomda.TobbCeg;
    // With KontaktAdatNelkul set, a Csalad366 profile still shows phone and e-mail, while the
    // contact name and its caption are switched off.
    const bool kontakt = !TervixCommonTools::TaskaParam.KontaktAdatNelkul;
    for (const char* n : {"adatNevTel", "adatNevEmail"})
        r->FindControl(KlTx(n))->Enabled = kontakt || TNyomdaProfil::Aktualis().Csalad366();
    for (const char* n : {"adatNev", "cimkeNev"})
        r->FindControl(KlTx(n))->Enabled = kontakt;
    TLap l = Lap();

    // The lambda keeps this heading band even when the note itself is not printable, if there is
    // an imprint or a problem contact to show beneath it.
    Jegyzet(l, RLK(), 1, KlTx("bandFodetail"), CrossTrans(KlTx("Előkészítés:")), nullptr,
                                [fej](bool Nyomtathato) {
                                    return Nyomtathato || B(fej, "imprimalas") || I(fej, "anyaglenev") >= 1;
                                });
    ImprimalasSavok("ChildBand11", "ChildBand12", "bandAnyagleado");

    // The operations to do.
    TQRSubDetail* muv = Lista(r, KlTx("bandMuvelet"), m, nullptr, 16);
    TQRBand* mfej = Fejlecsav(r, KlTx("bandEloDigit"), 18);
    Cimke(mfej, 0, 1, 200, CrossTrans(KlTx("Műveletek:")), 9, true);
    muv->HeaderBand = mfej;
    TQRLabel* nev = Adat(muv, 20, 1, 330, [m] { return S(m, "nev"); });
    // Trimming removes the separating blank when the unit is empty.
    Adat(muv, 352, 1, 150, [m] {
        return (FormatFloat(KlTx("# ### ###.##"), F(m, "mennyiseg")) + u' ' + S(m, "me")).trimmed();
    }, 8, false);
    Adat(muv, 504, 1, 214, [m] { return S(m, "taskara"); }, 8, false);
    muv->BeforePrint = [m, nev](TQRBand*, bool&) { SetKiemeltMuvelet(nev, B(m, "kiemelt")); };

    TQRSubDetail* szall = Szakasz(r, KlTx("ChildBand30"), nullptr);
    Cimke(szall, 0, 1, 70, CrossTrans(KlTx("Szállít:")), 8);
    Adat(szall, 72, 1, 400, [fej] {
        return B(fej, "szallit") ? TervixCommonTools::Nyomda.nev : CrossTrans(KlTx("Megrendelő"));
    });
    Jegyzet(l, RLK(), 3, KlTx("bandCsomagmemo"), QString());
    CikkekEsAltaskak(l);
    Osszegzes(l, nullptr);
    // The TLap is a local that ends with this function, so its NyomtatasIdo is kept in the member.
    FNyomtatasIdo = l.NyomtatasIdo;

    r->BeforePrint = [this](TQuickRep*, bool&) {
        ElokeszitesKezdete();
        ElokeszitesVege();
    };
    r->AfterPrint = [this](TQuickRep*) { NyomtatasVege(); };
    // Runs after the layout is finished, so the controls can be found by name; a name that is not
    // on the report is skipped.
    for (const char* n : {"adatCim", "QRDBText42"})
        if (TQRPrintable* c = r->FindControl(KlTx(n)))
            FJellemzokList->ItemToList(c);
    TervixNaplo::Naploz(KlTx("Alap táskanézet létrehozás vége."));
}

bool TRTaskaKliseForm::Prepare(const QString& tsz, bool aMutassaAHibat, QString& vHibauzenet, bool Archiv)
{
    if (!FejMegnyitas(tsz, aMutassaAHibat, vHibauzenet, Archiv, !TNyomdaProfil::Aktualis().Csalad366()))
        return false;
    // Readable only after FejMegnyitas has succeeded; on failure the method has already returned
    // and ktgsql is not reopened.
    const int munka = I(FTaskaSQL, "kod");
    TervixQuery::ReopenByParam(ktgsql, KlTx("munkakod"), munka, true);
    TervixNaplo::Naploz(KlTx("Ktg rekordszám: ") + QString::number(kxdstools::SafeRecordCount(ktgsql)));
    TervixNaplo::Naploz(KlTx("Táska nyomtatási kép előkészítés vége."));
    return true;
}
