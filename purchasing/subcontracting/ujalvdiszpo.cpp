#include "purchasing/subcontracting/ujalvdiszpo.h"

#include "communication/letters/tervixlevel.h"
#include "purchasing/orders/beszerzesprofil.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixutils.h"
#include "jobbag/taska.h"
#include "partners/partcimek.h"
#include "partners/partner.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "ui/htmleditor.h"

#include "ui_ujalvdiszpo.h"

namespace {

QString L(const char* s) { return QString::fromUtf8(s); }
QString Tr(const char* s) { return kxsimpletranstools::GlobalTransTool()->CrossTransEx(L(s)); }
QString Esc(const QString& s) { return s.toHtmlEscaped(); }
TField* F(TDataSet* d, const char* n) { return d->FieldByName(L(n)); }
QString S(TDataSet* d, const char* n) { return d->FieldByName(L(n))->AsString(); }
QString E(TDataSet* d, const char* n) { return Esc(S(d, n)); }
bool B(TDataSet* d, const char* n) { return d->FieldByName(L(n))->AsBoolean(); }
double D(TDataSet* d, const char* n) { return d->FieldByName(L(n))->AsFloat(); }
// A number as the system writes it; nothing for null.
QString N(TDataSet* d, const char* n) { return F(d, n)->IsNull() ? QString() : FloatToStr(D(d, n)); }
// A remark made HTML: escaped, line breaks as <BR>.
QString HtmlSorokkal(const QString& s)
{
    QString h = Esc(s);
    h.replace(L("\r\n"), L("<BR>")).replace(u'\n', L("<BR>")).replace(u'\r', L("<BR>"));
    return h;
}

void Adat(TTervixLevel& l, const QString& cimke, const QString& html)
{
    l.AdatSorSpacerrel(cimke, html, L("adat_cimke"), L("adat"));
}
void ArAdat(TTervixLevel& l, const QString& cimke, const QString& html)
{
    l.AdatSorSpacerrel(cimke, html, L("ar_cimke"), L("ar"));
}

void Szerkesztes(TDataSet* d)
{
    if (d->State() == dsBrowse)
        d->Edit();
}

struct TRendelesAdatok {
    std::unique_ptr<TTervixQuery> Fej, Al, Ar, Param;
};
std::unique_ptr<TRendelesAdatok> g_Adatok;

}  // namespace

std::function<int()> TUjAlvDiszpoForm::TaskaPartnerProc = [] {
    TTaskaForm* t = Taska::TaskaForm();
    return t && t->Taska && t->Taska->Active() && !t->Taska->IsEmpty()
               ? t->Taska->FieldByName(QStringLiteral("partner"))->AsInteger()
               : 0;
};

// ---------------------------------------------------------------------------- delivery row dialog

