#include "communication/templates/levelsablon.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/framedbhtmleditor.h"
#include "ui/kxdevextools.h"
#include "ui/tervixcimkecombo.h"

#include <QLabel>
#include <QRegularExpression>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::F;
using TervixRovid::CR;

// Kinds whose letters have the text fields and a dictionary.
bool SablonSzovegesTipus(int Tipus) { return Tipus != 4 && Tipus != 5; }

const char* const CSablonMezok[] = {"tipus", "nev", "szotarkod", "szotar", "datum", "megszolitas", "udv",
                                    "levstart", "levmemo", "levend"};

}  // namespace

namespace LevelSablon {

QStringList AlapCimkek(int Tipus)
{
    static const char* const cimkek[] = {
        "",
        "Címzett|Cég|Cím|Telefon|Fax|Ikt. szám|Tárgy|árajánlat|Méret|Terjedelem|Példányszám|Hozott anyag|Nyomás|Anyag|"
        "Kötészet|Késztermék nettó súlya|Ár|Átfutási idő|oldal|szín|pld|Művelet|Anyag|Alvállalkozó|Paraméterek|"
        "Feldolgozás|Megrendelés|Megnevezés|Nettó összköltség|Megjegyzés|Termékdíj|Fizetés|ÁFA|Bruttó ár|"
        "Bruttó összköltség",
        "Ikt. szám|Tárgy|Megnevezés|Méret|Grammsúly|Szálirány|Mennyiség|Egységár|Szállítási határidő|Megjegyzés|"
        "Fizetési feltételek|Ügyintéző|Sorszám|Táskaszám|Leírás|Tétel ár",
        "Címzett|Cég|Cím|Iktatási szám|Tárgy|visszaigazolás|Méret|Terjedelem|Példányszám|Hozott anyag|Nyomás|Anyag|"
        "Kötészet|Késztermék nettó súlya|Ár|oldal|szín|pld|Megnevezés|Bruttó egységár|Nettó összköltség|"
        "Bruttó összköltség|Megjegyzés|Fizetési mód|Anyagleadás|Csomagolás|Szállítás|Szállítási határidő|Termékdíj|"
        "Számlázási adatok|Megrendelő adatai|Neve|Cégjegyzékszáma|Adószáma|Bankszámlaszáma|"
        "Képviseletére jogosult személy|Címe|Telefonszáma|Fax száma|Kapcsolattartó személye|"
        "Kapcsolattartó telefonszáma|Kapcsolattartó e-mail címe|Imprimálás|Határidő|ÁFA|Nettó egységár|"
        "Nettó összköltség|Fájlfeltöltés",
        "Számla|Számlaszám|Szállító neve, címe|Vevő neve, címe|Fizetési mód|Teljesítés időpontja|Számla kelte|"
        "Fizetési határidő|Sorszám|Hivatkozás|VTSZ / SZJ|Megnevezés|Menny.|M.e.|Egységár|Nettó érték|ÁFA|ÁFA összeg|"
        "Bruttó érték|Adóalap összesen|ÁFA összesen|Fizetendő végösszeg|Készpénz|Átutalás|Utánvét|Bankkártya|"
        "Adószám|Banksz.|EU VAT|Cégjegyzékszám|PROFORMA Számla",
        "Szállítólevél|Száma|Példány|Dátum|Szállító|Megrendelő|Szállítási cím|Megjegyzés|Megnevezés|Mennyiség|"
        "Csomagok|Kelt|Szállítás módja|Kiállító|Fuvarozó|Átvevő|Név|Kiadott raklap|Átvételi megjegyzések|"
        "Egyutas raklap|Csere raklapok|Nettó tömeg|Bruttó tömeg|Adószám|Teljes|Rész|Alvállalkozói|Műszaki|Egyéb|"
        "Folytatás következő lapon",
        "Ikt. szám|Tárgy|Megnevezés|Méret|Grammsúly|Szálirány|Mennyiség|Egységár|Szállítási határidő|Megjegyzés|"
        "Fizetési feltételek|Ügyintéző|Sorszám|Táskaszám|Hossz|Kereszt|Leírás|Lepakolás",
        "Tárgy|Táskaszám|Szám|Megjegyzés|Szállítási határidő|Megrendelés|Módosítás",
        "Tárgy|Szám|Megjegyzés|Szállítási határidő|Megrendelés|Árajánlat kérés|Módosítás|Gép típus|Színprofil|"
        "Termék méret keresztbe|Termék méret futási irányba|Klisé méret|Fog szám|Pályaszám|Pályaköz|Prod. Y|Képszám|"
        "Rács|Klisék száma|Megnevezés|Előzetes árajánlatot kérek|Softproofot kérek|Grafikai tervet kérek|"
        "Vonalkód ellenőrzést kérek|Proofot kérek|Fotójel",
        "<Tárgy>|Számlaszám|Határidő|Bruttó összeg|Ebből fizetve|Tartozik|Késedelmi kamat|Összesen"};
    if (Tipus < 1 || Tipus > 9)
        return {};
    return QString::fromUtf8(cimkek[Tipus]).split(QLatin1Char('|'));
}

QString AlapSzotar(int Tipus)
{
    QString s;
    for (const QString& c : AlapCimkek(Tipus))
        if (!c.trimmed().isEmpty())
            s += CR + c + L("=") + c;
    return s;
}

QString CimkeSzoveg(const QString& Szotar, const QString& Cimke)
{
    for (const QString& sor : Szotar.split(QRegularExpression(L("\r\n|\n|\r")))) {
        const int i = int(sor.indexOf(QLatin1Char('=')));
        if (i >= 0 && sor.left(i) == Cimke)
            return sor.mid(i + 1);
    }
    return QString();
}

QString HTMLFormara(const QString& Szoveg)
{
    // The old markers first, so that the paragraph keeps them as placeholders.
    QString s = Szoveg;
    s.replace(L("<kapcsolattarto>"), L("{KAPCSOLATTARTO}"), Qt::CaseInsensitive)
        .replace(L("<belsos>"), L("{BELSOS}"), Qt::CaseInsensitive)
        .replace(L("<keszitette>"), L("{KESZITETTE}"), Qt::CaseInsensitive);
    const QString t = s.trimmed();
    if (!s.isEmpty() && !t.startsWith(L("<BODY"), Qt::CaseInsensitive) && !t.startsWith(L("<P"), Qt::CaseInsensitive) &&
        !t.startsWith(L("<HTML"), Qt::CaseInsensitive)) {
        QString html;
        TervixUtils::SzovegHTMLbe(s, true, QString(), html);
        s = L("<P>") + html + L("</P>");
    }
    return s;
}

QString MegszolitasFormara(const QString& Szoveg)
{
    QString s = Szoveg;
    return s.replace(L("<név>"), L("{NÉV}"), Qt::CaseInsensitive);
}

bool LevelSablonSzerkesztes(int Id, int Tipus, bool Masolas)
{
    std::unique_ptr<TLevelSablonForm, TFormDeleter> f(CreateForm<TLevelSablonForm>(nullptr));
    if (!f->Elokeszites(Id, Tipus, Masolas))
        return false;
    return f->ShowModal() == mrOk;
}

bool LevelSablonValasztas(TDataSet* Sablonok)
{
    std::unique_ptr<TLevelSablonValasztoForm, TFormDeleter> f(CreateForm<TLevelSablonValasztoForm>(nullptr));
    f->SetSablonok(Sablonok);
    return f->ShowModal() == mrOk;
}

void SzotarSzerkesztes(int Kod)
{
    std::unique_ptr<TSzotarForm, TFormDeleter> f(CreateForm<TSzotarForm>(nullptr));
    f->Megnyitas(Kod);
    f->ShowModal();
}

void AlapertelmezettBeallitas(int Tipus, int Id)
{
    TPgTransaction tr(GlobalPgConnection);
    TervixQuery::ExecSQLParams(L("update levelsablon set default_ = (id = :id) where tipus = :tipus"),
                               {L("id"), L("tipus")}, {Id, Tipus});
    tr.Commit();
}

bool SablonokMegnyitasa(TTervixQuery* Sablonok, int Tipus, int SablonKod, bool Valasztas)
{
    Sablonok->Close();
    Sablonok->SetSQLText(L("select * from levelsablon where tipus = :tipus order by id"));
    Sablonok->ParamByName(L("tipus"))->SetAsInteger(Tipus);
    Sablonok->Open();
    if (!(SablonKod > 0 && Sablonok->Locate(L("id"), SablonKod)) && !Sablonok->Locate(L("default_"), true))
        Sablonok->First();
    if (Valasztas && Sablonok->RecordCount() >= 2 && !LevelSablonValasztas(Sablonok)) {
        Sablonok->Close();
        return false;
    }
    return true;
}

}  // namespace LevelSablon

