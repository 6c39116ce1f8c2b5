/*
 * Lays out the costing sheet of a calculation and prints, previews or exports it. The constructor
 * builds every band once with mostly empty labels; their BeforePrint handlers fill them at print
 * time from the calculation row in Kalkmunka, the header data in FFejlec and the shared cost list
 * GyekData->TKtg. Each run of the report starts with Elokeszites, which opens the part query,
 * prices the calculation and switches optional lists on or off, and ends with Zaras.
 * KalkulaciosLapNyomtatas is the entry point: it calls Megnyitas with the calculation's code
 * first, then handles either the single sheet or a kit with one sheet per component.
 */
#include "costing/editor/kalklap.h"

#include "costing/editor/kalklapszovegek.h"
#include "costing/editor/tolvenkkalklap.h"
#include "costing/engine/gyekdata_koltseglista.h"
#include "costing/engine/gyekdata_leirasok.h"
#include "costing/engine/gyekdata_munkacalc.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/techobjektum.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/naplokoteg.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/datetime.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/gui/forms.h"
#include "platform/report/qrelemek.h"
#include "platform/report/qrexport.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "ui/guidatamodule.h"

#include <QGuiApplication>
#include <QHash>

#include <functional>
#include "platform/core/utf8.h"

using TervixCommonTools::CrossTrans;
using TervixCommonTools::Nyomda;
using TervixNaplo::Naploz;
using TervixUtils::EzresTagoltEgesz;
using TervixUtils::SzamFormazas;

namespace {

using KalkLap::Szel;
using KalkLap::Sor;

// Created on first use by GetKalkLapForm and deleted by KalkLapFelszabaditas, which also resets it
// to null so that the next call can build a new one.
TRKalkLapForm* GKalkLap = nullptr;

// A list printed once after the cost lines: over the data set, or once without one.
TQRSubDetail* Zaro(TQuickRep* Report, const char* Nev, TDataSet* DataSet = nullptr)
{
    TQRSubDetail* b = Report->CreateSubDetail(QString::fromUtf8(Nev));
    b->Closing = true;
    if (DataSet)
        b->SetDataSet(DataSet);
    else
        b->PrintCount = 1;
    return b;
}

// A column the data set lacks reads as 0, so conditions such as "differs from 0" also hide rows
// whose column does not exist. Dt does the same for text with an empty string.
double F(TDataSet* d, const char* n)
{
    TField* f = d->FindField(L(n));
    return f ? f->AsFloat() : 0;
}
QString Dt(TDataSet* d, const char* n)
{
    TField* f = d->FindField(L(n));
    return f ? f->DisplayText() : QString();
}

// Rows of a band laid out again before each print: a hidden row takes no space.
class TSorok {
public:
    explicit TSorok(TQRBand* Band) : FBand(Band) {}
    // A new row; its labels are added with Cimke.
    void Uj(std::function<bool()> Feltetel = {})
    {
        // An empty Feltetel means the row is always shown.
        FSorok.push_back({std::move(Feltetel), {}});
    }
    // Adds to the row opened last, so Uj must have been called at least once. The label starts at
    // height 0 because Elrendezes sets its real position before each print.
    TQRLabel* Cimke(double X, double W, const QString& Szoveg = QString(), bool Felkover = false, bool Jobbra = false)
    {
        TQRLabel* l = KalkLap::Felirat(FBand, X, 0, W, Szoveg, Felkover, Jobbra);
        FSorok.back().Cimkek.append(l);
        return l;
    }
    // A label its filler hides stays hidden in a shown row.
    void Sajat(TQRLabel* Cimke, bool Lathato) { FSajat[Cimke] = Lathato; }
    void Elrendezes()
    {
        // Only shown rows advance y. With three rows and the middle one hidden, the tops are 0,
        // Sor and Sor, and the band becomes 2 * Sor high. A label prints when its row is shown and
        // its own flag from Sajat is not false; a label without a flag counts as shown.
        double y = 0;
        for (const TSor& s : FSorok) {
            const bool lathato = !s.Feltetel || s.Feltetel();
            for (TQRLabel* l : s.Cimkek) {
                l->Enabled = lathato && FSajat.value(l, true);
                l->Top = y;
            }
            if (lathato)
                y += Sor;
        }
        FBand->Height = y;
    }

private:
    struct TSor {
        std::function<bool()> Feltetel;
        QList<TQRLabel*> Cimkek;
    };
    TQRBand* FBand;
    std::vector<TSor> FSorok;
    QHash<const TQRLabel*, bool> FSajat;
};

}  // namespace

namespace KalkLap {

TQRLabel* Felirat(TQRBand* Band, double X, double Y, double W, const QString& Szoveg, bool Felkover, bool Jobbra)
{
    return QrElemek::Felirat(Band, Szoveg, QRectF(X, Y, W, Sor),
                             {.Pont = 8, .Felkover = Felkover, .Igazitas = Jobbra ? Qt::AlignRight : Qt::AlignLeft});
}

TTervixQuery* KalkMunkaQuery(QObject* Owner)
{
    TTervixQuery* q = CreateTervixQuery(Owner, L("select * from munka where kod=:kod"));
    q->setObjectName(L("Kalkmunka"));
    GyekDataModule::AddMunkaOszlopokEsMezok(q, q);
    return q;
}

void Nyomtatas(TQuickRep* Report)
{
    // The report object is reused for different calculations. If an earlier preview or export left
    // it prepared, it is prepared again, so the printed pages belong to the row that is open now.
    if (Report->State() == qrPrepared)
        Report->Prepare();
    Report->Print();
}

void Megtekintes(TQuickRep* Report)
{
    // The report is prepared before the log is flushed, so the steps logged during preparation are
    // written too. PreviewModal blocks until the window closes, and batched lines would otherwise
    // wait that long.
    Report->Prepare();
    // The log shows what the preview waits on.
    TervixNaplo::TNaploKoteg::Kiiras();
    Report->PreviewModal();
}

QString Datum(TField* Mezo)
{
    return Mezo->IsNull() ? QString() : FormatDateTime(L("yyyy.mm.dd."), Mezo->AsDateTime());
}

// Collects the header from the job bag if the calculation has one, otherwise from its offer. A
// calculation with neither, or whose record is not found, gets a header with its default values,
// so the sheet can still print.
TFejlec MunkaFejlec(TDataSet* m)
{
    TFejlec h;
    const int ajanlat = m->FieldByName(L("ajanlat"))->AsInteger();
    const int taska = m->FieldByName(L("taska"))->AsInteger();
    // Both queries below use this column list, so both must join the partner table as p and the
    // contact table as n. The left joins keep the record when the partner or the contact is
    // missing.
    const QString partner = L(" p.company, p.tel, p.belsos, p.ugyintezo, p.lfed, p.fed, p.fedanyag, p.fedalv,"
                              " n.nev as kontakt, n.tel as kontakttel ");
    std::unique_ptr<TTervixQuery> q;
    if (taska > 0) {
        q.reset(CreateTervixQuery(nullptr, L("select t.taskaszam, t.cim, t.partner, t.userkod, t.kelt, t.dev,"
                                             " t.tas_szamlaegyseg, t.ear, t.rendszam, t.egyszerumod,") + partner
                                               + L("from taska t left join partner p on p.code=t.partner"
                                                   " left join nev n on n.kod=t.nev where t.szam=:szam")));
        q->ParamByName(L("szam"))->SetAsInteger(taska);
    } else if (ajanlat > 0) {
        q.reset(CreateTervixQuery(nullptr, L("select a.szam, a.cim, a.partner, a.userkod, a.kelt, a.rendszam, a.egyszerumod,")
                                               + partner
                                               + L("from ajanlat a left join partner p on p.code=a.partner"
                                                   " left join nev n on n.kod=a.nev where a.szam=:szam")));
        q->ParamByName(L("szam"))->SetAsInteger(ajanlat);
    } else {
        return h;
    }
    q->Open();
    if (q->IsEmpty())
        return h;
    const auto s = [&](const char* n) { return q->FieldByName(L(n))->AsString(); };
    // User names are looked up through the GUI module; when that does not exist the names stay
    // empty.
    const auto nev = [&](const char* n) {
        return GuiAdatmodul ? GuiAdatmodul->FelhasznaloNev(q->FieldByName(L(n))->AsInteger()) : QString();
    };
    h.Megrendelo = s("company");
    h.MegrendeloTel = s("tel");
    h.Belso = nev("belsos");
    h.Kapcsolattarto = nev("ugyintezo");
    h.Ugyintezo = s("kontakt");
    h.UgyintezoTel = s("kontakttel");
    h.Kalkulalta = nev("userkod");
    h.Kelt = KalkLap::Datum(q->FieldByName(L("kelt")));
    // -1 stands for "no partner". The partner's own margins count only for a partner code of at
    // least 1 that also has the lfed flag set; otherwise SajatMargo is false even though Fed,
    // FedAnyag and FedAlv are filled.
    h.Partner = q->FieldByName(L("partner"))->IsNull() ? -1 : q->FieldByName(L("partner"))->AsInteger();
    h.SajatMargo = h.Partner >= 1 && q->FieldByName(L("lfed"))->AsBoolean();
    h.Fed = q->FieldByName(L("fed"))->AsFloat();
    h.FedAnyag = q->FieldByName(L("fedanyag"))->AsFloat();
    h.FedAlv = q->FieldByName(L("fedalv"))->AsFloat();
    h.Egyszerumod = q->FieldByName(L("egyszerumod"))->AsBoolean();
    const QString rendszam = s("rendszam");
    h.Rendszam = rendszam.isEmpty() ? QString() : CrossTrans(L("Rendelési szám:")) + L(" ") + rendszam;
    // The title, unit and offered price come from the job bag when there is one. For an offer, the
    // title joins both records: offer 1234, version 2, titled "A" with a calculation titled "B"
    // gives "1234/2 A - B", and unit and price come from the calculation row.
    if (taska > 0) {
        h.Taskaszam = s("taskaszam");
        h.Cimsor = h.Taskaszam + L(" ") + s("cim");
        h.Egyseg = s("dev") + L("/") + s("tas_szamlaegyseg");
        h.Kiajanlott = q->FieldByName(L("ear"))->DisplayText();
    } else {
        h.Cimsor = s("szam") + L("/") + m->FieldByName(L("verzio"))->AsString() + L(" ") + s("cim") + L(" - ")
                   + m->FieldByName(L("cim"))->AsString();
        h.Egyseg = m->FieldByName(L("dev"))->AsString() + L("/") + m->FieldByName(L("kime"))->AsString();
        h.Kiajanlott = m->FieldByName(L("kitotal"))->DisplayText();
    }
    return h;
}

}  // namespace KalkLap

