#include "framework/papireslemezallapotok.h"

#include "framework/kxsimpletranstools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"

#include <QRegularExpression>

#include <map>

using TervixCommonTools::IsFlexoProgram;
using TervixCommonTools::IsNyomda5088Csoport;
using TervixCommonTools::IsTekercsesNyomda;
using TervixCommonTools::Nyomda238Kod;
using TervixCommonTools::Nyomda;

namespace {

using TervixRovid::Tr;

QString BoolText(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}

void SetIfField(TDataSet* DS, const char* name, const QVariant& v)
{
    if (TField* f = DS->FindField(QString::fromLatin1(name)))
        f->SetAsVariant(v);
}

}  // namespace

// ------------------------------------------------------------ state object

void TCustomAllapotObject::Init(int aKod, const QString& aAlapNev, bool defAktiv)
{
    if (FKod != -1)
        throw Exception(Tr(QStringLiteral("Az állapot objektum már inicializált!")));
    FKod = aKod;
    FAlapNev = aAlapNev;
    Felhasznaloi_Nev = aAlapNev;
    Aktiv = defAktiv;
    AfterInit();
}

QString TCustomAllapotObject::Nev() const
{
    return ANevAtirhatoE() && !Felhasznaloi_Nev.isEmpty() ? Felhasznaloi_Nev : FAlapNev;
}

QStringList TCustomAllapotObject::GetAsArray() const
{
    QString name = Felhasznaloi_Nev;
    name.replace(u'|', u',');
    return {name.trimmed(), BoolText(Aktiv), BoolText(ErtesitesKell), QString::number(Szin)};
}

void TCustomAllapotObject::SetAsArray(const QStringList& Parts)
{
    const QString name = Parts.value(0).trimmed();
    Felhasznaloi_Nev = name.isEmpty() ? FAlapNev : name;
    const QString aktiv = Parts.value(1).trimmed();
    if (!aktiv.isEmpty())
        Aktiv = aktiv == QLatin1String("1");
    if (Parts.value(2) == QLatin1String("1"))
        ErtesitesKell = true;
    QString szin = Parts.value(3);
    if (szin.isEmpty())
        szin = QString::number(MiNyomdaAlapSzine());
    bool ok = false;
    const int v = szin.trimmed().toInt(&ok);
    if (ok)
        Szin = v;
}

QString TCustomAllapotObject::AsString() const
{
    return GetAsArray().join(u'|');
}

void TCustomAllapotObject::SetAsString(const QString& Value)
{
    QStringList parts = Value.trimmed().split(u'|');
    while (parts.size() < 5)
        parts << QString();
    SetAsArray(parts);
}

void TCustomAllapotObject::CopyToRecord(TDataSet* DS) const
{
    SetIfField(DS, "kod", FKod);
    SetIfField(DS, "alapnev", FAlapNev);
    SetIfField(DS, "nev", ANevAtirhatoE() ? Felhasznaloi_Nev : FAlapNev);
    SetIfField(DS, "aktiv", Aktiv);
    SetIfField(DS, "ertesites", ErtesitesKell);
    SetIfField(DS, "szin", Szin);
}

void TCustomAllapotObject::CopyFromRecord(TDataSet* DS)
{
    if (TField* f = DS->FindField(QStringLiteral("nev")))
        Felhasznaloi_Nev = f->AsString();
    if (TField* f = DS->FindField(QStringLiteral("aktiv")))
        Aktiv = f->AsBoolean();
    if (TField* f = DS->FindField(QStringLiteral("ertesites")))
        ErtesitesKell = f->AsBoolean();
    if (TField* f = DS->FindField(QStringLiteral("szin")))
        Szin = f->AsInteger();
}

// ------------------------------------------------------------ settings data set

TAllapotGUIDataSet::TAllapotGUIDataSet(QObject* AOwner) : TTervixClientDataSet(AOwner) {}