// ---------------------------------------------------------------------------

TLevelSablonForm::TLevelSablonForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    Sablon = CreateTervixQuery(this, L("select * from levelsablon where id = :id"), true, L("id"),
                               L("levelsablon_id_seq"));
    Sablon->SetUpdatingTable(L("levelsablon"));
    Cimkek = new TClientDataSet(this);
    Cimkek->FieldDefs().Add(L("cimke"), ftWideString, 100);
    Cimkek->FieldDefs().Add(L("szoveg"), ftWideString, 250);
    Cimkek->CreateDataSet();
    const auto forras = [this](const char* nev, TDataSet* d) {
        auto* s = new TDataSource(this);
        s->setObjectName(QString::fromLatin1(nev));
        s->SetDataSet(d);
        return s;
    };
    dsSablon = forras("dsSablon", nullptr);
    dsCimkek = forras("dsCimkek", Cimkek);
    setupUi(this);
    cmbSzotar->SetSzuro(L("szotar"));
    cmbSzotar->TorlesEllenorzes() << L("select distinct szotarkod from levelsablon where szotarkod=:kod");
    cmbSzotar->SetTorzsGomb(true);
    cmbSzotar->SetTorlesGomb(true);
    const auto html = [this](QWidget* hely, const char* mezo) {
        auto* h = new TDBHtmlEditorFrame(hely);
        h->SetDataBinding(dsSablon, QString::fromLatin1(mezo));
        hely->layout()->addWidget(h);
        return h;
    };
    hKezdes = html(gbKezdes, "levstart");
    hMegjegyzes = html(gbMegjegyzes, "levmemo");
    hBefejezes = html(gbBefejezes, "levend");
    tvCimkek = CreateGridView(cxGridCimkek, L("tvCimkek"), dsCimkek, {{"cimke", "Címke"}, {"szoveg", "Szöveg"}});
    tvCimkek->OptionsData.Inserting = false;
    tvCimkek->OptionsData.Deleting = false;
    connect(btnOk, &QPushButton::clicked, this, [this] {
        OkClick();
        SetModalResult(mrOk);
    });
    connect(btnMegsem, &QPushButton::clicked, this, [this] {
        MegsemClick();
        SetModalResult(mrCancel);
    });
    connect(btnSzotar, &QPushButton::clicked, this, [this] {
        const int kod = F(Sablon, "szotarkod")->AsInteger();
        if (kod > 0)
            LevelSablon::SzotarSzerkesztes(kod);
    });
    cmbSzotar->RefreshList();
}

