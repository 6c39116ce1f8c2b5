#include "interfaces/dodez/dodez_kapcsolat.h"

#include "base/kxsystools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "ui/tervixtaskabtn.h"

#include <QDateTime>

#include <functional>

namespace {

[[noreturn]] void NemSzam(const QString& Mezo, const QString& Ertek)
{
    throw Exception(QStringLiteral("A(z) %1 mező értéke nem szám: \"%2\"").arg(Mezo, Ertek));
}

struct TMezo {
    const char* Nev;
    TFieldType Tipus;
    int Meret;
};

// Fills a data set from answer rows: the fields defined afresh, one posted
// row per answer row; read-only at its first row afterwards, also after an
// error.
class TToltes {
public:
    TToltes(TClientDataSet* Cds, std::initializer_list<TMezo> Mezok)
        : FCds(Cds), FKontroll(Cds), FVege([Cds] {
              Cds->SetReadOnly(true);
              if (Cds->Active())
                  Cds->First();
          })
    {
        FCds->SetReadOnly(false);
        FCds->Close();
        FCds->FieldDefs().Clear();
        for (const TMezo& m : Mezok)
            FCds->FieldDefs().Add(QString::fromLatin1(m.Nev), m.Tipus, m.Meret);
        FCds->CreateDataSet();
    }
    TToltes(const TToltes&) = delete;
    TToltes& operator=(const TToltes&) = delete;

    // Each pair: data set field, answer member.
    void Sor(const TSoapRecord& r, std::initializer_list<std::pair<const char*, const char*>> Parok)
    {
        FCds->Append();
        for (const auto& [mezo, tag] : Parok) {
            TField* f = FCds->FieldByName(QString::fromLatin1(mezo));
            const QString v = r.Text(QString::fromLatin1(tag));
            // An empty number stays empty; one that does not convert names its field.
            if (f->DataType() == ftInteger) {
                bool ok = false;
                const int n = v.trimmed().toInt(&ok);
                if (ok)
                    f->SetAsInteger(n);
                else if (!v.trimmed().isEmpty())
                    NemSzam(QString::fromLatin1(tag), v);
            } else if (f->DataType() == ftFloat) {
                if (!v.trimmed().isEmpty()) {
                    try {
                        f->SetAsFloat(StrToFloat(v.trimmed()));
                    } catch (const Exception&) {
                        NemSzam(QString::fromLatin1(tag), v);
                    }
                }
            } else {
                f->SetAsString(v);
            }
        }
        FCds->Post();
    }

private:
    TClientDataSet* FCds;
    TDisableControls FKontroll;
    TRestoreGuard<std::function<void()>> FVege;
};

QString Keresett(const QVariant& v, bool Like)
{
    QString s = TervixTaskaBtn::KeresoKifejezesEscape(v.toString());
    if (Like)
        s += QLatin1Char('%');
    return s;
}

QString Datum(const QDate& d)
{
    return TervixTaskaBtn::DatumToYYYYMMDD(QDateTimeToDateTime(QDateTime(d, QTime(0, 0))));
}

}  // namespace

TDodez_AdatKapcsolat::TDodez_AdatKapcsolat(const TSoapInterfaceReg& Iface, bool Naplozo)
    : FIfaceReg(Iface), FNaplozo(Naplozo)
{
}

TDodez_AdatKapcsolat::~TDodez_AdatKapcsolat()
{
    Lekapcsolas();
}

