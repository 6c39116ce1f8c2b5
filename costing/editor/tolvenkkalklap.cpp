/*
 * Builds and runs the costing sheet report of one job. Beallitas lays out the bands once and gives
 * them BeforePrint handlers; the values are fetched only while the report runs. A run opens the
 * job and its parts, has GyekData prepare the cost rows in TKtg, then prints or previews them
 * grouped by part. Elokeszites resets the running paper total and the error list, TagFejlec adds
 * to them with each part heading, and the summary band prints the result, so the bands depend on
 * being printed in that order.
 */
#include "costing/editor/tolvenkkalklap.h"

#include "costing/editor/kalklap.h"
#include "costing/editor/kalklapszovegek.h"
#include "costing/editor/meret.h"
#include "costing/editor/riportelemek.h"
#include "costing/engine/gyekdata_koltseglista.h"
#include "costing/engine/gyekdata_leirasok.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/report/quickrep.h"
#include "ui/guidatamodule.h"

#include <QGuiApplication>
#include "platform/core/utf8.h"

using KalkLap::Felirat;
using TervixCommonTools::CrossTrans;
using TervixUtils::EzresTagoltEgesz;

namespace {

using KalkLap::Szel;
using KalkLap::Sor;
// The shared form, created on demand by GetTolvenkKalkLapForm and deleted explicitly, as it has no
// parent.
TRTolvenkKalkLapForm* GTolvenk = nullptr;

}  // namespace

TRTolvenkKalkLapForm::TRTolvenkKalkLapForm(QObject* AOwner) : QObject(AOwner)
{
    // Has to come before Beallitas, which binds the report to GyekData->TKtg.
    GetGyekData();
    Kalkmunka = KalkLap::KalkMunkaQuery(this);
    // The order by kod matters: the first row decides whether the sheet is treated as an envelope
    // job.
    TagSQL = CreateTervixQuery(this, L("select * from tag where tag.munka=:munkakod order by kod"));
    Report = new TQuickRep(this);
    Report->SetName(L("Report"));
    Beallitas();
}

// Returns the heading of a cost group and, as a side effect, adds the part's paper weight to
// OsszPapir. It therefore has to run once per part and report run; a second call would count the
// paper twice.
QString TRTolvenkKalkLapForm::TagFejlec(int Tagkod)
{
    // These codes mark cost groups that are no parts: they get a fixed title, no lookup in TagSQL
    // and no paper weight.
    switch (Tagkod) {
    case KoltsegLista::TagEgyebMuvelet: return L("Egyéb művelet");
    case KoltsegLista::TagAnyag: return L("Anyag");
    case KoltsegLista::TagAlvallalkozo: return L("Alvallálkozók");
    default: break;
    }
    QString h;
    try {
        if (!TagSQL->Locate(L("kod"), Tagkod, {}))
            throw Exception(CrossTrans(L("A tag nem található.")));
        const auto f = [&](const char* n) { return TagSQL->FieldByName(L(n))->AsFloat(); };
        // With tipusnev "Belív" and oldal 16 the text starts "Belív: 16 old. ". It is kept in h
        // before the weight is computed, so a failing weight still leaves the description for the
        // error heading.
        h = TagSQL->FieldByName(L("tipusnev"))->AsString() + L(": ") + TagSQL->FieldByName(L("oldal"))->AsString()
            + L(" old. ") + GyekDataModule::GetTolvenkTagLeiras(TagSQL, Kalkmunka);
        const std::optional<double> kg =
            KalkLapSzoveg::TolvenkPapirKg(f("biv"), f("vagas"), f("papirx"), f("papiry"), f("papirsuly"));
        // No value means the weight could not be computed. The throw goes to the catch below, so
        // nothing is added to the total.
        if (!kg)
            throw Exception(CrossTrans(L("A tag vágásszáma 0, papírsúlya nem számolható.")));
        OsszPapir += *kg;
        return h + L("   ") + EzresTagoltEgesz(*kg) + L(" kg");
    } catch (const std::exception& e) {
        // The part's own text with its failure, never the previous part's heading.
        const QString hiba = QStringLiteral("%1. tag: %2").arg(Tagkod).arg(QString::fromUtf8(e.what()));
        // A failed part does not stop the report: its heading shows the error, and the entry in
        // FHibak makes the summary mark the paper total as incomplete.
        FHibak << hiba;
        TervixNaplo::NaplozHiba(hiba);
        return (h.isEmpty() ? QString() : h + L("   ")) + L("HIBA: ") + hiba;
    }
}

