/*
 * Turns a short table of columns into a read-only grid view, and deletes rows with the refusal
 * shown to the user.
 */
#include "partners/partnerracs.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixutils.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

namespace PartnerRacs {

TcxGridDBTableView* Nezet(TcxGrid* Grid, const QString& Nev, TDataSource* Forras,
                          std::initializer_list<TOszlop> Oszlopok)
{
    TGridColumns oszlopok;
    // A null Nev becomes an empty name, while Mezo and Felirat are converted without such a check,
    // so each entry must fill them.
    for (const TOszlop& o : Oszlopok)
        oszlopok.push_back({QString::fromLatin1(o.Mezo), QString::fromUtf8(o.Felirat),
                            o.Nev ? QString::fromLatin1(o.Nev) : QString()});
    TcxGridDBTableView* v = CreateGridView(Grid, Nev, Forras, oszlopok, {.ReadOnly = true});
    v->SetColumnsCustomized(true);
    return v;
}

void SorTorles(TDataSet* DataSet)
{
    QString hiba;
    // A false result without a text is passed over silently; only a text brings up the error
    // window.
    if (!TervixUtils::SorTorlesKerdessel(DataSet, &hiba) && !hiba.isEmpty())
        frmTervixMsgDialog::TervixErrorMessage(hiba);
}

}  // namespace PartnerRacs