TUjAlvDiszpoForm::TUjAlvDiszpoForm(QObject* AOwner)
    : TTervixDevExForm(AOwner), FUi(std::make_unique<Ui::TUjAlvDiszpoForm>())
{
    Source = new TDataSource(this);
    Source->setObjectName(L("Source"));
    Ui::TUjAlvDiszpoForm& ui = *FUi;
    ui.setupUi(this);
    rgKiszallitas = ui.rgKiszallitas;
    edCeg = ui.edCeg;
    edIsz = ui.edIsz;
    edVaros = ui.edVaros;
    edUtca = ui.edUtca;
    edIdo = ui.edIdo;
    edMegjegyzes = ui.edMegjegyzes;
    edPld = ui.edPld;
    deDatum = ui.deDatum;
    SpeedButton1 = ui.SpeedButton1;
    BitBtn1 = ui.BitBtn1;
    SpeedButton3 = ui.SpeedButton3;
    cxButton1 = ui.cxButton1;
    btnOK = ui.btnOK;
    btnMegsem = ui.btnMegsem;
    rgKiszallitas->SetItems({{L("Kiszállítás"), true}, {L("Beszállítás"), false}});
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TUjAlvDiszpoForm::~TUjAlvDiszpoForm() = default;

void TUjAlvDiszpoForm::PartnerCim(int Kod)
{
    TDataSet* d = Source->DataSet();
    const TTervixPartnerData* p = TervixCommonTools::GetPartnerData(Kod, true);
    if (!d || !p || !p->Letezik())
        return;
    Szerkesztes(d);
    F(d, "ceg")->SetAsString(p->daCegnev());
    F(d, "isz")->SetAsString(p->daIsz());
    F(d, "varos")->SetAsString(p->daVaros());
    F(d, "utca")->SetAsString(p->daUtca());
    F(d, "kiszallitas")->SetAsBoolean(true);
}

void TUjAlvDiszpoForm::SpeedButton1Click()
{
    int kod = 0;
    if (TPartnerForm* pf = Partner::PartnerForm())
        kod = pf->PartnerKod;
    if (Partner::PartnerValasztoMegnyitas(kod, this))
        PartnerCim(kod);
}

void TUjAlvDiszpoForm::SpeedButton3Click()
{
    const int p = TaskaPartnerProc ? TaskaPartnerProc() : 0;
    if (p > 0)
        PartnerCim(p);
}

void TUjAlvDiszpoForm::BitBtn1Click()
{
    const int p = TaskaPartnerProc ? TaskaPartnerProc() : 0;
    TDataSet* d = Source->DataSet();
    if (p > 0 && d) {
        Szerkesztes(d);
        PartCimek::PartnerCimekMegnyitas(p, d, QString());
    }
}

void TUjAlvDiszpoForm::cxButton1Click()
{
    TDataSet* d = Source->DataSet();
    if (!d)
        return;
    Szerkesztes(d);
    F(d, "ceg")->SetAsString(TervixCommonTools::Nyomda.nev);
    F(d, "isz")->SetAsString(QString());
    F(d, "varos")->SetAsString(TervixCommonTools::Nyomda.Cim1);
    F(d, "utca")->SetAsString(TervixCommonTools::Nyomda.Cim2);
    F(d, "kiszallitas")->SetAsBoolean(false);
}

// ---------------------------------------------------------------------------- title and letter

namespace UjAlvDiszpo {

void AlvMegrendeles_Cim(TDataSet* aRendeles, QString& vCim)
{
    const TTervixTaskaData* t = TervixCommonTools::GetTaskaData(F(aRendeles, "taska")->AsInteger(), true);
    const bool van = t && t->Letezik();
    vCim = S(aRendeles, "rendkod") + L(". ") + Tr("megrendelés") + L(" (T:") + (van ? t->daTaskaszam() : QString()) +
           u' ' + (van ? t->daCim() : QString()) + L(") ") + S(aRendeles, "targy");
    const int verzio = F(aRendeles, "verzio")->AsInteger();
    if (verzio > 1)
        vCim += L(" (") + QString::number(verzio) + L(". ") + Tr("verzió") + L(")");
}

QString AlvMegrendeles_Cim(TDataSet* aRendeles)
{
    QString s;
    AlvMegrendeles_Cim(aRendeles, s);
    return s;
}

void AlvMegrendeles_LevelOsszeallitas(TTervixLevel& aLevel, TDataSet* aFej, TDataSet* aAl, TDataSet* aAr,
                                      TDataSet* aParam, bool aArakkal, bool aReset)
{
    TTervixLevel& l = aLevel;
    TDataSet* h = aFej;
    TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::JoinOrStart);
    if (aReset)
        l.ResetLevel(L("alvrendeles"), F(h, "kod")->AsInteger());
    l.FejlecLogoval(L("Alvállalkozói levél"), F(h, "ceg")->AsInteger());
    const int verzio = F(h, "verzio")->AsInteger();
    const TField* kelt = F(h, "kelt");
    QString ikt = Esc(Tr("Iktatási szám")) + L(": ") + E(h, "rendkod") +
                  (verzio > 1 ? L(" (") + QString::number(verzio) + L(". verzió)") : QString()) + L("<BR>") +
                  E(h, "alvceg") + L("<BR>") +
                  (kelt->IsNull() ? QString() : Esc(FormatDateTime(l.SzotarDatum(), kelt->AsDateTime())));
    if (BeszerzesProfil::AlvLevelPartnerAdatok()) {
        const TTervixPartnerData* p = TervixCommonTools::GetPartnerData(F(h, "partner")->AsInteger(), true);
        ikt += L("<BR>") + Esc(Tr("Cím")) + L(": ") + (p && p->Letezik() ? Esc(p->dacim()) : QString()) +
               L("<BR>Adószám: ") + E(h, "adoszam") +
               L("<BR>Kontaktszemély:<BR>Pénzügyi iktatószám: .......<BR>Üta azonosító: 2.1.2.26");
    }
    l.Iktatoszam(ikt);
    l.Megszolitas(Esc(Tr("Tisztelt")) + u' ' + E(h, "alvugyintezo") + L("!"));
    l.NagySzoveg(TervixUtils::IsHTMLSzoveg(S(h, "fej")) ? S(h, "fej") : E(h, "fej"));
    l.BelsoTablaKezd(QString());
    l.CimSorSpacerrel(E(h, "cim"), L("cim"));
    if (B(h, "lmuvelet"))
        Adat(l, L("Művelet"), E(h, "muvelet"));
    if (!F(h, "modositas")->IsNull())
        Adat(l, L("Módosítás, változás"), HtmlSorokkal(S(h, "modositas")));
    if (B(h, "lterjedelem") && !S(h, "terjedelem").isEmpty())
        Adat(l, L("Terjedelem"), E(h, "terjedelem"));
    if (D(h, "munkameretx") + D(h, "munkamerety") > 0)
        Adat(l, L("Méret"), FloatToStr(D(h, "munkameretx")) + u'x' + FloatToStr(D(h, "munkamerety")) + L(" mm"));
    for (aParam->First(); !aParam->Eof(); aParam->Next()) {
        QString s = E(aParam, "tagoldal") + L(" old ") + E(aParam, "tagszin1") + u'+' + E(aParam, "tagszin2") +
                    L(" szín");
        if (!S(aParam, "tagcszin").isEmpty())
            s += u' ' + E(aParam, "tagcszin");
        if (!S(aParam, "tagfelulet").isEmpty())
            s += L(" + ") + E(aParam, "tagfelulet");
        s += L("<BR> ") + E(aParam, "tagpapirnev") + u' ' + N(aParam, "tagpapirsuly") + L(" g/m2");
        if (!S(aParam, "tagmegj").isEmpty())
            s += L("<BR> ") + E(aParam, "tagmegj");
        Adat(l, S(aParam, "tipus"), s);
    }
    if (!S(h, "kivitel").isEmpty())
        Adat(l, L("Kötészet"), E(h, "kivitel"));
    if (!F(h, "megjegyzes")->IsNull())
        Adat(l, QString(), HtmlSorokkal(S(h, "megjegyzes")));
    if (B(h, "latadotta"))
        Adat(l, L("Átadott anyag"), E(h, "atadotta"));
    if (B(h, "latadottpld"))
        Adat(l, L("Átadott mennyiség"), N(h, "atadottpld") + u' ' + E(h, "atadottegyseg"));
    Adat(l, L("Rendelt mennyiség"), N(h, "rendeltpld") + u' ' + E(h, "rendeltegyseg"));
    if (F(h, "muszakipld")->AsInteger() > 0)
        Adat(l, L("Műszaki példány"), S(h, "muszakipld") + u' ' + E(h, "rendeltegyseg"));
    if (aArakkal) {
        if (B(h, "lar") && D(h, "ar") > 0)
            l.ArSorSpacerrel(L("Ár"), N(h, "ar") + u' ' + E(h, "ft") + L(" + ÁFA"), L("ar_cimke"), L("ar"));
        if (!aAr->IsEmpty()) {
            Adat(l, QString(), L("<B>") + Esc(Tr("Egyéb számlázható tételek")) + L(":</B>"));
            l.Egyedisor(L("<TR><TD COLSPAN=2><TABLE width=100%>"));
            for (aAr->First(); !aAr->Eof(); aAr->Next()) {
                l.Egyedisor(L("<TR><TD class=\"ar_cimke\">") + E(aAr, "nev") + L("</TD><TD class=\"ar\">") +
                            N(aAr, "mennyiseg") + u' ' + E(aAr, "me") + L("</TD><TD class=\"ar\">") + N(aAr, "ar") +
                            u' ' + Esc(Tr("Ft/db")) + L("</TD></TR>"));
                l.Spacer(2);
            }
            l.Egyedisor(L("</TABLE></TD></TR>"));
        }
    }
    if (B(h, "lfizmod"))
        Adat(l, L("Fizetési mód"), E(h, "fizetesmod"));
    ArAdat(l, L("Anyag átadás"), E(h, "atadasidod") + u' ' + E(h, "atadasido"));
    ArAdat(l, L("Teljesítés határideje"), E(h, "hataridod") + u' ' + E(h, "hatarido"));
    if (B(h, "lmaxtobblet"))
        Adat(l, L("Max. többlet"), E(h, "pluszpld") + u' ' + E(h, "pluszegyseg"));
    if (B(h, "lfelnem"))
        Adat(l, L("Fel nem használt anyag sorsa"), E(h, "felnem"));
    if (B(h, "lszallmod"))
        Adat(l, L("Szállítás módja"), E(h, "szall_mod"));
    for (const auto& [cimke, mezo] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Csomagolás", "csomagolas"}, {"Raklap", "raklap"}, {"Számlázási adatok", "szamlzasiadat"}})
        if (!S(h, mezo).isEmpty())
            Adat(l, L(cimke), E(h, mezo));
    if (!aAl->IsEmpty()) {
        l.CimSorSpacerrel(L("Szállítás"), L("cim"));
        l.Egyedisor(L("<TR><TD COLSPAN=2><TABLE width=100%>"));
        l.Egyedisor(L("<TR><TD class=\"adat_cimke\">") + Esc(Tr("Dátum")) + L(":</TD>") +
                    L("<TD class=\"adat_cimke\">Mennyiség</TD>") + L("<TD class=\"adat_cimke\">") + Esc(Tr("Cég")) +
                    L("</TD><TD class=\"adat_cimke\">Cím</TD><TD class=\"adat_cimke\">Megjegyzés</TD></TR>"));
        l.Spacer(2);
        for (aAl->First(); !aAl->Eof(); aAl->Next()) {
            const TField* d = F(aAl, "datum");
            l.Egyedisor(L("<TR><TD class=\"adat\">") + (d->IsNull() ? QString() : Esc(DateToStr(d->AsDateTime()))) +
                        u' ' + E(aAl, "ido") + L("</TD><TD class=\"adat\">") + N(aAl, "pld") + u' ' +
                        E(h, "rendeltegyseg") + L("</TD><TD class=\"adat\"><B>") + E(aAl, "ceg") +
                        L("</B></TD><TD class=\"adat\">") + E(aAl, "isz") + u' ' + E(aAl, "varos") + L(", ") +
                        E(aAl, "utca") + L("</TD><TD class=\"adat\">") + E(aAl, "megjegyzes") + L("</TD></TR>"));
            l.Spacer(2);
        }
        l.Egyedisor(L("</TABLE></TD></TR>"));
    }
    l.BelsoTablaVege();
    l.NagySzoveg(TervixUtils::IsHTMLSzoveg(S(h, "vege")) ? S(h, "vege") : E(h, "vege"));
    l.Udvozlet(L("Üdvözlettel,"));
    TTervixLevelAlairoRecord& a = l.AlairasAdat;
    QVariant userkod;
    TervixQuery::GetSQLValue(L("select kod from felhasznalo where nev = :nev order by kod"), {L("nev")},
                             {S(h, "alairo")}, L("kod"), userkod);
    if (userkod.isValid() && !userkod.isNull() && !S(h, "alairo").isEmpty())
        l.FelhasznaloAlairas(userkod.toInt());
    else
        a.AlairoNev = S(h, "alairo");
    for (QString* t : {&a.AlairoNev, &a.AlairoBeosztas, &a.AlairoTel, &a.AlairoTel2, &a.AlairoEmail})
        *t = Esc(*t);
    l.Alairas();
    l.LevelVege();
    tr.Commit();
}

void AlvMegrendeles_Adatok(int aKod)
{
    g_Adatok = std::make_unique<TRendelesAdatok>();
    g_Adatok->Fej.reset(CreateTervixQuery(nullptr, L("select * from alvmegr where kod = :kod")));
    g_Adatok->Al.reset(CreateTervixQuery(nullptr, L("select * from alval where kod = :kod order by id")));
    g_Adatok->Ar.reset(CreateTervixQuery(nullptr, L("select * from alvar where kod = :kod order by id")));
    g_Adatok->Param.reset(CreateTervixQuery(nullptr, L("select * from Alvparamtag where kod = :kod order by id")));
    for (TTervixQuery* q : {g_Adatok->Fej.get(), g_Adatok->Al.get(), g_Adatok->Ar.get(), g_Adatok->Param.get()})
        q->ParamByName(L("kod"))->SetAsInteger(aKod);
}

bool AlvMegrendeles_Megnyitas()
{
    if (!g_Adatok)
        return false;
    for (TTervixQuery* q : {g_Adatok->Fej.get(), g_Adatok->Al.get(), g_Adatok->Ar.get(), g_Adatok->Param.get()})
        q->Open();
    return !g_Adatok->Fej->IsEmpty();
}

void AlvMegrendeles_Felszabaditas() { g_Adatok.reset(); }

TDataSet* Fej() { return g_Adatok ? g_Adatok->Fej.get() : nullptr; }
TDataSet* Al() { return g_Adatok ? g_Adatok->Al.get() : nullptr; }
TDataSet* Ar() { return g_Adatok ? g_Adatok->Ar.get() : nullptr; }
TDataSet* Param() { return g_Adatok ? g_Adatok->Param.get() : nullptr; }

void AlvMegrendeles_LevelMegjelenites(TDataSet* aFej, TDataSet* aAl, TDataSet* aAr, TDataSet* aParam, bool aArakkal)
{
    TTervixLevel l;
    AlvMegrendeles_LevelOsszeallitas(l, aFej, aAl, aAr, aParam, aArakkal, false);
    HtmlEditor::HTMLMegtekintes(l.Text(), QString());
}

void AlvMegrendeles_Level(int aKod, bool aArakkal)
{
    AlvMegrendeles_Adatok(aKod);
    struct TFelszabadito {
        ~TFelszabadito() { AlvMegrendeles_Felszabaditas(); }
    } felszabadito;
    if (!AlvMegrendeles_Megnyitas()) {
        frmTervixMsgDialog::TervixShowMessage(L("A megrendelés nem található!"));
        return;
    }
    AlvMegrendeles_LevelMegjelenites(Fej(), Al(), Ar(), Param(), aArakkal);
}

void AlvMegrendeles_LevelSzoveg(int aKod, bool aReset, QString& vHTML)
{
    vHTML.clear();
    AlvMegrendeles_Adatok(aKod);
    struct TFelszabadito {
        ~TFelszabadito() { AlvMegrendeles_Felszabaditas(); }
    } felszabadito;
    if (!AlvMegrendeles_Megnyitas()) {
        frmTervixMsgDialog::TervixShowMessage(L("A megrendelés nem található!"));
        return;
    }
    TTervixLevel l;
    AlvMegrendeles_LevelOsszeallitas(l, Fej(), Al(), Ar(), Param(), true, aReset);
    vHTML = l.Text();
}

}  // namespace UjAlvDiszpo