void TAllapotGUIDataSet::DoAfterPost()
{
    FMegvaltozott = true;
    TTervixClientDataSet::DoAfterPost();
}

// ------------------------------------------------------------ manager

TCustomAllapotKezelo::TCustomAllapotKezelo(QObject* aOwner) : QObject(aOwner) {}

TCustomAllapotKezelo::~TCustomAllapotKezelo() = default;

void TCustomAllapotKezelo::Init()
{
    FillAllapotKodok(FAllapotKodok);
}

void TCustomAllapotKezelo::Clear()
{
    FElemek.clear();
}

void TCustomAllapotKezelo::LoadFromDB(bool Reload)
{
    if (Reload)
        Clear();
    if (!FElemek.empty())
        return;
    const QString text = GlobalOpcioTabla()->ReadText(GetOpcioKulcs(), QString());
    std::map<int, QString> lines;
    for (const QString& l : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int k = l.section(u'=', 0, 0).trimmed().toInt(&ok);
        if (ok && !lines.count(k))
            lines[k] = l.section(u'=', 1);
    }
    for (int kod : FAllapotKodok) {
        std::unique_ptr<TCustomAllapotObject> o = CreateAllapotObject();
        o->Init(kod, GetAlapNev(kod), GetAlapAktiv(kod));
        const auto it = lines.find(kod);
        o->SetAsString(it == lines.end() ? QString() : it->second);
        FElemek.push_back(std::move(o));
    }
}

void TCustomAllapotKezelo::SaveToDB()
{
    LoadFromDB(false);
    QStringList lines;
    for (const auto& o : FElemek)
        lines << QString::number(o->Kod()) + u'=' + o->AsString();
    GlobalOpcioTabla()->WriteText(GetOpcioKulcs(), lines.join(QStringLiteral("\r\n")));
}

int TCustomAllapotKezelo::Find(int Kod)
{
    LoadFromDB(false);
    for (size_t i = 0; i < FElemek.size(); ++i)
        if (FElemek[i]->Kod() == Kod)
            return int(i);
    throw Exception(Tr(QStringLiteral("Az állapot nem található!")) + QStringLiteral(" (\"") + QString::number(Kod) +
                    QStringLiteral("\")"));
}

TCustomAllapotObject* TCustomAllapotKezelo::AllapotObjektum(int Kod)
{
    return FElemek[size_t(Find(Kod))].get();
}

void TCustomAllapotKezelo::DefineGUIFields(TAllapotGUIDataSet* DS)
{
    DS->FieldDefs().Clear();
    DS->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    DS->FieldDefs().Add(QStringLiteral("alapnev"), ftWideString, 40);
    DS->FieldDefs().Add(QStringLiteral("nev"), ftWideString, 40);
    DS->FieldDefs().Add(QStringLiteral("aktiv"), ftBoolean);
    DS->FieldDefs().Add(QStringLiteral("ertesites"), ftBoolean);
    DS->FieldDefs().Add(QStringLiteral("szin"), ftInteger);
    DS->FieldDefs().Add(QStringLiteral("sorrend"), ftInteger);
    DS->IndexDefs().Clear();
    DS->AddIndex(QStringLiteral("kod"), QStringLiteral("kod"), ixPrimary);
    DS->AddIndex(QStringLiteral("sorrend"), QStringLiteral("sorrend"));
}

