/*
 * Issues goods against charges (terhel rows) and books them as stock vouchers.
 * Egyszeru_Terheles_Kiadas issues a bare quantity, while the engine's Kiadas issues one package:
 * it reads the charge item and the charge, prepares a voucher with TTervixBizonylatGenerator,
 * saves it in a transaction, then prints and stores back what is left. Rolls with too little
 * remaining can be written off afterwards through Tech_Selejt_Kezeles. The engine's public
 * settings, such as roll mode and worksheet data, are read during Kiadas and have to be set before
 * it. Where the package lay is kept in members between the issue and the storing back.
 */
#include "stock/items/charges/cikkcsomagkiadasmotor.h"

#include "framework/tervixrovid.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/engine/tervixkeszletrutinok.h"
#include "stock/engine/tervixterhelesek.h"

#include "base/kxdstools.h"
#include "base/kxsystools.h"
#include "framework/dmkonstansok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixformdevexunit.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/richedit.h"
#include "platform/gui/forms.h"
#include "hooks/dispatchhooks.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>
#include "platform/core/utf8.h"

namespace {

void Log(const QString& s) { TervixNaplo::Naploz(s); }
using TervixRovid::R4;

// The job bag's one-line description: number, partner and title.
QString TaskaSor(int aTaska)
{
    // No job bag is a normal case here, so a code of zero or less gives an empty text without a
    // lookup.
    if (aTaska <= 0)
        return QString();
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(aTaska, true);
    return t ? t->daTaskaszamPartnerCim() : QString();
}

// Gives 0 both for no job bag and for one that cannot be found, so callers can pass the result on
// without a test.
int TaskaPartner(int aTaska)
{
    if (aTaska <= 0)
        return 0;
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(aTaska, true);
    return t ? t->daPartnerKod() : 0;
}

}  // namespace

// --- The rich-text message window -----------------------------------------------------

class Tfrm_RTFMsgDialog : public TTervixDevExForm {
    Q_OBJECT
public:
    // The window is laid out in code, without a .ui form. As the class has Q_OBJECT and lives in a
    // .cpp, its moc output has to be included at the end of the source.
    explicit Tfrm_RTFMsgDialog(QObject* AOwner = nullptr) : TTervixDevExForm(AOwner)
    {
        auto* l = new QVBoxLayout(this);
        re_uzenet = new TcxRichEdit(this);
        re_uzenet->setObjectName(QStringLiteral("re_uzenet"));
        re_uzenet->SetReadOnly(true);
        l->addWidget(re_uzenet);
        auto* g = new QHBoxLayout;
        g->addStretch();
        btnOK = new TButton(this);
        btnOK->setObjectName(QStringLiteral("btnOK"));
        btnOK->setText(QStringLiteral("OK"));
        g->addWidget(btnOK);
        l->addLayout(g);
        resize(560, 360);
        connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    }
    // Both controls are children of the window, which deletes them; nothing else may own them.
    TcxRichEdit* re_uzenet;
    TButton* btnOK;
};