using KalkLap::Felirat;

TRKalkLapForm::TRKalkLapForm(QObject* AOwner, bool Komponens) : QObject(AOwner), FKomponens(Komponens)
{
    // Must come first: Beallitas binds the report to GyekData->TKtg, so the global has to exist by
    // then.
    GetGyekData();
    Kalkmunka = KalkLap::KalkMunkaQuery(this);
    // The order matters beyond looks: the first row is the part whose ordered quantity the job
    // line prints for a simple-mode flexo job, and the waste list walks the parts in this order.
    TagSQL = CreateTervixQuery(this, TervixCommonTools::IsNyomda488()
                                         ? L("select * from tag where tag.munka=:munkakod order by tag_masterkod,"
                                             " tag_sorrend desc, tag.kod")
                                         : L("select * from tag where tag.munka=:munkakod order by kod"));
    // Raw sheets rounded up and every part kept, with or without a machine.
    AnyagSQL = CreateTervixQuery(
        this, L("select papirnev, cast(papirx as float) papirx, cast(papiry as float) papiry,"
                " cast(papirsuly as float) as papirsuly,"
                " cast(sum(coalesce(ceil(biv::float / nullif(vagas, 0)), 0)) as float) as nyersiv, szi,"
                " cast(sum(panyag) as float) as panyag, tag.minimumanyag, tag.techkod from tag"
                " where tag.munka = :szam group by papirnev, papirx, papiry, papirsuly, szi, minimumanyag,"
                " tag.techkod order by papirnev, papirx, papiry"));
    // Splits each part's paper into the fixed beighoz sheets and the rest. For a 700 x 1000 mm
    // sheet of 100 g/m2 with beighoz 200 and biv 1200, one sheet weighs 0.7 * 1 * 0.1 = 0.07 kg,
    // so fixkg is 14, valtozokg 70 and valtozoiv 1000. Here nyersiv counts only the fixed sheets:
    // with vagas 2 it is 100.
    PelmosFixKg = CreateTervixQuery(
        this, L("select tag.kod, tag.tipus, papirnev, cast(papirx as float) papirx,"
                " cast(papiry as float) papiry, cast(papirsuly as float) as papirsuly,"
                " cast(coalesce(ceil(beighoz::float / nullif(vagas, 0)), 0) as float) as nyersiv,"
                " cast((papirx/1000)*(papiry/1000)*(papirsuly/1000)*beighoz as float) as fixkg,"
                " cast((papirx/1000)*(papiry/1000)*(papirsuly/1000)*(biv-beighoz) as float) as valtozokg,"
                " cast((biv-beighoz) as float) as valtozoiv from tag where tag.munka = :munkakod order by tag.kod"));
    Report = new TQuickRep(this);
    Report->SetName(L("Report"));
    Beallitas();
}

TRKalkLapForm::~TRKalkLapForm() = default;

// Mf gives the number and Md the formatted text of a field of the calculation row; a missing
// column gives 0 or an empty text.
double TRKalkLapForm::Mf(const char* Nev) const { return F(Kalkmunka, Nev); }
QString TRKalkLapForm::Md(const char* Nev) const { return Dt(Kalkmunka, Nev); }

void TRKalkLapForm::Megnyitas(int Munkakod)
{
    // The code is remembered so that Elokeszites can check, and if needed reopen, the row when the
    // report is actually run.
    FMunkakod = Munkakod;
    TervixQuery::ReopenByParam(Kalkmunka, L("kod"), Munkakod, true);
}

void TRKalkLapForm::Beallitas()
{
    Report->ReportTitle = CrossTrans(L("Kalkulációs lap"));
    Report->Page.Orientation = poPortrait;
    // A calculation without cost lines still gets its title, totals and notes.
    Report->PrintIfEmpty = true;
    Report->SetDataSet(GyekData->TKtg);
    // Runs for every preparation of the report, so a sheet that is printed again is priced again
    // from the current data.
    Report->BeforePrint = [this](TQuickRep*, bool&) { Elokeszites(); };
    Report->AfterPrint = [this](TQuickRep*) { Zaras(); };

    // Page header from the second page on.
    TQRBand* ph = Report->CreateBand(rbPageHeader, L("OldalFejlec"));
    ph->Height = Sor + 2;
    // The first page has its column headings from the Oszlopfejlec band under the title, so
    // repeating them here would print them twice.
    ph->BeforePrint = [this](TQRBand*, bool& p) { p = Report->PageNumber() > 1; };
    Felirat(ph, 0, 0, 330, CrossTrans(L("Művelet/tétel")), true);
    Felirat(ph, 335, 0, 95, CrossTrans(L("Mennyiség")), true, true);
    Felirat(ph, 475, 0, 85, CrossTrans(L("Egységár")), true, true);
    Felirat(ph, 565, 0, 75, CrossTrans(L("Érték")), true, true);
    Felirat(ph, 645, 0, 73, CrossTrans(L("Db. ár")), true, true);

    FejlecSav();
    KtgSavok();
    OsszesitoSavok();
    JegyzetSavok();
    StatisztikaSavok();

    TQRBand* sum = Report->CreateBand(rbSummary, L("Osszegzes"));
    sum->Height = Sor + 4;
    TQRLabel* kelt = Felirat(sum, 0, 4, 300, QString());
    sum->BeforePrint = [this, kelt](TQRBand*, bool&) {
        kelt->Caption = CrossTrans(L("Létrehozva:")) + L(" ") + Md("kelt");
    };

    TQRBand* pf = Report->CreateBand(rbPageFooter, L("Lablec"));
    pf->Height = Sor + 2;
    // The application title and the installation's name are copied into the handler once, when the
    // form is built, whereas the time and the page number are read for each footer.
    const QString beallitas = Application()->Title() + L(" - ") + Nyomda.nev + L(" - ");
    TQRLabel* bal = Felirat(pf, 0, 2, 420, QString());
    TQRLabel* jobb = Felirat(pf, 420, 2, Szel - 420, QString(), false, true);
    pf->BeforePrint = [this, bal, jobb, beallitas](TQRBand*, bool&) {
        bal->Caption = beallitas + FormatDateTime(L("yyyy.mm.dd. hh:nn"), Now());
        jobb->Caption = KalkLapSzoveg::Lablec(Report->PageNumber(), FFejlec.Taskaszam,
                                              Kalkmunka->FieldByName(L("ajanlat"))->AsInteger(),
                                              Kalkmunka->FieldByName(L("verzio"))->AsInteger());
    };
}