void TRTolvenkKalkLapForm::Elokeszites()
{
    // The form outlives a run, so the sum and the errors of the previous job must be cleared here.
    OsszPapir = 0;
    FHibak.clear();
    TDataSet* m = Kalkmunka;
    const KalkLap::TFejlec h = KalkLap::MunkaFejlec(m);
    FMegrendelo = h.Megrendelo;
    FMegrendeloTel = h.MegrendeloTel;
    FUgyintezo = h.Ugyintezo;
    FUgyintezoTel = h.UgyintezoTel;
    // The two branches differ in where the price and its unit come from: below 1 the values come
    // from the common job header, otherwise from the job's own fields.
    if (m->FieldByName(L("ajanlat"))->AsInteger() < 1) {
        FMunkacim = h.Cimsor;
        FKalkulalta = h.Kalkulalta;
        FKelt = h.Kelt;
        // Keeps what stands before the first slash of the unit: "Ft/ív" becomes "Ft/pld".
        FPenznem = h.Egyseg.section(L("/"), 0, 0) + L("/pld");
        FKiajanlott = h.Kiajanlott;
    } else {
        FMunkacim = h.Cimsor;
        FKalkulalta = GuiAdatmodul ? GuiAdatmodul->FelhasznaloNev(m->FieldByName(L("userkod"))->AsInteger()) : QString();
        FKelt = KalkLap::Datum(m->FieldByName(L("kelt")));
        FKiajanlott = m->FieldByName(L("kitotal"))->DisplayText();
        const QString kime = m->FieldByName(L("kime"))->AsString();
        // With dev "EUR" and kime "db" this gives "EUR/db"; with an empty kime no slash is added.
        FPenznem = m->FieldByName(L("dev"))->AsString() + (kime.isEmpty() ? QString() : L("/") + kime);
    }
    TagSQL->First();
    // Tests for a row first, as a job without parts has no field value to read; it then counts as
    // a product.
    FBoritek = !TagSQL->IsEmpty() && TagSQL->FieldByName(L("boritek"))->AsBoolean();
}