namespace CikkCsomagKiadasMotor {

void RTFUzenetMegjelenites(const QString& aCaption, const QString& aRTF)
{
    std::unique_ptr<Tfrm_RTFMsgDialog> f(CreateForm<Tfrm_RTFMsgDialog>(nullptr));
    f->SetCaption(aCaption);
    f->re_uzenet->SetEditValue(aRTF);
    f->ShowModal();
}

// Picks the stock movement for an issue: Potutalvany for supplement type 1, felhasznal for any
// other type. The checks stop a wrongly set parameter before a voucher is begun, since an
// automatic issue must not be a purchase and must have direction -1, a decrease of stock.
int Terheles_Mozgas_Betoltese(int aPot_Tipus)
{
    Log(L("Terhelés mozgás betöltése. Pót típus: ") + QString::number(aPot_Tipus));
    const int mozgas = aPot_Tipus == 1 ? TervixCommonTools::KAdmParam.Potutalvany
                                       : TervixCommonTools::KAdmParam.felhasznal;
    Log(L("Választott mozgásnem: ") + QString::number(mozgas));
    TTervixMozgasData m;
    if (!m.Megnyitas_Koddal(mozgas, true))
        throw Exception(L("Érvénytelen kiadás mozgás típus!"));
    if (m.daBeszerzes())
        throw Exception(L("Az automatikus kiadás nem lehet beszerzés jellegű!"));
    if (m.daIrany() != -1)
        throw Exception(L("Az automatikus kiadás csak csak készlet csökkentő lehet!"));
    Log(L("Terhelés mozgás betöltése vége."));
    return mozgas;
}

// Tells whether what is left of a package is small enough to write off. oMennyiseg is filled on
// every normal return, also with false. With a minimum of 50, a rest of 12 gives true, 50 gives
// false, and 0 gives false because nothing is left to book.
bool Tech_Selejt_Vizsgalat(int aCsomag_Kod, double& oMennyiseg)
{
    Log(L("A csomag mennyiség vizsgálata: ") + QString::number(aCsomag_Kod));
    TTervixCikkCsomagData* cs = TervixCikkData::CikkCsomag_Megnyitas_Koddal(aCsomag_Kod, true, false);
    oMennyiseg = R4(cs->daMennyiseg());
    Log(L("Mennyiség: ") + FloatToStr(oMennyiseg));
    if (oMennyiseg <= 0) {
        Log(L("A mennyiség zérus, nem szükséges művelet."));
        return false;
    }
    const double minimum = TervixCommonTools::KAdmParam.Tekercs_Technologiai_Selejt_Minimum;
    Log(L("Tech. selejt minimum: ") + FloatToStr(minimum));
    if (oMennyiseg >= minimum)
        return false;
    Log(L("A tekercs mennyiség kisebb, mint a tech. selejt minimum."));
    const int mozgas = TervixCommonTools::KAdmParam.Tekercs_Technologiai_Selejt_MozgasKod;
    Log(L("Mozgás kód: ") + QString::number(mozgas));
    // Without a movement code no voucher could be made. This is logged as an error and answered
    // with false, so the issue that was already booked is not disturbed.
    if (mozgas < 1) {
        TervixNaplo::NaplozHiba(L("Nincs jól paraméterezve!"));
        return false;
    }
    return true;
}

// Books the given quantity of the package out on a voucher of its own and then shows the operator
// a message. Tech_Selejt_Kezeles passes the whole remaining quantity.
void Tekercs_Technologiai_Selejtezes(int aCsomag_Kod, int aCikk_Kod, int aTaska, double aMennyiseg,
                                     int aMunkalap_Tetel_ID, int aMunkalap_Szam, int aMGep_Kod)
{
    Log(L("Tekercs technológiai selejtezés kezdete."));
    try {
        auto g = std::make_unique<TTervixBizonylatGenerator>();
        g->Uj_Bizonylat_Keszitese(TervixCommonTools::KAdmParam.Tekercs_Technologiai_Selejt_MozgasKod);
        g->Datum_Mezo()->SetAsDateTime(Now());
        if (aMGep_Kod > 0)
            g->KoltsegHely_Legyen_Munkalap_Gepbol(aMGep_Kod);
        g->Extra_Online_Mezok(aMGep_Kod, aMunkalap_Szam, aMunkalap_Tetel_ID);
        // The job bag and its description go on the voucher only when there is one; the partner is
        // added only if the movement asks for a partner.
        if (aTaska > 0) {
            g->Taska_Kod_Mezo()->SetAsInteger(aTaska);
            g->Megjegyzes_Mezo()->SetAsString(TaskaSor(aTaska));
            TTervixMozgasData m;
            if (m.Megnyitas_Koddal(g->MozgasKod(), true) && m.daPartnert_Ker())
                g->Partner_Kod_Mezo()->SetAsInteger(TaskaPartner(aTaska));
        }
        // The package is taken off the lists of goods waiting to be stored, since its quantity is
        // about to change.
        TervixBizonylatGenerator::Betarolasi_Lista_Torles_Mennyisegvaltozaskor(aCsomag_Kod);
        QString kod = QString::number(aCsomag_Kod);
        g->Csomag_Hozzaadasa(aCikk_Kod, aMennyiseg, 1, false, QString(), QString(), QString(), QString(), kod);
        g->Eloellenorzes_Mentesre(0);
        g->Normal_Bizonylat_Teljes_Mentese(true);
        QString rtf;
        // The constants object may be missing; the window then opens with an empty text.
        if (dmKonstansok::KonstansData)
            rtf = dmKonstansok::KonstansData->ssl_rtf_pelmos_tech_selejt.join(QLatin1Char('\n'));
        RTFUzenetMegjelenites(L("Technológiai selejt"), rtf);
    } catch (const std::exception& e) {
        // The text names the write-off as the failing step. The caller may have booked its issue
        // already, and the bare error would look like a failure of that.
        throw Exception(L("A technológiai selejtezés során a következő hiba történt: ") + ExceptionMessage(e));
    }
    Log(L("Tekercs technológiai selejtezés vége."));
}

// The check hands its measured quantity to the booking, so exactly what was compared with the
// minimum is written off.
void Tech_Selejt_Kezeles(int aCsomag_Kod, int aCikk_Kod, int aTaska, int aMunkalap_Tetel_ID, int aMunkalap_Szam,
                         int aMGep_Kod)
{
    double menny = 0;
    if (Tech_Selejt_Vizsgalat(aCsomag_Kod, menny))
        Tekercs_Technologiai_Selejtezes(aCsomag_Kod, aCikk_Kod, aTaska, menny, aMunkalap_Tetel_ID, aMunkalap_Szam,
                                        aMGep_Kod);
}

// Raises the issued quantity of a charge and books the same quantity on a one-item voucher, whose
// number is returned. A charge that does not exist raises before anything is changed.
QString Egyszeru_Terheles_Kiadas(int aTerhel_Kod, double aMennyiseg, const QString& aMegjegyzes, bool aCsendes)
{
    Log(L("A terhelésen szereplő mennyiség módosítása."));
    QString szam;
    bool kiadva = false;
    {
        // The charge's issued quantity and the voucher commit together: the
        // voucher's closing commits the transaction opened here.
        TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::New);
        // The article before the charge, the order of every stock save.
        GlobalPgConnection->ExecSQL(QStringLiteral("select kod from cikk where kod = (select cikk from terhel where kod = $1)"
                                                   " for update"),
                                    {aTerhel_Kod});
        // The charge row is locked as well, so two workstations issuing on it add their quantities
        // one after the other and neither sum is lost.
        std::unique_ptr<TTervixQuery> t(CreateTervixQuery(nullptr, QStringLiteral("select * from terhel where kod = :kod"
                                                                                  " for update"),
                                                          true, QStringLiteral("kod"), QStringLiteral("terhel_kod_seq")));
        t->SetUpdatingTable(QStringLiteral("terhel"));
        t->ParamByName(QStringLiteral("kod"))->SetAsInteger(aTerhel_Kod);
        kxdstools::OpenAndCheckNotEmpty(t.get(), L("terhelés"));
        const int taska = t->FieldByName(QStringLiteral("taska"))->AsInteger();
        const int cikk = t->FieldByName(QStringLiteral("cikk"))->AsInteger();
        const QString tipus = t->FieldByName(QStringLiteral("tipus"))->AsString();
        const double db = t->FieldByName(QStringLiteral("db"))->AsFloat();
        // The quantity issued so far plus the new one. The parts and the sum go through R4, so
        // that the comparison with db below is not upset by floating-point residue.
        const double dbok = R4(R4(t->FieldByName(QStringLiteral("dbok"))->AsFloat()) + R4(aMennyiseg));
        t->Edit();
        t->FieldByName(QStringLiteral("dbok"))->SetAsFloat(dbok);
        // The charge is complete once the issued sum reaches the planned quantity. With db 100, 60
        // issued before and 40 now, dbok is 100 and the charge is closed; with 30 now it is 90 and
        // stays open. A charge with no planned quantity is not closed here.
        kiadva = db > 0 && db <= dbok;
        if (kiadva)
            t->FieldByName(QStringLiteral("allapot"))->SetAsInteger(TervixBizonylatGenerator::TerhelesAllapotKiadott);
        t->Post();
        TervixKeszletRutinok::Egy_Tetelu_Bizonylat_Keszitese(TervixCommonTools::KAdmParam.felhasznal, taska, cikk,
                                                             TaskaPartner(taska), 0, aMennyiseg, aCsendes, tipus, 0,
                                                             aTerhel_Kod, aMegjegyzes.trimmed(), 0, szam);
        // The closing of the voucher may have ended the transaction already, so only one still
        // open is committed.
        if (tr.Current())
            tr.Commit();
    }
    // Logged after the transaction block, so a failed issue leaves no entry about a state that was
    // not kept.
    if (kiadva)
        TervixCommonTools::TerhelesAllapotNaplo(aTerhel_Kod, TervixBizonylatGenerator::TerhelesAllapotKiadott);
    Log(L("Mennyiség módosítás ok."));
    return szam;
}

}  // namespace CikkCsomagKiadasMotor