void TRKalkLapForm::FejlecSav()
{
    // The profile is read while the bands are built, so captions and visibility that depend on it
    // stay fixed for the life of the form, not just for one print.
    const TNyomdaProfil profil = TNyomdaProfil::Aktualis();
    TQRBand* t = Report->CreateBand(rbTitle, L("Cim"));
    t->Height = 4 * Sor + 6;
    auto* cim = Felirat(t, 0, 0, Szel, Report->ReportTitle, true);
    cim->Font.PointSize = 12;
    cim->Height = 22;
    const QStringList c1 = {CrossTrans(L("Megrendelő:")), CrossTrans(L("Kapcsolattartó:")), CrossTrans(L("Belső:"))};
    QList<TQRLabel*> e1;
    // Three caption and value pairs, 240 apart: an 88 wide caption, then a 150 wide value. The
    // last value ends at 480 + 88 + 150 = 718, the same right edge as the last cost column, 645 +
    // 73.
    for (int i = 0; i < 3; ++i) {
        Felirat(t, i * 240, 24, 88, c1[i]);
        e1 << Felirat(t, i * 240 + 88, 24, 150, QString(), true);
    }
    auto* munkacimF = Felirat(t, 0, 24 + Sor, 80, CrossTrans(L("Munkacím:")));
    auto* munkacim = Felirat(t, 80, 24 + Sor, 390, QString(), true);
    Felirat(t, 480, 24 + Sor, 70, CrossTrans(L("Kalkulálta:")));
    auto* kalk = Felirat(t, 550, 24 + Sor, 168, QString());
    Felirat(t, 480, 24 + 2 * Sor, 70, CrossTrans(L("Kelt:")));
    auto* kelt = Felirat(t, 550, 24 + 2 * Sor, 168, QString());
    Q_UNUSED(munkacimF);
    // a long customer, contact or title prints smaller within its box
    QrElemek::Illeszkedok(t);

    // Job line with the column headings.
    TQRBand* j = t->CreateChild();
    // The job line is a child of the title band and the column headings are a child of the job
    // line, so the three print one after the other in that order and a stretched line pushes the
    // headings down.
    j->SetName(L("MunkaSor"));
    j->Height = Sor + 2;
    const bool csomagolo = profil.Csomagolo();
    Felirat(j, 0, 0, 75, csomagolo ? CrossTrans(L("Mennyiség")) : CrossTrans(L("Példányszám:")));
    auto* pld = Felirat(j, 75, 0, 90, QString(), true);
    Felirat(j, 170, 0, 75, profil.Technologia(38) ? CrossTrans(L("Kész méret:")) : CrossTrans(L("Vágott méret:")));
    auto* meret = Felirat(j, 245, 0, 120, QString(), true);
    // the value a few pixels after its caption's end
    Felirat(j, 368, 0, 64, TervixCommonTools::TerjedelemFelirat + L(":"));
    auto* oldal = Felirat(j, 434, 0, 128, QString(), true);
    Felirat(j, 565, 0, 60, TervixCommonTools::KoteszetFelirat + L(":"));
    auto* kot = Felirat(j, 625, 0, 93, QString(), true);
    // Long texts wrap and stretch the line; the headings follow below it.
    for (TQRLabel* l : {meret, oldal, kot}) {
        l->AutoStretch = true;
        l->WordWrap = true;
    }
    TQRBand* h = j->CreateChild();
    h->SetName(L("Oszlopfejlec"));
    h->Height = Sor + 4;
    // The last column shows a norm or a piece price. It is kept if the installation uses norms or
    // the setting asks for piece prices, and its heading is disabled otherwise.
    const bool norma = profil.KalkLapNorma();
    const bool dbar = norma || GyekDataModule::AdmParam.kalklapondarabar;
    Felirat(h, 0, 2, 330, CrossTrans(L("Művelet/tétel")), true);
    Felirat(h, 335, 2, 95, CrossTrans(L("Mennyiség")), true, true);
    Felirat(h, 475, 2, 85, CrossTrans(L("Egységár")), true, true);
    Felirat(h, 565, 2, 75, CrossTrans(L("Érték")), true, true);
    Felirat(h, 645, 2, 73, norma ? CrossTrans(L("Norma")) : CrossTrans(L("Db. ár")), true, true)->Enabled = dbar;

    t->BeforePrint = [=, this](TQRBand*, bool&) {
        // In a component's sheet all the title's labels are switched off first and then the job
        // title's caption and value are switched on again, moved to the top of a band reduced to
        // one line. In the opposite order the loop would hide those two as well. The caption then
        // comes from the component's own cim, since customer and contact already stand on the main
        // sheet.
        for (TQRLabel* l : t->findChildren<TQRLabel*>())
            l->Enabled = !FKomponens;
        munkacimF->Enabled = munkacim->Enabled = true;
        if (FKomponens) {
            munkacimF->Top = munkacim->Top = 0;
            t->Height = Sor + 2;
            munkacim->Caption = Kalkmunka->FieldByName(L("cim"))->AsString();
            return;
        }
        e1[0]->Caption = FFejlec.Megrendelo;
        e1[1]->Caption = FFejlec.Kapcsolattarto;
        e1[2]->Caption = FFejlec.Belso;
        munkacim->Caption = FFejlec.Cimsor;
        kalk->Caption = FFejlec.Kalkulalta;
        kelt->Caption = FFejlec.Kelt;
    };
    j->BeforePrint = [=, this](TQRBand*, bool&) {
        pld->Caption = Md("pld") + (Kalkmunka->FieldByName(L("mun_me_tipus"))->AsInteger() == 3 ? L(" m2") : QString());
        // A simple-mode flexo job prints its first part's ordered quantity.
        if (FFejlec.Egyszerumod && TagSQL->Active() && !TagSQL->IsEmpty()) {
            // This moves the part query's cursor. The part headers are not affected, because
            // TagFejlec finds its own row with Locate.
            TagSQL->First();
            const int tk = TagSQL->FieldByName(L("techkod"))->AsInteger();
            if (tk == 40 || tk == 46)
                pld->Caption = KalkLapSzoveg::RendeltMennyiseg(TagSQL->FieldByName(L("rendelt"))->AsFloat(),
                                                               TagSQL->FieldByName(L("rendelesme"))->AsInteger());
        }
        // For 210 by 297 this starts as "210 × 297"; the third dimension follows only in
        // installations with MeretZ, then the product parameters if a product type is set, and the
        // unit comes last.
        QString m = FloatToStr(Mf("meretx")) + L(" × ") + FloatToStr(Mf("merety"));
        if (Nyomda.MeretZ)
            m += L(" × ") + FloatToStr(Mf("meretz"));
        if (Kalkmunka->FieldByName(L("mun_termektipus"))->AsInteger() > 0)
            m += L(" ") + GyekDataModule::GetFlexoTermekparameterek(Kalkmunka, true, GyekDataModule::TermekTipusLista());
        meret->Caption = m.trimmed() + L(" ") + TervixCommonTools::MeretEgyseg;
        // An empty page count prints nothing instead of a lone "oldal".
        const QString o = Kalkmunka->FieldByName(L("oldal"))->AsString();
        oldal->Caption = o.isEmpty() ? o : o + L(" ") + CrossTrans(L("oldal"));
        kot->Caption = Kalkmunka->FieldByName(L("kottipus"))->AsString();
    };
}

// Returns the title line of a cost group and gives its material line through Anyagsor, which is
// empty when there is none. The three special codes stand for groups without a row in the part
// query, so they are answered before any lookup.
QString TRKalkLapForm::TagFejlec(int Tagkod, QString& Anyagsor)
{
    Anyagsor.clear();
    switch (Tagkod) {
    case KoltsegLista::TagEgyebMuvelet: return CrossTrans(L("Egyéb művelet"));
    case KoltsegLista::TagAnyag: return CrossTrans(L("Anyag"));
    case KoltsegLista::TagAlvallalkozo: return CrossTrans(L("Alvállalkozók"));
    default: break;
    }
    // A part that fails must not stop the whole sheet: the exception is caught here, logged, and
    // printed as that part's title, and the remaining groups go on as usual.
    try {
        // Locate also makes the part the current row, and the calls after it read the part from
        // there. Without the check a missing part would be described with whatever row the cursor
        // was on.
        if (!TagSQL->Locate(L("kod"), Tagkod, {}))
            throw Exception(CrossTrans(L("A tag nem található.")));
        QString tipus;
        if (GuiAdatmodul)
            GuiAdatmodul->TagTipusLeiras(TagSQL, tipus);
        const QString sor = KalkLapSzoveg::TagSor(TagSQL, tipus);
        // A part without a technology object keeps its title but gets no material line, as
        // Anyagsor stays empty.
        if (TTervixAltalanosTech* t = TechObjektum::TechObjektumGyar(TagSQL)) {
            const int tk = TagSQL->FieldByName(L("techkod"))->AsInteger();
            const bool meter = tk == 40 || tk == 42 || tk == 43 || tk == 46;
            QString a = KalkLapSzoveg::AnyagSor(t->Anyag(), GyekDataModule::AdmParam.kalklappapirkg, meter,
                                                TagSQL->FieldByName(L("papirnev"))->AsString());
            if (tk == 12) {
                a += L("\n ");
                // Appends a step's name if its flag is set, followed by its count where it has
                // one. With lep1 and lep3 set and lep3db 2, the line under the material reads "UV
                // szárítás Sorszámozás 2 db".
                const auto lep = [&](const char* f, const char* szo, const char* db = nullptr) {
                    if (!TagSQL->FieldByName(L(f))->AsBoolean())
                        return;
                    a += L(" ") + CrossTrans(L(szo));
                    if (db)
                        a += L(" ") + TagSQL->FieldByName(L(db))->AsString() + L(" db");
                    a = a.trimmed();
                };
                lep("lep1", "UV szárítás");
                lep("lep2", "Riccelés");
                lep("lep3", "Sorszámozás", "lep3db");
                lep("lep4", "Ink-jet");
                lep("lep5", "Perforáció", "lep5db");
            }
            Anyagsor = a;
        }
        return sor;
    } catch (const std::exception& e) {
        // The part's own failure, never the half-built text or another part's.
        const QString h = QStringLiteral("%1. tag: %2").arg(Tagkod).arg(QString::fromUtf8(e.what()));
        // Collected over one run of the report; Elokeszites empties the list at the start of the
        // next.
        FHibak << h;
        TervixNaplo::NaplozHiba(h);
        Anyagsor.clear();
        return CrossTrans(L("A tag fejléce nem készíthető el:")) + L(" ") + h;
    }
}

