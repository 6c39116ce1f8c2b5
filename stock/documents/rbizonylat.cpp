#include "stock/documents/rbizonylat.h"

#include "stock/documents/virelrbizonylat.h"
#include "stock/engine/tervixkeszletrutinok.h"

#include "framework/kxcdstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"
#include "platform/core/utf8.h"

namespace {

QString Mezo(TDataSet* d, const char* Nev)
{
    TField* f = d && d->Active() && !d->IsEmpty() ? d->FindField(QString::fromLatin1(Nev)) : nullptr;
    return f && !f->IsNull() ? f->AsString() : QString();
}

double Szam(TDataSet* d, const char* Nev)
{
    TField* f = d && d->Active() && !d->IsEmpty() ? d->FindField(QString::fromLatin1(Nev)) : nullptr;
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

// A number of a field through a FormatFloat mask; a text that is no number
// keeps its raw text.
QString Szamszoveg(TDataSet* d, const char* Nev, const char* Maszk)
{
    TField* f = d && d->Active() && !d->IsEmpty() ? d->FindField(QString::fromLatin1(Nev)) : nullptr;
    if (!f || f->IsNull())
        return QString();
    bool ok = false;
    const double v = f->AsVariant().toDouble(&ok);
    return ok ? FormatFloat(L(Maszk), v) : f->AsString();
}

TQRLabel* Felirat(TQRBand* B, const QString& Szoveg, double X, double Y, double W, double H = 17, bool Felkover = false)
{
    auto* l = B->Add<TQRLabel>();
    l->Caption = Szoveg;
    l->SetBounds(X, Y, W, H);
    l->Font.PointSize = 9;
    l->Font.Bold = Felkover;
    return l;
}

TQRDBText* Adat(TQRBand* B, TDataSet* D, const char* Mezonev, double X, double Y, double W, double H = 17)
{
    auto* t = B->Add<TQRDBText>();
    t->SetDataSet(D);
    t->DataField = QString::fromLatin1(Mezonev);
    t->SetBounds(X, Y, W, H);
    t->Font.PointSize = 9;
    return t;
}

// A label whose text is worked out when its band prints.
TQRLabel* Szamitott(TQRBand* B, double X, double Y, double W, std::function<QString()> Szoveg,
                    Qt::Alignment Igazitas = Qt::AlignLeft)
{
    auto* l = Felirat(B, QString(), X, Y, W);
    l->Alignment = Igazitas;
    l->OnPrint = [Szoveg](TQRPrintable*, QString& v) { v = Szoveg(); };
    return l;
}

TQRShape* Vonal(TQRBand* B, double Y, double W)
{
    auto* s = B->Add<TQRShape>();
    s->Shape = qrsHorLine;
    s->SetBounds(0, Y, W, 1);
    return s;
}

// The header band of a sub-detail (a group band would print on its own).
TQRBand* SubDetailFejlec(TQuickRep* R, const QString& Nev)
{
    auto* b = new TQRBand(R, rbGroupHeader);
    b->SetName(Nev);
    return b;
}

}  // namespace

TRBizonylatForm::TRBizonylatForm(QObject* AOwner) : QObject(AOwner)
{
    q_Fej = CreateTervixQuery(
        this, L("select partner.company as partnernev, taska.taskaszam, taska.cim, felhasznalo.nev as usernev,"
                " mozgas.nev as mozgasnev, mozgas.beszerzes, bizfo.*"
                " from bizfo"
                " left join mozgas on mozgas.kod = bizfo.mozgas"
                " left join partner on partner.code = bizfo.partner"
                " left join taska on taska.szam = bizfo.taska"
                " left join felhasznalo on felhasznalo.kod = bizfo.userkod"
                " where bizfo.kod=:kod"));
    q_Tetel = CreateTervixQuery(this, L("select bizal.*, cikk.*, cikk.raktar as cikk_raktar, tipus.nev as tipusnev"
                                        " from bizal"
                                        " inner join cikk on cikk.kod=bizal.cikk"
                                        " left join tervixszotar tipus on tipus.kod=cikk.tipus"
                                        " where bizal.kod=:kod"
                                        " order by bizal.id"));
    q_Csomag = CreateTervixQuery(
        this, L("select  cs.csomag_azonosito, cs.kulso_azo, bc.mennyiseg, c.me, c.cikkszam, c.nev from bizal "
                " left join bizal_csomag bc on bc.bizal_id = bizal.id "
                " left join cikk_csomag cs on bc.csomag_kod = cs.kod "
                " left join cikk c on c.kod = cs.cikk_kod "
                " where bizal.kod = :kod "
                " and (bc.bizal_id is not null) "
                " order by bizal.id, bc.kod "));

    Report = new TQuickRep(this);
    Report->SetName(L("Report"));
    Report->Page.PaperSize = qrA4;
    Report->ChildBandsAlways = true;
    FSzamlalo = kxquickreptools::CreateCounterDataSet(Report, 1);
    const double w = Report->PrintAreaPx().width();
    TDataSet* fej = q_Fej;
    TDataSet* tet = q_Tetel;

    // Title.
    TitleBand = Report->CreateBand(rbTitle, L("TitleBand1"));
    TitleBand->Height = 96;
    auto* cim = Szamitott(TitleBand, 0, 0, w * 0.65, [fej] { return Mezo(fej, "mozgasnev"); });
    cim->Font.PointSize = 14;
    cim->Font.Bold = true;
    cim->Height = 26;
    lblNyomdaNev = Felirat(TitleBand, TervixCommonTools::Nyomda.nev, w * 0.65, 0, w * 0.35, 26, true);
    lblNyomdaNev->Alignment = Qt::AlignRight;
    Felirat(TitleBand, L("Száma:"), 0, 34, 90);
    Adat(TitleBand, fej, "SZAM", 90, 34, 200)->Font.Bold = true;
    Felirat(TitleBand, L("Kelt:"), 0, 52, 90);
    auto* kelt = Adat(TitleBand, fej, "DATUM", 90, 52, 200);
    kelt->Mask = L("yyyy.mm.dd.");
    Felirat(TitleBand, L("Kiállította:"), 0, 70, 90);
    Adat(TitleBand, fej, "UserNev", 90, 70, 300);

    // Child 1: job bag, partner, cost centre.
    ChildBand1 = TitleBand->CreateChild();
    ChildBand1->SetName(L("ChildBand1"));
    ChildBand1->Height = 56;
    Felirat(ChildBand1, L("Táskaszám:"), 0, 0, 90);
    Adat(ChildBand1, fej, "Taskaszam", 90, 0, 200);
    Felirat(ChildBand1, L("Partner:"), 0, 18, 90);
    Adat(ChildBand1, fej, "PartnerNev", 90, 18, w - 90);
    Felirat(ChildBand1, L("Költséghely:"), 0, 36, 90);
    lblKtgHely = Szamitott(ChildBand1, 90, 36, w - 90, [fej] {
        const int kod = Mezo(fej, "ktghely").toInt();
        if (kod < 1)
            return QString();
        QVariant nev;
        const QString sql = TNyomdaProfil::Aktualis().Csalad427() ? L("select nev from mgep where kod = :kod")
                                                                  : L("select nev from ktghely where kod = :kod");
        TervixQuery::GetSQLValue(sql, {L("kod")}, {kod}, QString(), nev);
        return QString::number(kod) + L(" ") + nev.toString();
    });
    ChildBand1->BeforePrint = [fej](TQRBand*, bool& Nyomtat) {
        Nyomtat = !Mezo(fej, "taskaszam").isEmpty() || !Mezo(fej, "partnernev").isEmpty()
                  || Mezo(fej, "ktghely").toInt() > 0;
    };

    // Child 2: delivery note and invoice.
    ChildBand2 = ChildBand1->CreateChild();
    ChildBand2->SetName(L("ChildBand2"));
    ChildBand2->Height = 20;
    Felirat(ChildBand2, L("Szállítólevél száma:"), 0, 0, 130);
    Adat(ChildBand2, fej, "SZALLITO", 130, 0, 180);
    Felirat(ChildBand2, L("Számlaszám:"), 330, 0, 90);
    Adat(ChildBand2, fej, "SZAMLA", 420, 0, 200);
    ChildBand2->BeforePrint = [fej](TQRBand*, bool& Nyomtat) {
        Nyomtat = !Mezo(fej, "szallito").isEmpty() || !Mezo(fej, "szamla").isEmpty();
    };

    // Child 3: remark.
    ChildBand3 = ChildBand2->CreateChild();
    ChildBand3->SetName(L("ChildBand3"));
    ChildBand3->Height = 22;
    Felirat(ChildBand3, L("Megjegyzés:"), 0, 0, 90);
    auto* megj = Adat(ChildBand3, fej, "MEGJEGYZES", 90, 0, w - 90);
    megj->WordWrap = true;
    megj->AutoStretch = true;

    EgyebBand = ChildBand3->CreateChild();
    EgyebBand->SetName(L("EgyebBand"));
    EgyebBand->Height = 56;
    Felirat(EgyebBand, L("Egyéb:"), 0, 0, 90);
    auto* egyeb = Adat(EgyebBand, fej, "EGYEB_MEGJEGYZES", 90, 0, w - 90, 52);
    egyeb->WordWrap = true;

    // Headings, once (the counter data set has one record).
    FejlecBand = Report->CreateBand(rbDetail, L("DetailBand1"));
    FejlecBand->Height = 24;
    const double xMeret = w * 0.42, xSuly = w * 0.55, xMenny = w * 0.62, xAr = w * 0.76, xErtek = w * 0.88;
    Felirat(FejlecBand, L("Megnevezés"), 0, 2, xMeret, 17, true);
    Felirat(FejlecBand, L("Méret"), xMeret, 2, xSuly - xMeret, 17, true);
    Felirat(FejlecBand, L("Súly"), xSuly, 2, xMenny - xSuly, 17, true);
    Felirat(FejlecBand, L("Mennyiség"), xMenny, 2, xAr - xMenny, 17, true);
    lblEgysegarFejlec = Felirat(FejlecBand, L("Egységár"), xAr, 2, xErtek - xAr, 17, true);
    lblErtekFejlec = Felirat(FejlecBand, L("Érték"), xErtek, 2, w - xErtek, 17, true);
    Vonal(FejlecBand, 21, w);

    // Lines.
    TetelBand = Report->CreateSubDetail(L("TetelBand"));
    TetelBand->SetDataSet(q_Tetel);
    TetelBand->Height = 20;
    Szamitott(TetelBand, 0, 0, xMeret, [tet] { return Mezo(tet, "cikkszam") + L("-") + Mezo(tet, "nev"); })->WordWrap =
        true;
    Szamitott(TetelBand, xMeret, 0, xSuly - xMeret, [tet] { return Mezo(tet, "x") + L(" x ") + Mezo(tet, "y"); });
    Adat(TetelBand, tet, "suly", xSuly, 0, xMenny - xSuly);
    Szamitott(TetelBand, xMenny, 0, xAr - xMenny - 4,
              [tet] { return Szamszoveg(tet, "mennyiseg", ",0.####") + L(" ") + Mezo(tet, "me"); });
    txtEgysegar = Szamitott(TetelBand, xAr, 0, xErtek - xAr - 4, [tet] { return Szamszoveg(tet, "ertek", ",0.####"); },
                            Qt::AlignRight);
    lblErtek = Felirat(TetelBand, QString(), xErtek, 0, w - xErtek);
    lblErtek->Alignment = Qt::AlignRight;
    TetelBand->BeforePrint = [this, tet](TQRBand*, bool&) {
        const double ertek = Szam(tet, "mennyiseg") * Szam(tet, "ertek");
        lblErtek->Caption = FormatFloat(L(",##0.00##"), ertek);
        FSum += ertek;
    };

    VtszBand = TetelBand->CreateChild();
    VtszBand->SetName(L("VtszBand"));
    VtszBand->Height = 18;
    Szamitott(VtszBand, 20, 0, w - 20, [tet] { return L("VTSZ: ") + Mezo(tet, "vtsz").trimmed(); });
    VtszBand->BeforePrint = [this, tet](TQRBand*, bool& Nyomtat) {
        const TNyomdaProfil p = TNyomdaProfil::Aktualis();
        Nyomtat = (p.KodIn({5012, 15012}) || p.Kod() == 998) && FBevetel && !Mezo(tet, "vtsz").trimmed().isEmpty();
    };

    AktKeszletBand = VtszBand->CreateChild();
    AktKeszletBand->SetName(L("AktKeszletBand"));
    AktKeszletBand->Height = 18;
    Felirat(AktKeszletBand, L("Aktuális készlet:"), 20, 0, 120);
    Szamitott(AktKeszletBand, 140, 0, 200, [tet] { return Szamszoveg(tet, "cikk_raktar", ",0.####"); });

    TetelLablec = Report->CreateBand(rbGroupFooter, L("TetelLablec"));
    TetelBand->FooterBand = TetelLablec;
    TetelBand->PrintIfEmpty = true;
    TetelLablec->Height = 110;
    Vonal(TetelLablec, 2, w);
    shOsszesenKeret1 = Vonal(TetelLablec, 6, w * 0.3);
    shOsszesenKeret1->Left = w * 0.7;
    shOsszesenKeret2 = Vonal(TetelLablec, 28, w * 0.3);
    shOsszesenKeret2->Left = w * 0.7;
    lblOsszesen = Felirat(TetelLablec, L("Összesen:"), w * 0.7, 8, w * 0.12, 17, true);
    lblOsszesenErtek = Szamitott(TetelLablec, w * 0.82, 8, w * 0.18, [this] { return FormatFloat(L(",##0.00##"), FSum); },
                                 Qt::AlignRight);
    lblOsszesenErtek->Font.Bold = true;
    Felirat(TetelLablec, L("Nyomtatva:"), 0, 8, 80);
    Szamitott(TetelLablec, 80, 8, 200, [] { return FormatDateTime(L("yyyy.mm.dd. hh:nn"), Now()); });
    const double szel = w / 3;
    int i = 0;
    for (const char* a : {"UTALVÁNYOZTA", "KIADTA", "ÁTVETTE"}) {
        auto* s = Vonal(TetelLablec, 70, szel - 30);
        s->Left = szel * i + 15;
        auto* l = Felirat(TetelLablec, L(a), szel * i, 74, szel, 17, false);
        l->Alignment = Qt::AlignHCenter;
        ++i;
    }

    // Packages (batch-level installations).
    CsomagBand = Report->CreateSubDetail(L("CsomagBand"));
    CsomagBand->SetDataSet(q_Csomag);
    CsomagBand->Height = 18;
    CsomagFejlec = SubDetailFejlec(Report, L("CsomagFejlec"));
    CsomagFejlec->Height = 44;
    CsomagLablec = Report->CreateBand(rbGroupFooter, L("CsomagLablec"));
    CsomagLablec->Height = 6;
    CsomagBand->HeaderBand = CsomagFejlec;
    CsomagBand->FooterBand = CsomagLablec;
    lblCsomagFejlec = Felirat(CsomagFejlec, L("Csomagok:"), 0, 4, w, 17, true);
    const double c1 = w * 0.2, c2 = w * 0.4, c3 = w * 0.52, c4 = w * 0.66, c5 = w * 0.92;
    Felirat(CsomagFejlec, L("Azonosító"), 0, 24, c1, 17, true);
    Felirat(CsomagFejlec, L("Külső azonosító"), c1, 24, c2 - c1, 17, true);
    Felirat(CsomagFejlec, L("Mennyiség"), c2, 24, c3 - c2, 17, true);
    Felirat(CsomagFejlec, L("Cikkszám"), c3, 24, c4 - c3, 17, true);
    Felirat(CsomagFejlec, L("Név"), c4, 24, c5 - c4, 17, true);
    Felirat(CsomagFejlec, L("M.e."), c5, 24, w - c5, 17, true);
    TDataSet* cs = q_Csomag;
    Adat(CsomagBand, cs, "csomag_azonosito", 0, 0, c1);
    Adat(CsomagBand, cs, "kulso_azo", c1, 0, c2 - c1);
    Szamitott(CsomagBand, c2, 0, c3 - c2 - 4, [cs] { return Szamszoveg(cs, "mennyiseg", ",0.####"); }, Qt::AlignRight);
    Adat(CsomagBand, cs, "cikkszam", c3, 0, c4 - c3);
    Adat(CsomagBand, cs, "nev", c4, 0, c5 - c4);
    Adat(CsomagBand, cs, "me", c5, 0, w - c5);
    Vonal(CsomagLablec, 2, w);
    CsomagBand->Enabled = CsomagFejlec->Enabled = CsomagLablec->Enabled = false;

    // Roll-label users without the price right never see prices.
    if (TervixCommonTools::IsTekercsesNyomda() && !TervixKeszletRutinok::Ar_Lathato()) {
        txtEgysegar->Enabled = false;
        lblOsszesenErtek->Enabled = false;
        lblOsszesen->Enabled = false;
        shOsszesenKeret1->Enabled = false;
    }
    Report->BeforePrint = [this](TQuickRep*, bool&) { ReportBeforePrint(); };
}

TRBizonylatForm::~TRBizonylatForm() = default;

void TRBizonylatForm::ReportBeforePrint()
{
    FSum = 0;
    FBevetel = q_Fej->Active() && !q_Fej->IsEmpty() && q_Fej->FieldByName(L("beszerzes"))->AsBoolean();
    const bool arLathato = TervixKeszletRutinok::Ar_Lathato();
    const bool ertekek = (FBevetel || TervixCommonTools::IsTekercsesNyomda()) && arLathato;
    lblErtek->Enabled = lblErtekFejlec->Enabled = ertekek;
    lblOsszesenErtek->Enabled = lblOsszesen->Enabled = ertekek;
    shOsszesenKeret1->Enabled = shOsszesenKeret2->Enabled = ertekek;
    txtEgysegar->Enabled = lblEgysegarFejlec->Enabled = arLathato;
    const bool egyeb = !Mezo(q_Fej, "egyeb_megjegyzes").trimmed().isEmpty();
    EgyebBand->Enabled = egyeb;
    EgyebBand->Height = egyeb ? 56 : 0;
    Report->ReportTitle = Mezo(q_Fej, "mozgasnev") + L(" - ") + Mezo(q_Fej, "szam");
}

void TRBizonylatForm::Megnyitas(int aKod)
{
    for (TTervixQuery* q : {q_Fej, q_Tetel}) {
        q->Close();
        q->ParamByName(L("kod"))->SetAsInteger(aKod);
        q->Open();
    }
    FSzamlalo->First();
    const bool csomagok = TervixCommonTools::IsAlabontasosNyomda();
    if (csomagok) {
        q_Csomag->Close();
        q_Csomag->ParamByName(L("kod"))->SetAsInteger(aKod);
        q_Csomag->Open();
        lblCsomagFejlec->Caption = L("Csomagok (") + QString::number(q_Csomag->RecordCount()) + L(" db):");
    }
    CsomagBand->Enabled = CsomagFejlec->Enabled = CsomagLablec->Enabled = csomagok;
    AktKeszletBand->Enabled = TervixCommonTools::IsNyomda(373)
                              || TervixCommonTools::IsTesztKapcsolo(L("/akt_keszlet_bizonylaton"));
    Report->ClearPrepared();
}

namespace RBizonylat {

void Keszlet_Bizonylat_Nyomtatas(int aKod, bool aNyomtass)
{
    TervixNaplo::Naploz(L("Készlet bizonylat nyomtatás kezdete."));
    if (TNyomdaProfil::Aktualis().Csalad251()) {
        VirelRBizonylat::VirelRBizonylat_Nyomtatas(aKod, aNyomtass);
    } else {
        TRBizonylatForm f;
        f.Megnyitas(aKod);
        if (aNyomtass)
            f.Report->Print();
        else
            kxquickreptools::PreviewReportModal(f.Report);
    }
    TervixNaplo::Naploz(L("Készlet bizonylat nyomtatás vége."));
}

}  // namespace RBizonylat