// --- The engine ----------------------------------------------------------------------------

TTervixCikkCsomagKiadasMotor::TTervixCikkCsomagKiadasMotor(QObject* AOwner) : QObject(AOwner)
{
    // Both queries live as long as the engine and are reused: Kiadas closes them, sets the new key
    // and opens them again.
    FQTerhelCsomag = CreateTervixQuery(this, QStringLiteral("select * from terhel_csomag where kod = :kod"));
    FQTerhel = CreateTervixQuery(this, QStringLiteral("select * from terhel where kod = :kod"));
}

TTervixCikkCsomagKiadasMotor::~TTervixCikkCsomagKiadasMotor() = default;

// Issues one charge item, that is, one package on a charge. Errors before the voucher is far
// enough saved are raised whatever aDobjonHibat says; later ones can be returned in oHibaUzenet
// instead. oValtozott_A_Terheles is true only when the whole issue went through.
void TTervixCikkCsomagKiadasMotor::Kiadas(int aTerhelCsomag_Kod, bool aVagolap_Nyomtatas, bool aNyomtass_CsomagCimket,
                                          bool aTarold_Vissza_A_Maradekot, int& oTerhelesi_Naplo_Kod,
                                          bool& oValtozott_A_Terheles, int& oBetarolasi_RaktarKod, QString& oBizSzam,
                                          bool aDobjonHibat, QString& oHibaUzenet)
{
    // Results and remembered place are cleared first, because an early exception or a second call
    // must not show values of the previous package.
    oTerhelesi_Naplo_Kod = 0;
    oValtozott_A_Terheles = false;
    oBetarolasi_RaktarKod = 0;
    oBizSzam.clear();
    oHibaUzenet.clear();
    FURaktaron = false;
    FURaktarKod = 0;
    Log(L("Csomag kiadás kezdete."));

    TervixNaplo::NaplozFmt(L("Terhelés csomag rekord megnyitása. Kód: %d"), {aTerhelCsomag_Kod});
    FQTerhelCsomag->Close();
    FQTerhelCsomag->ParamByName(QStringLiteral("kod"))->SetAsInteger(aTerhelCsomag_Kod);
    kxdstools::OpenAndCheckNotEmpty(FQTerhelCsomag, L("terhelés tétel"));
    // Only an item in state 1 may be issued. The item is read afresh, so one that was dealt with
    // in the meantime is stopped here and not issued twice.
    if (FQTerhelCsomag->FieldByName(QStringLiteral("allapot"))->AsInteger() != 1)
        throw Exception(L("A tétel állapota már nem aktív!"));
    const int terhelKod = FQTerhelCsomag->FieldByName(QStringLiteral("terhel_kod"))->AsInteger();
    const int csomagKod = FQTerhelCsomag->FieldByName(QStringLiteral("csomag_kod"))->AsInteger();
    TervixNaplo::NaplozFmt(L("Terhelés kód: %d"), {terhelKod});
    Log(L("Terhelés megnyitása."));
    FQTerhel->Close();
    FQTerhel->ParamByName(QStringLiteral("kod"))->SetAsInteger(terhelKod);
    kxdstools::OpenAndCheckNotEmpty(FQTerhel, L("terhelés"));
    const int cikk = FQTerhel->FieldByName(QStringLiteral("cikk"))->AsInteger();
    const int taska = FQTerhel->FieldByName(QStringLiteral("taska"))->AsInteger();

    const int mozgas = CikkCsomagKiadasMotor::Terheles_Mozgas_Betoltese(
        FQTerhel->FieldByName(QStringLiteral("potutalvany_tipus"))->AsInteger());
    Log(L("Bizonylat előkészítése."));

    // The pointer has both a QObject parent and a unique_ptr. The unique_ptr deletes it when
    // Kiadas ends, which also takes it off the parent; without it, generators would pile up until
    // the engine is destroyed.
    auto* g = new TTervixBizonylatGenerator(this);
    std::unique_ptr<TTervixBizonylatGenerator> gen(g);
    g->Uj_Bizonylat_Keszitese(mozgas);
    g->Datum_Mezo()->SetAsDateTime(Now());
    if (KoltsegHely_Legyen_Ebbol_A_Munkalap_Gepbol > 0)
        g->KoltsegHely_Legyen_Munkalap_Gepbol(KoltsegHely_Legyen_Ebbol_A_Munkalap_Gepbol);
    g->Taska_Kod_Mezo()->SetAsInteger(taska);
    const QString tipus = FQTerhel->FieldByName(QStringLiteral("tipus"))->AsString();
    // The remark is put together from the optional prefix, the job bag line and the charge type,
    // in that order. Without a job bag only the prefix and the type remain.
    QString megj = taska > 0 ? TaskaSor(taska) + QLatin1Char(' ') + tipus : tipus;
    const QString elore = Megjegyzes_Az_Elejere.trimmed();
    if (!elore.isEmpty())
        megj = (elore + QLatin1Char(' ') + megj).trimmed();
    g->Megjegyzes_Mezo()->SetAsString(megj);
    {
        TTervixMozgasData m;
        if (m.Megnyitas_Koddal(mozgas, true) && m.daPartnert_Ker())
            g->Partner_Kod_Mezo()->SetAsInteger(TaskaPartner(taska));
    }
    g->Munkalap_Szam = Munkalap_Szam;
    g->Munkalap_Tetel_ID = Munkalap_Tetel_ID;
    g->MGEP_Kod = MGEP_Kod;

    // Normally the quantity planned on the item is issued. In roll mode the caller gives the
    // quantity used, and says whether the item is to leave the charge in any case.
    double menny = FQTerhelCsomag->FieldByName(QStringLiteral("mennyiseg"))->AsFloat();
    if (Tekercs_Uzemmod) {
        menny = Kiadando_Tekercs_Mennyiseg;
        g->Tekercs_Modban_Mindenkeppen_Torolje_A_Terhelesrol = Torolje_A_Terhelesrol;
    }

    {
        // The place is noted before the issue, as the later storing back has to know where the
        // package lay. For an automatic store the package also comes off the store-in lists now,
        // before its quantity changes.
        TTervixCikkCsomagData* cs = TervixCikkData::CikkCsomag_Megnyitas_Koddal(csomagKod, true, false);
        FURaktarKod = cs->daMRRaktar_Kod();
        FURakhely = cs->daHelyKod();
        FURaktaron = FURaktarKod > 0;
        if (FURaktaron && TervixCikkData::Automata_MRRaktar(FURaktarKod))
            TervixBizonylatGenerator::Betarolasi_Lista_Torles_Mennyisegvaltozaskor(csomagKod);
    }
    QString kod = QString::number(csomagKod);
    g->Csomag_Hozzaadasa(cikk, menny, 1, false, QString(), QString(), QString(), QString(), kod);

    bool hiba = false;
    try {
        // Checked before the transaction is opened, so a voucher that cannot be saved fails
        // without holding database locks.
        g->Eloellenorzes_Mentesre(aTerhelCsomag_Kod);
        {
            TPgTransaction tr(GlobalPgConnection.data());
            // The update of the charge is passed in as a callback and so runs as part of the
            // saving, inside the same transaction; stock and charge are committed together.
            g->Bizonylat_Mentese(tr, [&] { g->Terheles_Es_Vagolap_Kezeles(terhelKod, aTerhelCsomag_Kod); });
            tr.Commit();
        }
        // Follow-up work on the finished voucher comes after the commit, so an error in it no
        // longer undoes the issue.
        g->Bizonylat_Elkeszulte_Utani_Muveletek(Legyen_Csendes);
        oBizSzam = g->Elkeszult_Bizonylat_Szam();
    } catch (const std::exception& e) {
        // Read before any rethrow, so the caller gets the number even when the exception goes on.
        oBizSzam = g->Elkeszult_Bizonylat_Szam();
        // The saving state decides who hears of the error. Below 60 it is raised in every case;
        // from 60 on its text goes to oHibaUzenet, and it is raised only if the caller asked for
        // that.
        if (g->Bizonylat_Mentes_Allapot() < 60)
            throw;
        oHibaUzenet = ExceptionMessage(e);
        hiba = true;
        Log(Format(L("Volt hiba: %s"), {kxsystools::BoolToYesNo(true)}));
        if (aDobjonHibat)
            throw;
    }
    // The log code, the change flag and the printing belong to a faultless issue; after a kept
    // error they are passed over and the outputs stay at their cleared values.
    if (!hiba) {
        Log(Format(L("Volt hiba: %s"), {kxsystools::BoolToYesNo(false)}));
        if (!g->Elkeszult_VagoLap_Naplo_Kodok().isEmpty())
            oTerhelesi_Naplo_Kod = g->Elkeszult_VagoLap_Naplo_Kodok().first().toInt();
        oValtozott_A_Terheles = true;
        if (aVagolap_Nyomtatas) {
            // Installations with the terhel_naplo table print from the log entry. The others use
            // the pallet sheet hook, provided printing is switched on and the hook is set.
            if (TervixQuery::TableExists(QStringLiteral("terhel_naplo"))) {
                Vagolap_Nyomtatasa_Naplobol(oTerhelesi_Naplo_Kod, 0);
            } else if (TervixCommonTools::KAdmParam.raklapnyomtatas > 0 && DispatchHooks.RaklapLapNyomtatas) {
                DispatchHooks.RaklapLapNyomtatas(terhelKod, oBizSzam,
                                                          TervixCommonTools::KAdmParam.raklapnyomtatas == 1, menny);
            }
        }
        if (aNyomtass_CsomagCimket)
            CsomagCimke_Nyomtatas_Es_Visszatarolas(csomagKod, aTarold_Vissza_A_Maradekot, oBetarolasi_RaktarKod);
    }
    Log(L("Csomag kiadás vége."));
    // Comes last, because the write-off looks at what the issue has left on the roll.
    if (Tekercs_Uzemmod && Tech_Selejt)
        CikkCsomagKiadasMotor::Tech_Selejt_Kezeles(csomagKod, cikk, taska, Munkalap_Tetel_ID, Munkalap_Szam,
                                                   KoltsegHely_Legyen_Ebbol_A_Munkalap_Gepbol);
}