void TRKalkLapForm::KtgSavok()
{
    TQRGroup* g = Report->CreateGroup(L("TagFejlec"));
    // A header prints whenever the tag value changes from one cost line to the next, so the lines
    // of a part must be adjacent in TKtg; a part whose lines were split up would get its header
    // more than once.
    g->Expression = L("tag");
    g->Height = 2 * Sor + 4;
    TQRLabel* tag = Felirat(g, 0, 2, Szel, QString(), true);
    tag->AutoStretch = tag->WordWrap = true;
    TQRLabel* anyag = Felirat(g, 0, Sor + 2, Szel, QString());
    anyag->AutoStretch = anyag->WordWrap = true;
    g->BeforePrint = [this, g, tag, anyag](TQRBand*, bool&) {
        QString a;
        tag->Caption = TagFejlec(GyekData->TKtg->FieldByName(L("tag"))->AsInteger(), a);
        anyag->Caption = a;
        anyag->Enabled = !a.isEmpty();
        // The title can wrap to several lines, so the material line is placed by the height the
        // title needs with its current caption, which is why both captions are set before this
        // point.
        anyag->Top = tag->Top + tag->NeededHeight();
        g->Height = anyag->Enabled ? 2 * Sor + 4 : Sor + 4;
    };

    const TNyomdaProfil profil = TNyomdaProfil::Aktualis();
    const bool norma = profil.Csalad427();
    const bool dbar = profil.KalkLapNorma() || GyekDataModule::AdmParam.kalklapondarabar;
    TQRBand* d = Report->CreateBand(rbDetail, L("KtgSor"));
    d->Height = Sor;
    TQRLabel* nev = Felirat(d, 0, 0, 330, QString());
    nev->AutoStretch = nev->WordWrap = true;
    TQRLabel* menny = Felirat(d, 335, 0, 95, QString(), false, true);
    TQRLabel* me = Felirat(d, 435, 0, 38, QString());
    TQRLabel* ar = Felirat(d, 475, 0, 85, QString(), false, true);
    TQRLabel* total = Felirat(d, 565, 0, 75, QString(), true, true);
    TQRLabel* db = Felirat(d, 645, 0, 73, QString(), false, true);
    db->Enabled = dbar;
    d->BeforePrint = [=, this](TQRBand*, bool& p) {
        TDataSet* k = GyekData->TKtg;
        // Separately priced lines are skipped here and printed by the KulonAr band after the
        // totals, which applies the opposite test. Together the two bands print each cost line
        // once.
        if (k->FieldByName(L("kulonar"))->AsBoolean()) {
            p = false;
            return;
        }
        const double perdb = k->FieldByName(L("PERDB"))->AsFloat();
        const double m = k->FieldByName(L("MENNYISEG"))->AsFloat();
        nev->Caption = KalkLapSzoveg::KtgNev(k->FieldByName(L("NEV"))->AsString(), perdb);
        nev->Font.Bold = k->FieldByName(L("MUVELET"))->AsInteger() == 8;
        menny->Caption = k->FieldByName(L("MENNYISEG"))->DisplayText() + KalkLapSzoveg::PerDbMennyiseg(m, perdb);
        menny->Font.Bold = k->FieldByName(L("fixpld"))->AsBoolean();
        me->Caption = k->FieldByName(L("ME"))->AsString();
        const QString dev = k->FieldByName(L("dev"))->AsString();
        ar->Caption = k->FieldByName(L("AR"))->DisplayText() + (dev.isEmpty() ? QString() : L(" ") + dev);
        total->Caption = k->FieldByName(L("TOTAL"))->DisplayText();
        // In installations with norms the last column shows the line's PERDB value as it is;
        // elsewhere it is a price per piece worked out from the line's total and the calculation's
        // quantity.
        db->Caption = norma ? k->FieldByName(L("PERDB"))->DisplayText()
                            : KalkLapSzoveg::DbAr(k->FieldByName(L("TOTAL"))->AsFloat(), Mf("pld"));
    };
}

