/*
 * Builds the cover sheet once, as a chain of report bands in the form's constructor, and runs that
 * same report again for one job bag after another. The print functions at the end fetch the kept
 * form, open FTaskaSQL for the wanted number, close StancSQL and then prepare the report. Texts
 * and conditions are lambdas that read the current row while the report runs, so the query has to
 * be open by then. What a handler changes on a label or band stays for the next job, so the
 * handlers set both states.
 */
#include "jobsheets/rtaskatolvenkkicsi.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "jobsheets/rmontirvazlatok.h"
#include "jobsheets/taskalapelemek.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "platform/report/qrelemek.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVariant>

using TaskaLapElemek::Bibor;
using TaskaLapElemek::Egesz;
using TaskaLapElemek::Ertek;
using TaskaLapElemek::FelhasznaloNev;
using TaskaLapElemek::Felirat;
using TaskaLapElemek::FscMegorzes;
using TaskaLapElemek::KozelFekete;
using TaskaLapElemek::Log;
using TaskaLapElemek::NyomtatvaSz;
using TaskaLapElemek::Sz;
using TaskaLapElemek::Szam;
using TaskaLapElemek::Zold;

namespace {

QString Lk(const char* s) { return QString::fromUtf8(s); }

// Full text width in report units. The bar code is centred in it by hand: (718 - 300) / 2 gives
// its left edge of 209.
constexpr double KiSzel = 718;
const char* const KicsiWebshop = "nyomdaweb.hu";

// Hangs a full-width banner under Szulo and returns it, so the caller can pass it on as the parent
// of the next one; the order of these calls is the order down the page. The text comes from fv at
// print time, while the colours given here are starting values that a handler may replace.
TQRBand* KicsiBanner(TQRBand* Szulo, const char* Nev, std::function<QString()> fv, const QColor& Hatter,
                     const QColor& Betu = Qt::white)
{
    TQRBand* b = Szulo->CreateChild();
    b->SetName(Lk(Nev));
    b->Height = 60;
    b->Color = Hatter;
    TQRLabel* l = Ertek(b, 0, 6, KiSzel, 48, std::move(fv), 30, true);
    l->Alignment = Qt::AlignHCenter;
    l->Font.Color = Betu;
    return b;
}

// A QPointer turns null by itself when the form is destroyed, so the accessor below cannot hand
// out a dangling pointer.
QPointer<TRTaskaTolvenkKicsiForm> g_KicsiForm;

}  // namespace