void TDodez_AdatKapcsolat::Kapcsolodas()
{
    Lekapcsolas();
    std::unique_ptr<TDodez_HTTRIO> trio;
    if (FNaplozo) {
        TervixNaplo::Naploz(QStringLiteral("Objektumok létrehozása."));
        trio = std::make_unique<TDodez_HTTRIO>(AlapURL, CAFajl, true);
        TervixNaplo::Naploz(QStringLiteral("Saját HTTPWebNode létrehozása."));
        trio->SetLoggerNode(true);
        trio->SetNodeTag(1);
        TervixNaplo::Naploz(QStringLiteral(" - ok."));
    }
    FIface = DodezProxyk::Proxy(FIfaceReg, false, AlapURL, std::move(trio), CAFajl);
    FIface->Transport().Jelszavak = QStringList{ConDbPwd};
    FConn = std::make_unique<DodezProxyk::TConn>(DodezProxyk::TConn{ConDbAlias, ConDbUserName, ConDbPwd});
}

void TDodez_AdatKapcsolat::Lekapcsolas()
{
    FConn.reset();
    FIface.reset();
}

TSoapRecord TDodez_AdatKapcsolat::Hivas(const QString& Operation, const TSoapRecord& Params)
{
    if (!FIface || !FConn)
        throw Exception(QStringLiteral("A Dodez kapcsolat (%1) nincs megnyitva.").arg(FIfaceReg.Name));
    TSoapRecord req;
    req.Set(QStringLiteral("SessionID"), SessionID);
    req.SetRecord(QStringLiteral("Conn"), FConn->Record());
    for (const QString& m : Params.Members()) {
        const TSoapField* f = Params.Find(m);
        if (f->Kind == TSoapFieldKind::RecordList)
            req.SetList(m, Params.List(m));
        else
            req.Set(m, f->Text);
    }
    return FIface->Hivas(Operation, req);
}

QList<TSoapRecord> TDodez_AdatKapcsolat::Lista(const QString& Operation, const QString& Mezo, const QString& Ertek)
{
    TSoapRecord p;
    p.Set(QStringLiteral("Mezo"), Mezo);
    p.Set(QStringLiteral("Ertek"), Ertek);
    return DodezProxyk::ListaSorok(Hivas(Operation, p));
}

// ---- common lists

TDodez_KozosKapcsolat::TDodez_KozosKapcsolat() : TDodez_AdatKapcsolat(DodezProxyk::IL3sInterfaceSOAPServer_Kozos(), false) {}

void TDodez_KozosKapcsolat::Aktualis_Idoszak_ID(QString& oFKISZ_ID)
{
    const QList<TSoapRecord> sorok =
        Lista(QStringLiteral("GetIdoszakok"), QStringLiteral("datum"), Datum(QDate::currentDate()));
    oFKISZ_ID = sorok.isEmpty() ? QString() : sorok.first().Text(QStringLiteral("ID"));
}

QString TDodez_KozosKapcsolat::FKISZ_ID_From_ErvDatum(const QDate& ErvDatum)
{
    const QList<TSoapRecord> sorok = Lista(QStringLiteral("GetIdoszakok"), QStringLiteral("datum"), Datum(ErvDatum));
    if (sorok.isEmpty())
        throw Exception(QStringLiteral("Hiba az érvényességi azonosító kinyerésében!"));
    return sorok.first().Text(QStringLiteral("ID"));
}

bool TDodez_KozosKapcsolat::UTK_Minosites_Lekerese(const QString& MinositesKod, QString& Megnevezes)
{
    const QList<TSoapRecord> sorok = Lista(QStringLiteral("GetMinositesek"), QStringLiteral("kod"),
                                           Dodez_Kapcsolat::DodezKodNormalizalas(MinositesKod));
    Megnevezes = sorok.isEmpty() ? QString() : sorok.first().Text(QStringLiteral("Megn"));
    return !sorok.isEmpty();
}