// The totals are a single band made of TSorok rows. Each helper below adds a row with its labels
// and puts a function into kitoltok that will fill them; nothing is read from the calculation
// until the band prints. To add a figure, add both the row and its filler, in the place where the
// row should appear.
void TRKalkLapForm::OsszesitoSavok()
{
    const TNyomdaProfil profil = TNyomdaProfil::Aktualis();
    TQRSubDetail* o = Zaro(Report, "Osszesites");
    auto* s = new TSorok(o);
    // TSorok is not a QObject, so the band cannot own it as a child. Tying its deletion to the
    // band keeps the bare pointer held by the handlers valid for as long as the band can print.
    connect(o, &QObject::destroyed, [s] { delete s; });
    // Columns: label, percent, value, gross value, per piece, gross per piece, share.
    const double xL = 0, xP = 110, xV = 160, xB = 260, xE = 360, xEB = 460, xR = 560;
    const bool b431 = profil.KalkCsoportEngedmeny();
    // Adds one cost row and returns the function that fills it. The field names are captured as
    // bare pointers and used only at print time, so they have to be string literals. With brutto
    // set, the gross value adds the general margin: fedezet 25 and a value of 10000 give (25 +
    // 100) * 10000 / 100 = 12500.
    const auto muvelet = [&](const QString& cim, const char* ertek, const char* egys, bool brutto) {
        s->Uj();
        s->Cimke(xL, 100, cim);
        TQRLabel* v = s->Cimke(xV, 95, QString(), false, true);
        TQRLabel* e = s->Cimke(xE, 95, QString(), false, true);
        TQRLabel* b = brutto ? s->Cimke(xB, 95, QString(), false, true) : nullptr;
        return std::function<void()>([=, this] {
            v->Caption = Md(ertek);
            e->Caption = Md(egys);
            if (b)
                b->Caption = EzresTagoltEgesz((Mf("fedezet") + 100) * Mf(ertek) / 100);
        });
    };
    QList<std::function<void()>> kitoltok;
    kitoltok << muvelet(CrossTrans(L("Előkészítés:")), "elokeszit", "eelo", b431);
    kitoltok << muvelet(CrossTrans(L("Nyomás:")), "nyomas", "enyom", b431);
    kitoltok << muvelet(TervixCommonTools::KoteszetFelirat + L(":"),
                        "koteszet", "ekot", b431);
    const auto csoport = [&](const QString& cim, const char* ertek, const char* egys, const char* szazalek,
                             const char* fed, const char* br, const char* efed, const char* ebr, const char* per,
                             const char* partnerMezo) {
        // Each cost group has two rows, the cost itself and then its margin with the percentage,
        // margin amount, gross value, the same per piece, and the share.
        kitoltok << muvelet(cim, ertek, egys, false);
        s->Uj();
        s->Cimke(xL, 100, CrossTrans(L("Fedezet %:")));
        TQRLabel* p = s->Cimke(xP, 48, QString(), true, true);
        TQRLabel* f = s->Cimke(xV, 95, QString(), false, true);
        TQRLabel* b = s->Cimke(xB, 95, QString(), true, true);
        TQRLabel* ef = s->Cimke(xE, 95, QString(), false, true);
        TQRLabel* eb = s->Cimke(xEB, 95, QString(), true, true);
        TQRLabel* r = s->Cimke(xR, 80, QString(), false, true);
        r->Font.Italic = true;
        const QString pm = L(partnerMezo);
        kitoltok << [=, this] {
            // The last argument of csoport names which of the partner's margins belongs to the
            // group; a name other than "fed" and "fedanyag" takes the subcontractor one. It is
            // looked up at print time because FFejlec is filled only by Elokeszites.
            const double partner = pm == L("fed") ? FFejlec.Fed : pm == L("fedanyag") ? FFejlec.FedAnyag : FFejlec.FedAlv;
            p->Caption = KalkLapSzoveg::Margo(Md(szazalek), Mf(szazalek), FFejlec.SajatMargo, partner);
            f->Caption = Md(fed);
            b->Caption = Md(br);
            ef->Caption = Md(efed);
            eb->Caption = Md(ebr);
            r->Caption = Md(per);
        };
    };
    csoport(CrossTrans(L("Művelet:")), "muvelet", "emuv", "fedezet", "fed", "muvfed", "efed", "emuvfed", "MuvPer", "fed");
    csoport(CrossTrans(L("Anyag:")), "anyag", "eanyag", "afedezet", "anyagfed", "branyag", "eanyagfed", "ebranyag",
            "anyagPer", "fedanyag");
    csoport(CrossTrans(L("Alvállalkozó:")), "alvall", "ealv", "fedalv", "alvfed", "bralv", "ealvfed", "ebralv",
            "AlvPer", "fedalv");

    // The rows under the totals, each under its condition.
    const auto sor3 = [&](std::function<bool()> felt, std::function<QString()> cim, const char* szaz, const char* v,
                          const char* e) {
        // Elrendezes tests the condition again at each print, so the same form can show a discount
        // row for one calculation and drop it for the next. The caption is a function too, as it
        // may contain a figure of the current calculation.
        s->Uj(std::move(felt));
        TQRLabel* c = s->Cimke(xL, 160, QString());
        TQRLabel* p = szaz ? s->Cimke(xP, 48, QString(), false, true) : nullptr;
        TQRLabel* vv = s->Cimke(xV, 95, QString(), true, true);
        TQRLabel* ee = s->Cimke(xE, 95, QString(), true, true);
        kitoltok << [=, this] {
            c->Caption = cim();
            if (p)
                p->Caption = Md(szaz);
            // For users without the FJog2 permission the value of this field stays blank, while
            // its caption, percentage and per-piece price still print.
            vv->Caption = qstrcmp(v, "EgyebAr2") == 0 && !FJog2 ? QString() : Md(v);
            ee->Caption = Md(e);
        };
    };
    const bool kalkAr = profil.KalkLapKalkulaltAr(), csoport325 = profil.KalkLapCsoportCegek();
    // kalkAr and csoport325 are copied now, but FJog2 is read through this at print time, since
    // Elokeszites sets it anew for each run.
    const auto kalkulaltAr = [=, this] { return kalkAr || (csoport325 && FJog2); };
    sor3(kalkulaltAr, [] { return CrossTrans(L("Kalkulált ár:")); }, nullptr, "Kiajanl", "EKiajanl");
    // The percentage is put in place of the blank gap after the caption has been translated:
    // kategfed 12 turns "(       %)" into "(12 %)". The gap must match to the space, or the
    // caption prints without the figure.
    sor3(kalkulaltAr,
         [this] { return CrossTrans(L("Kateg.felár: (       %):")).replace(L("(       %)"), L("(") + Md("kategfed") + L(" %)")); },
         nullptr, "kategfelar", "EKategfelar");
    const bool jut = profil.KalkJutalek();
    sor3([jut] { return jut; }, [] { return CrossTrans(L("Jutalék:")); }, nullptr, "jut", "ejut");
    sor3([=, this] { return b431 && Mf("sco_muv") != 0; }, [] { return CrossTrans(L("Művelet eng./felár %:")); },
         "sco_muv", "Sco_MuvFed", "eSco_MuvFed");
    sor3([=, this] { return b431 && Mf("sco_anyag") != 0; }, [] { return CrossTrans(L("Anyag eng./felár %:")); },
         "sco_anyag", "Sco_Branyag", "eSco_Branyag");
    sor3([=, this] { return b431 && Mf("sco_alv") != 0; }, [] { return CrossTrans(L("Alv. eng./felár %:")); },
         "sco_alv", "Sco_Bralv", "eSco_Bralv");
    sor3([this] { return Mf("egyeb") != 0; }, [] { return CrossTrans(L("Eng./felár %:")); }, "egyeb", "EgyebAr2",
         "EEgyebAr");

    // Totals.
    s->Uj();
    s->Cimke(xL, 100, CrossTrans(L("Összesen:")), true);
    TQRLabel* total = s->Cimke(xV, 95, QString(), true, true);
    TQRLabel* ft = s->Cimke(xB + 2, 40, QString());
    TQRLabel* ear = s->Cimke(xE, 95, QString(), true, true);
    TQRLabel* egys = s->Cimke(xEB + 2, 50, QString());
    TQRLabel* netto = s->Cimke(xB + 40, 58, QString(), false, true);
    TQRLabel* enetto = s->Cimke(xEB + 50, 48, QString(), false, true);
    kitoltok << [=, this] {
        total->Caption = Md("total");
        ft->Caption = KalkLapSzoveg::Penznem(L("Ft"), Nyomda.dev);
        ear->Caption = Md("ear");
        // An empty currency in the settings means forint. The unit is per piece, or per square
        // metre for quantity type 3, the same type that makes the job line print "m2" after the
        // quantity.
        const QString dev = Nyomda.dev.isEmpty() ? L("Ft") : Nyomda.dev;
        egys->Caption = dev + (Kalkmunka->FieldByName(L("mun_me_tipus"))->AsInteger() == 3 ? L("/m2") : L("/db"));
        netto->Caption = Md("netto");
        enetto->Caption = Md("enetto");
        // Hides just these two labels, not their row, so the total beside them still prints.
        s->Sajat(netto, GyekDataModule::NettoTotalLatszik);
        s->Sajat(enetto, GyekDataModule::NettoTotalLatszik);
    };
    // Without a positive rate the row is left out; a missing rate reads as 0 and so drops it as
    // well.
    s->Uj([=, this] { return b431 && Mf("arfolyam") > 0; });
    s->Cimke(xL, 100, QString());
    TQRLabel* eur = s->Cimke(xV, 95, QString(), true, true);
    s->Cimke(xB + 2, 40, L("EUR"));
    TQRLabel* eeur = s->Cimke(xE, 95, QString(), true, true);
    s->Cimke(xEB + 2, 50, L("EUR/db"));
    kitoltok << [=, this] {
        eur->Caption = KalkLapSzoveg::Eur(Mf("total"), Mf("arfolyam"), 2);
        eeur->Caption = KalkLapSzoveg::Eur(Mf("ear"), Mf("arfolyam"), 4);
    };
    // The offered price.
    s->Uj();
    s->Cimke(xL, 100, CrossTrans(L("Kiajánlott ár:")), true);
    TQRLabel* ki = s->Cimke(xV, 95, QString(), true, true);
    TQRLabel* kie = s->Cimke(xB + 2, 90, QString(), true);
    TQRLabel* ftkg = s->Cimke(xE, 95, QString(), false, true);
    TQRLabel* ftkgF = s->Cimke(xEB + 2, 50, KalkLapSzoveg::Penznem(L("Ft/kg"), Nyomda.dev));
    TQRLabel* kiossz = s->Cimke(xR, 80, QString(), false, true);
    // Decided once while the form is built. If technology 40 is not registered, the price per
    // kilogram and its unit are hidden and the rest of the offered price row stays.
    const bool ftkgLathato = GuiAdatmodul && GuiAdatmodul->TechkodRegisztralt(40);
    const bool kiosszLathato = profil.KalkLapKiosszes();
    kitoltok << [=, this] {
        ki->Caption = FFejlec.Kiajanlott;
        kie->Caption = KalkLapSzoveg::Penznem(FFejlec.Egyseg, Nyomda.dev);
        ftkg->Caption = KalkLapSzoveg::FtKg(Mf("total"), Mf("suly"));
        s->Sajat(ftkg, ftkgLathato);
        s->Sajat(ftkgF, ftkgLathato);
        kiossz->Caption = Md("kiosszes");
        s->Sajat(kiossz, kiosszLathato);
    };
    // A rate of 0 means none is set and a rate of 1 converts nothing, so neither is worth a row.
    s->Uj([this] { return Kalkmunka->FindField(L("arfolyam")) && Mf("arfolyam") != 0 && Mf("arfolyam") != 1; });
    s->Cimke(xL, 100, CrossTrans(L("Árfolyam:")));
    TQRLabel* arf = s->Cimke(xV, 95, QString(), true, true);
    kitoltok << [=, this] { arf->Caption = Md("arfolyam"); };

    // The fillers must run before Elrendezes: they set the per-label flags through Sajat, and the
    // layout reads those flags. The other way round, a label would print with the visibility of
    // the previous run.
    o->BeforePrint = [s, kitoltok](TQRBand*, bool&) {
        for (const auto& k : kitoltok)
            k();
        s->Elrendezes();
    };
}

void TRKalkLapForm::JegyzetSavok()
{
    // Separately priced cost lines.
    TQRSubDetail* k = Zaro(Report, "KulonAr", GyekData->TKtg);
    k->Height = Sor;
    const bool jog10 = GuiDatamodule::JogEllenorzes(10);
    TQRLabel* nev = Felirat(k, 0, 0, 330, QString());
    nev->AutoStretch = nev->WordWrap = true;
    TQRLabel* menny = Felirat(k, 335, 0, 95, QString(), false, true);
    // The quantity needs right 10. It is checked when the form is built, so a change of user takes
    // effect only on a form created afterwards.
    menny->Enabled = jog10;
    TQRLabel* me = Felirat(k, 435, 0, 38, QString());
    TQRLabel* ar = Felirat(k, 475, 0, 85, QString(), false, true);
    TQRLabel* total = Felirat(k, 565, 0, 75, QString(), true, true);
    k->BeforePrint = [=](TQRBand*, bool& p) {
        TDataSet* t = GyekData->TKtg;
        // The band walks the whole cost list a second time and keeps only the separately priced
        // lines that the KtgSor band passed over.
        p = t->FieldByName(L("kulonar"))->AsBoolean();
        if (!p)
            return;
        nev->Caption = L("+ ") + t->FieldByName(L("NEV"))->AsString();
        menny->Caption = t->FieldByName(L("MENNYISEG"))->DisplayText();
        me->Caption = t->FieldByName(L("ME"))->AsString();
        ar->Caption = t->FieldByName(L("AR"))->DisplayText();
        total->Caption = t->FieldByName(L("TOTAL"))->DisplayText();
    };

    // Weights, order line and notes.
    TQRSubDetail* j = Zaro(Report, "Jegyzetek");
    j->Height = 2 * Sor;
    TQRLabel* suly = Felirat(j, 0, 4, 300, QString());
    TQRLabel* rend = Felirat(j, 300, 4, 418, QString());
    TQRLabel* cimke = Felirat(j, 0, 4 + Sor, 300, QString());
    TQRLabel* memo = Felirat(j, 0, 4 + Sor, Szel, QString());
    memo->AutoStretch = memo->WordWrap = true;
    TQRLabel* memo2 = Felirat(j, 0, 4 + 2 * Sor, Szel, QString());
    memo2->AutoStretch = memo2->WordWrap = true;
    j->BeforePrint = [=, this](TQRBand*, bool&) {
        suly->Caption = CrossTrans(L("Nettó terméksúly:")) + L(" ") + Md("suly") + L(" kg");
        rend->Caption = FFejlec.Rendszam;
        // From here y is the top of the next free line. Each text that is shown adds its height,
        // so with no label weight and no first note the second note moves up to 4 + Sor. The final
        // y becomes the band's height. A note's caption has to be set before NeededHeight is
        // asked, because the height depends on the text.
        double y = 4 + Sor;
        cimke->Enabled = Mf("mun_suly2") > 0;
        cimke->Caption = CrossTrans(L("Ebből címke:")) + L(" ") + Md("mun_suly2") + L(" kg");
        if (cimke->Enabled)
            y += Sor;
        memo->Top = y;
        memo->Caption = Kalkmunka->FieldByName(L("memo"))->AsString();
        memo->Enabled = !memo->Caption.isEmpty();
        if (memo->Enabled)
            y += memo->NeededHeight();
        memo2->Top = y;
        memo2->Enabled = !Kalkmunka->FieldByName(L("memo2"))->IsNull();
        memo2->Caption = Kalkmunka->FieldByName(L("memo2"))->AsString();
        if (memo2->Enabled)
            y += memo2->NeededHeight();
        j->Height = y;
    };
    Sav325();
    Sav431();
}