TRTaskaTolvenkKicsiForm::TRTaskaTolvenkKicsiForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(Lk("RTaskaTolvenkKicsiForm"));
    // The left join keeps a job bag that has no munka row, while the inner join drops one without
    // a partner; such a bag comes back empty and is reported as unknown.
    FTaskaSQL.reset(CreateTervixQuery(
        nullptr,
        Lk("select partner.company as partnernev, partner.tel, partner.x_aktiv, taska.*, munka.*, partner.taskamemo,"
           "partner.belsos, partner.tobbletinfo as partnertobblet, partner.elomemo as partelomemo, "
           "partner.nyommemo as partnyommemo, partner.kotmemo as partkotmemo, partner.alvmemo as partalvmemo, "
           "partner.szallmemo as partszallmemo, partner.ugyintezo from taska left join munka on "
           "munka.taska=taska.szam inner join partner on partner.code=taska.partner where taska.szam=:szam")));
    // Asks just whether some part of the job has a tool: one constant row is enough, so the search
    // stops at the first hit.
    StancSQL.reset(CreateTervixQuery(
        nullptr, Lk("select 1 from tagstanc inner join tag on tag.kod=tagstanc.tag inner join munka on munka.kod=tag.munka "
                    "where munka.taska=:szam limit 1")));
    TDataSet* T = FTaskaSQL.get();

    FReport = new TQuickRep(this);
    FReport->SetName(Lk("Report"));
    FReport->ReportTitle = Lk("Táska fejléc");
    FReport->Page.LeftMargin = FReport->Page.RightMargin = 10;
    FReport->Page.TopMargin = FReport->Page.BottomMargin = 10;
    FReport->SetDataSet(T);
    FReport->PrintIfEmpty = false;
    FReport->ChildBandsAlways = true;
    FReport->BeforePrint = [this, T](TQuickRep*, bool&) { bcTaskaszam->Text = Sz(T, "taskaszam"); };

    TQRBand* cim = FReport->CreateBand(rbTitle, Lk("QRBand1"));
    cim->Height = 330;
    FTaskaszam = Felirat(cim, 0, 24, KiSzel, 110, QString(), 64);
    FTaskaszam->SetName(Lk("lblTaskaszam"));
    FTaskaszam->Transparent = false;
    FTaskaszam->Color = KozelFekete;
    FTaskaszam->Font.Color = Qt::white;
    FTaskaszam->Alignment = Qt::AlignHCenter;
    bcTaskaszam = cim->Add<TQRBarcode>(Lk("bcTaskaszam"));
    bcTaskaszam->SetBounds(209, 142, 300, 90);
    bcTaskaszam->Symbology = 20;   // Code 128
    bcTaskaszam->ShowText = true;
    Ertek(cim, 0, 236, KiSzel, 20, [T] { return FelhasznaloNev(Egesz(T, "userkod")); }, 12)->Alignment = Qt::AlignHCenter;
    Felirat(cim, 0, 262, KiSzel, 18, Lk("MEGRENDELŐ"), 10);
    Ertek(cim, 0, 280, KiSzel, 46, [T] { return Sz(T, "partnernev"); }, 28, true);
    // A planned job 12345 prints as "12345?" in italics, and the next firm job must get its
    // upright type back. The bar code takes the plain number without the question mark.
    cim->BeforePrint = [this, T](TQRBand*, bool&) {
        FTaskaszam->Color = KozelFekete;
        FTaskaszam->Caption = Sz(T, "taskaszam") + (Log(T, "terv") ? Lk("?") : QString());
        FTaskaszam->Font.Bold = false;
        FTaskaszam->Font.Italic = Log(T, "terv");
    };

    TQRBand* munka = cim->CreateChild();
    munka->SetName(Lk("ChildBand1"));
    munka->Height = 110;
    Felirat(munka, 0, 4, KiSzel, 18, Lk("MUNKA CÍME"), 10);
    Ertek(munka, 0, 22, KiSzel, 84, [T] { return Sz(T, "cim"); }, 28, true)->WordWrap = true;

    TQRBand* surgos = KicsiBanner(munka, "ChildBand25", [T] {
        QString s = Log(T, "vip") ? Lk("FONTOS MUNKA!") : QString();
        if (Egesz(T, "utan") == 3)
            s = (s + Lk(" JAVÍTÁS!! Eredeti: ")).trimmed() + Sz(T, "utannyomas");
        return s;
    }, Qt::red);
    // The same two conditions as in the text above, so the banner does not come up without words.
    surgos->BeforePrint = [T](TQRBand*, bool& p) { p = Log(T, "vip") || Egesz(T, "utan") == 3; };
    TQRBand* fsc = KicsiBanner(surgos, "ChildBand10", [T] {
        if (Sz(T, "fsctipus") == Lk("PEFC"))
            return Lk("PEFC");
        return Sz(T, "fsctipus") == Lk("nem") ? Lk("FSC - ????") : Lk("FSC - ") + Sz(T, "fsctipus");
    }, Zold);
    // The colour is chosen again on each run, because the band still has the one of the job
    // before.
    fsc->BeforePrint = [T, fsc](TQRBand*, bool& p) {
        p = Log(T, "fsc");
        fsc->Color = Sz(T, "fsctipus") == Lk("PEFC") ? Bibor : Zold;
    };
    TQRBand* web = KicsiBanner(fsc, "ChildBand23", [] { return Lk(KicsiWebshop) + Lk(" munka"); }, Qt::white, Qt::black);
    web->BeforePrint = [T](TQRBand*, bool& p) { p = Log(T, "tirvalesk"); };
    TTervixQuery* S = StancSQL.get();
    TQRBand* stanc = KicsiBanner(web, "ChildBand17", [] { return Lk("!!! STANC LAKK KLISÉ !!!"); }, Qt::white, Qt::black);
    // The query runs when the report reaches this banner, with the number of the current job row.
    // S is a plain pointer: StancSQL stays the owner and must live as long as the report is used.
    stanc->BeforePrint = [T, S](TQRBand*, bool& p) {
        TervixQuery::ReopenByParam(S, Lk("szam"), Egesz(T, "szam"), false);
        p = !S->IsEmpty();
    };
    TQRBand* nyomtatva = stanc->CreateChild();
    nyomtatva->SetName(Lk("ChildBand2"));
    nyomtatva->Height = 24;
    Ertek(nyomtatva, 0, 4, KiSzel, 16, [] { return NyomtatvaSz(); }, 9)->SetName(Lk("Nyomtatva"));

    TQRBand* jel = FReport->CreateBand(rbChild, Lk("Oldaljelek"));
    jel->Height = 20;
    FReport->PageOverlay = jel;
    Ertek(jel, 0, 0, KiSzel, 18, [T] { return FscMegorzes(T); }, 9, true)->SetName(Lk("QRDBText87"));
    // a long customer or title prints smaller within its box
    QrElemek::Illeszkedok(FReport);
}