void TDodez_KozosKapcsolat::UTK_Minosites_Keresese(const QVariant& aKeres, bool aLike, const QVariant& aCsoport_ID,
                                                    bool aNevszerint, TClientDataSet* aCDS)
{
    TToltes t(aCDS, {{"ID", ftInteger, 0}, {"Kod", ftWideString, 100}, {"Megn", ftWideString, 200},
                     {"Csoport_ID", ftWideString, 300}, {"Ervkezd", ftWideString, 400}, {"Ervveg", ftWideString, 500}});
    QString mezo, ertek;
    const bool van = kxsystools::VarHasValue(aKeres);
    if (!aNevszerint) {
        mezo = van ? QStringLiteral("KOD") : QStringLiteral("CSOP_ID");
        ertek = van ? Keresett(aKeres, aLike) : aCsoport_ID.toString();
    } else if (van) {
        mezo = QStringLiteral("Megn");
        ertek = Keresett(aKeres, aLike);
    }
    for (const TSoapRecord& r : Lista(QStringLiteral("GetMinositesek"), mezo, ertek))
        t.Sor(r, {{"ID", "ID"}, {"Kod", "Kod"}, {"Megn", "Megn"}, {"Csoport_ID", "Csoport_ID"}, {"Ervkezd", "Ervkezd"},
                  {"Ervveg", "Ervveg"}});
}

void TDodez_KozosKapcsolat::Szamlaszam_Keresese(const QString& aFKISZ_ID, const QVariant& aKeres, bool aLike,
                                                 int aMiSzerint, TClientDataSet* aCDS)
{
    TToltes t(aCDS, {{"ID", ftInteger, 0}, {"Szamla", ftWideString, 100}, {"Szlanev", ftWideString, 200},
                     {"Leiras", ftWideString, 300}, {"Ervkezd", ftWideString, 400}, {"Ervveg", ftWideString, 500},
                     {"FKISZ_ID", ftInteger, 0}});
    const bool van = kxsystools::VarHasValue(aKeres);
    QString mezo;
    if (van)
        mezo = aMiSzerint == 0   ? QStringLiteral("Szla")
               : aMiSzerint == 1 ? QStringLiteral("Szlanev")
               : aMiSzerint == 2 ? QStringLiteral("Leiras")
                                 : QString();
    QString ertek = van ? TervixTaskaBtn::KeresoKifejezesEscape(aKeres.toString()) : QString();
    if (aLike)
        ertek += QLatin1Char('%');
    for (const TSoapRecord& r :
         Lista(QStringLiteral("GetSzamlak"), QStringLiteral("fkisz_id|") + mezo, aFKISZ_ID + QLatin1Char('|') + ertek))
        t.Sor(r, {{"ID", "ID"}, {"FKISZ_ID", "Fkisz_ID"}, {"Szamla", "Szamla"}, {"Szlanev", "Szlanev"},
                  {"Leiras", "Leiras"}, {"Ervkezd", "Ervkezd"}, {"Ervveg", "Ervveg"}});
}

void TDodez_KozosKapcsolat::Mertekegyseg_Keresese(int aID, TClientDataSet* aCDS)
{
    TToltes t(aCDS, {{"ID", ftInteger, 0}, {"KOD", ftWideString, 100}, {"NEV", ftWideString, 200}});
    TSoapRecord p;
    p.Set(QStringLiteral("ID"), QString::number(aID));
    const TSoapRecord v = Hivas(QStringLiteral("GetMertekegyseg"), p);
    if (v.Has(QStringLiteral("Data")) && !v.Record(QStringLiteral("Data")).Members().isEmpty())
        t.Sor(v.Record(QStringLiteral("Data")), {{"ID", "ID"}, {"KOD", "Kod"}, {"NEV", "Nev"}});
}

// ---- items

TDodez_CikkKapcsolat::TDodez_CikkKapcsolat() : TDodez_AdatKapcsolat(DodezProxyk::IL3sInterfaceSOAPServer_Cikk(), true) {}

void TDodez_CikkKapcsolat::CikkCsoportok_Lekerese(TClientDataSet* aCDS)
{
    TToltes t(aCDS, {{"ID", ftInteger, 0}, {"KOD", ftWideString, 100}, {"NEV", ftWideString, 200}});
    for (const TSoapRecord& r : Lista(QStringLiteral("GetCikkcsoportok"), QStringLiteral("KOD"), QString()))
        t.Sor(r, {{"ID", "ID"}, {"KOD", "Kod"}, {"NEV", "Megn"}});
}

