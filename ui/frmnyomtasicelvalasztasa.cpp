/*
 * Keeps a print target per key in the local ini file, lets the user choose between the default
 * target and that custom one, and applies a target to a report for one print. The dialog goes
 * through the load and save functions: its settings button saves a new target and reads it back,
 * so FCel holds what a load returns. NyomtatasiCelValasztas hands the confirmed choice out. The
 * setter notes the report's own printer and tray before it overwrites them, and its destructor
 * applies them again.
 */
#include "ui/frmnyomtasicelvalasztasa.h"

#include "base/kxsystools.h"
#include "ui/frmnyomtatoestalcavalasztas.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/editors/editors.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

#include <memory>
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;

namespace {

const char* const cNyomtato = "PrinterName";
const char* const cTalca = "BinCode";
const char* const cDuplex = "DuplexMode";
// The tray's keyword beside its number: the number alone is what the
// Windows program wrote, a driver's bin code that names no tray here.
const char* const cTalcaNev = "BinSource";

TIniFile* Ini()
{
    // The per-user file; re-opened only when another place was chosen, so
    // that a settings object other code holds stays valid.
    TTervixLocalAppStore* store = TervixLocalAppStore::GlobalLocalAppStore();
    if (store->IniFilePlace() != tsifp_LocalApplication)
        store->SetIniFilePlace(tsifp_LocalApplication);
    return store->LocalIni();
}

QString AktualisNyomtato()
{
    QString nev;
    kxquickreptools::GetPrinterName(kxquickreptools::CurrentPrinterIndex(), nev);
    return nev;
}

}  // namespace

namespace frmNyomtasiCelValasztasa {

QString EgyediTalcaSzekcioNev(const QString& aKulcs)
{
    return L("Egyedi.Nyomtato.Talca.") + aKulcs;
}

bool NyomtatoBeallitasBetoltese(const QString& aKulcs, TTervixEgyediTalcaInfoRec& vCel)
{
    vCel = TTervixEgyediTalcaInfoRec();
    const QString sz = EgyediTalcaSzekcioNev(aKulcs);
    TIniFile* ini = Ini();
    if (!ini->SectionExists(sz))
        return false;
    // A section without a printer entry takes the printer current at this moment; a missing tray
    // entry reads as -1 and a missing duplex entry as 0.
    vCel.NyomtatoNev = ini->ReadString(sz, L(cNyomtato), AktualisNyomtato());
    vCel.TalcaKod = ini->ReadInteger(sz, L(cTalca), -1);
    vCel.DuplexMod = ini->ReadInteger(sz, L(cDuplex), 0);
    vCel.TalcaNev = ini->ReadString(sz, L(cTalcaNev), QString());
    // A keyword survives only beside a positive code. Code 15 with a keyword stays 15, and without
    // one it drops to -1; 0 is kept as the default tray, and any negative code becomes -1.
    if (vCel.TalcaKod < 0) {
        vCel.TalcaKod = -1;
        vCel.TalcaNev.clear();
    } else if (vCel.TalcaKod == 0) {
        vCel.TalcaNev.clear();
    } else if (vCel.TalcaNev.isEmpty()) {
        Naploz(L("A(z) \"") + aKulcs + L("\" nyomtatási cél tálca kódja (") + QString::number(vCel.TalcaKod)
               + L(") Windows alatt mentett kód, itt nem jelöl tálcát: a nyomtató alapértelmezett tálcáját használjuk."));
        vCel.TalcaKod = -1;
    }
    return true;
}

void EgyediTalcaInfoMentes(const QString& aKulcs, const TTervixEgyediTalcaInfoRec& aCel)
{
    const QString sz = EgyediTalcaSzekcioNev(aKulcs);
    const int talca = aCel.TalcaKod < 0 ? -1 : aCel.TalcaKod;
    // A positive code needs its keyword in the file, because loading treats one without it as no
    // tray. If the record brings none, it is looked up from the printer and code. For 0 and -1 an
    // empty keyword is written, which also replaces one left by an earlier save.
    QString talcaNev = talca > 0 ? aCel.TalcaNev : QString();
    if (talca > 0 && talcaNev.isEmpty())
        talcaNev = qrprinters::PrinterBinKeyword(aCel.NyomtatoNev, talca);
    TIniFile* ini = Ini();
    ini->WriteString(sz, L(cNyomtato), aCel.NyomtatoNev);
    ini->WriteInteger(sz, L(cTalca), talca);
    ini->WriteInteger(sz, L(cDuplex), aCel.DuplexMod);
    ini->WriteString(sz, L(cTalcaNev), talcaNev);
    ini->UpdateFile();
}

bool EgyediTalcaInfoTorles(const QString& aKulcs)
{
    const QString sz = EgyediTalcaSzekcioNev(aKulcs);
    TIniFile* ini = Ini();
    if (!ini->SectionExists(sz))
        return false;
    ini->EraseSection(sz);
    ini->UpdateFile();
    return true;
}

QString EgyediTalcaInfoSzoveg(const TTervixEgyediTalcaInfoRec& aCel)
{
    QString s = aCel.NyomtatoNev;
    if (aCel.TalcaKod >= 0)
        s += L(" (tálca kód: ") + QString::number(aCel.TalcaKod) + L(")");
    return s;
}

QString CsomagCimkeNyomtatasiCel(int aTipus)
{
    // Type 3 gives "Keszlet.Cikk_Csomag.Cimke.3"; 0 and negative types share the plain key.
    const QString alap = L("Keszlet.Cikk_Csomag.Cimke");
    return aTipus < 1 ? alap : alap + L(".") + QString::number(aTipus);
}

bool NyomtatasiCelValasztas(const QString& aAlapSzoveg, bool aPeldanyMutatas, int& vPeldany, bool& vEgyedi,
                            const QString& aKulcs, const QString& aNev, TTervixEgyediTalcaInfoRec& vCel,
                            bool aElonezetKinalas, bool& vCsakElonezet)
{
    Naploz(L("Nyomtatási cél választás kezdete."));
    std::unique_ptr<Tfrm_NyomtasiCelValasztas, TFormDeleter> f(CreateForm<Tfrm_NyomtasiCelValasztas>(nullptr));
    f->Beallit(aAlapSzoveg, aPeldanyMutatas, vPeldany, aKulcs, aNev, aElonezetKinalas);
    const bool ok = f->ShowModal() == mrOk;
    Naploz(L("Nyomtatási cél kiválasztva: ") + kxsystools::BoolToYesNo(ok));
    // On cancel the output parameters keep the caller's values. On mrOk they are read from the
    // form here, because f frees it on return.
    if (!ok)
        return false;
    vPeldany = f->Peldany();
    vEgyedi = f->Egyedi();
    vCel = f->Cel();
    vCsakElonezet = f->CsakElonezet();
    return true;
}

}  // namespace frmNyomtasiCelValasztasa

