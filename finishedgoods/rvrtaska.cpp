/*
 * Prints the sheet of a VR job bag from one shared form that is built once and reused for later
 * previews. The constructor creates the queries and bands, and Elonezet reopens the job bag and
 * its deliveries and shows the report. Elonezet sets neither the tsz parameter of FTaskaSQL nor
 * anything on Osszesen, so the caller has to prepare both beforehand. Serial numbers get their
 * grouped form through a text handler attached whenever Osszesen is opened.
 */
#include "finishedgoods/rvrtaska.h"

#include "base/kxsystools.h"
#include "costing/editor/riportelemek.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

#include <QCoreApplication>
#include <QPointer>

#include "platform/core/utf8.h"

using RiportElemek::Ertek;
using RiportElemek::Felirat;
using RiportElemek::MezoSzoveg;
using TervixNaplo::Naploz;

namespace VirelVR {

// Starts from the raw text and replaces it with a grouped serial where a length is known. A row
// with an item uses its sorszam_hossz; if that field is absent, not a number or below 1, the raw
// text stays. A row with no item field, or with item 0, is grouped with length 12.
void OnSorszamGetText(TField* Sender, QString& Text, bool)
{
    Text = Sender->AsString();
    TDataSet* d = Sender->DataSet();
    TField* cikk = nullptr;
    // The first of these names found in the data set wins, so the order is the order of
    // preference.
    for (const char* n : {"SORSZ_CIKK_KOD", "CIKK_KOD", "CIKK"})
        if (d && !cikk)
            cikk = d->FindField(L(n));
    int hossz = 12;
    if (cikk && cikk->AsInteger() != 0) {
        TField* h = d->FindField(L("sorszam_hossz"));
        hossz = h ? h->AsString().toInt() : 0;
        if (hossz < 1)
            return;
    }
    // The null test comes first so that a missing serial prints as nothing instead of as a number.
    Text = Sender->IsNull() ? QString() : kxsystools::FormatIntGrouped(hossz, Sender->AsLargeInt());
}

TRVRtaskaForm* RVRtaska()
{
    // The application object owns the form. The QPointer turns null when the form is destroyed, so
    // a later call creates a new one instead of returning a dangling pointer. The application must
    // exist before the first call.
    static QPointer<TRVRtaskaForm> egy;
    if (!egy)
        egy = new TRVRtaskaForm(QCoreApplication::instance());
    return egy;
}

}  // namespace VirelVR

TRVRtaskaForm::TRVRtaskaForm(QObject* AOwner) : QObject(AOwner)
{
    setObjectName(L("RVRtaskaForm"));
    FTaskaSQL = CreateTervixQuery(this, L("select partner.company as partnernev, taska.*, f.nev as usernev\n"
                                          "from taska\n"
                                          "inner join partner on partner.code=taska.partner\n"
                                          "left join felhasznalo f on f.kod=taska.userkod\n"
                                          "where taska.taskaszam=:tsz"));
    FTaskaSQL->setObjectName(L("FTaskaSQL"));
    // Returns no rows as it stands, so the detail lines stay empty until the caller gives the
    // query another text.
    Osszesen = CreateTervixQuery(this, L("select * from vrtetel where false"));
    Osszesen->setObjectName(L("Osszesen"));
    // Attached before the first opening and run at each one, so the fields found then get their
    // handler.
    Osszesen->AfterOpen.AddListener(std::bind_front(&TRVRtaskaForm::on_Osszesen_AfterOpen, this));
    // This tsz takes the integer key taska.szam, unlike the parameter of the same name in
    // FTaskaSQL, which is compared with taskaszam.
    TaskaDiszpo = CreateTervixQuery(this, L("select * from szallit where taskaszam=:tsz order by kod"));
    TaskaDiszpo->setObjectName(L("TaskaDiszpo"));
    ReportElonezet = [this] { Elonezet(); };

    Report = new TQuickRep(this);
    Report->SetName(L("Report"));
    Report->Page.Orientation = poPortrait;
    Report->SetDataSet(Osszesen);
    // The bands are created in this order: title, items, instruction, deliveries, summary.
    CimKeszites();
    TetelekKeszites();
    UtasitasKeszites();
    DiszpoKeszites();
    OsszesitoKeszites();
}

