#include "costing/parts/ivestag.h"

#include "costing/editor/checktag.h"
#include "costing/editor/munka.h"
#include "costing/editor/setpapir.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/parts/booklet.h"
#include "costing/parts/dmvjb.h"
#include "costing/parts/framektglistak.h"
#include "costing/parts/tagbont.h"
#include "costing/parts/tagkiloves.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"

#include "ui_ivestag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>

#include <cmath>

using TagSzerkeszto::TTagSzerkesztoAlap;

namespace IvesTag {

std::function<QString(TDataSet* Tag)> MontirvazlatEllenorzesProc;
std::function<void(TTagSzerkesztoAlap& P)> TagEllenorzesProc;

namespace {

QString Tr(const QString& s)
{
    return kxsimpletranstools::GlobalTransTool()->CrossTransEx(s);
}

void Ir(TDataSet* d, const char* Mezo, const QVariant& Ertek)
{
    d->FieldByName(QLatin1String(Mezo))->SetAsVariant(Ertek);
}

int MunkaTaska(TTagSzerkesztoAlap& P)
{
    TDataSet* m = P.Munka();
    if (!m || !m->Active() || m->IsEmpty())
        return 0;
    return m->FieldByName(QStringLiteral("taska"))->AsInteger();
}

}  // namespace

TagSzerkeszto::TTagSzerkesztoLeiras Leiras(int FormTechKod, const TNyomdaProfil& Profil)
{
    using namespace TagSzerkeszto;
    TTagSzerkesztoLeiras l;
    l.Nev = QStringLiteral("TIvesTagForm");
    l.Felirat = QStringLiteral("Íves tag");
    l.TechKod = FormTechKod;
    // Box parts print on the sheet-fed machines too.
    l.GepSQL = QStringLiteral("select * from gep where techkod=1 and aktiv=true order by kod");
    l.AnyagValasztas = [](TTagSzerkesztoAlap& P, int Mod) {
        return SetPapir::SetPapirValasztasEredmeny(P.Tag(), P.Gep(), Tpapirmodositvedett(Mod));
    };
    l.OkSzabalyok.push_back(Tiltas(QStringLiteral("terjedelem"),
                                   [](TTagSzerkesztoAlap& P) { return P.Egesz(QStringLiteral("oldal")) == 0; },
                                   QStringLiteral("Nem adott meg terjedelmet!")));
    l.OkSzabalyok.push_back(Tiltas(QStringLiteral("kilövés"),
                                   [](TTagSzerkesztoAlap& P) { return P.Egesz(QStringLiteral("maxoldal")) == 0; },
                                   QStringLiteral("Nem adott meg kilövést!")));
    if (Profil.JobSpecifikacio()) {
        // The job attributes are read once per check by the first rule.
        auto spec = std::make_shared<TSpecEgyezes>();
        l.OkSzabalyok.push_back(Kerdes(
            QStringLiteral("PMS"),
            [spec](TTagSzerkesztoAlap& P) {
                *spec = dmVJB::GetVJBData()->SpecEllenorzes(MunkaTaska(P), P.Szoveg(QStringLiteral("papirnev")));
                return P.Tag()->FieldByName(QStringLiteral("pms"))->AsBoolean() != spec->PmsKell;
            },
            QStringLiteral("A PMS beállítás nem egyezik a specifikációval. Folytatja?")));
        TOkSzabaly papir = Kerdes(
            QStringLiteral("papír"), [spec](TTagSzerkesztoAlap&) { return !spec->PapirMegvan; },
            QStringLiteral("A papír név nem szerepel a specifikációban. Folytatja?"));
        papir.CsakHaRendben = true;
        l.OkSzabalyok.push_back(papir);
    }
    TOkSzabaly sablon = Kerdes(
        QStringLiteral("montírvázlat"),
        [](TTagSzerkesztoAlap& P) {
            return MontirvazlatEllenorzesProc && !MontirvazlatEllenorzesProc(P.Tag()).isEmpty();
        },
        QString());
    sablon.UzenetFv = [](TTagSzerkesztoAlap& P) {
        return MontirvazlatEllenorzesProc(P.Tag()) + QStringLiteral("\n\n") + QStringLiteral("Bezárja az ablakot?");
    };
    sablon.Kihagy = {QStringLiteral("ellenőrzés")};
    l.OkSzabalyok.push_back(sablon);
    l.OkSzabalyok.push_back(Tiltas(QStringLiteral("ellenőrzés"),
                                   [](TTagSzerkesztoAlap& P) {
                                       if (TagEllenorzesProc)
                                           TagEllenorzesProc(P);
                                       return false;
                                   },
                                   QString()));
    return l;
}

QStringList ForgatasElemek(const TNyomdaProfil& Profil)
{
    if (Profil.JobSpecifikacio())
        return {QStringLiteral("Átfordítva"), QStringLiteral("SF. Beforg."), QStringLiteral("- - - - - - -"),
                QStringLiteral("Buktatva")};
    QStringList e = {QStringLiteral("Schön-wieder"), QStringLiteral("Beforgatás"), QStringLiteral("Buktatás")};
    if (Profil.KodIn({237, 373}))
        e[1] = QStringLiteral("Átfordítás");
    return e;
}

void ForgatasValtozas(TDataSet* Tag, int Index, bool GepSw, const TNyomdaProfil& Profil)
{
    Ir(Tag, "kiloves", Index);
    const bool sf = Index == 1 || Index == 2;
    Ir(Tag, "sf", sf);
    if (Profil.KodIn({129, 133, 368, 389, 114, 10114}))
        Ir(Tag, "sw", GepSw && !sf);
}

void GepValtozas(TDataSet* Tag, bool Ismert, bool GepSw, const TNyomdaProfil& Profil)
{
    if (Ismert && Tag->State() == dsInsert) {
        if (Profil.KodIn({129, 368, 389, 114, 10114}))
            Ir(Tag, "sw", GepSw);
        else if (!GepSw)
            Ir(Tag, "sw", false);
    }
    for (const char* m : {"nezj", "nezb", "nezf", "nezl"})
        Ir(Tag, m, -1);
}

QString BoritoPldKulonbseg(TDataSet* Tag, TDataSet* Munka, const TNyomdaProfil& Profil)
{
    if (!Profil.BoritoPldEllenorzes() || Tag->FieldByName(QStringLiteral("tipus"))->AsInteger() != 3 ||
        !Tag->FieldByName(QStringLiteral("fixpld"))->AsBoolean())
        return QString();
    const int munka = Munka->FieldByName(QStringLiteral("kod"))->AsInteger();
    QVariant db;
    TervixQuery::GetSQLValue(QStringLiteral("select count(tag.kod) from tag where tag.tipus = 3 and munka = :munka"),
                             {QStringLiteral("munka")}, {munka}, QString(), db);
    if (db.toInt() < 1)
        return QString();
    QVariant osszeg;
    TervixQuery::GetSQLValue(
        QStringLiteral("select sum(tag.db) from tag where tag.tipus = 3 and munka = :munka and tag.kod <> :kod"),
        {QStringLiteral("munka"), QStringLiteral("kod")}, {munka, Tag->FieldByName(QStringLiteral("kod"))->AsInteger()},
        QString(), osszeg);
    const qint64 borito = osszeg.toLongLong() + Tag->FieldByName(QStringLiteral("db"))->AsInteger();
    const qint64 pld = Munka->FieldByName(QStringLiteral("pld"))->AsInteger();
    if (borito == pld)
        return QString();
    return QStringLiteral("Különbség a borító pld.száma és a termék pld. száma között: ") + QLatin1Char('\n') +
           QStringLiteral("Termék: ") + QString::number(pld) + QStringLiteral(" pld") + QLatin1Char('\n') +
           QStringLiteral("Borító: ") + QString::number(borito) + QStringLiteral(" pld");
}

bool OkGomb(TTagSzerkesztoAlap& P, TagSzerkeszto::TMentesEredmeny& Mentes, bool Parbeszed)
{
    Mentes = P.Mentes(Parbeszed);
    if (!Mentes.Mentve)
        return false;
    if (!Mentes.Hibak.isEmpty() || !Mentes.Figyelmeztetesek.isEmpty()) {
        if (Parbeszed)
            frmTervixMsgDialog::TervixShowMessage((Mentes.Hibak + Mentes.Figyelmeztetesek).join(QLatin1Char('\n')));
        if (!Mentes.Kalkulalva)
            return false;
    }
    if (!TagBont::TagBontas(P.Tag()))
        return false;
    return true;
}

}  // namespace IvesTag

