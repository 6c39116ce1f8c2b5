#include "jobsheets/jobsheetsinit.h"

#include "jobbag/taskainfo.h"
#include "jobsheets/rtaskaboritek.h"
#include "jobsheets/rtaskamtekercs.h"
#include "jobsheets/tervixtaskabaseform.h"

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
    // The roll-product and the envelope sheet.
    TaskaRiport::Regisztralas(TaskaRiport::TValtozat::MTekercs, [] { return new TRTaskaMTekercsForm(); });
    TaskaRiport::Regisztralas(TaskaRiport::TValtozat::Boritek, [] { return new TRTaskaBoritekForm(); });
}

}  // namespace JobSheetsInit