// ---------------------------------------------------------------- the dialog

Tfrm_NyomtasiCelValasztas::Tfrm_NyomtasiCelValasztas(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    sePeldany->SetMinValue(1);
    sePeldany->SetMaxValue(99);
    sePeldany->SetValue(1);
    connect(btnAlapMehet, &QPushButton::clicked, this, [this] { AlapMehetClick(); });
    connect(btnEgyediMehet, &QPushButton::clicked, this, [this] { EgyediMehetClick(); });
    connect(btnBeallitas, &QPushButton::clicked, this, [this] { BeallitasClick(); });
    connect(btnMegtekintes, &QPushButton::clicked, this, [this] { MegtekintesClick(); });
    btnMegsem->SetModalResult(mrCancel);
}

Tfrm_NyomtasiCelValasztas::~Tfrm_NyomtasiCelValasztas()
{
    // Runs while this class's part of the form still exists; once the base destructor runs, its
    // members and overrides are gone.
    BeforeDestruction();
}

void Tfrm_NyomtasiCelValasztas::Beallit(const QString& aAlapSzoveg, bool aPeldanyMutatas, int aPeldany,
                                        const QString& aKulcs, const QString& aNev, bool aElonezetKinalas)
{
    // FKulcs must be set before EgyediInfoFrissites, which loads by it. A hidden copies group
    // forces the count to 1, and a shown count below 1 also opens as 1.
    FKulcs = aKulcs;
    gbBeallitasok->setVisible(aPeldanyMutatas);
    sePeldany->SetValue(!aPeldanyMutatas || aPeldany < 1 ? 1 : aPeldany);
    lblAlapNyomtato->setText(aAlapSzoveg);
    gbEgyedi->setTitle(L("Egyedi tálcás nyomtatás (") + aNev + L(")"));
    gbEgyedi->setVisible(!aKulcs.isEmpty());
    btnMegtekintes->setVisible(aElonezetKinalas);
    EgyediInfoFrissites();
}

void Tfrm_NyomtasiCelValasztas::EgyediInfoFrissites()
{
    // Reset first, so that an empty key means an empty target and not the one loaded before. The
    // load's result can be ignored: without a section the record stays cleared and the label shows
    // tray code -1.
    FCel = TTervixEgyediTalcaInfoRec();
    if (FKulcs.isEmpty()) {
        lblEgyediInfo->clear();
        return;
    }
    frmNyomtasiCelValasztasa::NyomtatoBeallitasBetoltese(FKulcs, FCel);
    lblEgyediInfo->setText(FCel.NyomtatoNev + L(" (tálca kód: ") + QString::number(FCel.TalcaKod) + L(")"));
}

