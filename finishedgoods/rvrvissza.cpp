#include "finishedgoods/rvrvissza.h"

#include "costing/editor/riportelemek.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixuserdata.h"
#include "framework/tervixutils.h"
#include "jobbag/taska.h"
#include "platform/core/codepage.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/editors/dropdownedits.h"
#include "platform/report/quickrep.h"
#include "stock/documents/dmvirel.h"

#include <QDate>
#include <QFile>
#include <QImage>

#include "platform/core/utf8.h"

using RiportElemek::Ertek;
using RiportElemek::Felirat;

namespace {

const char* const CArFormatum = ",0.00;-,0.00";

QString Opcio(const QString& Kulcs) { return GlobalOpcioTabla()->ReadText(Kulcs, QString()); }

QString Mappa()
{
    QString m = TervixCommonTools::MunkaMappa.isEmpty() ? TervixUtils::GetTempKonyvtar() : TervixCommonTools::MunkaMappa;
    if (!m.endsWith(u'/'))
        m += u'/';
    return m;
}

}  // namespace

namespace RVrVissza {

void SzovegKulcsok(int Tipus, QString& Start, QString& Vege)
{
    switch (Tipus) {
    case 1: Start = L("trendStart"); Vege = L("trendvege"); break;
    case 2: Start = L("EStart"); Vege = L("Evege"); break;
    default: Start = L("rendStart"); Vege = L("rendvege"); break;
    }
}

}  // namespace RVrVissza

TVRtipusForm::TVRtipusForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    cbTipus->SetItems({L("Tanügyi"), L("Tértivevény"), L("Egyéb")});
    cbTipus->SetDropDownListStyle(lsFixedList);
    cbTipus->SetItemIndex(0);
    btnOk->SetModalResult(mrOk);
}

TVRtipusForm::~TVRtipusForm() = default;

namespace {

// A text of the letter that wraps and grows to its lines.
TQRMemo* Szovegdoboz(TQRBand* b, double y, double w)
{
    auto* m = new TQRMemo(b);
    m->SetBounds(0, y, w, 17);
    m->WordWrap = true;
    m->AutoStretch = true;
    return m;
}

}  // namespace

TRVrVisszaForm::TRVrVisszaForm(TDataSet* ATaska, TTaskaForm* ASzerkeszto, QObject* AOwner)
    : QObject(AOwner), Taska(ATaska), Szerkeszto(ASzerkeszto)
{
    setObjectName(L("RVrVisszaForm"));
    Osszesen = CreateTervixQuery(this, L("select 1"));
    Osszesen->setObjectName(L("Osszesen"));
    Osszesen->AfterOpen = std::bind_front(&TRVrVisszaForm::on_Osszesen_AfterOpen, this);
    qSzamla = CreateTervixQuery(this, L("select nev, db, netto from szamla where taska=:szam order by kod"));
    qSzamla->AfterOpen = std::bind_front(&TRVrVisszaForm::on_qSzamla_AfterOpen, this);

    Report = new TQuickRep(this);
    Report->SetName(L("Report"));
    Report->Page.Orientation = poPortrait;
    Report->SetDataSet(Osszesen);
    FejlecKeszites();
    TetelKeszites();
    SzamlaSorokKeszites();
    OsszegzesKeszites();
    LablecKeszites();
    SzovegekBetoltese();
    qSzamla->ParamByName(L("szam"))->SetAsInteger(Taska->FieldByName(L("szam"))->AsInteger());
    qSzamla->Open();
}

void TRVrVisszaForm::on_Osszesen_AfterOpen(TDataSet* d)
{
    // The serials in their article's length, the prices as money.
    for (const char* m : {"sorszamtol", "sorszamig"})
        if (TField* f = d->FindField(L(m)))
            f->OnGetText = [](TField* s, QString& t, bool dt) { dmVirel::dmVirel_Peldany()->OnSorszamGetText(s, t, dt); };
    if (auto* ar = dynamic_cast<TNumericField*>(d->FindField(L("ar"))))
        ar->SetDisplayFormat(L(CArFormatum));
}

void TRVrVisszaForm::on_qSzamla_AfterOpen(TDataSet* d)
{
    if (auto* n = dynamic_cast<TNumericField*>(d->FindField(L("netto"))))
        n->SetDisplayFormat(L(CArFormatum));
}