void TCustomAllapotKezelo::CreateGUIDataSet(QObject* aOwner, TAllapotGUIDataSet*& DS,
                                            const QStringList& aSorrendLegyen)
{
    LoadFromDB(false);
    DS = new TAllapotGUIDataSet(aOwner);
    const TDisableControls tiltas(DS);
    DefineGUIFields(DS);
    DS->CreateDataSet();
    for (int i = 0; i < FAllapotKodok.size(); ++i) {
        TCustomAllapotObject* o = FElemek[size_t(i)].get();
        if (!o->FelajanlhatoE())
            continue;
        DS->Append();
        o->CopyToRecord(DS);
        DS->FieldByName(QStringLiteral("sorrend"))->SetAsInteger(1000 + i);
        DS->Post();
    }
    if (!aSorrendLegyen.isEmpty()) {
        for (int i = 0; i < aSorrendLegyen.size(); ++i) {
            if (DS->Locate(QStringLiteral("kod"), aSorrendLegyen[i].trimmed().toInt())) {
                DS->Edit();
                DS->FieldByName(QStringLiteral("sorrend"))->SetAsInteger(i + 1);
                DS->Post();
            }
        }
        DS->SetIndexName(QStringLiteral("sorrend"));
    }
    DS->First();
    DS->SetMegvaltozott(false);
}

void TCustomAllapotKezelo::LoadGUIDataSet(TAllapotGUIDataSet* DS)
{
    DS->SetMegvaltozott(false);
    DS->First();
    while (!DS->IsEmpty())
        DS->Delete();
    LoadFromDB(false);
    for (const auto& o : FElemek) {
        DS->Append();
        o->CopyToRecord(DS);
        DS->Post();
    }
    DS->SetMegvaltozott(false);
    DS->First();
}

void TCustomAllapotKezelo::SaveGUIDataSet(TAllapotGUIDataSet* DS)
{
    if (DS->State() == dsEdit || DS->State() == dsInsert)
        DS->Post();
    DS->First();
    if (!DS->Megvaltozott())
        return;
    LoadFromDB(false);
    for (const auto& o : FElemek)
        if (DS->Locate(QStringLiteral("kod"), o->Kod()))
            o->CopyFromRecord(DS);
    SaveToDB();
    DS->SetMegvaltozott(false);
    DS->First();
}

// ------------------------------------------------------------ paper

bool TPapirAllapotObject::FelajanlhatoE() const
{
    if (IsTekercsesNyomda())
        return true;
    return Kod() != 100 && Kod() != 110 && Kod() != 120 && Kod() != 130;
}

bool TPapirAllapotObject::ANevAtirhatoE() const
{
    if (Kod() == 100 || Kod() == 110 || Kod() == 120 || Kod() == 130)
        return false;
    if (Nyomda.kod == Nyomda238Kod())
        return true;
    return Kod() != 1 && Kod() != 2 && Kod() != 3;
}

int TPapirAllapotObject::MiNyomdaAlapSzine() const
{
    switch (Kod()) {
    case 1: return 16776960;
    case 2: return 65535;
    case 3: return 32768;
    case 4: return 8388736;
    case 100: return 255;
    case 110: return 11206655;
    case 120: return 10944422;
    case 130: return 32000;
    default: return 0;
    }
}

TPapirAllapotKezelo::TPapirAllapotKezelo(QObject* aOwner) : TCustomAllapotKezelo(aOwner)
{
    Init();
}

void TPapirAllapotKezelo::FillAllapotKodok(TAllapotKodTomb& Kodok)
{
    Kodok = {7, 8, 9, 0, 1, 2, 3, 4, 100, 110, 120, 130};
}

QString TPapirAllapotKezelo::GetAlapNev(int Kod)
{
    switch (Kod) {
    case 0: return Tr(QStringLiteral("Nincs info"));
    case 1: return Tr(QStringLiteral("Utalványozva"));
    case 2: return Tr(QStringLiteral("Kiadva"));
    case 3: return Tr(QStringLiteral("Megvágva"));
    case 4: return Tr(QStringLiteral("Kötészetre vágva"));
    case 7: case 8: case 9: return Tr(QStringLiteral("Szabadon használható"));
    case 100: return Tr(QStringLiteral("Sürgős bekészítés"));
    case 110: return Tr(QStringLiteral("Bekészítés folyamatban"));
    case 120: return Tr(QStringLiteral("Bekészítve"));
    case 130: return Tr(QStringLiteral("Felhasználva"));
    default: return QString();
    }
}