void TDodez_CikkKapcsolat::Cikk_Keresese(const QVariant& aCikk_Kod, bool aLike, const QVariant& aCsoport_ID,
                                         TClientDataSet* aCDS)
{
    TToltes t(aCDS, {{"ID", ftInteger, 0}, {"KOD", ftWideString, 100}, {"CSOP_ID", ftWideString, 50},
                     {"NEV", ftWideString, 200}});
    const bool van = kxsystools::VarHasValue(aCikk_Kod);
    const QString mezo = van ? QStringLiteral("KOD") : QStringLiteral("CSOP_ID");
    const QString ertek = van ? Keresett(aCikk_Kod, aLike) : aCsoport_ID.toString();
    for (const TSoapRecord& r : Lista(QStringLiteral("GetCikkek"), mezo, ertek))
        t.Sor(r, {{"ID", "ID"}, {"KOD", "Kod"}, {"CSOP_ID", "Csop_ID"}, {"NEV", "Nev"}});
}

void TDodez_CikkKapcsolat::Cikk_MertekEgysegek(int aCikkKod, TClientDataSet* aCDS)
{
    TToltes t(aCDS, {{"ID", ftInteger, 0}, {"FJ_ID", ftWideString, 20}, {"Poz", ftWideString, 20},
                     {"Mert_ID", ftWideString, 20}, {"Szorzo", ftFloat, 0}, {"Szelesseg", ftFloat, 0},
                     {"Hosszusag", ftFloat, 0}, {"Magassag", ftFloat, 0}, {"Terfogat", ftFloat, 0},
                     {"Suly", ftFloat, 0}, {"Netto_Suly", ftFloat, 0}, {"SzlaMert", ftWideString, 50},
                     {"AlapKTBizMert", ftWideString, 50}});
    const QList<TSoapRecord> cikkek =
        Lista(QStringLiteral("GetCikkek"), QStringLiteral("C.ID"), QString::number(aCikkKod));
    if (cikkek.isEmpty())
        return;
    for (const TSoapRecord& r : cikkek.first().List(QStringLiteral("Mertekegysegek")))
        t.Sor(r, {{"ID", "ID"}, {"FJ_ID", "FJ_ID"}, {"Poz", "Poz"}, {"Mert_ID", "Mert_ID"}, {"Szorzo", "Szorzo"},
                  {"Szelesseg", "Szelesseg"}, {"Hosszusag", "Hosszusag"}, {"Magassag", "Magassag"},
                  {"Terfogat", "Terfogat"}, {"Suly", "Suly"}, {"Netto_Suly", "Netto_Suly"}, {"SzlaMert", "SzlaMert"},
                  {"AlapKTBizMert", "AlapKTBizMert"}});
}

// ---- stock

TDodez_KeszletKapcsolat::TDodez_KeszletKapcsolat()
    : TDodez_AdatKapcsolat(DodezProxyk::IL3sInterfaceSOAPServer_Keszlet(), false)
{
}

void TDodez_KeszletKapcsolat::Mozgasok_Lekerese(TClientDataSet* aCDS)
{
    TToltes t(aCDS, {{"ID", ftInteger, 0}, {"KOD", ftWideString, 100}, {"NEV", ftWideString, 200},
                     {"FTLEN", ftWideString, 100}, {"MTIP", ftWideString, 20}});
    for (const TSoapRecord& r : Lista(QStringLiteral("GetMozgasnemek"), QString(), QString()))
        t.Sor(r, {{"ID", "ID"}, {"KOD", "Kod"}, {"MTIP", "MTip"}, {"NEV", "Nev"}, {"FTLEN", "Ftlen"}});
}