void TRVrVisszaForm::FejlecKeszites()
{
    TQRBand* fej = Report->CreateBand(rbTitle, L("Fejlec"));
    auto* kep = new TQRImage(fej);
    kep->SetName(L("CegFejlec"));
    kep->SetBounds(0, 0, 718, 80);
    kep->Stretch = true;
    kep->KeepAspect = true;
    kep->Center = true;
    kep->Picture = QImage(TervixCommonTools::GetCegFejlec(0));
    double y = 88;
    const auto fejsor = [&](const char* Felirata, std::function<QString()> Szoveg) {
        Felirat(fej, 0, y, 90, L(Felirata));
        Ertek(fej, 92, y, 500, std::move(Szoveg));
        y += 18;
    };
    fejsor("Ikt. szám:", [this] { return T("taskaszam"); });
    fejsor("Cég:", [this] { return Partner()->daCegnev(); });
    fejsor("Címzett:", [this] { return Kontakt(); });
    fejsor("Telefon:", [this] { return Partner()->daTel(); });
    fejsor("Fax:", [this] { return Partner()->FieldByName(L("fax"))->AsString(); });
    fejsor("Tárgy:", [] { return L("visszaigazolás"); });
    y += 10;
    Ertek(fej, 0, y, 718, [this] { return L("Tisztelt ") + Kontakt() + L("!"); }, 9, false);
    y += 24;
    Rendstart = Szovegdoboz(fej, y, 718);
    Rendstart->SetName(L("Rendstart"));
    y += 24;
    Ertek(fej, 0, y, 718, [this] { return T("cim"); }, 10, true)->WordWrap = true;
    y += 26;
    Felirat(fej, 0, y, 280, L("Megnevezés"), 9, true);
    Felirat(fej, 282, y, 90, L("Mennyiség"), 9, true);
    Felirat(fej, 374, y, 220, L("Sorszám"), 9, true);
    Felirat(fej, 596, y, 122, L("Nettó egységár"), 9, true);
    fej->Height = y + 20;
}

void TRVrVisszaForm::TetelKeszites()
{
    const auto o = [this](const char* m) { return [this, m] { return Osszesen->FieldByName(L(m))->DisplayText(); }; };
    TQRBand* tetel = Report->CreateBand(rbDetail, L("Tetel"));
    tetel->Height = 18;
    Ertek(tetel, 0, 0, 280, o("cikknev"), 9, false);
    Ertek(tetel, 282, 0, 90, o("db"), 9, false);
    Ertek(tetel, 374, 0, 220, [this] { return on_Sorszam_Print(); }, 9, false);
    Ertek(tetel, 596, 0, 122, [this] { return Osszesen->FieldByName(L("ar"))->DisplayText() + L(" Ft"); }, 9, false);
}

void TRVrVisszaForm::SzamlaSorokKeszites()
{
    // The invoice lines, a closing list printed only when there are any.
    TQRSubDetail* szamla = Report->CreateSubDetail(L("SzamlaSorok"));
    szamla->SetDataSet(qSzamla);
    szamla->Closing = true;
    szamla->Height = 18;
    const auto s = [this](const char* m) { return [this, m] { return qSzamla->FieldByName(L(m))->DisplayText(); }; };
    Ertek(szamla, 0, 0, 280, s("nev"), 9, false);
    Ertek(szamla, 282, 0, 90, s("db"), 9, false);
    Ertek(szamla, 596, 0, 122, [this] { return qSzamla->FieldByName(L("netto"))->DisplayText() + L(" Ft"); }, 9, false);
}

