// Small services around a part: the defaults of a new part row, the winding
// modes that go together, the dies of a job bag, and the refresh of a job's
// cost rows from the current cost types, and the part-type combos' list button.
#include "gyekdata_mezok.h"
#include "gyekdatamodule.h"
#include "gyekdata_tagtip.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "hooks/editionshooks.h"
#include "hooks/kalkszerkesztohooks.h"
#include "platform/db/datasource.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "ui/tervixcombotools.h"

#include <memory>
#include "platform/core/utf8.h"

using GyekMezok::Fd;
using GyekMezok::Ir;

namespace {


// A winding mode belongs to a group when it occurs in the group's text; an
// empty mode belongs to none.
bool Csoportban(const QString& Mod, const char* Csoport)
{
    // This is a plain substring search that relies on two-character codes: "A5" is found in
    // "A1A2A5A6", "A3" is not.
    return !Mod.isEmpty() && QLatin1String(Csoport).contains(Mod);
}

// Takes the current cost type into the cost row k stands on; returns the
// warning to show for it (empty for none).
QString KtgSorFrissites(TDataSet* k, TDataSet* t, bool APerdbIs)
{
    QString figy;
    k->Edit();
    // In this family the row keeps its own tipus, nev, taskara and perdb, and a differing price
    // type only produces a warning; the price itself is still taken over below.
    if (TervixCommonTools::IsNyomda5099()) {
        if (Fd(k, "tipus")->AsInteger() != Fd(t, "artipus")->AsInteger())
            figy = Fd(k, "nev")->AsString()
                   + QStringLiteral(": más a képlet a törzsben, így az ár más egységre vonatkozhat!");
    } else {
        Ir(k, "tipus", Fd(t, "artipus")->AsInteger());
        Ir(k, "nev", Fd(t, "nev")->AsVariant());
        Ir(k, "taskara", Fd(t, "taskara")->AsVariant());
        if (APerdbIs)
            Ir(k, "perdb", Fd(t, "perdb")->AsFloat());
    }
    Ir(k, "me", Fd(t, "me")->AsVariant());
    Ir(k, "muvelet", Fd(t, "muvelet")->AsInteger());
    Ir(k, "ar", Fd(t, "ear")->AsFloat());
    Ir(k, "savos", Fd(t, "tipus")->AsInteger() == 2);
    Ir(k, "taskan", Fd(t, "taskan")->AsBoolean());
    Ir(k, "kulonar", Fd(t, "kulonar")->AsBoolean());
    Ir(k, "kerekites", Fd(t, "kerekites")->AsBoolean());
    Ir(k, "kiemelt", Fd(t, "kiemelt")->AsBoolean());
    k->Post();
    return figy;
}

}  // namespace

// Fills the part row from the job's current row but does not post it, so dsTag must already accept
// writes and the caller finishes the row.
void TGyekData::Filltag(TDataSet* dsTag, TDataSet* dsMunka)
{
    Ir(dsTag, "munka", Fd(dsMunka, "kod")->AsInteger());
    Ir(dsTag, "meretx", Fd(dsMunka, "meretx")->AsFloat());
    Ir(dsTag, "merety", Fd(dsMunka, "merety")->AsFloat());
    Ir(dsTag, "meretz", Fd(dsMunka, "meretz")->AsFloat());
    if (TervixCommonTools::IsNyomdaIn({325, 485})) {
        Ir(dsTag, "szin1", 4);
        Ir(dsTag, "nezoldal", 0);
    }
}

// Returns false only when the two modes come from opposite groups, in either order: A1 with A3
// fails, A1 with A5 passes. An empty or unlisted mode is in neither group and so passes with any
// partner.
bool TGyekData::CheckTekmodok(TDataSet* ATag)
{
    const QString m1 = Fd(ATag, "tekmod")->AsString();
    const QString m2 = Fd(ATag, "tekmod2")->AsString();
    if (Csoportban(m1, "A1A2A5A6") && Csoportban(m2, "A3A4A7A8"))
        return false;
    if (!Csoportban(m1, "A3A4A7A8"))
        return true;
    return !Csoportban(m2, "A1A2A5A6");
}