void TRVRtaskaForm::CimKeszites()
{
    TTervixQuery* t = FTaskaSQL;
    TQRBand* cim = Report->CreateBand(rbTitle, L("Cim"));
    cim->Height = 150;
    // Kept in a member because Elonezet switches it on or off for each job bag.
    lblTervezett = Felirat(cim, 0, 0, 718, L("T E R V E Z E T T   T Á S K A "), 14, true);
    lblTervezett->setObjectName(L("lblTervezett"));
    Felirat(cim, 0, 26, 120, L("SZÁM"), 8, true);
    Ertek(cim, 0, 38, 200, MezoSzoveg(t, "taskaszam"), 14);
    Felirat(cim, 210, 26, 300, L("MEGRENDELŐ"), 8, true);
    Ertek(cim, 210, 38, 508, Vedett([](TTervixPartnerData* p) { return p->daCegnev(); }), 12);
    Ertek(cim, 0, 62, 718, MezoSzoveg(t, "cim"), 11);
    Felirat(cim, 0, 86, 200, L("KÉRT HATÁRIDŐ"), 8, true);
    Ertek(cim, 0, 98, 200, RiportElemek::MezoDatum(t, "szallitas"));
    Felirat(cim, 210, 86, 200, L("TELEFON"), 8, true)->Enabled = false;
    Ertek(cim, 210, 98, 200, Vedett([](TTervixPartnerData* p) { return p->daTel(); }));
    Felirat(cim, 420, 86, 200, L("RENDELÉS SZÁM"), 8, true);
    Ertek(cim, 420, 98, 298, MezoSzoveg(t, "rendszam"));
    Felirat(cim, 0, 122, 80, L("CIKKSZÁM:"), 9, true);
    Ertek(cim, 82, 122, 300, MezoSzoveg(t, "cikkszam"));
}

void TRVRtaskaForm::TetelekKeszites()
{
    TQRBand* fej = Report->CreateBand(rbColumnHeader, L("Oszlopfej"));
    fej->Height = 20;
    fej->Frame.DrawBottom = true;
    TTervixQuery* o = Osszesen;
    // Reads DisplayText rather than the raw value, so a text handler or display format set on the
    // field is respected.
    const auto om = [o](const char* m) { return [o, m] { return o->FieldByName(L(m))->DisplayText(); }; };
    Felirat(fej, 0, 2, 120, L("Cikkszám"), 9, true);
    Felirat(fej, 122, 2, 300, L("Megnevezés"), 9, true);
    Felirat(fej, 424, 2, 80, L("Mennyiség"), 9, true);
    Felirat(fej, 506, 2, 212, L("Sorszám"), 9, true);
    TQRBand* tetel = Report->CreateBand(rbDetail, L("Tetel"));
    tetel->Height = 18;
    Ertek(tetel, 0, 1, 120, om("cikkszam"), 9, false);
    Ertek(tetel, 122, 1, 300, om("cikknev"), 9, false);
    // Fixed notation without decimals: 1234567 prints in full, not in exponent form.
    Ertek(tetel, 424, 1, 80, [o] { return QString::number(o->FieldByName(L("db"))->AsFloat(), 'f', 0); }, 9, false);
    Ertek(tetel, 506, 1, 212, [this] { return on_Sorszam_Print(); }, 9, false);
}

void TRVRtaskaForm::UtasitasKeszites()
{
    // The instruction text, only when there is one.
    TQRSubDetail* utasitas = Report->CreateSubDetail(L("Utasitas"));
    utasitas->Closing = true;
    // The band has no data set of its own, so the count gives it a single printing.
    utasitas->PrintCount = 1;
    utasitas->Height = 24;
    Elomemo = utasitas->Add<TQRRichText>(L("ELOMEMO"));
    Elomemo->SetBounds(0, 4, 718, 16);
    Elomemo->AutoStretch = true;
    utasitas->BeforePrint = std::bind_front(&TRVRtaskaForm::on_Utasitas_BeforePrint, this);
}

void TRVRtaskaForm::DiszpoKeszites()
{
    TQRSubDetail* diszpo = Report->CreateSubDetail(L("Diszpo"));
    diszpo->SetDataSet(TaskaDiszpo);
    diszpo->Closing = true;
    diszpo->Height = 60;
    diszpo->Frame.DrawTop = true;
    TTervixQuery* d = TaskaDiszpo;
    Felirat(diszpo, 0, 4, 50, L("Dátum:"));
    Ertek(diszpo, 52, 4, 100, RiportElemek::MezoDatum(d, "datum"));
    Ertek(diszpo, 160, 4, 200, MezoSzoveg(d, "kontakt"));
    Ertek(diszpo, 370, 4, 150, MezoSzoveg(d, "tel"));
    Ertek(diszpo, 0, 22, 360, MezoSzoveg(d, "ceg"));
    Felirat(diszpo, 370, 22, 40, L("Cím:"));
    Ertek(diszpo, 412, 22, 306, [this] { return on_DiszpoCim_Print(); }, 9, false);
    Ertek(diszpo, 0, 40, 500, MezoSzoveg(d, "megjegyzes"), 9, false);
    Felirat(diszpo, 520, 40, 90, L("Példányszám:"));
    // Up to 15 significant digits without trailing zeros: 1500 prints as "1500" and 2.5 as "2.5",
    // so a fraction is kept here, unlike in the item lines.
    Ertek(diszpo, 612, 40, 106, [d] { return QString::number(d->FieldByName(L("pld"))->AsFloat(), 'g', 15); });
}