void TRVrVisszaForm::OsszegzesKeszites()
{
    TQRBand* osszeg = Report->CreateBand(rbSummary, L("Osszegzes"));
    double y = 10;
    Rendvege = Szovegdoboz(osszeg, y, 718);
    Rendvege->SetName(L("Rendvege"));
    y += 30;
    const auto zarosor = [&](const char* Felirata, std::function<QString()> Szoveg) {
        Felirat(osszeg, 0, y, 150, L(Felirata));
        Ertek(osszeg, 152, y, 566, std::move(Szoveg));
        y += 18;
    };
    zarosor("Szállítási határidő:", RiportElemek::MezoDatum(Taska, "szallitas"));
    zarosor("Szállítás:", [this] { return Szallitas(); });
    zarosor("Fizetés módja:", [this] { return T("fizmod"); });
    Ertek(osszeg, 0, y, 718, [this] { return TervixCommonTools::MezoSzoveg(Taska->FieldByName(L("nyommemo"))); }, 9,
          false)->WordWrap = true;
    y += 30;
    Felirat(osszeg, 0, y, 200, L("Tisztelettel:"));
    y += 24;
    Ertek(osszeg, 0, y, 400, [] { return on_Kelt_Print(); }, 9, false);
    y += 40;
    const auto felhasznalo = [] { return TervixCommonTools::GetUserData(TervixCommonTools::AktUserKod); };
    Ertek(osszeg, 0, y, 300, [felhasznalo] { return felhasznalo()->daNev(); });
    Ertek(osszeg, 400, y, 318, [] { return Opcio(L("VRVissza_Alairo_Nev")); });
    y += 18;
    Ertek(osszeg, 0, y, 300, [felhasznalo] { return felhasznalo()->daBeosztas(); }, 9, false);
    Ertek(osszeg, 400, y, 318, [] { return Opcio(L("VRVissza_Alairo_Beosztas")); }, 9, false);
    osszeg->Height = y + 24;
}

void TRVrVisszaForm::LablecKeszites()
{
    TQRBand* lab = Report->CreateBand(rbPageFooter, L("Lablec"));
    lab->Height = 36;
    Ertek(lab, 0, 0, 718, [] { return Opcio(L("VRVissza_Lablec1")); }, 7, false)->Alignment = Qt::AlignHCenter;
    Ertek(lab, 0, 16, 718, [] { return Opcio(L("VRVissza_Lablec2")); }, 7, false)->Alignment = Qt::AlignHCenter;
}

void TRVrVisszaForm::SzovegekBetoltese()
{
    // The kind of the standard texts.
    int tipus = 0;
    {
        std::unique_ptr<TVRtipusForm> t(CreateForm<TVRtipusForm>(nullptr));
        t->ShowModal();
        tipus = qMax(0, t->cbTipus->ItemIndex());
    }
    QString start, vege;
    RVrVissza::SzovegKulcsok(tipus, start, vege);
    Rendstart->Lines = Opcio(start).split(u'\n');
    Rendvege->Lines = Opcio(vege).split(u'\n');
}

QString TRVrVisszaForm::on_Sorszam_Print() const
{
    return Osszesen->FieldByName(L("sorszamtol"))->DisplayText() + L("- ") +
           Osszesen->FieldByName(L("sorszamig"))->DisplayText();
}

QString TRVrVisszaForm::on_Kelt_Print()
{
    return TervixCommonTools::Nyomda.Varos + L(", ") + TervixUtils::DatumSzovegesen(QDate::currentDate());
}

TTervixPartnerData* TRVrVisszaForm::Partner() const
{
    return TervixCommonTools::GetPartnerData(Taska->FieldByName(L("partner"))->AsInteger());
}

TRVrVisszaForm::~TRVrVisszaForm() = default;

QString TRVrVisszaForm::T(const char* Mezo) const { return Taska->FieldByName(L(Mezo))->AsString(); }

QString TRVrVisszaForm::Kontakt() const
{
    const int nev = Taska->FieldByName(L("nev"))->AsInteger();
    return nev > 0 ? TervixCommonTools::GetNevData(nev)->daNev() : QString();
}

QString TRVrVisszaForm::Szallitas() const
{
    return Taska->FieldByName(L("szallit"))->AsBoolean() ? L("Virel Zrt. szállít") : L("Megrendelő szállít");
}