// Defaulted here because unique_ptr needs the full TTervixQuery type to delete the queries, and
// the header only declares its name.
TRTaskaTolvenkKicsiForm::~TRTaskaTolvenkKicsiForm() = default;

TRTaskaTolvenkKicsiForm* TaskaTolvenkKicsiForm()
{
    // The application object becomes the parent and deletes the form at its own end.
    if (!g_KicsiForm)
        g_KicsiForm = new TRTaskaTolvenkKicsiForm(QCoreApplication::instance());
    return g_KicsiForm;
}

bool TaskaTolvenkKicsiNyomtatas(int Szam, bool Nyomtatas)
{
    TRTaskaTolvenkKicsiForm* f = TaskaTolvenkKicsiForm();
    // Has to come before the report is prepared, since the report's BeforePrint already reads the
    // number for the bar code from this row.
    TervixQuery::ReopenByParam(f->FTaskaSQL.get(), Lk("szam"), Szam, true);
    if (f->FTaskaSQL->IsEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(Lk("Ismeretlen táskaszám!"));
        return false;
    }
    // Closed so that the tool banner opens it anew for this job instead of meeting the result of
    // the previous one.
    f->StancSQL->Close();
    // The form is kept: each print runs the report again for this job bag.
    f->Report()->Prepare();
    if (Nyomtatas)
        f->Report()->Print();
    else
        kxquickreptools::PreviewReportModal(f->Report());
    // True means that the job bag was found; a preview closed without printing returns true as
    // well.
    return true;
}

void TaskaBoritolapNyomtatas(int Szam, const QString&)
{
    using TervixNaplo::Naploz;
    TRTaskaTolvenkKicsiForm* f = TaskaTolvenkKicsiForm();
    Naploz(Lk("Kis táska riport: ") + f->objectName() + Lk(" ") + Lk(f->metaObject()->className()));
    Naploz(Lk("Jelenlegi bin: ") + QString::number(f->Report()->PrinterSettings.OutputBin));
    TervixQuery::ReopenByParam(f->FTaskaSQL.get(), Lk("szam"), Szam, true);
    if (f->FTaskaSQL->IsEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(Lk("Ismeretlen táskaszám!"));
        return;
    }
    f->StancSQL->Close();
    f->Report()->Prepare();
    // A false result ends the function, so the sketches are not offered then.
    if (!RMontirvazlatok::NyomtatasCelra(f->Report(), Lk("öntapadós"), Lk("Taska.Ontapados")))
        return;
    // The sketches are offered when a part of the job has one.
    const int munka = Egesz(f->FTaskaSQL.get(), "kod");
    // The database is asked first, and the && keeps the question from appearing for a job without
    // sketches.
    if (TervixQuery::SQLHasRows(Lk("select kod from tag where munka=:munka and montirvazlatkod>0"), {Lk("munka")},
                                {munka}) &&
        frmTervixMsgDialog::TervixQuestion(Lk("Nyomtat montírvázaltot is?")))
        MontirvazlatNyomtatas(Sz(f->FTaskaSQL.get(), "taskaszam"), false);
}
