// The product sheet: rows from the article-number lines, styles by row kind.
#include "editions/vqnx/vqnxtermeklap.h"

#include "editions/vqnx/vqnxdata.h"

#include "platform/core/utf8.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmelemzogrid.h"
#include "ui/kxdevextools.h"

#include <cmath>
#include <map>
#include <memory>

namespace VQNXTermeklap {

namespace {

QString Sz(const TDataSet* d, const char* n) { return d->FieldByName(L(n))->AsString(); }
double Fl(const TDataSet* d, const char* n) { return d->FieldByName(L(n))->AsFloat(); }
int Eg(const TDataSet* d, const char* n) { return d->FieldByName(L(n))->AsInteger(); }
bool Bo(const TDataSet* d, const char* n) { return d->FieldByName(L(n))->AsBoolean(); }

TSor Osszeg(const QString& Nev, double Ertek, const QString& Tipus)
{
    TSor s;
    s.Nev = Nev;
    s.Total = Ertek;
    s.Tipus = Tipus;
    return s;
}

// A number as "%g" writes it, without exponent for the sizes used here.
QString Szam(double x) { return QString::number(x, 'g', 15); }

}  // namespace

QString OsszesenSzoveg(int Pld)
{
    QString d = QString::number(std::abs(qint64(Pld)));
    for (int i = d.size() - 3; i > 0; i -= 3)
        d.insert(i, u' ');
    return L("Összesen (") + (Pld < 0 ? L("-") : QString()) + d + L(" pld)");
}

std::vector<TSor> Sorok(TDataSet* Forras, int Pld)
{
    std::vector<TSor> r;
    double op = 0, mat = 0, grp = 0;
    int elozoSzulo = -1, elozoKod = -1;
    struct TAnyag {
        TSor Sor;
        double Mennyiseg = 0, Total = 0;
    };
    std::vector<TAnyag> anyagok;
    std::map<QString, size_t> anyagIndex;
    const auto resz = [&] {
        r.push_back(Osszeg(QString(), grp, L("ar")));
        grp = 0;
    };
    for (Forras->First(); !Forras->Eof(); Forras->Next()) {
        const QString tipus = Sz(Forras, "tipus");
        const int kod = Eg(Forras, "kod"), szulo = Eg(Forras, "parentkod");
        const bool link = Bo(Forras, "linkeles");
        if (tipus == L("sor") && !r.empty())
            resz();
        if (elozoSzulo > 0 && szulo == -1)
            r.push_back(TSor{});
        if (kod != elozoKod && elozoSzulo == -1 && !link && !r.empty())
            r.push_back(TSor{});
        elozoSzulo = szulo;
        TSor s;
        s.Cikkszam = Sz(Forras, "cikkszam");
        s.Nev = Sz(Forras, "nev");
        s.Mennyiseg = Fl(Forras, "mennyiseg");
        s.Me = Sz(Forras, "me");
        s.Norma = Fl(Forras, "norma");
        s.Ora = Fl(Forras, "ora");
        s.Ar = Fl(Forras, "ar");
        const double total = Fl(Forras, "total");
        s.Total = total;
        s.Tipus = kod != elozoKod && !link ? L("ujtag") : tipus;
        elozoKod = kod;
        if (tipus == L("anyagsor") && !Bo(Forras, "nemfeladott")) {
            mat += total;
            if (!link) {
                auto it = anyagIndex.find(s.Cikkszam);
                if (it == anyagIndex.end()) {
                    TAnyag a;
                    a.Sor.Cikkszam = s.Cikkszam;
                    a.Sor.Nev = s.Nev;
                    a.Sor.Me = s.Me;
                    a.Sor.Ar = s.Ar;
                    it = anyagIndex.emplace(s.Cikkszam, anyagok.size()).first;
                    anyagok.push_back(a);
                }
                anyagok[it->second].Mennyiseg += Fl(Forras, "mennyiseg");
                anyagok[it->second].Total += total;
            }
        } else {
            op += total;
        }
        grp += total;
        s.Link = link;
        s.KZW = Szam(Fl(Forras, "KZWMennyiseg")) + L("/") + Szam(Fl(Forras, "KZWRefMennyiseg"));
        s.Megjegyzes = Sz(Forras, "megjegyzes");
        r.push_back(s);
    }
    resz();
    r.push_back(Osszeg(L("Művelet"), op, L("ar")));
    r.push_back(Osszeg(L("Anyag"), mat, L("ar")));
    TSor ossz = Osszeg(OsszesenSzoveg(Pld), op + mat, L("total"));
    if (Pld > 0)
        ossz.Ar = std::trunc((op + mat) / Pld * 100 + 0.01) / 100;
    r.push_back(ossz);
    r.push_back(TSor{});
    r.push_back(TSor{});
    for (const TAnyag& a : anyagok) {
        TSor s = a.Sor;
        s.Mennyiseg = a.Mennyiseg;
        s.Total = a.Total;
        s.Tipus = L("anyagsor");
        r.push_back(s);
    }
    return r;
}

void VQNXTermeklapMegnyitas(TDataSet* Munka, const QString& Cim)
{
    TVQNXData* d = VQNXData::Global();
    d->_PrepareVQNXTermeklap(Munka, Cim);
    std::unique_ptr<TVQNXTermeklapForm> f(CreateForm<TVQNXTermeklapForm>(nullptr));
    f->VQNXTermeklapKitoltes(d->mdVQNXCikkszamok, Munka->FieldByName(L("pld"))->AsInteger());
    f->ShowModal();
}

void AjanlatTermeklap(TDataSet* Munka, const QString& Cim)
{
    TVQNXData* d = VQNXData::Global();
    d->TermekCikkszamElo = L("X");
    d->TermekCikkszam = L("0000-0000");
    d->TermekCikkszamEloElo.clear();
    d->TermekCikkNev = Cim;
    VQNXTermeklapMegnyitas(Munka, Cim);
}

}  // namespace VQNXTermeklap