void TRKalkLapForm::Sav325()
{
    TQRSubDetail* b = Zaro(Report, "Csoport325");
    b->Enabled = TNyomdaProfil::Aktualis().KalkLapCsoportCegek();
    b->Height = 6 * Sor + 4;
    TQRLabel* ny = Felirat(b, 0, 4, Szel, QString());
    QList<TQRLabel*> sorok;
    for (int i = 0; i < 4; ++i)
        sorok << Felirat(b, 0, 4 + (i + 1) * Sor, Szel, QString());
    TQRLabel* kat = Felirat(b, 0, 4 + 5 * Sor, Szel, QString(), true);
    b->BeforePrint = [=, this](TQRBand*, bool&) {
        ny->Caption = CrossTrans(L("Nyomás:")) + L(" ") + Md("nyomas") + L("   ") + CrossTrans(L("Nyomás módosító:"))
                      + L(" ") + Md("nyomasmod");
        // Each line prints base times multiplier, followed by the multiplier. Szaz is used as a
        // plain factor and not divided by 100: a base of 50000 with 1.2 gives 60000.
        const struct { const char* Cim; const char* Alap; const char* Szaz; } r[] = {
            {"Művelet (1. csoportcég):", "zupmuvft", "zupmuv"},
            {"Anyag (1. csoportcég):", "zupanyagft", "zupanyag"},
            {"Művelet (2. csoportcég):", "formmuvft", "formmuv"},
            {"Anyag (2. csoportcég):", "fomanyagft", "fomanyag"}};
        for (int i = 0; i < 4; ++i)
            sorok[i]->Caption = CrossTrans(L(r[i].Cim)) + L(" ") + SzamFormazas(0, Mf(r[i].Alap) * Mf(r[i].Szaz))
                                + L("   ") + FloatToStr(Mf(r[i].Szaz));
        // The question mark remains when the calculation has no category or its category is not
        // found.
        QString nev = L("?");
        if (!Kalkmunka->FieldByName(L("termekkateg"))->IsNull()) {
            TTervixQuery* q = TervixCommonTools::GetTaskategQuery(Kalkmunka->FieldByName(L("termekkateg"))->AsInteger());
            if (q && !q->IsEmpty())
                nev = q->FieldByName(L("nev"))->AsString();
        }
        kat->Caption = CrossTrans(L("Termék kategória:")) + L(" ") + nev + L("   ") + Md("nyomasmod");
    };
}

void TRKalkLapForm::Sav431()
{
    TQRSubDetail* b = Zaro(Report, "Szekcio431");
    b->Enabled = TNyomdaProfil::Aktualis().KalkCsoportEngedmeny();
    // The parts below fill 14 of these 16 rows: y0 is 8 + 3 * Sor, y1 is 8 + 9 * Sor, and the
    // fourth row under y1 ends at 8 + 14 * Sor. Move y1 and this height together when adding rows.
    b->Height = 16 * Sor + 8;
    // Margin figures: headings with their values, the percentages under them.
    const QStringList fej = {L("Értékesítés:"), L("Anyag:"), L("DB1:"), L("DB2:"), L("DB3:"), L("EBITDA:")};
    // Each of the six headings gets three labels to keep the indexes equal, though not all are
    // filled: mellette is used for DB1 to DB3, and szazalek for DB1 to EBITDA.
    QList<TQRLabel*> ertek, mellette, szazalek;
    for (int i = 0; i < fej.size(); ++i) {
        Felirat(b, i * 118, 4, 116, CrossTrans(fej[i]), true);
        ertek << Felirat(b, i * 118, 4 + Sor, 56, QString(), false, true);
        mellette << Felirat(b, i * 118 + 58, 4 + Sor, 56, QString(), false, true);
        szazalek << Felirat(b, i * 118, 4 + 2 * Sor, 112, QString(), false, true);
    }
    const double y0 = 8 + 3 * Sor;
    Felirat(b, 200, y0, 100, CrossTrans(L("Összesen:")), true, true);
    Felirat(b, 300, y0, 100, CrossTrans(L("Egységár:")), true, true);
    const QStringList cimek = {L("Mutació:"), L("Művelet (EUR):"), L("Anyag (EUR):"), L("Alvállalkozó (EUR):")};
    QList<TQRLabel*> ossz, egys;
    for (int i = 0; i < 4; ++i) {
        Felirat(b, 0, y0 + (i + 1) * Sor, 200, CrossTrans(cimek[i]));
        ossz << Felirat(b, 200, y0 + (i + 1) * Sor, 100, QString(), false, true);
        egys << Felirat(b, 300, y0 + (i + 1) * Sor, 100, QString(), false, true);
    }
    const double y1 = y0 + 6 * Sor;
    const QStringList fixfej = {L("Fix költség HUF:"), L("EUR:"), L("Változó költség HUF/1000:"), L("EUR/1000 db:")};
    // each column as wide as its caption
    const double fixx[] = {120, 270, 382, 560}, fixw[] = {148, 110, 176, 148};
    // The columns stand 2 apart: 120 + 148 ends at 268 and the next starts at 270, then 380 and
    // 382, 558 and 560. Widening one means shifting those after it. The value labels below share
    // these positions.
    for (int i = 0; i < 4; ++i)
        Felirat(b, fixx[i], y1, fixw[i], CrossTrans(fixfej[i]), true, true);
    const QStringList fixcim = {L("Művelet:"), L("Anyag:"), L("Alvállalkozó:"), L("Összesen:")};
    QList<QList<TQRLabel*>> fix;
    for (int r = 0; r < 4; ++r) {
        Felirat(b, 0, y1 + (r + 1) * Sor, 120, CrossTrans(fixcim[r]), r == 3);
        QList<TQRLabel*> sor;
        for (int c = 0; c < 4; ++c)
            sor << Felirat(b, fixx[c], y1 + (r + 1) * Sor, fixw[c], QString(), r == 3, true);
        fix << sor;
    }
    b->BeforePrint = [=, this](TQRBand*, bool&) {
        Naploz(L("DBK beállítása."));
        const KalkLapSzoveg::TDbk d = KalkLapSzoveg::Dbk({Mf("total"), Mf("EgyebAr2"), Mf("anyag"), Mf("alvall"),
                                                          Mf("nyomas"), Mf("elokeszit"), Mf("koteszet")});
        // Read by position: texts 0, 1, 2, 4, 6 and 8 go under the six headings, and 3, 5 and 7
        // beside DB1, DB2 and DB3. The order in which Dbk builds its list has to stay in step with
        // these lines.
        const QStringList& t = d.Szovegek;
        ertek[0]->Caption = t[0];
        ertek[1]->Caption = t[1];
        ertek[2]->Caption = t[2];
        mellette[2]->Caption = t[3];
        ertek[3]->Caption = t[4];
        mellette[3]->Caption = t[5];
        ertek[4]->Caption = t[6];
        mellette[4]->Caption = t[7];
        ertek[5]->Caption = t[8];
        for (int i = 0; i < 4; ++i)
            szazalek[i + 2]->Caption = d.Szazalekok[i];
        const double pld = Mf("pld"), arf = Mf("arfolyam");
        ossz[0]->Caption = Md("mutacioktg");
        // Below one piece there is no unit price, which also avoids dividing by zero. Otherwise
        // the value is cut, not rounded, to two decimals: 2000 / 300 * 100 is 666.67, cut to 666,
        // which prints as 6.66.
        egys[0]->Caption = pld < 1 ? L("-")
                                   : SzamFormazas(2, double(TervixUtils::BiztonsagosTrunc(Mf("mutacioktg") / pld * 100)) / 100);
        const char* eur[][2] = {{"muvfed2", "emuvfed2"}, {"branyag2", "ebranyag2"}, {"bralv2", "ebralv2"}};
        // The unit prices are multiplied by 1000 before the conversion, so this column shows euros
        // per thousand pieces.
        for (int i = 0; i < 3; ++i) {
            ossz[i + 1]->Caption = KalkLapSzoveg::Eur(Mf(eur[i][0]), arf);
            egys[i + 1]->Caption = KalkLapSzoveg::Eur(Mf(eur[i][1]) * 1000, arf);
        }
        const char* fm[][2] = {{"brFixmuv", "valtMuv"}, {"brFixanyag", "valtAnyag"}, {"brFixalv", "valtAlv"}};
        double fs = 0, vs = 0;
        for (int r = 0; r < 3; ++r) {
            const double fx = Mf(fm[r][0]), vx = Mf(fm[r][1]);
            // The sums are built from the raw values before any rounding for display, so the last
            // row can differ slightly from the sum of the figures printed above it.
            fs += fx;
            vs += vx;
            fix[r][0]->Caption = Md(fm[r][0]);
            fix[r][1]->Caption = KalkLapSzoveg::Eur(r == 0 ? std::nearbyint(fx) : fx, arf);
            fix[r][2]->Caption = Md(fm[r][1]);
            fix[r][3]->Caption = KalkLapSzoveg::Eur(vx, arf);
        }
        fix[3][0]->Caption = EzresTagoltEgesz(fs);
        fix[3][1]->Caption = KalkLapSzoveg::Eur(fs, arf);
        fix[3][2]->Caption = SzamFormazas(2, vs);
        fix[3][3]->Caption = KalkLapSzoveg::Eur(vs, arf);
    };
}