TLevelSablonForm::~TLevelSablonForm()
{
    for (TDataSource* d : findChildren<TDataSource*>(Qt::FindDirectChildrenOnly))
        d->SetDataSet(nullptr);
}

bool TLevelSablonForm::Elokeszites(int Id, int Tipus, bool Masolas)
{
    FTipus = Tipus;
    lblSugo1->setVisible(Tipus == 1);
    lblSugo2->setVisible(Tipus == 1);
    const bool szoveges = SablonSzovegesTipus(Tipus);
    gbSzovegek->setVisible(szoveges);
    if (Tipus == 4)
        gbBefejezes->setTitle(L("Záró"));
    Sablon->ParamByName(L("id"))->SetAsInteger(Id);
    Sablon->Open();
    const bool van = !Sablon->IsEmpty();
    if (van && Masolas) {
        // The copy is a new row, stored on "OK" only.
        QVariantList ertekek;
        for (const char* m : CSablonMezok)
            ertekek << Sablon->FieldByName(QString::fromLatin1(m))->Value();
        Sablon->Close();
        Sablon->ParamByName(L("id"))->SetAsInteger(-1);
        Sablon->Open();
        Sablon->Append();
        int i = 0;
        for (const char* m : CSablonMezok)
            Sablon->FieldByName(QString::fromLatin1(m))->SetValue(ertekek[i++]);
        F(Sablon, "nev")->SetAsString(F(Sablon, "nev")->AsString() + L("*"));
        F(Sablon, "default_")->SetAsBoolean(false);
    } else if (van) {
        Sablon->Edit();
    } else {
        Sablon->Append();
        F(Sablon, "tipus")->SetAsInteger(Tipus);
        F(Sablon, "nev")->SetAsString(L("Új sablon"));
        F(Sablon, "default_")->SetAsBoolean(false);
        F(Sablon, "szotar")->SetAsString(LevelSablon::AlapSzotar(Tipus));
    }
    const bool regi = van && !Masolas;
    if (Tipus != 4) {
        bool valtozott = false;
        for (const char* m : {"levstart", "levmemo", "levend"}) {
            TField* f = Sablon->FieldByName(QString::fromLatin1(m));
            const QString uj = LevelSablon::HTMLFormara(f->AsString());
            if (uj != f->AsString()) {
                f->SetAsString(uj);
                valtozott = true;
            }
        }
        TField* msz = F(Sablon, "megszolitas");
        const QString uj = LevelSablon::MegszolitasFormara(msz->AsString());
        if (uj != msz->AsString()) {
            msz->SetAsString(uj);
            valtozott = true;
        }
        // An existing template is stored in its converted form at once.
        if (regi && valtozott) {
            Sablon->Post();
            Sablon->Edit();
        }
        gbPlain->setVisible(false);
    } else {
        for (THtmlEditorFrame* h : {static_cast<THtmlEditorFrame*>(hKezdes), static_cast<THtmlEditorFrame*>(hMegjegyzes),
                                    static_cast<THtmlEditorFrame*>(hBefejezes)})
            h->setVisible(false);
    }
    Cimkek->EmptyDataSet();
    const QString szotar = F(Sablon, "szotar")->AsString();
    for (const QString& c : LevelSablon::AlapCimkek(Tipus)) {
        if (c.trimmed().isEmpty())
            continue;
        Cimkek->Append();
        F(Cimkek, "cimke")->SetAsString(c);
        F(Cimkek, "szoveg")->SetAsString(LevelSablon::CimkeSzoveg(szotar, c));
        Cimkek->Post();
    }
    Cimkek->First();
    dsSablon->SetDataSet(Sablon);
    return true;
}