// ---- the window

namespace {

QPointer<TIvesTagForm> IvesForm, DobozForm;
QPointer<TMunkaForm> RegisztraloMunkaForm;

}  // namespace

TIvesTagForm::TIvesTagForm(QObject* AOwner) : TTervixDevExForm(AOwner), FUi(std::make_unique<Ui::TIvesTagForm>())
{
    dsTag = new TDataSource(this);
    dsTag->setObjectName(QStringLiteral("dsTag"));
    dsMunka = new TDataSource(this);
    dsMunka->setObjectName(QStringLiteral("dsMunka"));
    Init();
}

TIvesTagForm::~TIvesTagForm() = default;

// The design is ivestag.ui; the presenter is made by InitTagform.
void TIvesTagForm::Init()
{
    Ui::TIvesTagForm& ui = *FUi;
    ui.setupUi(this);
    grpAnyag = ui.grpAnyag;
    grpNyomas = ui.grpNyomas;
    grpEgyeb = ui.grpEgyeb;
    pnlKtgLista = ui.pnlKtgLista;
    cbGep = ui.cbGep;
    cbForgatas = ui.cbForgatas;
    chFix = ui.chFix;
    chLcs = ui.chLcs;
    chDupla = ui.chDupla;
    chSW = ui.chSW;
    chGepiLakk = ui.chGepiLakk;
    chFixpld = ui.chFixpld;
    edDb = ui.edDb;
    edOldal = ui.edOldal;
    edMaxoldal = ui.edMaxoldal;
    edMeretx = ui.edMeretx;
    edMerety = ui.edMerety;
    edMeretz = ui.edMeretz;
    edSzin1 = ui.edSzin1;
    edSzin2 = ui.edSzin2;
    edNhozalek = ui.edNhozalek;
    edKhozalek = ui.edKhozalek;
    edPlushoz = ui.edPlushoz;
    edLemezcsere = ui.edLemezcsere;
    edPapirnev = ui.edPapirnev;
    edMegj = ui.edMegj;
    lblIv = ui.lblIv;
    lblProdukcio = ui.lblProdukcio;
    lblFormaszam = ui.lblFormaszam;
    lblUzenet = ui.lblUzenet;
    btnPapir = ui.btnPapir;
    btnOK = ui.btnOK;
    btnKovetkezo = ui.btnKovetkezo;
    btnMegsem = ui.btnMegsem;
    btnSzabvany = ui.btnSzabvany;
    btnKiloves = ui.btnKiloves;
    btnKiloves2 = ui.btnKiloves2;
    btnKiloves2->setVisible(false);
    edPapirnev->setEnabled(false);

    auto jelolo = [this](QCheckBox* ch, const char* mezo) {
        connect(ch, &QCheckBox::toggled, this, [this, mezo](bool be) {
            if (FBetoltes || !FPresenter || !FPresenter->Tag()->Active() || FPresenter->Tag()->IsEmpty())
                return;
            TDataSet* t = FPresenter->Tag();
            if (t->State() != dsEdit && t->State() != dsInsert)
                t->Edit();
            t->FieldByName(QLatin1String(mezo))->SetAsBoolean(be);
            if (QLatin1String(mezo) == QLatin1String("gepilakk1")) {
                TField* l = t->FieldByName(QStringLiteral("lakkszor"));
                if (be && l->AsFloat() == 0)
                    l->SetAsFloat(1);
                else if (!be && l->AsFloat() >= 1)
                    l->SetAsFloat(0);
            }
            Frissites();
        });
    };
    jelolo(chFix, "fixzu");
    jelolo(chLcs, "lcs");
    jelolo(chDupla, "dupla");
    jelolo(chSW, "sw");
    jelolo(chGepiLakk, "gepilakk1");
    jelolo(chFixpld, "fixpld");
    connect(cbForgatas, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (FBetoltes || !FPresenter || i < 0 || FPresenter->TagKod() < 0)
            return;
        TTervixQuery* g = FPresenter->Gep();
        const bool gepsw = FPresenter->GepIsmert() &&
                           g->Lookup(QStringLiteral("kod"), FPresenter->Egesz(QStringLiteral("gep")), QStringLiteral("sw")).toBool();
        IvesTag::ForgatasValtozas(FPresenter->Tag(), i, gepsw, TNyomdaProfil::Aktualis());
        Frissites();
    });
    connect(cbGep, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (FBetoltes || !FPresenter || i < 0 || FPresenter->TagKod() < 0)
            return;
        FPresenter->Tag()->FieldByName(QStringLiteral("gep"))->SetAsInteger(cbGep->itemData(i).toInt());
        const bool gepsw =
            FPresenter->Gep()->Lookup(QStringLiteral("kod"), cbGep->itemData(i), QStringLiteral("sw")).toBool();
        IvesTag::GepValtozas(FPresenter->Tag(), true, gepsw, TNyomdaProfil::Aktualis());
        Frissites();
    });
    connect(btnPapir, &QPushButton::clicked, this, [this] {
        if (!FPresenter)
            return;
        FPresenter->AnyagValasztas(FPresenter->Szoveg(QStringLiteral("papirnev")).isEmpty() ? pmSemmi : pmMind);
        Frissites();
    });
    edDb->OnExit = [this](QObject*) {
        if (!FPresenter || FPresenter->TagKod() < 0 || !FPresenter->Munka())
            return;
        const QString u = IvesTag::BoritoPldKulonbseg(FPresenter->Tag(), FPresenter->Munka(), TNyomdaProfil::Aktualis());
        if (!u.isEmpty())
            frmTervixMsgDialog::TervixShowMessage(u);
    };
    connect(btnSzabvany, &QPushButton::clicked, this, [this] {
        if (FPresenter && TagKiloves::SzabvanyMeret(*FPresenter, edOldal))
            Frissites();
    });
    for (TButton* b : {btnKiloves, btnKiloves2})
        connect(b, &QPushButton::clicked, this, [this] {
            if (FPresenter && TagKiloves::KilovesNezet(*FPresenter))
                Frissites();
        });
    connect(btnOK, &QPushButton::clicked, this, [this] { OkClick(false); });
    connect(btnKovetkezo, &QPushButton::clicked, this, [this] { OkClick(true); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { MegsemClick(); });
}