void TRVRtaskaForm::OsszesitoKeszites()
{
    TQRBand* osszeg = Report->CreateBand(rbSummary, L("Osszesito"));
    osszeg->Height = 40;
    Felirat(osszeg, 0, 14, 60, L("Kiállító:"));
    Ertek(osszeg, 62, 14, 300, MezoSzoveg(FTaskaSQL, "usernev"));
    // The time is taken when the band prints, not when the shared form is built.
    Ertek(osszeg, 418, 14, 300, [] { return L("Nyomtatva: ") + FormatDateTime(L("yyyy.mm.dd. hh:nn"), Now()); }, 9,
          false);
}

// Wraps a partner value so that the job bag's vedett flag is tested at each printing. When it is
// set, the fixed text is returned and the partner data is not even requested. The result holds the
// query pointer and its own copy of Adat, so it outlives this call.
std::function<QString()> TRVRtaskaForm::Vedett(std::function<QString(TTervixPartnerData*)> Adat) const
{
    TTervixQuery* t = FTaskaSQL;
    return [t, Adat = std::move(Adat)] {
        if (t->FieldByName(L("vedett"))->AsBoolean())
            return L("VÉDETT ADAT");
        return Adat(TervixCommonTools::GetPartnerData(t->FieldByName(L("partner"))->AsInteger()));
    };
}

QString TRVRtaskaForm::on_Sorszam_Print() const
{
    // DisplayText is what brings in the grouping of OnSorszamGetText; AsString would give the bare
    // digits.
    return Osszesen->FieldByName(L("sorszamtol"))->DisplayText() + L("- ") +
           Osszesen->FieldByName(L("sorszamig"))->DisplayText();
}

void TRVRtaskaForm::on_Utasitas_BeforePrint(TQRBand*, bool& PrintBand)
{
    TField* f = FTaskaSQL->FieldByName(L("elomemo"));
    // Only a null hides the band; an empty but non-null text still prints it.
    PrintBand = !f->IsNull();
    // Escaped because the control takes HTML: "a < b" must appear as typed and not be read as
    // markup. The text is set even for a hidden band, so nothing remains from the previous job
    // bag.
    Elomemo->Html = f->AsString().toHtmlEscaped();
}

// Joins postcode, town and street without stray separators: "1011", "Budapest", "Fő utca 1" give
// "1011 Budapest, Fő utca 1". The trim drops the space left when the town is empty, and with both
// missing only the street remains.
QString TRVRtaskaForm::on_DiszpoCim_Print() const
{
    TTervixQuery* d = TaskaDiszpo;
    QString c = d->FieldByName(L("isz"))->AsString();
    if (!c.isEmpty())
        c += L(" ");
    c = (c + d->FieldByName(L("varos"))->AsString()).trimmed();
    if (!c.isEmpty())
        c += L(", ");
    return c + d->FieldByName(L("utca"))->AsString();
}

void TRVRtaskaForm::on_Osszesen_AfterOpen(TDataSet* d)
{
    // FindField is used because the item query may come without these columns; a missing one is
    // skipped.
    for (const char* n : {"sorszamtol", "sorszamig"})
        if (TField* f = d->FindField(L(n)))
            f->OnGetText = VirelVR::OnSorszamGetText;
}

TRVRtaskaForm::~TRVRtaskaForm() = default;

void TRVRtaskaForm::Elonezet()
{
    Naploz(L("VR táska report kezdete."));
    Naploz(L("Táska adathalmaz megnyitása."));
    // Closed first so that Open runs the query again with the current parameter; the shared form
    // may still hold the last job bag.
    FTaskaSQL->Close();
    FTaskaSQL->Open();
    Naploz(L(" - kész."));
    // Needs the freshly opened row, and is set both ways because the label keeps its state between
    // previews.
    lblTervezett->Enabled = FTaskaSQL->FieldByName(L("terv"))->AsBoolean();
    Naploz(L("Táska diszpo megnyitása."));
    TaskaDiszpo->Close();
    // The key comes from FTaskaSQL, so that query must be opened before this one.
    TaskaDiszpo->ParamByName(L("tsz"))->SetAsInteger(FTaskaSQL->FieldByName(L("szam"))->AsInteger());
    TaskaDiszpo->Open();
    Naploz(L(" - kész."));
    // Closes the delivery query on every way out from here, also when the preview throws.
    // FTaskaSQL is left open.
    struct TZaras {
        TTervixQuery* q;
        ~TZaras() { q->Close(); }
    } zaras{TaskaDiszpo};
    // The report object is reused, so pages from an earlier preview are dropped before the new one
    // is shown.
    Report->ClearPrepared();
    kxquickreptools::PreviewReportModal(Report);
}