int Tfrm_NyomtasiCelValasztas::Peldany() const
{
    return sePeldany->Value();
}

void Tfrm_NyomtasiCelValasztas::PeldanyEllenorzes() const
{
    if (Peldany() < 1)
        throw Exception(L("Érvénytelen a másolatok száma!"));
}

void Tfrm_NyomtasiCelValasztas::AlapMehetClick()
{
    // Checked before the flags are set, so a throw leaves them and the modal result as they were.
    PeldanyEllenorzes();
    FEgyedi = false;
    FCsakElonezet = false;
    SetModalResult(mrOk);
}

void Tfrm_NyomtasiCelValasztas::EgyediMehetClick()
{
    PeldanyEllenorzes();
    FEgyedi = !FKulcs.isEmpty();
    FCsakElonezet = false;
    SetModalResult(mrOk);
}

void Tfrm_NyomtasiCelValasztas::BeallitasClick()
{
    if (FKulcs.isEmpty())
        return;
    QString nyomtato = FCel.NyomtatoNev;
    int talca = FCel.TalcaKod, duplex = FCel.DuplexMod;
    if (!frmNyomtatoEsTalcaValasztas::NyomtatoEsTalcaValasztas(nyomtato, talca, duplex, true))
        return;
    // A fresh record has an empty TalcaNev, so saving looks up the keyword for the printer and
    // tray just picked. A copy of FCel would carry the old tray's keyword to the new code.
    TTervixEgyediTalcaInfoRec uj;
    uj.NyomtatoNev = nyomtato;
    uj.TalcaKod = talca;
    uj.DuplexMod = duplex;
    frmNyomtasiCelValasztasa::EgyediTalcaInfoMentes(FKulcs, uj);
    EgyediInfoFrissites();
}

void Tfrm_NyomtasiCelValasztas::MegtekintesClick()
{
    FEgyedi = false;
    FCsakElonezet = true;
    SetModalResult(mrOk);
}

// ---------------------------------------------------------------- the setter

TEgyediTalcasNyomtatoBeallito::TEgyediTalcasNyomtatoBeallito(QObject* AOwner) : QObject(AOwner) {}

TEgyediTalcasNyomtatoBeallito::~TEgyediTalcasNyomtatoBeallito()
{
    // FReport is a QPointer: it is null if no report was set or the report is already destroyed,
    // and then nothing is restored.
    if (FReport)
        Alkalmaz(FReport, FOrigSettings);
    FReport = nullptr;
}

void TEgyediTalcasNyomtatoBeallito::Beallit(TQuickRep* aReport, const QString& Egyedi_Nev)
{
    TTervixEgyediTalcaInfoRec cel;
    frmNyomtasiCelValasztasa::NyomtatoBeallitasBetoltese(Egyedi_Nev, cel);
    Beallit_Kozvetlenul(aReport, cel);
}

void TEgyediTalcasNyomtatoBeallito::Beallit_Kozvetlenul(TQuickRep* aReport, const TTervixEgyediTalcaInfoRec& UjBeallitas)
{
    FReport = aReport;
    if (!aReport)
        return;
    // s refers to the live settings, so FOrigSettings must be complete before Alkalmaz changes
    // them. An index below 0 is saved as the current printer's name, since Alkalmaz finds printers
    // by name.
    const TQRPrinterSettings& s = aReport->PrinterSettings;
    FOrigSettings = TTervixEgyediTalcaInfoRec();
    FOrigSettings.TalcaKod = s.UseCustomBinCode ? s.CustomBinCode : -1;
    FOrigSettings.TalcaNev = s.UseCustomBinCode ? s.CustomBinSource : QString();
    kxquickreptools::GetPrinterName(s.PrinterIndex < 0 ? kxquickreptools::CurrentPrinterIndex() : s.PrinterIndex,
                                    FOrigSettings.NyomtatoNev);
    Alkalmaz(aReport, UjBeallitas);
}

void TEgyediTalcasNyomtatoBeallito::Alkalmaz(TQuickRep* aReport, const TTervixEgyediTalcaInfoRec& aCel)
{
    TQRPrinterSettings& s = aReport->PrinterSettings;
    // Tray 0 still turns the custom bin on, with code 0 and no source. A negative code turns it
    // off and leaves CustomBinCode and CustomBinSource at their former values.
    s.UseCustomBinCode = aCel.TalcaKod >= 0;
    if (s.UseCustomBinCode) {
        s.CustomBinCode = aCel.TalcaKod;
        s.CustomBinSource = aCel.TalcaKod > 0 ? aCel.TalcaNev : QString();
    }
    s.PrinterIndex = kxquickreptools::FindPrinterIndex(aCel.NyomtatoNev);
}