TTervixQuery* TIvesTagForm::Ivestag() const
{
    return FPresenter ? FPresenter->Tag() : nullptr;
}

void TIvesTagForm::InitTagform()
{
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    FPresenter = std::make_unique<TTagSzerkesztoAlap>(IvesTag::Leiras(FormTechKod, p), this);
    FPresenter->SetMunka(Munka::AktMunka);
    dsTag->SetDataSet(FPresenter->Tag());
    dsMunka->SetDataSet(FPresenter->Munka());
    FPresenter->Megjelenites = [this](TTagSzerkesztoAlap&) { return Megjelenites(); };
    FPresenter->Leiras().Betoltve = [this](TTagSzerkesztoAlap& P) {
        if (FormTechKod == 1 && !TNyomdaProfil::Aktualis().Csalad325485())
            for (const char* m : {"oldal", "maxoldal"})
                P.Tag()->FieldByName(QLatin1String(m))->OnValidate = [](TField* f) {
                    GetGyekData()->TagOLDALValidate(f);
                };
        Frissites();
    };
    FPresenter->LezartValtozott = [this](bool l) {
        grpAnyag->setEnabled(!l);
        grpNyomas->setEnabled(!l);
        grpEgyeb->setEnabled(!l);
        btnOK->setEnabled(!l);
        btnKovetkezo->setEnabled(!l);
        btnKiloves2->setVisible(l);
    };
    KtgListaFrame = FPresenter->KtgFrameLetrehozas(pnlKtgLista);
    KtgListaFrame->show();
    cbForgatas->clear();
    cbForgatas->addItems(IvesTag::ForgatasElemek(p));
    if (p.Csalad251())
        Booklet::BookletHozzakapcsolas();
    if (FormTechKod == 15) {
        setWindowTitle(IvesTag::Tr(QStringLiteral("Íves tag")));
        FUi->lblOldal->setText(IvesTag::Tr(QStringLiteral("Grafika:")));
    }
    edMeretz->setVisible(TervixCommonTools::Nyomda.MeretZ || FormTechKod == 15);
    FPresenter->GepMegnyitas();
}