void TRTolvenkKalkLapForm::Beallitas()
{
    Report->ReportTitle = CrossTrans(L("Kalkulációs lap"));
    Report->PrintIfEmpty = false;
    Report->SetDataSet(GyekData->TKtg);
    // Runs before the bands are printed, so their handlers find the F fields already filled.
    Report->BeforePrint = [this](TQuickRep*, bool&) { Elokeszites(); };

    TQRBand* t = Report->CreateBand(rbTitle, L("Cim"));
    t->Height = 2 * Sor + 8;
    const QStringList c = {L("Megrendelő:"), L("Telefon:"), L("Ügyintéző:"), L("Telefon:")};
    const double cx[] = {0, 256, 376, 616};
    QList<TQRLabel*> e;
    for (int i = 0; i < 4; ++i) {
        // The framed label takes its longest caption ("Megrendelő:") inside its frame.
        RiportElemek::Keretes(Felirat(t, cx[i], 2, 72, CrossTrans(c[i])));
        e << Felirat(t, cx[i] + 74, 2, i % 2 ? 30 : 164, QString());
    }
    e[3]->Width = 92;
    RiportElemek::Keretes(Felirat(t, 0, 4 + Sor, 66, CrossTrans(L("Munkacím:"))));
    TQRLabel* munkacim = Felirat(t, 68, 4 + Sor, 374, QString(), true);
    RiportElemek::Keretes(Felirat(t, 446, 4 + Sor, 66, CrossTrans(L("Kalkulálta:"))));
    TQRLabel* kalk = Felirat(t, 514, 4 + Sor, 106, QString());
    RiportElemek::Keretes(Felirat(t, 622, 4 + Sor, 36, CrossTrans(L("Kelt:"))));
    TQRLabel* kelt = Felirat(t, 660, 4 + Sor, 58, QString());
    // The handlers run long after Beallitas has returned, so they capture the label pointers by
    // value; a reference to a local would dangle.
    t->BeforePrint = [=, this](TQRBand*, bool&) {
        e[0]->Caption = FMegrendelo;
        e[1]->Caption = FMegrendeloTel;
        e[2]->Caption = FUgyintezo;
        e[3]->Caption = FUgyintezoTel;
        munkacim->Caption = FMunkacim;
        kalk->Caption = FKalkulalta;
        kelt->Caption = FKelt;
    };

    // Job line: "Terjedelem:" for products, "Szín:" for envelopes.
    TQRBand* j = t->CreateChild();
    j->Height = Sor + 4;
    Felirat(j, 0, 2, 75, CrossTrans(L("Példányszám:")));
    TQRLabel* pld = Felirat(j, 75, 2, 80, QString(), true);
    Felirat(j, 160, 2, 40, CrossTrans(L("Méret:")));
    TQRLabel* meret = Felirat(j, 200, 2, 250, QString(), true);
    TQRLabel* harmadikF = Felirat(j, 455, 2, 70, QString());
    TQRLabel* harmadik = Felirat(j, 525, 2, 60, QString(), true);
    Felirat(j, 590, 2, 65, CrossTrans(L("Jóváhagyta:")));
    TQRLabel* jova = Felirat(j, 655, 2, 63, QString());
    j->BeforePrint = [=, this](TQRBand*, bool&) {
        TDataSet* m = Kalkmunka;
        const auto f = [&](const char* n) { return m->FieldByName(L(n))->AsFloat(); };
        pld->Caption = m->FieldByName(L("pld"))->DisplayText();
        QString s = FloatToStr(f("meretx")) + L(" × ") + FloatToStr(f("merety"));
        // A depth below 1 counts as flat: 210, 297 and 0 give "210 × 297 mm " and the size's name,
        // while a depth of 20 gives "210 × 297 × 20 mm".
        if (f("meretz") < 1)
            s += L(" mm ") + Meret::GetMeretNev(f("meretx"), f("merety"));
        else
            s += L(" × ") + FloatToStr(f("meretz")) + L(" mm");
        meret->Caption = s;
        if (FBoritek) {
            harmadikF->Caption = CrossTrans(L("Szín:"));
            // The cursor of TagSQL is shared with TagFejlec, whose Locate moves it, so the first
            // part is selected again before its colours are read.
            TagSQL->First();
            const auto i = [&](const char* n) { return TagSQL->FieldByName(L(n))->AsInteger(); };
            // Sums two fields per side: szin1 4 and szin12 1 with nothing in szin2 and szin22 give
            // "5+0".
            harmadik->Caption = QString::number(i("szin1") + i("szin12")) + L("+") + QString::number(i("szin2") + i("szin22"));
        } else {
            harmadikF->Caption = CrossTrans(L("Terjedelem:"));
            harmadik->Caption = m->FieldByName(L("oldal"))->AsString();
        }
        // The name needs both the approval and the GUI data module; otherwise a dash is printed.
        jova->Caption = m->FieldByName(L("ok"))->AsBoolean() && GuiAdatmodul
                            ? GuiAdatmodul->FelhasznaloNev(m->FieldByName(L("jovahagyta"))->AsInteger())
                            : L("-");
    };
    // Notes to announce and the description.
    const auto memo = [&](TQRBand* b, const char* cim, const char* mezo) {
        Felirat(b, 0, 2, 70, CrossTrans(L(cim)));
        TQRLabel* m = Felirat(b, 72, 2, Szel - 72, QString());
        m->AutoStretch = m->WordWrap = true;
        b->Height = Sor + 4;
        // Setting p to false leaves out the band when the note is empty. The captured mezo may be
        // a bare pointer because the callers pass string literals, which live as long as the
        // program.
        b->BeforePrint = [this, m, mezo](TQRBand*, bool& p) {
            m->Caption = Kalkmunka->FieldByName(L(mezo))->AsString();
            p = !m->Caption.isEmpty();
        };
    };
    memo(j->CreateChild(), "Bemondani:", "memo1");
    // Hung on the first note's band rather than on j, so that the description follows the
    // announcements.
    memo(j->ChildBand()->CreateChild(), "Leírás:", "memo3");

    TQRGroup* g = Report->CreateGroup(L("TagFejlec"));
    // A heading is printed whenever the tag value changes, so the rows of one part must stand
    // together in TKtg. If a part came up again later, its heading and its paper weight would be
    // repeated.
    g->Expression = L("tag");
    g->Height = Sor + 4;
    TQRLabel* fej = Felirat(g, 0, 3, Szel, QString(), true);
    fej->AutoStretch = fej->WordWrap = true;
    g->BeforePrint = [this, fej](TQRBand*, bool&) {
        fej->Caption = TagFejlec(GyekData->TKtg->FieldByName(L("tag"))->AsInteger());
    };

    TQRBand* d = Report->CreateBand(rbDetail, L("KtgSor"));
    d->Height = Sor;
    TQRLabel* nev = Felirat(d, 0, 0, 400, QString());
    nev->AutoStretch = nev->WordWrap = true;
    TQRLabel* menny = Felirat(d, 405, 0, 100, QString(), false, true);
    TQRLabel* ar = Felirat(d, 510, 0, 100, QString(), false, true);
    TQRLabel* total = Felirat(d, 615, 0, 103, QString(), true, true);
    d->BeforePrint = [=](TQRBand*, bool&) {
        TDataSet* k = GyekData->TKtg;
        nev->Caption = k->FieldByName(L("NEV"))->AsString();
        menny->Caption = k->FieldByName(L("MENNYISEG"))->DisplayText();
        ar->Caption = k->FieldByName(L("AR"))->DisplayText();
        total->Caption = k->FieldByName(L("TOTAL"))->DisplayText();
    };

    TQRBand* s = Report->CreateBand(rbSummary, L("Osszegzes"));
    s->Height = 5 * Sor + 8;
    TQRLabel* tot = Felirat(s, 0, 6, 200, QString(), true);
    TQRLabel* suly = Felirat(s, 0, 6 + Sor, 400, QString());
    TQRLabel* papir = Felirat(s, 0, 6 + 2 * Sor, 400, QString());
    TQRLabel* vast = Felirat(s, 0, 6 + 3 * Sor, 400, QString());
    TQRLabel* ki = Felirat(s, 0, 6 + 4 * Sor, 500, QString(), true);
    ki->Font.Underline = true;
    TQRLabel* belso = Felirat(s, 0, 6 + 5 * Sor, Szel, QString());
    belso->AutoStretch = belso->WordWrap = true;
    s->BeforePrint = [=, this](TQRBand*, bool&) {
        TDataSet* m = Kalkmunka;
        const auto dt = [&](const char* n) { return m->FieldByName(L(n))->DisplayText(); };
        tot->Caption = dt("total") + L(" = ") + dt("ear") + L(" Ft/pld");
        suly->Caption = CrossTrans(L("Nettó összes terméksúly:")) + L(" ") + dt("suly") + L(" kg");
        // The total is complete only here, after the headings have been printed. "hiányos" is
        // added when at least one part failed and is missing from the sum.
        papir->Caption = CrossTrans(L("Összes papír:")) + L(" ") + EzresTagoltEgesz(OsszPapir) + L(" kg")
                         + (FHibak.isEmpty() ? QString() : L(" (") + CrossTrans(L("hiányos")) + L(")"));
        vast->Caption = CrossTrans(L("Becsült termékvastagság:")) + L(" ") + dt("vastagsag") + L(" mm");
        // The question marks stand before the price as long as the job's ok field is false.
        ki->Caption = CrossTrans(L("Kiajánlott ár:")) + L(" ") + (m->FieldByName(L("ok"))->AsBoolean() ? QString() : L("???? "))
                      + FKiajanlott + L(" ") + FPenznem;
        belso->Enabled = !m->FieldByName(L("memo2"))->IsNull();
        belso->Caption = CrossTrans(L("Belső info:")) + L(" ") + m->FieldByName(L("memo2"))->AsString();
        // The internal note sits below the five fixed lines, so the band needs a sixth line when
        // it is shown. The height is set on each run, because the previous job may have had a
        // different one.
        s->Height = (belso->Enabled ? 6 * Sor : 5 * Sor) + 8;
    };
}