// Deals with the rest of a package after an issue: label first, then storing back if asked for.
// oHovaKerult stays 0 when nothing is left, when storing back was not asked for, or when the
// package stays in place.
void TTervixCikkCsomagKiadasMotor::CsomagCimke_Nyomtatas_Es_Visszatarolas(int aCsomag_Kod,
                                                                          bool aTarold_Vissza_A_Maradekot,
                                                                          int& oHovaKerult)
{
    Log(L("Csomagcímke + visszatárolás kezdete."));
    oHovaKerult = 0;
    TTervixCikkCsomagData cs;
    // Opened again by code, since the quantity and place are needed as they stand after the issue.
    cs.Megnyitas_Koddal2(aCsomag_Kod, true);
    TervixBizonylatGenerator::Betarolasi_Lista_Torles_Mennyisegvaltozaskor(aCsomag_Kod);
    // An empty package needs neither a label nor a place; having come off the store-in lists, it
    // is finished.
    if (R4(cs.daMennyiseg()) <= 0) {
        Log(L("0 mennyiség, kivettük a betárolási listákból."));
        Log(L("Csomagcímke + visszatárolás vége."));
        return;
    }
    // Printing is supplied through a hook; where none is set, the storing back still goes on.
    if (DispatchHooks.CsomagCimkeNyomtatasKoddal)
        DispatchHooks.CsomagCimkeNyomtatasKoddal(aCsomag_Kod);
    Log(L("Vissza kell tárolni a maradékot: ") + kxsystools::BoolToYesNo(aTarold_Vissza_A_Maradekot));
    if (aTarold_Vissza_A_Maradekot) {
        // A package that lay in a manual high-bay store and is still there stays put.
        const bool helyben = FURaktaron && FURaktarKod >= 1 && !TervixCikkData::Automata_MRRaktar(FURaktarKod)
                             && cs.daMRRaktar_Kod() == FURaktarKod;
        // Example: a package noted in manual store 5 before the issue and still in store 5 is not
        // moved. If it lay in an automatic store, or in none, it is sent back through the
        // generator, which reports the destination.
        if (!helyben)
            TervixBizonylatGenerator::Visszatarolas_Felhasznalas_Utan(aCsomag_Kod, oHovaKerult);
    }
    Log(L("Csomagcímke + visszatárolás vége."));
}

// Prints the sheet belonging to a charge log entry through the hook. A print parameter of zero or
// less switches this off.
void TTervixCikkCsomagKiadasMotor::Vagolap_Nyomtatasa_Naplobol(int aTerheles_Naplo_Kod, int aDummy)
{
    Q_UNUSED(aDummy);
    const int p = TervixCommonTools::KAdmParam.raklapnyomtatas;
    Log(L("Raklap nyomtatás paraméter: ") + QString::number(p));
    if (p <= 0)
        return;
    // Whether the sheet goes out at once depends on the program code of the installation, and the
    // hook receives it as a flag.
    const bool azonnal = TervixCommonTools::IsProgramKod(QStringLiteral("DEZUDIZUZARUV_AVIVUDOV4"));
    Log(L("Azonnali nyomtatás: ") + kxsystools::BoolToYesNo(azonnal));
    if (DispatchHooks.VagolapNyomtatas)
        DispatchHooks.VagolapNyomtatas(aTerheles_Naplo_Kod, 1, azonnal);
}

#include "cikkcsomagkiadasmotor.moc"