void TIvesTagForm::TagBetoltes(int Kod)
{
    FPresenter->SetMunka(Munka::AktMunka ? static_cast<TDataSet*>(Munka::AktMunka) : FPresenter->Munka());
    FPresenter->TagBetoltes(Kod);
}

void TIvesTagForm::Frissites()
{
    if (!FPresenter || !FPresenter->Tag()->Active() || FPresenter->Tag()->IsEmpty())
        return;
    FBetoltes = true;
    TDataSet* t = FPresenter->Tag();
    chFix->setChecked(t->FieldByName(QStringLiteral("fixzu"))->AsBoolean());
    chLcs->setChecked(t->FieldByName(QStringLiteral("lcs"))->AsBoolean());
    chDupla->setChecked(t->FieldByName(QStringLiteral("dupla"))->AsBoolean());
    chSW->setChecked(t->FieldByName(QStringLiteral("sw"))->AsBoolean());
    chGepiLakk->setChecked(t->FieldByName(QStringLiteral("gepilakk1"))->AsBoolean());
    chFixpld->setChecked(t->FieldByName(QStringLiteral("fixpld"))->AsBoolean());
    cbForgatas->setCurrentIndex(std::min(t->FieldByName(QStringLiteral("kiloves"))->AsInteger(), cbForgatas->count() - 1));
    cbGep->clear();
    TTervixQuery* g = FPresenter->Gep();
    for (g->First(); !g->Eof(); g->Next())
        cbGep->addItem(g->FieldByName(QStringLiteral("nev"))->AsString(), g->FieldByName(QStringLiteral("kod"))->AsInteger());
    const int gi = cbGep->findData(FPresenter->Egesz(QStringLiteral("gep")));
    cbGep->setCurrentIndex(gi);
    const bool ismert = gi >= 0;
    cbGep->setStyleSheet(ismert ? QString() : QStringLiteral("background-color: rgb(255, 128, 128)"));
    cbGep->setToolTip(ismert ? QString() : IvesTag::Tr(QStringLiteral("Ismeretlen gép!")));
    chSW->setVisible(ismert && g->Lookup(QStringLiteral("kod"), cbGep->itemData(gi), QStringLiteral("sw")).toBool());
    TDataSet* m = FPresenter->Munka();
    if (m && m->Active() && !m->IsEmpty()) {
        lblIv->setText(QString::number(qint64(std::nearbyint(GetGyekData()->GetTagIv(t, m)))));
        lblProdukcio->setText(QString::number(GetGyekData()->GetTagProdszam(t)));
    }
    lblFormaszam->setText(QString::number(TervixCommonTools::IvSzam(t)));
    Jelolok();
    FBetoltes = false;
}

