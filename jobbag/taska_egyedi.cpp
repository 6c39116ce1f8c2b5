// Installation-specific actions of the job-bag editor.
#include "jobbag/taska.h"

#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/db/fields.h"

#include <cmath>
#include <memory>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::Fd;

}  // namespace

// Fills the production type, machine type and material of the job row from its parts and posts it
// at once. A job without parts gets type 2 with the default material and the offset machine; a job
// with parts gets type 1 and the values of one chosen part.
void TTaskaForm::btnZUPfeltoltesClick()
{
    if (!Munka->Active() || Munka->IsEmpty())
        return;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from Tag where munka=:munka order by kod")));
    q->ParamByName(L("munka"))->SetAsInteger(Fd(Munka, "kod")->AsInteger());
    q->Open();
    QString anyag = L("Egyéb");
    QString gep = L("Ofszet");
    int tipus = 2;
    if (!q->IsEmpty()) {
        // The part of the highest print cost, the first of equal ones.
        double legnagyobb = 0;
        // Lets the first part win whatever its cost, so a job whose parts all cost 0 still takes
        // its material and technology from a part.
        bool elso = true;
        QString gyoztesAnyag;
        int gyoztesTech = 0;
        for (q->First(); !q->Eof(); q->Next()) {
            const double iv = Fd(q.get(), "nyomasiv")->AsFloat();
            // With ford 2000, nyomasiv 4, nyomasar 10 and selejt 5 this gives 2000 / 4 * 10 * 105
            // / 100 = 5250. A part with nyomasiv 0 counts as 0, which avoids the division.
            const double ktg = iv == 0 ? 0
                                       : std::round(Fd(q.get(), "ford")->AsFloat() / iv * Fd(q.get(), "nyomasar")->AsFloat() *
                                                    (Fd(q.get(), "selejt")->AsFloat() + 100) / 100);
            if (elso || ktg > legnagyobb) {
                elso = false;
                legnagyobb = ktg;
                gyoztesAnyag = Fd(q.get(), "anyagtipus")->AsString();
                gyoztesTech = Fd(q.get(), "techkod")->AsInteger();
            }
        }
        if (!gyoztesAnyag.isEmpty())
            anyag = gyoztesAnyag;
        gep = gyoztesTech == 1 ? L("Ofszet") : L("Digitális");
        tipus = 1;
    }
    if (Munka->State() == dsBrowse)
        Munka->Edit();
    Fd(Munka, "gyartas_tipus")->SetAsInteger(tipus);
    Fd(Munka, "geptipus")->SetAsString(gep);
    Fd(Munka, "anyagtipus")->SetAsString(anyag);
    Munka->Post();
}
