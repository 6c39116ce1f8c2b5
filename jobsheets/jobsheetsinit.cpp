#include "jobsheets/jobsheetsinit.h"

#include "jobbag/taska.h"
#include "jobbag/taskainfo.h"
#include "jobsheets/rmontirvazlatok.h"
#include "jobsheets/rtaskatolvenk.h"
#include "jobsheets/rtaskatolvenkkicsi.h"
#include "jobsheets/rtaskavjb.h"
#include "jobsheets/rtaskaboritek.h"
#include "jobsheets/rtaskamtekercs.h"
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

#include <QPointer>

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

void Initialization()
{
    TaskaInfo::TaskaRiportValasztasProc = [](int Egyszerutechmod) -> std::unique_ptr<TaskaInfo::TTaskaLap> {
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
    Taska::MontirvazlatNyomtatasProc = [](const QString& Taskaszam) { MontirvazlatNyomtatas(Taskaszam, false); };
    Taska::BoritolapNyomtatasProc = TaskaBoritolapNyomtatas;
    // --- end of sinst
    // The roll-product and the envelope sheet.
    TaskaRiport::Regisztralas(TaskaRiport::TValtozat::MTekercs, [] { return new TRTaskaMTekercsForm(); });
    TaskaRiport::Regisztralas(TaskaRiport::TValtozat::Boritek, [] { return new TRTaskaBoritekForm(); });

    // --- ssmall: nonconformity sheets, the QR label and the info sheet
    Taska::HibalapokProc = [](const QString& Taskaszam) { Hibajelento::TaskaHibalapok(Taskaszam, false); };
    // The info window and the popup menu ask quietly: their items show only with records.
    TaskaInfo::AblakProcok[QStringLiteral("btnIsolapok")] = [](const QString& Taskaszam, int) {
        Hibajelento::TaskaHibalapok(Taskaszam, true);
    };
    dmTaskaPopupmenu::MenuProcok()[QStringLiteral("btnHibabejelento")] = [](int, const QString& Taskaszam) {
        Hibajelento::TaskaHibalapok(Taskaszam, true);
    };
    AjanlatTaska::TaskaHibalapokProc = Hibajelento::TaskaHibalapok;
    PartStat::IsoTetelNyomtatasProc = RIsoTetel::IsoTetelNyomtatas;
    TervixProject::IsoTetelNyomtatasProc = [](int IsoKod) { RIsoTetel::IsoTetelNyomtatas(IsoKod, false); };
    TaskaInfo::AblakProcok[QStringLiteral("men_taska_azonosito_lap")] = [](const QString&, int Szam) {
        RMorvakQR16127::TaskaQRCimkeNyomtatas({QString::number(Szam)}, false);
    };
    Taska::InfolapNyomtatasProc = RTaska::InfolapNyomtatas;
    // --- end of ssmall
}

}  // namespace JobSheetsInit
