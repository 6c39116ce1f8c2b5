/*
 * Asks whether a report goes to the screen or to the printer and carries out the answer:
 * NyomtatasiModKerdes turns the dialog's modal result into a print mode, and
 * RiportMegtekintesVagyNyomtatas previews, prints or does nothing, with log lines around it.
 */
#include "dispatch/notes/nyomtat.h"

#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

#include <memory>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozDebug;

TNyomtatForm::TNyomtatForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    btnKepernyo->SetModalResult(mrOk);
    btnNyomtato->SetModalResult(mrYes);
    btnMegsem->SetModalResult(mrCancel);
}

TNyomtatForm::~TNyomtatForm()
{
    BeforeDestruction();
}

namespace Nyomtat {

int NyomtatasiModKerdes()
{
    std::unique_ptr<TNyomtatForm> f(CreateForm<TNyomtatForm>(nullptr));
    // The results are those the constructor gave to the buttons: mrOk becomes 1 and mrYes 2. Other
    // results, such as mrCancel, become 0, for which the routine below produces no output but
    // still writes its closing log line.
    switch (f->ShowModal()) {
    case mrOk:
        return Megtekintes;
    case mrYes:
        return Nyomtatas;
    default:
        return 0;
    }
}

void RiportMegtekintesVagyNyomtatas(TQuickRep* Report)
{
    Naploz(QStringLiteral("Nyomtatvány megtekintés/nyomtatás kezdete."));
    try {
        Naploz(QStringLiteral("Neve: ") + QString::fromLatin1(Report->metaObject()->className()) +
               QStringLiteral(": ") + Report->ReportTitle);
    } catch (const Exception& E) {
        // The name line is only information; the output goes on.
        NaplozDebug(E.Message());
    }
    switch (NyomtatasiModKerdes()) {
    case Megtekintes:
        Naploz(QStringLiteral("Megtekintés."));
        kxquickreptools::PreviewReportModal(Report);
        Naploz(QStringLiteral(" - kész."));
        break;
    case Nyomtatas:
        Naploz(QStringLiteral("Nyomtatás."));
        Report->Print();
        Naploz(QStringLiteral(" - kész."));
        break;
    default:
        break;
    }
    Naploz(QStringLiteral("Nyomtatvány megtekintés/nyomtatás vége."));
}

}  // namespace Nyomtat