void TLevelSablonForm::OkClick()
{
    if (Cimkek->State() != dsBrowse)
        Cimkek->Post();
    QString szotar;
    for (Cimkek->First(); !Cimkek->Eof(); Cimkek->Next())
        szotar += CR + F(Cimkek, "cimke")->AsString() + L("=") + F(Cimkek, "szoveg")->AsString();
    if (Sablon->State() == dsBrowse)
        Sablon->Edit();
    F(Sablon, "szotar")->SetAsString(szotar);
    // An emptied dictionary choice is "none" (0).
    if (F(Sablon, "szotarkod")->IsNull())
        F(Sablon, "szotarkod")->SetAsInteger(0);
    Sablon->Post();
}

void TLevelSablonForm::MegsemClick()
{
    if (Sablon->Active() && Sablon->State() != dsBrowse)
        Sablon->Cancel();
}

// ---------------------------------------------------------------------------

TLevelSablonFrame::TLevelSablonFrame(QWidget* AOwner) : QWidget(AOwner)
{
    setObjectName(L("LevelSablonFrame"));
    Sablonok = CreateTervixQuery(this, L("select id, nev, default_ from levelsablon where tipus = :tipus order by id"));
    dsSablonok = new TDataSource(this);
    dsSablonok->SetDataSet(Sablonok);
    setupUi(this);
    tvSablonok = CreateGridView(cxGrid1, L("tvSablonok"), dsSablonok, {{"nev", "Megnevezés"}, {"default_", "Alapértelmezett"}});
    kxdevextools::SetGridViewReadOnly(tvSablonok);
    connect(btnUj, &QPushButton::clicked, this, [this] { UjClick(); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { ModositasClick(); });
    connect(btnMasolas, &QPushButton::clicked, this, [this] { MasolasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnAlapertelmezett, &QPushButton::clicked, this, [this] { AlapertelmezettClick(); });
}

TLevelSablonFrame::~TLevelSablonFrame() { dsSablonok->SetDataSet(nullptr); }

void TLevelSablonFrame::OpenFrame()
{
    Sablonok->Close();
    Sablonok->ParamByName(L("tipus"))->SetAsInteger(Tipus);
    Sablonok->Open();
}

void TLevelSablonFrame::CloseFrame() { Sablonok->Close(); }

int TLevelSablonFrame::AktId() const
{
    return Sablonok->Active() && !Sablonok->IsEmpty() ? F(Sablonok, "id")->AsInteger() : -1;
}

void TLevelSablonFrame::UjClick()
{
    if (LevelSablon::LevelSablonSzerkesztes(-1, Tipus, false)) {
        OpenFrame();
        Sablonok->Last();
    }
}

void TLevelSablonFrame::ModositasClick()
{
    const int id = AktId();
    if (id > 0 && LevelSablon::LevelSablonSzerkesztes(id, Tipus, false)) {
        OpenFrame();
        Sablonok->Locate(L("id"), id);
    }
}

void TLevelSablonFrame::MasolasClick()
{
    const int id = AktId();
    if (id > 0 && LevelSablon::LevelSablonSzerkesztes(id, Tipus, true)) {
        OpenFrame();
        Sablonok->Last();
    }
}

void TLevelSablonFrame::TorlesClick()
{
    const int id = AktId();
    if (id <= 0 || !frmTervixMsgDialog::TervixQuestion(L("Valóban törli a kijelölt sablont?")))
        return;
    TervixQuery::ExecSQLParams(L("delete from levelsablon where id = :id"), {L("id")}, {id});
    OpenFrame();
}

void TLevelSablonFrame::AlapertelmezettClick()
{
    const int id = AktId();
    if (id <= 0)
        return;
    LevelSablon::AlapertelmezettBeallitas(Tipus, id);
    OpenFrame();
    Sablonok->Locate(L("id"), id);
}

// ---------------------------------------------------------------------------

TLevelSablonValasztoForm::TLevelSablonValasztoForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    dsSablonok = new TDataSource(this);
    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    cmbSablon->SetListSource(dsSablonok);
    cmbSablon->SetKeyFieldNames(L("id"));
    cmbSablon->SetListFieldNames(L("nev"));
    cmbSablon->SetColumnCaption(0, L("Megnevezés"));
    // Synchronised: choosing an entry moves the caller's data set.
    cmbSablon->OnEditValueChanged = [this](QObject*) {
        if (TDataSet* d = dsSablonok->DataSet(); d && d->Active())
            d->Locate(L("id"), cmbSablon->EditValue());
    };
}

TLevelSablonValasztoForm::~TLevelSablonValasztoForm() { dsSablonok->SetDataSet(nullptr); }

void TLevelSablonValasztoForm::SetSablonok(TDataSet* Sablonok)
{
    dsSablonok->SetDataSet(Sablonok);
    if (Sablonok->Active() && !Sablonok->IsEmpty())
        cmbSablon->SetEditValue(F(Sablonok, "id")->AsInteger());
}

// ---------------------------------------------------------------------------

TSzotarForm::TSzotarForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Szavak = CreateTervixQuery(this, L("select * from szotaral where kod = :kod order by id"), true, L("id"),
                               L("szotaral_id_seq"));
    Szavak->SetUpdatingTable(L("szotaral"));
    dsSzavak = new TDataSource(this);
    dsSzavak->SetDataSet(Szavak);
    setupUi(this);
    btnBezaras->SetModalResult(mrCancel);
    tvSzavak = CreateGridView(cxGrid1, L("tvSzavak"), dsSzavak, {{"magyar", "Magyar"}, {"szotar", "Szótár"}});
    tvSzavak->OptionsData.Appending = true;
    tvSzavak->OptionsData.Inserting = true;
    Szavak->OnNewRecord = [this](TDataSet* d) { F(d, "kod")->SetAsInteger(FKod); };
    connect(btnTorles, &QPushButton::clicked, this, [this] {
        if (!Szavak->IsEmpty() && frmTervixMsgDialog::TervixConfirmDelete(L("Valóban törli a kijelölt sort?")))
            Szavak->Delete();
    });
}

TSzotarForm::~TSzotarForm() { dsSzavak->SetDataSet(nullptr); }

void TSzotarForm::Megnyitas(int Kod)
{
    FKod = Kod;
    Szavak->Close();
    Szavak->ParamByName(L("kod"))->SetAsInteger(Kod);
    Szavak->Open();
}

void TSzotarForm::DoClose(TCloseAction& Action)
{
    if (Szavak->Active() && Szavak->State() != dsBrowse)
        Szavak->Post();
    TTervixDevExForm::DoClose(Action);
}