bool TPapirAllapotKezelo::GetAlapAktiv(int Kod)
{
    return Kod != 7 && Kod != 8 && Kod != 9;
}

std::unique_ptr<TCustomAllapotObject> TPapirAllapotKezelo::CreateAllapotObject()
{
    return std::make_unique<TPapirAllapotObject>();
}

// ------------------------------------------------------------ plate

bool TLemezAllapotObject::ANevAtirhatoE() const
{
    if (Nyomda.kod == 5088 || Nyomda.kod == 998)
        return true;
    return Kod() != 1 && Kod() != 2 && Kod() != 3;
}

int TLemezAllapotObject::MiNyomdaAlapSzine() const
{
    switch (Kod()) {
    case 1: return 16776960;
    case 2: return 65535;
    case 3: return 32768;
    case 4: return 8388736;
    case 5: return 16711935;
    case 10: return 4227327;
    case 11: return 6250415;
    case 13: return 16777215;
    case 15: return 65280;
    default: return 0;
    }
}

TLemezAllapotKezelo::TLemezAllapotKezelo(QObject* aOwner) : TCustomAllapotKezelo(aOwner)
{
    Init();
}

void TLemezAllapotKezelo::FillAllapotKodok(TAllapotKodTomb& Kodok)
{
    Kodok = {0, 7, 8, 9, 1, 10, 14, 11, 2, 13, 3, 4, 5, 15, 16, 17, 18};
}

QString TLemezAllapotKezelo::GetAlapNev(int Kod)
{
    switch (Kod) {
    case 0: return Tr(QStringLiteral("Nincs info"));
    case 1: return Tr(QStringLiteral("PDF ellenőrizve"));
    case 2: return Tr(QStringLiteral("Montírozva"));
    case 3:
        if (Nyomda.kod == 439)
            return Tr(QStringLiteral("Klisé ellenőrizve"));
        if (IsNyomda5088Csoport() || IsFlexoProgram())
            return Tr(QStringLiteral("Forma kész"));
        return Tr(QStringLiteral("Lemez kész"));
    case 4: return Tr(QStringLiteral("Kilöve"));
    case 5: return Tr(QStringLiteral("Másolható"));
    case 7: case 8: case 9: case 16: case 17: case 18: return Tr(QStringLiteral("Szabadon használható"));
    case 10: return Tr(QStringLiteral("Jóváhagyásra vár"));
    case 11: return Tr(QStringLiteral("Ellenőrizve, montírozható"));
    case 13: return Tr(QStringLiteral("Lemezre küldve"));
    case 14: return Tr(QStringLiteral("Ellenőrizve, de problémás"));
    case 15: return Tr(QStringLiteral("PDF letöltve"));
    default: return QString();
    }
}

bool TLemezAllapotKezelo::GetAlapAktiv(int Kod)
{
    return Kod != 7 && Kod != 8 && Kod != 9 && Kod != 16 && Kod != 17 && Kod != 18;
}

std::unique_ptr<TCustomAllapotObject> TLemezAllapotKezelo::CreateAllapotObject()
{
    return std::make_unique<TLemezAllapotObject>();
}

// ------------------------------------------------------------ globals

namespace {
std::unique_ptr<TPapirAllapotKezelo> g_papir;
std::unique_ptr<TLemezAllapotKezelo> g_lemez;
}  // namespace

TPapirAllapotKezelo* GlobalPapirAllapotKezelo()
{
    if (!g_papir)
        g_papir = std::make_unique<TPapirAllapotKezelo>();
    return g_papir.get();
}

TLemezAllapotKezelo* GlobalLemezAllapotKezelo()
{
    if (!g_lemez)
        g_lemez = std::make_unique<TLemezAllapotKezelo>();
    return g_lemez.get();
}

void FreeGlobalAllapotKezelok()
{
    g_papir.reset();
    g_lemez.reset();
}