void TDodez_KeszletKapcsolat::Raktarak_Lekerese(const QVariant& aTipusKod, TClientDataSet* aCDS)
{
    TToltes t(aCDS, {{"ID", ftInteger, 0}, {"KOD", ftWideString, 100}, {"TIP", ftWideString, 20},
                     {"NEV", ftWideString, 200}, {"JELLEG", ftWideString, 100}});
    const bool van = kxsystools::VarHasValue(aTipusKod);
    for (const TSoapRecord& r : Lista(QStringLiteral("GetRaktarak"), van ? QStringLiteral("TIP") : QString(),
                                      van ? aTipusKod.toString() : QString()))
        t.Sor(r, {{"ID", "ID"}, {"KOD", "Kod"}, {"TIP", "Tip"}, {"NEV", "Nev"}, {"JELLEG", "Jelleg"}});
}

void TDodez_KeszletKapcsolat::Raktar_ID_Kodbol(const QString& aKod, QString& oID)
{
    const QList<TSoapRecord> sorok = Lista(QStringLiteral("GetRaktarak"), QStringLiteral("KOD"), aKod);
    oID = sorok.isEmpty() ? QString() : sorok.first().Text(QStringLiteral("ID"));
}

void TDodez_KeszletKapcsolat::KeszletBizonylat_Feladasa(const QList<DodezProxyk::TKeszletBizonylatRemotable>& aFej,
                                                        QStringList& vKodok, QStringList& vHibak)
{
    vKodok = QStringList(aFej.size(), QString());
    vHibak = QStringList(aFej.size(), QString());
    QList<TSoapRecord> adatok;
    for (const DodezProxyk::TKeszletBizonylatRemotable& b : aFej)
        adatok << b.Record();
    TSoapRecord p;
    p.SetList(QStringLiteral("Adatok"), adatok);
    const TSoapRecord v = Hivas(QStringLiteral("InsertKeszletBizonylat"), p);
    const QList<TSoapRecord> sorok = DodezProxyk::ListaSorok(v);
    if (sorok.isEmpty())
        throw Exception(QStringLiteral("A készletbizonylat beszúrása nem sikerült!"));
    for (qsizetype i = 0; i < aFej.size() && i < sorok.size(); ++i) {
        vHibak[i] = v.Text(QStringLiteral("Msg"));
        vKodok[i] = sorok[i].Text(QStringLiteral("id"));
    }
}

void TDodez_KeszletKapcsolat::KeszletBizonylatok_Letoltese(const QString&, const QString&, TClientDataSet* aFejCDS,
                                                           TClientDataSet*)
{
    if (!aFejCDS)
        return;
    aFejCDS->SetReadOnly(true);
    if (aFejCDS->Active())
        aFejCDS->First();
}

// ---- customers

TDodez_UgyfelKapcsolat::TDodez_UgyfelKapcsolat()
    : TDodez_AdatKapcsolat(DodezProxyk::IL3sInterfaceSOAPServer_Ugyfel(), false)
{
}