// Finds the dies used by the parts of the bag that are not in the active state; a die with no
// state counts as not active. The list is appended to s, whose earlier text is kept, and s is
// untouched when the result is true.
bool TGyekData::MindenSzerszamAktiv(int szam, QString& s)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select distinct stanca.kod, stanca.nev, stanca.allapot from munka"
                                " join tag on tag.munka = munka.kod"
                                " join tagstanc on tagstanc.tag = tag.kod"
                                " join stanca on stanca.kod = tagstanc.szerszam"
                                " where munka.taska = :szam and coalesce(stanca.allapot, '') <> 'Aktív'"
                                " order by stanca.kod")));
    q->ParamByName(QStringLiteral("szam"))->SetAsInteger(szam);
    q->Open();
    if (q->IsEmpty())
        return true;
    // Trimming after each step removes the leading separator when s starts out empty, so the first
    // die does not begin with a blank line.
    for (q->First(); !q->Eof(); q->Next())
        s = (s + QLatin1Char('\r') + Fd(q.get(), "kod")->AsString() + QStringLiteral(". ")
             + Fd(q.get(), "nev")->AsString() + QStringLiteral(": ") + Fd(q.get(), "allapot")->AsString())
                .trimmed();
    return false;
}

// Refreshes the job's own cost rows and those of its parts in one transaction, committed once
// after the last row of both tables.
void TGyekData::MuveletFrissites(int aKod, bool APerdbIs)
{
    QStringList figyelmeztetesek;
    TPgTransaction tr(DefaultPgConnection());
    const QString sorok[] = {
        QStringLiteral("select * from munkaktg where kod=:kod order by id"),
        QStringLiteral("select * from tagktg where kod in (select kod from tag where munka=:kod) order by id"),
    };
    // Goes in step with the queries above: the same index picks the rows and the sequence that
    // belongs to their table.
    const QString tablak[] = {QStringLiteral("munkaktg"), QStringLiteral("tagktg")};
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<TTervixQuery> k(
            CreateTervixQuery(nullptr, sorok[i], true, QStringLiteral("id"), tablak[i] + QStringLiteral("_id_seq")));
        k->ParamByName(QStringLiteral("kod"))->SetAsInteger(aKod);
        k->Open();
        for (k->First(); !k->Eof(); k->Next()) {
            const int ktg = Fd(k.get(), "ktg")->AsInteger();
            // Rows without a cost type, such as those SetMunkaParams adds with -1, and rows whose
            // type no longer exists keep their values.
            if (ktg < 0 || !KtgDataLetezik(ktg))
                continue;
            // KtgData hands out the module's shared localKtg, so the row is finished with it
            // before the next type is requested.
            const QString f = KtgSorFrissites(k.get(), KtgData(ktg), APerdbIs);
            if (!f.isEmpty())
                figyelmeztetesek << f;
        }
    }
    tr.Commit();
    // The warnings wait until the rows are committed.
    for (const QString& f : figyelmeztetesek)
        frmTervixMsgDialog::TervixShowMessage(f);
}

void TGyekData::CheckTerheltAnyag(TDataSet* /*ATag*/, bool /*MennyisegCheck*/) {}

void TGyekData::DataModuleDestroy() { TervixNaplo::Naploz(QStringLiteral("Adatmodul felszabadítása.")); }

namespace GyekDataModule {

void TagTipComboClick(int AButtonIndex)
{
    if (AButtonIndex != 1)
        return;
    TTervixQuery* lista = GetGyekData()->TagTip;
    if (!lista->Active())
        lista->Open();
    // Reads the list's current row at the moment the editor calls it, not the row that was current
    // when the button was pressed.
    auto torolheto = [lista] { return TagtipTorolheto(Fd(lista, "kod")->AsInteger()); };
    if (TervixCommonTools::IsNyomda488()) {
        if (EditionsHooks.VQNXTagtipSzerkesztesProc)
            EditionsHooks.VQNXTagtipSzerkesztesProc(lista, torolheto);
    } else if (KalkSzerkesztoHooks.ListaTorzsSzerkesztesProc) {
        KalkSzerkesztoHooks.ListaTorzsSzerkesztesProc(lista, false, true, QString(), torolheto);
    }
}

bool TagtipTorolheto(int Kod)
{
    // The first test settles the low kods without asking the database.
    return Kod > 3
           && !DefaultPgConnection()->QueryValue(L("select exists (select 1 from tag where tipus = $1)"), {Kod}).toBool();
}

void TagTipGomb(TcxLookupComboBox* Combo)
{
    TervixComboTools::AddGlyphButton(Combo, QString(), L("ADDGLYPH"), true);
    // Replaces a click handler already set on the combo. It keeps a bare pointer to the combo,
    // which must therefore be alive whenever it runs.
    Combo->OnButtonClick = [Combo](QObject*, int Index) {
        if (Index != 1)
            return;
        TagTipComboClick(Index);
        // Closing and opening reads the list again, so that changes made in the editor show up in
        // the combo. A combo without a list source is left alone.
        if (TDataSet* l = Combo->ListSource() ? Combo->ListSource()->DataSet() : nullptr) {
            l->Close();
            l->Open();
        }
    };
}

}  // namespace GyekDataModule