namespace {

TcxStyle* UjStilus(QObject* Owner, QColor Hatter, QColor Szoveg, bool Felkover, bool Dolt)
{
    auto* s = new TcxStyle(Owner);
    s->Color = Hatter;
    s->TextColor = Szoveg;
    if (Felkover || Dolt) {
        s->Font.setBold(Felkover);
        s->Font.setItalic(Dolt);
        s->HasFont = true;
    }
    return s;
}

}  // namespace

TVQNXTermeklapForm::TVQNXTermeklapForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Sorok = new TClientDataSet(this);
    Sorok->setObjectName(QStringLiteral("Sorok"));
    const struct {
        const char* Nev;
        TFieldType Tipus;
        int Meret;
    } mezok[] = {{"cikkszam", ftWideString, 50}, {"nev", ftWideString, 500}, {"mennyiseg", ftFloat, 0},
                 {"me", ftWideString, 20},       {"norma", ftFloat, 0},      {"ora", ftFloat, 0},
                 {"ar", ftFloat, 0},             {"total", ftFloat, 0},      {"tipus", ftWideString, 20},
                 {"link", ftBoolean, 0},         {"kzw", ftWideString, 60},  {"megjegyzes", ftWideString, 200}};
    for (const auto& m : mezok)
        Sorok->FieldDefs().Add(L(m.Nev), m.Tipus, m.Meret);
    Sorok->CreateDataSet();
    SorokSource = new TDataSource(this);
    SorokSource->setObjectName(QStringLiteral("SorokSource"));
    SorokSource->SetDataSet(Sorok);
    styleFelkeszCikkszam = UjStilus(this, QColor(0, 128, 128), QColor(255, 255, 0), true, false);
    styleLink = UjStilus(this, QColor(192, 220, 192), QColor(), false, true);
    styleKisKitty = UjStilus(this, QColor(255, 223, 225), QColor(), false, false);
    styleBoldFont = UjStilus(this, QColor(), QColor(), true, false);
    styleSargaBold = UjStilus(this, QColor(255, 255, 128), QColor(), true, false);
    styleSzurke = UjStilus(this, QColor(192, 192, 192), QColor(), false, false);
    styleSzurkeBold = UjStilus(this, QColor(192, 192, 192), QColor(), true, false);

    setupUi(this);
    TableView1 = CreateGridView(cxGrid1, QStringLiteral("TableView1"), SorokSource,
                                {{.FieldName = "cikkszam", .Caption = L("Cikkszám"), .Width = 150},
                                 {.FieldName = "nev", .Caption = L("Megnevezés"), .Width = 300},
                                 {.FieldName = "mennyiseg", .Caption = L("Mennyiség"), .DisplayFormat = L(",0.00##")},
                                 {.FieldName = "me", .Caption = L("M.e.")},
                                 {.FieldName = "norma", .Caption = L("Norma"), .DisplayFormat = L(",0.00")},
                                 {.FieldName = "ora", .Caption = L("Óra"), .DisplayFormat = L(",0.00")},
                                 {.FieldName = "ar", .Caption = L("Egységár"), .DisplayFormat = L(",0.00##")},
                                 {.FieldName = "total", .Caption = L("Összesen"), .DisplayFormat = L(",0")},
                                 {.FieldName = "tipus", .Visible = false},
                                 {.FieldName = "link", .Visible = false},
                                 {.FieldName = "kzw", .Caption = L("KZW Menny./Ref.menny.")},
                                 {.FieldName = "megjegyzes", .Caption = L("Megjegyzés"), .Width = 200}},
                                {.ReadOnly = true, .ColumnPrefix = QStringLiteral("col_")});
    for (int i = 0; i < TableView1->ColumnCount(); ++i) {
        TableView1->Columns(i)->Options.Sorting = false;
        TableView1->Columns(i)->Options.Filtering = false;
    }
    kxdevextools::SetGridViewReadOnly(TableView1);
    TableView1->OnGetContentStyle = [this](TcxGridDBTableView*, const TcxCustomGridRecord& R, TcxGridDBColumn* C,
                                           TcxStyle*& S) {
        if (!C || !R.IsData())
            return;
        const TcxGridDBDataController* d = TableView1->DataController();
        const int sor = R.RecordIndex();
        if (TcxStyle* s = Stilus(d->Values(sor, L("tipus")).toString(), d->Values(sor, L("link")).toBool(),
                                 C->DataBinding.FieldName))
            S = s;
    };
    ElemzoGrid1->InitFrame(cxGrid1, this, false);
    btnBezaras->SetModalResult(mrCancel);
}