void TDodez_UgyfelKapcsolat::Partner_Filter(const QString& aMezo, const QString& aErtek, bool aPontosEgyezes,
                                            TClientDataSet* aResultDS)
{
    // The field goes into the server's search syntax as it stands: only
    // the fields the pickers search.
    static const QStringList mezok{QStringLiteral("KOD"), QStringLiteral("UPPER(MEGNEVEZES)"), QStringLiteral("ADOSZAM")};
    if (!mezok.contains(aMezo))
        throw Exception(QStringLiteral("Nem megengedett Dodez ügyfél keresési mező: \"%1\"").arg(aMezo));
    QString ertek = TervixTaskaBtn::KeresoKifejezesEscape(aErtek);
    if (!aPontosEgyezes)
        ertek += QLatin1Char('%');
    aResultDS->Close();
    aResultDS->FieldDefs().Clear();
    for (const TMezo& m : {TMezo{"ID", ftInteger, 0}, TMezo{"KOD", ftWideString, 50}, TMezo{"MEGN", ftWideString, 250},
                           TMezo{"ADOSZAM", ftWideString, 50}, TMezo{"EU_ADOSZAM", ftWideString, 50}})
        aResultDS->FieldDefs().Add(QString::fromLatin1(m.Nev), m.Tipus, m.Meret);
    aResultDS->CreateDataSet();
    TSoapRecord p;
    p.Set(QStringLiteral("Mezo"), aMezo);
    p.Set(QStringLiteral("Ertek"), ertek);
    const TSoapRecord v = Hivas(QStringLiteral("GetUgyfelek"), p);
    if (!v.Text(QStringLiteral("Msg")).isEmpty())
        throw Exception(QStringLiteral("Ügyfél lekérési hiba: ") + v.Text(QStringLiteral("Msg")));
    for (const TSoapRecord& r : DodezProxyk::ListaSorok(v)) {
        aResultDS->Append();
        bool ok = false;
        const int id = r.Text(QStringLiteral("ID")).trimmed().toInt(&ok);
        if (ok)
            aResultDS->FieldByName(QStringLiteral("ID"))->SetAsInteger(id);
        else if (!r.Text(QStringLiteral("ID")).trimmed().isEmpty())
            NemSzam(QStringLiteral("ID"), r.Text(QStringLiteral("ID")));
        aResultDS->FieldByName(QStringLiteral("KOD"))->SetAsString(r.Text(QStringLiteral("Kod")));
        aResultDS->FieldByName(QStringLiteral("MEGN"))->SetAsString(r.Text(QStringLiteral("Megn")));
        aResultDS->FieldByName(QStringLiteral("ADOSZAM"))->SetAsString(r.Text(QStringLiteral("Adoszam")));
        aResultDS->FieldByName(QStringLiteral("EU_ADOSZAM"))->SetAsString(r.Text(QStringLiteral("EU_Adoszam")));
        aResultDS->Post();
    }
    aResultDS->First();
}

void TDodez_UgyfelKapcsolat::Ugyfel_ID_Dodez_Kodbol(const QString& aDodez_Ugyfel_Kod, QString& oDodez_Ugyfel_ID)
{
    TClientDataSet ds;
    Partner_Filter(QStringLiteral("KOD"), aDodez_Ugyfel_Kod, true, &ds);
    oDodez_Ugyfel_ID = ds.IsEmpty() ? QString() : ds.FieldByName(QStringLiteral("ID"))->AsString();
}

// ---- facade

namespace {

template <typename T>
std::unique_ptr<T> Letrehozas(const char* Hiba)
{
    try {
        return std::make_unique<T>();
    } catch (const std::exception& e) {
        const auto* x = dynamic_cast<const Exception*>(&e);
        throw Exception(QString::fromUtf8(Hiba) + (x ? x->Message() : QString::fromUtf8(e.what())));
    }
}

}  // namespace

TDodez_Kapcsolat::TDodez_Kapcsolat()
{
    FAlap = Letrehozas<TDodez_AlapKapcsolat>("Az alap kapcsolat létrehozása nem sikerült. Hibaüzenet: ");
    FKozos = Letrehozas<TDodez_KozosKapcsolat>("A közös kapcsolat létrehozása nem sikerült. Hibaüzenet: ");
    FKeszlet = Letrehozas<TDodez_KeszletKapcsolat>("A készlet kapcsolat létrehozása nem sikerült. Hibaüzenet: ");
    FCikk = Letrehozas<TDodez_CikkKapcsolat>("A cikk kapcsolat létrehozása nem sikerült. Hibaüzenet: ");
    FUgyfel = Letrehozas<TDodez_UgyfelKapcsolat>("Az ügyfél kapcsolat létrehozása nem sikerült. Hibaüzenet: ");
}

