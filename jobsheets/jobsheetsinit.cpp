#include "jobsheets/jobsheetsinit.h"

#include "jobbag/taska.h"
#include "jobbag/taskainfo.h"
#include "jobsheets/rmontirvazlatok.h"
#include "jobsheets/rtaskatolvenk.h"
#include "jobsheets/rtaskatolvenkkicsi.h"
#include "jobsheets/rtaskavjb.h"
#include "jobsheets/rtaskaboritek.h"
#include "jobsheets/rtaskaklise.h"
#include "jobsheets/rtaskamtekercs.h"
#include "jobsheets/rtaskapack.h"
#include "jobsheets/rtaskavqnx.h"
#include "jobsheets/tervixtaskabaseform.h"
// --- ssmall: nonconformity sheets, the QR label and the info sheet
#include "jobbag/dmtaskapopupmenu.h"
#include "jobbag/taska.h"
#include "jobsheets/hibajelento.h"
#include "jobsheets/risotetel.h"
#include "jobsheets/rmorvakqr16127.h"
#include "jobsheets/rtaska.h"
#include "partners/tervixproject.h"
#include "quotes/ajanlattaska.h"
#include "quotes/partstat.h"
// --- end of ssmall

#include <QCoreApplication>
#include "communication/followup/problemak.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "jobbag/taska.h"
#include "jobbag/taskainfo.h"
#include "jobsheets/problema.h"
#include "jobsheets/rtaskaalap.h"
#include "jobsheets/tervixtaskabaseform.h"
#include "platform/report/quickrep.h"
#include "ui/wmfprintingtodb.h"

#include <QCoreApplication>
#include <QPointer>
#include "hooks/jobsheetshooks.h"