namespace RTolvenkKalkLap {

TRTolvenkKalkLapForm* GetTolvenkKalkLapForm()
{
    if (!GTolvenk)
        GTolvenk = new TRTolvenkKalkLapForm(nullptr);
    return GTolvenk;
}

void TolvenkKalkLapFelszabaditas()
{
    delete GTolvenk;
    // Cleared so that a later request creates a new form instead of using the deleted one.
    GTolvenk = nullptr;
}

void TolvenkKalkLapNyomtatas(int Munkakod, bool Nyomtat)
{
    TRTolvenkKalkLapForm* f = GetTolvenkKalkLapForm();
    bool homokora = false;
    // Declared before the try block, so it runs on success and after a caught error alike, and the
    // queries do not stay open on the job.
    const TRestoreGuard vege([&] {
        f->Kalkmunka->Close();
        f->TagSQL->Close();
        // Qt stacks override cursors; restoring without having set one could remove a cursor set
        // by a caller.
        if (homokora)
            QGuiApplication::restoreOverrideCursor();
    });
    try {
        f->FMunkakod = Munkakod;
        TervixQuery::ReopenByParam(f->Kalkmunka, L("kod"), Munkakod, true);
        TervixQuery::ReopenByParam(f->TagSQL, L("munkakod"), Munkakod, true);
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            homokora = true;
        }
        // Needs the job query open, and must come before the report starts, since TKtg is the
        // dataset it walks through.
        GyekData->PrepareTKtg(f->Kalkmunka);
        if (Nyomtat)
            KalkLap::Nyomtatas(f->Report);
        else
            KalkLap::Megtekintes(f->Report);
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixShowMessage(QString::fromUtf8(e.what()));
    }
}

}  // namespace RTolvenkKalkLap