QString TRVrVisszaForm::CreateHTML()
{
    const QString fajl = Mappa() + L("rvissza") + T("szam") + L(".html");
    if (QFile::exists(fajl))
        QFile::remove(fajl);
    const auto e = [](const QString& s) { return s.toHtmlEscaped(); };
    const auto d = [&e](TField* f) { return e(f->DisplayText()); };
    QStringList h;
    h << L("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">") << L("<HTML lang=\"hu\">")
      << L("<head><title>Visszaigazoló levél</title>")
      << L("<meta content=\"text/html; charset=windows-1250\" http-equiv=\"content-type\">")
      << L("<meta content=\"Tervix Kalkulációs Rendszer\" name=\"author\">")
      << L("<meta content=\"") + e(TervixCommonTools::Nyomda.nev) + L("\" name=\"description\"></head>")
      << L("<BODY BGCOLOR=FFFFFF>");
    h << L("<CENTER><IMG SRC=\"") + e(TervixCommonTools::GetCegFejlec(0)) + L("\"></CENTER>")
      << L("<CENTER><TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2 WIDTH=80%>");
    h << L("<TR><TD ALIGN=RIGHT>Iktatási szám: <B>") + e(T("taskaszam")) + L("</B><BR><BR></TD></TR>");
    h << L("<TR><TD><BR>Tisztelt ") + e(Kontakt()) + L("!<BR><BR></TD></TR>");
    h << L("<TR><TD><DIV ALIGN=JUSTIFY>") + e(Rendstart->Lines.join(u'\n')) + L("</DIV><BR></TD></TR>");
    h << L("<TR><TD><DIV ALIGN=JUSTIFY><B>") + e(T("cim")) + L("</B></DIV><BR></TD></TR>");
    h << L("<TR><TD><CENTER><TABLE BORDER=0 BGCOLOR=EEEEEE CELLSPACING=0 CELLPADDING=2 WIDTH=100%>")
      << L("<TR><TD>Megnevezés</TD><TD>Mennyiség</TD><TD>Nettó egységár</TD><TD>Sorszám</TD></TR>");
    const auto fo = [this](const char* m) { return Osszesen->FieldByName(L(m)); };
    if (Osszesen->Active())
        for (Osszesen->First(); !Osszesen->Eof(); Osszesen->Next())
            h << L("<TR><TD>") + d(fo("cikknev")) + L("</TD><TD ALIGN=RIGHT>") + d(fo("db")) +
                     L("</TD><TD ALIGN=RIGHT>") + d(fo("ar")) + L(" Ft</TD><TD>") + d(fo("sorszamtol")) + L(" - ") +
                     d(fo("sorszamig")) + L("</TD></TR>");
    for (qSzamla->First(); !qSzamla->Eof(); qSzamla->Next())
        h << L("<TR><TD>") + d(qSzamla->FieldByName(L("nev"))) + L("</TD><TD ALIGN=RIGHT>") +
                 d(qSzamla->FieldByName(L("db"))) + L("</TD><TD ALIGN=RIGHT>") + d(qSzamla->FieldByName(L("netto"))) +
                 L(" Ft</TD><TD>") + L("</TD></TR>");
    h << L("</TABLE></CENTER></TD></TR>");
    TField* szallitas = Taska->FieldByName(L("szallitas"));
    h << L("<TR><TD><B>Szállítási határidő:</B> ") +
             (szallitas->IsNull() ? QString() : FormatDateTime(L("yyyy.mm.dd."), szallitas->AsDateTime())) +
             L("</TD></TR>")
      << L("<TR><TD><B>Szállítás:</B> ") + e(Szallitas()) + L("</TD></TR>")
      << L("<TR><TD><B>Fizetési mód:</B> ") + e(T("fizmod")) + L("</TD></TR>")
      << L("<TR><TD><B>Rendelési szám:</B> ") + e(T("rendszam")) + L("</TD></TR>");
    h << L("<TR><TD><DIV ALIGN=JUSTIFY>") + e(TervixCommonTools::MezoSzoveg(Taska->FieldByName(L("nyommemo")))) +
             L("</DIV><BR></TD></TR>")
      << L("<TR><TD><DIV ALIGN=JUSTIFY>") + e(Rendvege->Lines.join(u'\n')) + L("</DIV><BR></TD></TR>");
    TTervixUserData* u = TervixCommonTools::GetUserData(TervixCommonTools::AktUserKod);
    h << L("<TR><TD><CENTER><TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2 WIDTH=80%>") << L("<TR><TD>Üdvözlettel:</TD></TR>")
      << L("<TR><TD ALIGN=RIGHT>") + e(u->daNev()) + L("</TD></TR>");
    if (!u->daBeosztas().isEmpty())
        h << L("<TR><TD ALIGN=RIGHT>") + e(u->daBeosztas()) + L("</TD></TR>");
    h << L("</TABLE></CENTER></TD></TR>") << L("</TABLE></CENTER>") << L("</BODY>");
    QFile f(fajl);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(codepage::EncodeAnsi(h.join(L("\r\n")) + L("\r\n"))) < 0 || !f.flush())
        throw Exception(L("A fájl nem írható: ") + fajl);
    return fajl;
}
