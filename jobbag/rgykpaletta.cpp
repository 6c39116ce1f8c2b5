#include "jobbag/rgykpaletta.h"

#include "costing/editor/riportelemek.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/report/qrelemek.h"
#include "platform/report/quickrep.h"

using RiportElemek::Ertek;
using RiportElemek::Felirat;
using TervixCommonTools::CrossTrans;

namespace {

QString RgyL(const char* s) { return QString::fromUtf8(s); }

QString RgyS(const TDataSet* d, const char* n)
{
    const TField* f = d && d->Active() && !d->IsEmpty() ? d->FindField(RgyL(n)) : nullptr;
    return f ? f->AsString() : QString();
}

}  // namespace

namespace RGYKPaletta {

void GyartaskoziPalettaNyomtatas(int Paletta, bool Elonezet)
{
    TRGYKPalettaForm f;
    f.Elokeszites(Paletta);
    if (Elonezet)
        f.Report->PreviewModal();
    else
        f.Report->Print();
}

}  // namespace RGYKPaletta

TRGYKPalettaForm::TRGYKPalettaForm(QObject* AOwner) : QObject(AOwner)
{
    SQL.reset(CreateTervixQuery(
        nullptr,
        RgyL("select gykpalettak.*, dolgozo.nev as dolgozonev, mgep.nev as gepnev, program.nev as prognev,"
             " case when coalesce(tag.megj, '') <> '' then tag.megj else tagtip.nev end as tipusnev,"
             " partner.company as partnernev, taska.taskaszam, taska.cim"
             " from gykpalettak left join tag on tag.kod=gykpalettak.gykp_tag left join tagtip on tagtip.kod=tag.tipus"
             " left join mgep on mgep.kod=gykpalettak.gykp_gep left join dolgozo on dolgozo.kod=gykpalettak.gykp_dolgozo"
             " left join program on program.kod=gykpalettak.gykp_program"
             " left join taska on taska.szam=gykpalettak.gykp_taska left join partner on partner.code=taska.partner"
             " WHERE gykp_kod=:kod")));
    Report = new TQuickRep(this);
    Report->SetName(RgyL("Report"));
    TDataSet* d = SQL.get();
    TQRBand* b = Report->CreateBand(rbTitle, RgyL("Lap"));
    b->Height = 620;
    struct TSor {
        const char* Felirat;
        std::function<QString()> Ertek;
        double Meret;
    };
    const TSor sorok[] = {
        {"Táska:", [d] { return RgyS(d, "taskaszam"); }, 24},
        {"", [d] { return RgyS(d, "cim"); }, 16},
        {"", [d] { return RgyS(d, "partnernev"); }, 16},
        {"Tag/forma:", [d] { return (RgyS(d, "tipusnev") + u' ' + RgyS(d, "gykp_forma")).trimmed(); }, 16},
        {"", [d] { return RgyS(d, "gepnev"); }, 16},
        {"Készült:", [d] {
             const TField* f = d->Active() && !d->IsEmpty() ? d->FindField(RgyL("gykp_x_ins_date")) : nullptr;
             return f && !f->IsNull() ? FormatDateTime(RgyL("yy.mm.dd hh:mm"), f->AsDateTime()) : QString();
         }, 14},
        {"", [d] { return RgyS(d, "dolgozonev"); }, 14},
        {"Megjegyzés:", [d] { return RgyS(d, "gykp_megjegyzes"); }, 14},
        {"Következő:", [d] { return (RgyS(d, "gykp_kovetekezo") + u' ' + RgyS(d, "prognev")).trimmed(); }, 14},
        {"", [d] {
             if (!d->Active() || d->IsEmpty())
                 return QString();
             return (FormatFloat(RgyL(",0"), d->FieldByName(RgyL("gykp_db"))->AsFloat()) + u' ' + RgyS(d, "gykp_me"))
                 .trimmed();
         }, 28},
    };
    double y = 0;
    for (const TSor& s : sorok) {
        if (*s.Felirat)
            Felirat(b, 0, y + 6, 150, CrossTrans(RgyL(s.Felirat)), 12);
        Ertek(b, 150, y, 568, s.Ertek, s.Meret);
        y += s.Meret * 1.6 + 10;
    }
    Ertek(b, 0, y + 10, 718, [d] { return RgyS(d, "gykp_kod"); }, 28)->Alignment = Qt::AlignHCenter;
    Vonalkod = b->Add<TQRBarcode>(RgyL("Vonalkod"));
    Vonalkod->Symbology = 20;
    Vonalkod->ShowText = true;
    Vonalkod->SetBounds(159, y + 70, 400, 200);
    // a long title, remark or next step prints smaller within its line
    QrElemek::Illeszkedok(b);
}

TRGYKPalettaForm::~TRGYKPalettaForm() = default;

bool TRGYKPalettaForm::Elokeszites(int Paletta)
{
    TervixQuery::ReopenByParam(SQL.get(), RgyL("kod"), Paletta, true);
    if (SQL->IsEmpty()) {
        Vonalkod->Text.clear();
        Vonalkod->Enabled = false;
        frmTervixMsgDialog::TervixShowMessage(RgyL("A paletta nem található!"));
        return false;
    }
    Vonalkod->Text = SQL->FieldByName(RgyL("gykp_kod"))->AsString();
    Vonalkod->Enabled = true;
    Report->ReportTitle = CrossTrans(RgyL("Paletta")) + u' ' + Vonalkod->Text;
    return true;
}