void TIvesTagForm::Jelolok()
{
    const bool fix = chFix->isChecked();
    edNhozalek->setEnabled(fix);
    edKhozalek->setEnabled(fix);
    edPlushoz->setEnabled(!fix);
    edLemezcsere->setEnabled(!chLcs->isChecked());
    const QString piros = QStringLiteral("background-color: rgb(255, 128, 128)");
    for (TcxDBTextEdit* e : {edSzin1, edSzin2})
        e->setStyleSheet(FPresenter->Szoveg(e->DataFieldName()).isEmpty() ? piros : QString());
}

void TIvesTagForm::SetLezart(bool Lezart)
{
    FPresenter->SetLezart(Lezart);
}

void TIvesTagForm::MentesBtnClick()
{
    if (!FPresenter->OkEllenorzes().Rendben)
        return;
    FPresenter->Iras();
    SetLezart(true);
    TDataSet* m = FPresenter->Munka();
    if (m && m->Active() && !m->IsEmpty()) {
        m->Edit();
        for (const char* mezo : {"meretx", "merety", "meretz"})
            m->FieldByName(QLatin1String(mezo))->SetAsVariant(FPresenter->Tag()->FieldByName(QLatin1String(mezo))->AsVariant());
        m->Post();
    }
    if (TagElmentveEvent)
        TagElmentveEvent(this);
}