void TRKalkLapForm::StatisztikaSavok()
{
    const auto fejlec = [this](TQRSubDetail* sub, const QStringList& cimek, const QList<double>& xs,
                               const QList<double>& ws) {
        // A plain header band: a group band would print at every part.
        auto* h = new TQRBand(Report, rbGroupHeader);
        // The headings use the same position and width lists as the row labels, so a column is
        // moved by changing one number. Titles, positions and widths are walked with a common
        // index and must have the same length; the first two columns are left aligned and the
        // others right aligned.
        h->Height = Sor + 8;
        for (int i = 0; i < cimek.size(); ++i)
            Felirat(h, xs[i], 8, ws[i], CrossTrans(cimek[i]), true, i > 1);
        sub->HeaderBand = h;
    };
    const auto oszlopok = [](TQRBand* b, const QList<double>& xs, const QList<double>& ws) {
        QList<TQRLabel*> l;
        for (int i = 0; i < xs.size(); ++i)
            l << Felirat(b, xs[i], 0, ws[i], QString(), false, i > 1);
        return l;
    };

    // Waste statistics per part.
    TQRSubDetail* e = Zaro(Report, "EselekStat", TagSQL);
    e->Height = Sor;
    const QList<double> ex = {0, 110, 320, 380, 420, 500, 540, 610, 650};
    const QList<double> ew = {108, 208, 58, 38, 78, 38, 68, 38, 68};
    fejlec(e, {L("Tag"), L("Anyag"), L("Nettó kg"), L("%"), L("Hozzálék kg"), L("%"), L("Eselék kg"), L("%"),
               L("Bruttó kg")}, ex, ew);
    const QList<TQRLabel*> el = oszlopok(e, ex, ew);
    e->BeforePrint = [this, el](TQRBand*, bool&) {
        TDataSet* t = TagSQL;
        QString tipus;
        if (GuiAdatmodul)
            GuiAdatmodul->TagTipusLeiras(t, tipus);
        el[0]->Caption = tipus;
        el[1]->Caption = t->FieldByName(L("papirnev"))->AsString() + L(" ") + FloatToStr(F(t, "papirsuly"))
                         + L(" g/m2 ") + FloatToStr(F(t, "papirx")) + L("x") + FloatToStr(F(t, "papiry")) + L(" ")
                         + TervixCommonTools::MeretEgyseg;
        // The figures are passed by position, so their order must follow the fields of the
        // structure Eselek takes.
        const KalkLapSzoveg::TEselek s = KalkLapSzoveg::Eselek(
            {F(t, "niv"), F(t, "maxoldal"), F(t, "meretx"), F(t, "merety"), F(t, "biv"), F(t, "vagas"),
             F(t, "papirx"), F(t, "papiry"), F(t, "papirsuly"), F(t, "nhozalek"), F(t, "khozalek")});
        const QStringList v = {EzresTagoltEgesz(double(s.Netto)), s.NettoSzazalek, EzresTagoltEgesz(double(s.Hozzalek)),
                               s.HozzalekSzazalek, EzresTagoltEgesz(double(s.Eselek)), s.EselekSzazalek,
                               EzresTagoltEgesz(double(s.Brutto))};
        // The seven figures fill columns 2 to 8, after the part's type and its material.
        for (int i = 0; i < v.size(); ++i)
            el[i + 2]->Caption = v[i];
    };

    // Material summary.
    TQRSubDetail* a = Zaro(Report, "AnyagOsszesito", AnyagSQL);
    a->Height = Sor;
    const QList<double> ax = {0, 250, 300, 345, 445, 525, 585, 655};
    const QList<double> aw = {248, 48, 43, 98, 78, 58, 68, 63};
    fejlec(a, {L("Anyag"), L("g/m2"), L("Sz.i."), L("Nyers méret"), L("Mennyiség"), L("Kg"), L("Ft"), L("Minimum")},
           ax, aw);
    const QList<TQRLabel*> al = oszlopok(a, ax, aw);
    // The shared rule aligns only the columns from the third on to the right, but here the second
    // one is already a number.
    al[1]->Alignment = Qt::AlignRight;
    a->BeforePrint = [this, a, al](TQRBand*, bool&) {
        TDataSet* t = AnyagSQL;
        // The query has rounded each part up to whole raw sheets before summing: 1001 sheets at 2
        // per raw sheet count as 501, and a vagas of 0 counts as 0 instead of failing. Parts are
        // added together only if paper, size, weight, grain direction, minimum and technology code
        // all agree.
        const double nyers = F(t, "nyersiv");
        const qint64 kg = KalkLapSzoveg::AnyagPapirKg(nyers, F(t, "papirx"), F(t, "papiry"), F(t, "papirsuly"),
                                                     Nyomda.MeretValto);
        al[0]->Caption = t->FieldByName(L("papirnev"))->AsString();
        al[1]->Caption = FJog2 ? FloatToStr(F(t, "papirsuly")) : QString();
        al[2]->Caption = t->FieldByName(L("szi"))->AsString();
        al[3]->Caption = FloatToStr(F(t, "papirx")) + L("x") + FloatToStr(F(t, "papiry"));
        al[4]->Caption = FormatFloat(L("# ### ###"), nyers).trimmed();
        al[5]->Caption = FormatFloat(L("# ### ###"), double(kg)).trimmed();
        al[6]->Caption = FormatFloat(L("# ### ###"), F(t, "panyag")).trimmed();
        al[7]->Caption = FloatToStr(F(t, "minimumanyag"));
        // Tints a material that is under its minimum. The band is reused for all rows, so white
        // has to be set explicitly or the tint would carry over to the rows after it.
        a->Color = KalkLapSzoveg::MinimumAlatt(t->FieldByName(L("techkod"))->AsInteger(), nyers, double(kg),
                                               F(t, "minimumanyag"))
                       ? QColor(0xFF, 0xCA, 0xCD)
                       : QColor(Qt::white);
    };

    // The fixed-paper list of the 431 family.
    TQRSubDetail* p = Zaro(Report, "FixPapir", PelmosFixKg);
    p->Height = 2 * Sor;
    const QList<double> px = {0, 110, 300, 350, 460, 535, 610};
    const QList<double> pw = {108, 188, 48, 106, 72, 73, 108};
    fejlec(p, {L("Tag"), L("Anyag"), L("g/m2"), L("Tekercsszélesség"), L("Fix"), L("Változó"), QString()}, px, pw);
    const QList<TQRLabel*> pl = oszlopok(p, px, pw);
    // The last three columns have a second line below the kilograms, giving the same amounts in
    // sheets.
    QList<TQRLabel*> pl2;
    for (int i = 4; i < 7; ++i)
        pl2 << Felirat(p, px[i], Sor, pw[i], QString(), false, true);
    p->BeforePrint = [this, pl, pl2](TQRBand*, bool&) {
        TDataSet* t = PelmosFixKg;
        const double pld = Mf("pld");
        QString tipus;
        if (GuiAdatmodul)
            GuiAdatmodul->TagTipusLeirasKodbol(t->FieldByName(L("kod"))->AsInteger(), tipus);
        pl[0]->Caption = tipus;
        pl[1]->Caption = t->FieldByName(L("papirnev"))->AsString();
        pl[2]->Caption = FloatToStr(F(t, "papirsuly"));
        pl[3]->Caption = FloatToStr(F(t, "papirx"));
        pl[4]->Caption = EzresTagoltEgesz(F(t, "fixkg")) + L(" kg");
        pl[5]->Caption = EzresTagoltEgesz(F(t, "valtozokg")) + L(" kg");
        // With 70 kg variable paper and 5000 copies this is 70 / 5 = 14 kg per thousand; 1000
        // variable sheets give 0.2 sheets per copy on the line below. Under one copy both print
        // dashes, which avoids dividing by zero.
        pl[6]->Caption = pld < 1 ? L("---") : SzamFormazas(4, F(t, "valtozokg") / (pld / 1000)) + L(" kg/1000pld");
        pl2[0]->Caption = EzresTagoltEgesz(F(t, "nyersiv")) + L(" ív");
        pl2[1]->Caption = EzresTagoltEgesz(F(t, "valtozoiv")) + L(" ív");
        pl2[2]->Caption = pld < 1 ? L("---") : SzamFormazas(4, F(t, "valtozoiv") / pld) + L(" ív/pld");
    };
}