TVQNXTermeklapForm::~TVQNXTermeklapForm() = default;

TcxStyle* TVQNXTermeklapForm::Stilus(const QString& Tipus, bool Link, const QString& FieldName) const
{
    if (FieldName.compare(L("cikkszam"), Qt::CaseInsensitive) == 0 && (Tipus == L("sor") || Tipus == L("ujtag")))
        return styleFelkeszCikkszam;
    if (Link)
        return styleLink;
    if (Tipus == L("anyagsor"))
        return styleKisKitty;
    if (Tipus == L("sor"))
        return styleBoldFont;
    if (Tipus == L("ujtag"))
        return styleSargaBold;
    if (Tipus == L("ar"))
        return styleSzurke;
    if (Tipus == L("total"))
        return styleSzurkeBold;
    return nullptr;
}

void TVQNXTermeklapForm::VQNXTermeklapKitoltes(TDataSet* Forras, int Pld)
{
    TDisableControls tiltas(Sorok);
    Sorok->EmptyDataSet();
    const auto ir = [this](const char* n, const QVariant& v) {
        if (v.isValid())
            Sorok->FieldByName(L(n))->SetAsVariant(v);
    };
    for (const VQNXTermeklap::TSor& s : VQNXTermeklap::Sorok(Forras, Pld)) {
        Sorok->Append();
        ir("cikkszam", s.Cikkszam);
        ir("nev", s.Nev);
        ir("mennyiseg", s.Mennyiseg);
        ir("me", s.Me);
        ir("norma", s.Norma);
        ir("ora", s.Ora);
        ir("ar", s.Ar);
        ir("total", s.Total);
        ir("tipus", s.Tipus);
        ir("link", s.Link);
        ir("kzw", s.KZW);
        ir("megjegyzes", s.Megjegyzes);
        Sorok->Post();
    }
    Sorok->First();
}