void TIvesTagForm::OkClick(bool Kovetkezo)
{
    const int elotte = FPresenter->TagKod();
    TagSzerkeszto::TMentesEredmeny e;
    const bool zar = IvesTag::OkGomb(*FPresenter, e);
    lblUzenet->setText((e.Hibak + e.Figyelmeztetesek).join(QLatin1Char('\n')));
    if (!zar) {
        if (FPresenter->TagKod() != elotte && FPresenter->TagKod() > 0)
            FPresenter->TagBetoltes(FPresenter->TagKod());
        Frissites();
        return;
    }
    if (Kovetkezo && RegisztraloMunkaForm)
        RegisztraloMunkaForm->KovetkezoTagEdit = true;
    SetModalResult(mrOk);
}

void TIvesTagForm::MegsemClick()
{
    SetModalResult(mrCancel);
}

bool TIvesTagForm::Megjelenites()
{
    SetLezart(TagSzerkeszto::TTagSzerkesztoAlap::MunkaLezart(FPresenter->Munka()));
    Frissites();
    TDataSet* m = FPresenter->Munka();
    const bool spec = TNyomdaProfil::Aktualis().JobSpecifikacio() && m && m->Active() && !m->IsEmpty();
    if (spec)
        dmVJB::GetVJBData()->IvesTagFormShow(m->FieldByName(QStringLiteral("taska"))->AsInteger(), FPresenter->TagKod(),
                                             m->FieldByName(QStringLiteral("sorszamozas"))->AsBoolean());
    const bool ok = ShowModal() == mrOk;
    if (spec)
        dmVJB::GetVJBData()->IvesTagFormClose();
    if (KtgListaFrame)
        KtgListaFrame->KtgFrameOff();
    return ok;
}

namespace IvesTagForm {

TIvesTagForm* GetIvesTagForm(int FormTechKod)
{
    QPointer<TIvesTagForm>& f = FormTechKod == 15 ? DobozForm : IvesForm;
    if (!f) {
        f = CreateForm<TIvesTagForm>(nullptr);
        f->FormTechKod = FormTechKod;
        f->InitTagform();
    }
    return f.data();
}

void IvesTagFormFelszabaditas()
{
    delete IvesForm.data();
    delete DobozForm.data();
}

void IvesTagRegisztralas()
{
    for (const char* rutin : {"IvesTag.IvesRegisztralas", "IvesTag.DobozRegisztralas"})
        TagSzerkeszto::Regisztralas(QLatin1String(rutin),
                                    [](const TechnologiaRegisztracio::TTechRegisztracio& R, TMunkaForm& Form) {
                                        RegisztraloMunkaForm = &Form;
                                        TIvesTagForm* f = GetIvesTagForm(R.FormTechKod);
                                        return f->Presenter();
                                    });
}

}  // namespace IvesTagForm