namespace JobSheetsInit {

namespace {

// The info window's view of a sheet variant: the shared form, not owned.
class TValtozatLap : public TaskaInfo::TTaskaLap {
public:
    explicit TValtozatLap(TTervixTaskaBaseForm* Form) : FForm(Form) {}
    bool Prepare(const QString& Taskaszam, bool HibaMutatas) override
    {
        QString Hiba;
        return FForm && FForm->Prepare(Taskaszam, HibaMutatas, Hiba, false);
    }
    TQuickRep* Report() override { return FForm ? FForm->Report() : nullptr; }
    void UnPrepare() override
    {
        if (FForm)
            FForm->UnPrepare();
    }

private:
    QPointer<TTervixTaskaBaseForm> FForm;
};

}  // namespace

bool TaskaKepArchivalas(int Szam, const QString& Taskaszam, QString& HibaSzoveg)
{
    using TervixNaplo::Naploz;
    HibaSzoveg.clear();
    Naploz(QStringLiteral("Nyomt. kép előkészítése."));
    TTervixTaskaBaseForm* f = TaskaRiportValasztas(-1);
    if (!f || !f->Report())
        return false;
    if (!f->Prepare(Taskaszam, false, HibaSzoveg, true))
        return false;
    struct TVege {
        TTervixTaskaBaseForm* F;
        ~TVege() { F->UnPrepare(); }
    } vege{f};
    Naploz(QStringLiteral("Nyomt. kép mentése."));
    TQuickRep* r = f->Report();
    bool ok = true;
    if (WMFPrintingToDB::NaploKepekTablaVan()) {
        const QString cim = r->ReportTitle.isEmpty() ? QStringLiteral("Táska") : r->ReportTitle;
        ok = WMFPrintingToDB::TaskakepPDFMentes(QString::number(Szam), cim, TervixCommonTools::AktUserKod, HibaSzoveg,
                                                r) != -1;
    } else {
        WMFPrintingToDB::TaskakepWMFMentes(r, Szam, TervixCommonTools::AktUserKod);
    }
    Naploz(QStringLiteral("Nyomt. kép kész, lezárások."));
    return ok;
}

void EgyediTaskaNyomtatas(const QString& Taskaszam)
{
    TTervixTaskaBaseForm* f = TaskaRiportValasztas(-1);
    if (!f || !f->Report())
        return;
    TQuickRep* r = f->Report();
    const TQRPrinterSettings regi = r->PrinterSettings;
    const TQRPage regiLap = r->Page;
    struct TVisszaallitas {
        TQuickRep* R;
        TQRPrinterSettings S;
        TQRPage P;
        ~TVisszaallitas()
        {
            R->PrinterSettings = S;
            R->Page = P;
        }
    } visszaallitas{r, regi, regiLap};
    // Printer, tray, duplex and copies from the print dialog.
    if (!r->PrinterSetup())
        return;
    QString hiba;
    if (!f->Prepare(Taskaszam, true, hiba, false))
        return;
    struct TVege {
        TTervixTaskaBaseForm* F;
        ~TVege() { F->UnPrepare(); }
    } vege{f};
    r->Print();
}

void Initialization()
{
    TaskaRiport::Regisztralas(TaskaRiport::TValtozat::Alap, [] { return new TRTaskaAlapForm(QCoreApplication::instance()); });
    JobSheetsHooks.TaskaKepArchivalasProc = TaskaKepArchivalas;
    JobSheetsHooks.EgyediTaskaNyomtatasProc = EgyediTaskaNyomtatas;
    JobSheetsHooks.ProblemaDialogusProc = Problema::ProblemaSzerkesztes;
    JobSheetsHooks.TaskaRiportValasztasProc = [](int Egyszerutechmod) -> std::unique_ptr<TaskaInfo::TTaskaLap> {
        TTervixTaskaBaseForm* f = TaskaRiportValasztas(Egyszerutechmod);
        if (!f)
            return nullptr;
        return std::make_unique<TValtozatLap>(f);
    };
    // --- sinst: the sheets of the 238 and 1 families, the sketches, the cover sheet
    TaskaRiport::Regisztralas(TaskaRiport::TValtozat::VJB,
                              [] { return new TRTaskaVJBForm(QCoreApplication::instance()); });
    TaskaRiport::Regisztralas(TaskaRiport::TValtozat::Tolvenk,
                              [] { return new TRTaskatolvenkForm(QCoreApplication::instance()); });
    JobSheetsHooks.MontirvazlatNyomtatasProc = [](const QString& Taskaszam) { MontirvazlatNyomtatas(Taskaszam, false); };
    JobSheetsHooks.BoritolapNyomtatasProc = TaskaBoritolapNyomtatas;
    // --- end of sinst
    // The roll-product and the envelope sheet.
    TaskaRiport::Regisztralas(TaskaRiport::TValtozat::MTekercs, [] { return new TRTaskaMTekercsForm(); });
    TaskaRiport::Regisztralas(TaskaRiport::TValtozat::Boritek, [] { return new TRTaskaBoritekForm(); });
    // The packaging, the security printer's and the cliché edition's sheets.
    TaskaRiport::Regisztralas(TaskaRiport::TValtozat::Pack,
                              [] { return new TRTaskaPackForm(QCoreApplication::instance()); });
    TaskaRiport::Regisztralas(TaskaRiport::TValtozat::VQNX,
                              [] { return new TRTaskaVQNXForm(QCoreApplication::instance()); });
    TaskaRiport::Regisztralas(TaskaRiport::TValtozat::Klise,
                              [] { return new TRTaskaKliseForm(QCoreApplication::instance()); });

    // --- ssmall: nonconformity sheets, the QR label and the info sheet
    JobSheetsHooks.HibalapokProc = [](const QString& Taskaszam) { Hibajelento::TaskaHibalapok(Taskaszam, false); };
    // The info window and the popup menu ask quietly: their items show only with records.
    TaskaInfo::AblakProcok[QStringLiteral("btnIsolapok")] = [](const QString& Taskaszam, int) {
        Hibajelento::TaskaHibalapok(Taskaszam, true);
    };
    dmTaskaPopupmenu::MenuProcok()[QStringLiteral("btnHibabejelento")] = [](int, const QString& Taskaszam) {
        Hibajelento::TaskaHibalapok(Taskaszam, true);
    };
    JobSheetsHooks.TaskaHibalapokProc = Hibajelento::TaskaHibalapok;
    JobSheetsHooks.PartStatIsoTetelNyomtatasProc = RIsoTetel::IsoTetelNyomtatas;
    JobSheetsHooks.TervixProjectIsoTetelNyomtatasProc = [](int IsoKod) { RIsoTetel::IsoTetelNyomtatas(IsoKod, false); };
    TaskaInfo::AblakProcok[QStringLiteral("men_taska_azonosito_lap")] = [](const QString&, int Szam) {
        RMorvakQR16127::TaskaQRCimkeNyomtatas({QString::number(Szam)}, false);
    };
    JobSheetsHooks.InfolapNyomtatasProc = RTaska::InfolapNyomtatas;
    // --- end of ssmall
}

}  // namespace JobSheetsInit