void TRKalkLapForm::Elokeszites()
{
    Pkod = -1;
    FHibak.clear();
    // The caller has normally opened the row already, so it is read again only if it is closed or
    // belongs to another calculation.
    if (!Kalkmunka->Active() || Kalkmunka->FieldByName(L("kod"))->AsInteger() != FMunkakod)
        Megnyitas(FMunkakod);
    Naploz(L("Tag nyitása."));
    TervixQuery::ReopenByParam(TagSQL, L("munkakod"), FMunkakod, true);
    Naploz(L("Költség számítás."));
    // Fills the cost list that the detail bands walk. Its errors are logged and do not stop the
    // sheet.
    const QStringList hibak = GyekData->PrepareTKtg(Kalkmunka);
    for (const QString& h : hibak)
        TervixNaplo::NaplozHiba(h);
    const TNyomdaProfil profil = TNyomdaProfil::Aktualis();
    // Outside the group companies everyone sees these figures; within them right 2 is needed. It
    // must be set before the heading of the material summary is switched below, and before any
    // band prints.
    FJog2 = !profil.KalkLapCsoportCegek() || GuiDatamodule::JogEllenorzes(2);
    FFejlec = KalkLap::MunkaFejlec(Kalkmunka);
    Pkod = FFejlec.Partner;
    // The lists are found by the names given to Zaro when they were built, so a name has to be
    // changed in both places.
    if (TQRBand* e = Report->findChild<TQRSubDetail*>(L("EselekStat")))
        e->Enabled = GyekDataModule::AdmParam.kalklapeselekstat;
    auto* a = Report->findChild<TQRSubDetail*>(L("AnyagOsszesito"));
    a->Enabled = GyekDataModule::AdmParam.kalklappapirosszesites;
    // Item 1 is the "g/m2" heading, since the headings are created in column order. It is switched
    // together with the weights the band leaves blank without FJog2; a column inserted before it
    // would shift the index.
    a->HeaderBand->Controls().at(1)->Enabled = FJog2;
    // The query runs only if its list will print, which spares a disabled list the database work;
    // the fixed paper list below does the same.
    if (a->Enabled)
        TervixQuery::ReopenByParam(AnyagSQL, L("szam"), FMunkakod, true);
    auto* p = Report->findChild<TQRSubDetail*>(L("FixPapir"));
    p->Enabled = profil.KalkCsoportEngedmeny();
    if (p->Enabled) {
        Naploz(L("Fix kg megnyitása."));
        TervixQuery::ReopenByParam(PelmosFixKg, L("munkakod"), FMunkakod, true);
    }
}

void TRKalkLapForm::Zaras()
{
    // Kalkmunka is left open on purpose of the check in Elokeszites, which can then reuse the row;
    // the three part queries are reopened for each run that needs them.
    Naploz(L("Adathalmazok zárása."));
    TagSQL->Close();
    AnyagSQL->Close();
    PelmosFixKg->Close();
}

void TRKalkLapForm::KitKalkulacioslap(int Munkakod, bool Nyomtat, const QString& Fajlnev)
{
    if (!KitLap) {
        KitLap = new TQRCompositeReport(this);
        KitLap->ReportTitle = Report->ReportTitle;
    }
    KitLap->PrinterSettings = Report->PrinterSettings;
    // The composite keeps bare pointers to the components' reports, so deleting the components and
    // emptying its list belong together; otherwise it would point to deleted reports.
    const auto felszabaditas = [this] {
        qDeleteAll(FKomponensek);
        FKomponensek.clear();
        KitLap->Reports.clear();
    };
    // Frees the components on every way out, including the exception thrown when the export fails.
    const TRestoreGuard vege(felszabaditas);
    // Builds the list of sheets whenever the composite asks for it. It starts by dropping what an
    // earlier call left, so a second preparation does not add the components twice, and then puts
    // the main sheet first and the active components after it in mkomp_kod order.
    KitLap->OnAddReports = [this, Munkakod](TQuickRep*) {
        qDeleteAll(FKomponensek);
        FKomponensek.clear();
        KitLap->Reports.clear();
        Megnyitas(Munkakod);
        KitLap->Reports << Report;
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, L("select munka.*, munkakomp.* from munka inner join munkakomp on munka.kod=munkakomp.mkomp_almunkakod"
                       " where mkomp_munkakod=:kod and mkomp_x_aktiv=true order by mkomp_kod")));
        q->ParamByName(L("kod"))->SetAsInteger(Munkakod);
        q->Open();
        for (q->First(); !q->Eof(); q->Next()) {
            // Created without a parent, so FKomponensek is what owns it. All the sheets read the
            // one shared cost list, which each report's Elokeszites refills for its own
            // calculation, so they depend on running one after another and not interleaved.
            auto* k = new TRKalkLapForm(nullptr, true);
            k->Megnyitas(q->FieldByName(L("kod"))->AsInteger());
            FKomponensek << k;
            KitLap->Reports << k->Report;
        }
    };
    if (Nyomtat && !Fajlnev.isEmpty()) {
        Naploz(L("XLS exportálás."));
        // The export reads the printer's finished pages, so the composite has to be prepared
        // first.
        KitLap->Prepare();
        if (!qrexport::ExportToXLSX(KitLap->Printer()->Pages(), Fajlnev, KitLap->ReportTitle))
            throw Exception(CrossTrans(L("A táblázat nem írható:")) + L(" ") + Fajlnev);
    } else if (Nyomtat) {
        KitLap->Print();
    } else {
        KitLap->PreviewModal();
    }
}

namespace RKalkLap {

TRKalkLapForm* GetKalkLapForm()
{
    if (!GKalkLap) {
        Naploz(L("Kalkulációs lap létrehozásaa."));
        GKalkLap = new TRKalkLapForm(nullptr);
    }
    return GKalkLap;
}

void KalkLapFelszabaditas()
{
    // What the constructor took from the profile, the settings and the user's rights lasts as long
    // as this object; after such a change the form must be freed here for the next sheet to pick
    // it up.
    delete GKalkLap;
    GKalkLap = nullptr;
}

void KalkulaciosLapNyomtatas(int Munkakod, bool Nyomtat, const QString& Fajlnev)
{
    Naploz(L("Kalkulációs lap eljárás kezdete."));
    if (TNyomdaProfil::Aktualis().Csalad1()) {
        Naploz(L("Tolvenk nyomda kalkulációs lap."));
        RTolvenkKalkLap::TolvenkKalkLapNyomtatas(Munkakod, Nyomtat);
        Naploz(L("Tolvenk nyomda kalkulációs lap kész."));
        return;
    }
    bool homokora = false;
    // Declared before the try block, so the cursor is restored and the end is logged on each path
    // from here on, including the early return for kits and a caught error. The flag prevents
    // restoring a cursor that was never set.
    const TRestoreGuard kurzor([&homokora] {
        if (homokora)
            QGuiApplication::restoreOverrideCursor();
        Naploz(L("Kalkulációs lap eljárás vége."));
    });
    // Override cursors exist only in a GUI application; under a plain core application this step
    // is skipped and the sheet is still made.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        homokora = true;
    }
    try {
        // The sheet's step lines go to the log file in one write.
        const TervixNaplo::TNaploKoteg naploKoteg;
        TRKalkLapForm* f = GetKalkLapForm();
        Naploz(L("Munka nyitása."));
        f->Megnyitas(Munkakod);
        // Packaging calculations with technology code 70 go out as a kit, the main sheet followed
        // by its components. The row must be open before this test, as the code is read from it.
        if (TNyomdaProfil::Aktualis().Csomagolo() && f->Kalkmunka->FieldByName(L("mun_techkod"))->AsInteger() == 70) {
            f->KitKalkulacioslap(Munkakod, Nyomtat, Fajlnev);
            return;
        }
        if (Nyomtat) {
            Naploz(L("Nyomtatás ág."));
            // The file name counts only when printing: with one the sheet is exported, without one
            // it goes to the printer. A preview ignores it.
            if (!Fajlnev.isEmpty()) {
                Naploz(L("XLS exportálás."));
                f->Report->Prepare();
                if (!qrexport::ExportToXLSX(f->Report->Printer()->Pages(), Fajlnev, f->Report->ReportTitle))
                    throw Exception(CrossTrans(L("A táblázat nem írható:")) + L(" ") + Fajlnev);
            } else {
                Naploz(L("Nyomtatás."));
                KalkLap::Nyomtatas(f->Report);
            }
            Naploz(L("Nyomtatás ág vége."));
        } else {
            Naploz(L("Megtekintés ág."));
            KalkLap::Megtekintes(f->Report);
            Naploz(L("Megtekintés ág vége."));
        }
    } catch (const std::exception& e) {
        // Errors end here as a message to the user; the caller gets no exception and no result
        // telling that the sheet failed.
        frmTervixMsgDialog::TervixShowMessage(QString::fromUtf8(e.what()));
    }
}

}  // namespace RKalkLap