TDodez_Kapcsolat::~TDodez_Kapcsolat()
{
    Kapcsolat_Zarasa();
    FUgyfel.reset();
    FKeszlet.reset();
    FCikk.reset();
    FKozos.reset();
    FAlap.reset();
    FKapcsInfo.reset();
}

void TDodez_Kapcsolat::Kapcsolat_Infok_Betoltese()
{
    Kapcsolat_Zarasa();
    auto info = std::make_unique<TDodez_Kapcsolodasi_Info>();
    info->LoadFromDB();
    FKapcsInfo = std::move(info);
    const TDodez_Kapcsolodasi_Info& i = *FKapcsInfo;
    FAlap->AlapURL = i.AlapURL + i.AlapURI;
    FAlap->DBName.clear();
    FAlap->ConDbAlias = i.ConDBAlias;
    FAlap->ConDbUserName = i.ConDBUserName;
    FAlap->ConDbPwd = i.ConDBPwd;
    FAlap->DBAlias = i.DbAlias;
    FAlap->DBUserName = i.DbUserName;
    FAlap->DBPwd = i.DbPwd;
    FAlap->CAFajl = i.CAFajl;
    FCikk->AlapURL = i.AlapURL + i.CikkURI;
    FKeszlet->AlapURL = i.AlapURL + i.KeszletURI;
    FKozos->AlapURL = i.AlapURL + i.KozosURI;
    FUgyfel->AlapURL = i.AlapURL + i.UgyfelURI;
    for (TDodez_AdatKapcsolat* k : {static_cast<TDodez_AdatKapcsolat*>(FCikk.get()),
                                    static_cast<TDodez_AdatKapcsolat*>(FKeszlet.get()),
                                    static_cast<TDodez_AdatKapcsolat*>(FKozos.get()),
                                    static_cast<TDodez_AdatKapcsolat*>(FUgyfel.get())})
        k->CAFajl = i.CAFajl;
    if (i.MaxValaszMB > 0)
        Dodez_AlapKapcsolat::MaxValaszBajt() = qint64(i.MaxValaszMB) * 1024 * 1024;
}

void TDodez_Kapcsolat::Kapcsolat_Nyitasa()
{
    if (FKapcsolodott)
        return;
    if (!FKapcsInfo || FKapcsInfo->AlapURL.isEmpty())
        throw Exception(QStringLiteral("A Dodez kapcsolódási információk nem kerültek inicializálásra vagy betöltésre!"));
    try {
        FAlap->Kapcsolodas();
    } catch (const std::exception& e) {
        const auto* x = dynamic_cast<const Exception*>(&e);
        throw Exception(QStringLiteral("Kapcsolódási hiba: ") + (x ? x->Message() : QString::fromUtf8(e.what())));
    }
    const QString session = FAlap->SessionID();
    const auto Nyit = [&](TDodez_AdatKapcsolat* k) {
        k->SessionID = session;
        k->ConDbAlias = FAlap->ConDbAlias;
        k->ConDbUserName = FAlap->ConDbUserName;
        k->ConDbPwd = FAlap->ConDbPwd;
        k->Kapcsolodas();
    };
    if (!FCsakUgyfelInterfesztNyisson) {
        Nyit(FKeszlet.get());
        Nyit(FCikk.get());
        Nyit(FKozos.get());
    }
    Nyit(FUgyfel.get());
    FKapcsolodott = true;
}

void TDodez_Kapcsolat::Kapcsolat_Zarasa()
{
    FKapcsolodott = false;
    FKeszlet->Lekapcsolas();
    FCikk->Lekapcsolas();
    FAlap->Lekapcsolas();
    FKozos->Lekapcsolas();
    FUgyfel->Lekapcsolas();
}

namespace Dodez_Kapcsolat {

QString DodezKodNormalizalas(const QString& Kod)
{
    QString s = Kod.toUpper();
    for (QChar& c : s)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            c = u'V';
    return s;
}

}  // namespace Dodez_Kapcsolat
